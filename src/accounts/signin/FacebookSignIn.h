#pragma once

#include "accounts/signin/FacebookManager.h"

/// The Facebook button: the service's login, then the server's.
namespace FacebookSignIn {

/// A Facebook user whom the server does not know yet.
struct Newcomer {
    FacebookData account;
    QString email;
    bool withEmail = false;
};

/// `onSignedIn` runs once the sign-in data is stored. Every other outcome has been told to the player.
void Start(QObject* owner, std::function<void(const Newcomer&)> onNewcomer, Action onSignedIn);
/// For the sign-in screen and its dialog, whose newcomers get the wizard. `leave` runs before moving on.
void StartWithWizard(
    QObject* owner, Action leave = [] {});

}  // namespace FacebookSignIn
