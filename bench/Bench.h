#pragma once

#include "Gauges.h"
#include "Table.h"
#include "support/Journey.h"

/// The app in this process, signed in and on its hub, with the real clock.
class Bench : public Journey {
protected:
    void SetUp() override {
        Launch();
        SignIn();
    }

    /// From the hub to a space's ball game.
    void EnterGame(const QString& space) {
        EnterSpace(space);
        WaitForScreen("PartnerHomePanel");
        Tap("Jouer");
        Tap("OnArGame");
        WaitFor([] { return !Gui().IsActive(); }, "the game");
        Draw();
    }

    /// Spaces that the player has joined.
    static constexpr auto BasketSpace = "aubelac", FootballSpace = "jubolark";
};
