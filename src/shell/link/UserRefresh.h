#pragma once

#include "platform/net/HttpTransport.h"
#include "shell/util/Singleton.h"

/// Brings the player's record up to date from the server whenever the app may have missed what the server
/// did: after every reconnection of the socket, whose pushes went to the lost connection, and after a change
/// whose outcome is unknown. It asks with a loading request, whose packages always hold the user, and
/// replaces the record as a push does, so that every header and open figure follows.
///
/// What waits on a change of unknown outcome (its reply handler, and with it a locked button) is held until
/// the record is fresh, so that nothing can be sent again before the true figures show. Then the player is
/// told that the link was lost and their balance brought up to date.
class UserRefresh : public SceneObject, public Singleton<UserRefresh> {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto Told = "La connexion a été perdue avant la réponse du serveur.";
    static constexpr auto ToldSignedIn =
        "La connexion a été perdue avant la réponse du serveur. Votre solde a été mis à jour.";

    /// Asks for the record, after whatever is on its way already.
    void Refresh();
    /// Holds `waiter` until a refresh asked from now on is over. With `awaited`, the player was waiting for
    /// the change and is told. The refresh itself is for the caller to ask, when the server may have done it.
    void Hold(std::shared_ptr<void> waiter, bool awaited);
    /// Holds it and asks at once.
    void AfterUnknownOutcome(std::shared_ptr<void> waiter, bool awaited) {
        Hold(std::move(waiter), awaited);
        Refresh();
    }

protected:
    void Awake() override { Register(); }

private:
    struct Waiters {
        std::vector<std::shared_ptr<void>> held;
        bool awaited = false;
    };

    void Run();
    void Fetch(int index, int count, const QString& hash);
    void OnPackage(const HTTPResponse& response, int index, int count, const QString& hash);
    void Finish();

    /// Whom the running refresh settles, and whom the next one will.
    Waiters settling, next;
    /// Owns the running refresh's replies.
    QObject* run = nullptr;
    bool wanted = false;
};
