#include "support/ScreenTest.h"

namespace {

Json PageOf(int first, int count, bool hasMore) {
    Json friends = Json::array();
    for (int n = first; n < first + count; ++n)
        friends.push_back({{"id", "f" + std::to_string(n)},
                           {"username", "ami" + std::to_string(n)},
                           {"points", 1500},
                           {"league", n == 0 ? "gold" : "unknown"},
                           {"avatar", "a1"}});
    return {{"friends", friends}, {"hasMore", hasMore}};
}

class FriendsTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        SignIn();
        Gui().ShowDuelModal();
        Tap("OnDuelFriend");
    }

    void Invite() {
        Tap("ButtonBackground");
        EXPECT_EQ(socket->Reply("api:inviteduel", {{"success", true}, {"token", "t"}}),
                  Json({{"invited", "f0"}}));
    }
};

TEST_F(FriendsTest, ListsPageByPageAndKeepsADeletedFriendUntilPulled) {
    EXPECT_EQ(socket->Reply("api:getfriends", PageOf(0, 10, true)), Json({{"skip", 0}, {"limit", 10}}));
    EXPECT_EQ(Text("PointsText"), "1,5K pts");
    EXPECT_EQ(Text("LeagueText"), "Or");
    EXPECT_EQ(FindAll("LeagueText").at(1)->property("text"), "");
    ScrollToEnd("friendContainer");
    EXPECT_EQ(socket->Reply("api:getfriends", PageOf(10, 2, false)), Json({{"skip", 10}, {"limit", 20}}));

    Tap("ButtonBackgroundDelete");
    EXPECT_EQ(Text("questionText"), "Voulez-vous supprimer ami0 de vos amis ?");
    Tap("OnAccept");
    EXPECT_EQ(socket->Reply("api:deletefriend", {{"message", "Supprimé"}}), Json({{"friend", "ami0"}}));
    EXPECT_EQ(LastToast(), "Supprimé");
    EXPECT_EQ(FindAll("FriendText").size(), 12);

    Pull("friendContainer");
    socket->Reply("api:getfriends", PageOf(0, 0, false));
    EXPECT_TRUE(IsVisible("EmptyState"));
    Type("friendInput", "bob\n");
    EXPECT_EQ(socket->Reply("api:addfriend", {{"message", "Envoyé"}}), Json({{"friend", "bob"}}));
    EXPECT_EQ(LastToast(), "Envoyé");
}

TEST_F(FriendsTest, APullWhileThePageAtTheEndIsUnansweredShowsTheFirstPageAlone) {
    socket->Reply("api:getfriends", PageOf(0, 10, true));
    ScrollToEnd("friendContainer");
    Pull("friendContainer");
    ASSERT_EQ(socket->Count("api:getfriends"), 2);
    // The server answers in the order it was asked.
    socket->Push("api:getfriends", PageOf(10, 2, false));
    socket->Push("api:getfriends", PageOf(0, 10, true));
    EXPECT_EQ(FindAll("FriendText").size(), 10);
    EXPECT_EQ(Text("FriendText"), "ami0");
}

TEST_F(FriendsTest, AnInvitationIsCancelledRefusedOrAccepted) {
    socket->Reply("api:getfriends", PageOf(0, 1, false));
    Tap("ButtonBackground");
    socket->Reply("api:inviteduel", {{"success", false}, {"message", "Hors ligne"}});
    EXPECT_FALSE(Busy().IsShown());

    Invite();
    Tap("Annuler");
    EXPECT_EQ(socket->Take("api:cancelinviteduel"), Json({{"token", "t"}}));
    socket->Push("api:invitedueldeny");
    EXPECT_EQ(LastToast(), "Hors ligne");

    Invite();
    socket->Push("api:invitedueldeny");
    EXPECT_EQ(LastToast(), "Votre adversaire a refusé votre demande en duel !");

    Invite();
    socket->Push("api:duel-found", {{"hash", "h"}});
    EXPECT_EQ(Screen(), "DuelPanel");
    EXPECT_EQ(socket->Count("api:duel-ready-h"), 1) << "the lobby and the invitation both wait for it";
    EXPECT_TRUE(Busy().IsCancellable());
}

TEST_F(FriendsTest, AListLostWithTheConnectionIsAskedForAgain) {
    socket->Take("api:getfriends");
    socket->Reconnect();
    Advance();
    socket->Reply("api:getfriends", PageOf(0, 2, false));
    EXPECT_FALSE(Busy().IsShown());
    EXPECT_EQ(Screen(), "FriendPanel");
    EXPECT_EQ(socket->Count("api:getfriends"), 0);
}

}  // namespace
