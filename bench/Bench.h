#pragma once

#include "Gauges.h"
#include "Table.h"
#include "support/Journey.h"

/// The app in this process, signed in and on its hub, with the real clock.
class Bench : public Journey {
public:
    /// The length of the long lists.
    static constexpr int LongRows = 500;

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

    /// A list that the development server makes long, and the way to it from the hub.
    struct LongList {
        QString name;
        /// What `/dev/inflate` is asked for.
        Json inflate;
        /// The list's content object.
        QString container;
        Action open;
    };
    /// The lists that are measured long: the news, the leaderboard and the friends.
    LongList Feed() {
        return {"news", {{"news", LongRows}}, "actuContainer", [this] {
                    Tap("Actus");
                    WaitForScreen("HomeActuPanel");
                }};
    }
    LongList Ranking() {
        return {"leaderboard", {{"players", LongRows}}, "leaderboardContainer", [this] {
                    ChooseInMenu("Classement");
                    WaitForScreen("LeaderboardPanel");
                }};
    }
    LongList Friends() {
        return {"friends", {{"friends", LongRows}}, "friendContainer", [this] {
                    ChooseInMenu("Duel");
                    Tap("OnDuelFriend");
                    WaitForScreen("FriendPanel");
                }};
    }

    /// Spaces that the player has joined.
    static constexpr auto BasketSpace = "aubelac", FootballSpace = "jubolark";
};
