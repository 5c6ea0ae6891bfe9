#pragma once

#include "platform/net/HttpTransport.h"
#include "shell/link/Asker.h"
#include "shell/util/Singleton.h"

/// What is known of a change whose reply never came, when it is settled.
enum class ChangeKnown : int {
    /// The player's record is fresh: the rest may be asked.
    Record,
    /// The record could not be brought: nothing can be told.
    Nothing,
    /// It never left the app: it was surely not made.
    NeverSent,
};

/// Brings the player's record up to date from the server whenever the app may have missed what the server
/// did: after every reconnection of the socket, whose pushes went to the lost connection, and after a change
/// whose outcome is unknown. It asks with a loading request, whose packages always hold the user, and
/// replaces the record as a push does, so that every header and open figure follows.
///
/// What waits on a change of unknown outcome (its reply handler, and with it a locked button) is held until
/// the record is fresh, so that nothing can be sent again before the true figures show. Then the player is
/// told that the link was lost, and whether their balance was brought up to date: a refresh that brought no
/// record says so, and is asked again when the socket next connects. The busy overlay is hidden only when it
/// is still the wait that covered a change it settles.
///
/// It is also where a change that surely never left is given up (`NeverSent`): nothing was done, so nothing
/// is asked, and the screen ends as after a refusal.
class UserRefresh : public SceneObject, public Singleton<UserRefresh> {
    Q_OBJECT
    QML_ELEMENT

public:
    using Known = ChangeKnown;
    /// How a screen settles a change of its own whose reply never came: with what is known, and what waited
    /// on the change, to keep as long as it asks more. It returns whether it told the player; if not, the
    /// link does.
    using Settle = std::function<bool(Known known, std::shared_ptr<void> waiter)>;

    /// `settle`, which falls silent, leaving the telling to the link, once its asker no longer listens.
    static Settle WhileListening(Settle settle, Asker asker) {
        if (!settle) return {};
        return [settle = std::move(settle), asker](Known known, std::shared_ptr<void> waiter) {
            return asker.IsListening() && settle(known, std::move(waiter));
        };
    }

    static constexpr auto Told = "La connexion a été perdue avant la réponse du serveur.";
    static constexpr auto ToldSignedIn =
        "La connexion a été perdue avant la réponse du serveur. Votre solde a été mis à jour.";
    static constexpr auto NotRefreshed = "Votre solde n'a pas pu être mis à jour.";
    static constexpr auto ToldNotRefreshed =
        "La connexion a été perdue avant la réponse du serveur. Votre solde n'a pas pu être mis à jour.";
    static constexpr auto ToldNeverSent =
        "Le serveur n'a pas pu être joint : votre demande n'a pas été envoyée. Vous pouvez réessayer.";

    /// Asks for the record, after whatever is on its way already.
    void Refresh();
    /// Holds `waiter` until a refresh asked from now on is over. With `awaited`, the player was waiting for
    /// the change and is told. `overlay` is the busy overlay's wait that covered the change, which ends then.
    /// The refresh itself is for the caller to ask, when the server may have done it.
    /// With `settle`, the screen that waited settles it then.
    void Hold(std::shared_ptr<void> waiter, bool awaited, std::optional<quint64> overlay = {},
              Settle settle = {});
    /// Holds it and asks at once.
    void AfterUnknownOutcome(std::shared_ptr<void> waiter, bool awaited, std::optional<quint64> overlay = {},
                             Settle settle = {}) {
        Hold(std::move(waiter), awaited, overlay, std::move(settle));
        Refresh();
    }
    /// Gives up a change that never left, and so was not made: the busy overlay's wait that covered it
    /// ends, `settle` ends the screen as when it was not done, and `waiter` goes. When the player waited for
    /// it (`awaited`) and the screen told nothing, the link says that it was not sent.
    static void NeverSent(std::shared_ptr<void> waiter, bool awaited, std::optional<quint64> overlay = {},
                          Settle settle = {});
    /// The last refresh brought no record of the player's: the next connection asks again.
    bool HasFailed() const { return failed; }

protected:
    void Awake() override { Register(); }

private:
    struct Waiters {
        std::vector<std::shared_ptr<void>> held;
        std::vector<quint64> overlays;
        std::vector<std::pair<Settle, std::shared_ptr<void>>> settled;
        bool awaited = false;
    };

    void Run();
    void Fetch(int index, int count, const QString& hash);
    void OnPackage(const HTTPResponse& response, int index, int count, const QString& hash);
    /// `refreshed` when the server's record of the player replaced the app's.
    void Finish(bool refreshed);
    /// The running refresh, which fails when the server never answers it.
    Asker RunAsker() {
        return {run, [this] { Finish(false); }};
    }

    /// Whom the running refresh settles, and whom the next one will.
    Waiters settling, next;
    /// Owns the running refresh's replies.
    QObject* run = nullptr;
    bool wanted = false, failed = false;
};
