#pragma once

#include "games/basket/ThrowBallManager.h"
#include "games/football/GameManager.h"
#include "support/BallPlayer.h"
#include "support/Journey.h"

/// A journey into a ball game. From the space's home on, the test drives the clock.
class BallJourney : public Screenshots {
protected:
    void GoToSpace(const QString& id) {
        GoToSpaceHome(id);
        Tap("Jouer");
        Loop::Get().UseManualClock(QDateTime::currentDateTime(), Loop::Animations::OnTheWindowsPace);
    }

    /// Signs in, and enters the space on the real clock.
    void GoToSpaceHome(const QString& id) {
        Launch();
        SignIn();
        EnterSpace(id);
        if (Screen() == "CGUPanel") {
            for (const QString control : {"showPrivacy", "CGUAccept", "PrivacyModal/OnAccept"}) Tap(control);
        }
        WaitForScreen("PartnerHomePanel");
    }

    void EnterGame() {
        Tap("OnArGame");
        WaitFor([] { return !Gui().IsActive(); }, "the game");
        Draw();
    }

    /// Lets the ball's time run out, and waits for the server to allow the next ball or end the game.
    void FinishBall() {
        Loop::Get().Advance(3s);
        WaitFor(
            [this] {
                const auto* thrower = Jubolark::AR::ThrowBallManager::Instance();
                return Gui().IsActive() || (thrower ? thrower->IsReady() : IsVisible("shoot"));
            },
            "the next ball");
    }

    BallPlayer player{*this};
};
