#include "platform/services/AppleSignIn.h"

#include <QUuid>

#include "platform/services/Services.h"
#include "platform/services/StandInSheet.h"

AppleSignIn& AppleSignIn::Get() {
    return Services::Get<AppleSignIn>();
}

void AppleSignIn::Login() {
    OnError.Raise({.error = "Sign in with Apple is not available on this device"});
}

void StandInAppleSignIn::Login() {
    StandInSheet::Ask("Connexion Apple", "Continuer avec un compte Apple fictif ?", [this](bool accepted) {
        if (!accepted) return OnError.Raise({.error = "cancelled"});
        // The user id stays the same from login to login, while the token is random each time.
        OnLogin.Raise({.userInfo = {"demo", "camille@courriel.example", "Camille Dupré",
                                    QUuid::createUuid().toString(QUuid::Id128)}});
    });
}
