#pragma once

#include "support/AppFixture.h"
#include "support/Processes.h"

/// The real window, clock and network against a development server of its own. A request that the server
/// does not know fails the test, and a failed test leaves a picture in the build folder's "failures".
class Journey : public AppFixture {
protected:
    static constexpr auto Password = "banane123";

    explicit Journey(const QStringList& serverSettings = {}) : server(serverSettings) { patience = 60s; }
    void TearDown() override;

    /// Starts the app as a guest who has already accepted the introduction, and waits for the hub.
    void Launch();
    /// Signs in by tapping and typing, and waits for the hub. Unless `quiet` is off, no loot box or
    /// announcement comes in the way.
    void SignIn(const QString& username = "jubo", bool quiet = true);
    /// From the hub, taps the space's tile and waits for its home or its terms.
    void EnterSpace(const QString& id);
    void ChooseInMenu(const QString& entry);
    /// From the hub, opens the friends that a duel is offered to, and waits for their rows.
    void OpenFriends();
    /// A control of the built row of that friend.
    QQuickItem* OnFriendRow(const QString& name, const QString& control) const;
    /// Waits until that screen is current and the busy overlay is gone.
    void WaitForScreen(const QString& className);
    void WaitForToast(const QString& text);

    DevServer server;
};

/// Journeys that stop to take pictures, into "build/screenshots" or the folder named by `JUBOLARK_SHOTS`.
class Screenshots : public Journey {
protected:
    using Journey::Journey;

    /// Once pictures and animations have settled, writes `name`.png, and small/`name`.png at 360 × 640.
    void Shoot(const QString& name);
    /// Writes `name`.png as the window is this very moment.
    void ShootNow(const QString& name);
    /// The same, then small/`name`.png as soon as the window has been made 360 × 640.
    void ShootNowAtBothSizes(const QString& name);
};
