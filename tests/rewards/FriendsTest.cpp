/*
 * Plays the server behind the friends screen and checks the list, its keyboard focus and duel
 * invitations. Each test starts with the screen open and its first page request unanswered.
 * Answering a request also returns what the client sent, so one line checks both directions, while
 * a push sends a message of the server's own accord. After an addition or a deletion the client
 * reads its rows again from the top, so such a test must answer the change first and then the new
 * list.
 */
#include <QTest>

#include "platform/widgets/RowItem.h"
#include "support/ScreenTest.h"

namespace {

// Friend n has the id "f" + n and the name "ami" + n, so a page shows by its names where it
// starts. Only friend 0 has a league that the client knows.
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

/// The friend of the row that the item lies in; none outside the rows.
QString FriendOf(const QQuickItem* item) {
    const RowItem* row = RowItem::Around(item);
    return row ? row->findChild<Label*>("FriendText")->Text() : QString();
}

class FriendsTest : public ScreenTest {
protected:
    // The base set-up has to come first, as the steps after it use the screen and the connection.
    // The last tap opens the list, which sends the request that the tests answer.
    void SetUp() override {
        ScreenTest::SetUp();
        SignIn();
        Gui().ShowDuelModal();
        Tap("OnDuelFriend");
    }

    // Taps the first row's button, so the list must already have come with f0 on top. It leaves
    // the invitation open under the token "t".
    void Invite() {
        Tap("ButtonBackground");
        EXPECT_EQ(socket->Reply("api:inviteduel", {{"success", true}, {"token", "t"}}),
                  Json({{"invited", "f0"}}));
    }
};

TEST_F(FriendsTest, ListsPageByPageAndShowsTheServersListAfterEachChange) {
    EXPECT_EQ(socket->Reply("api:getfriends", PageOf(0, 10, true)), Json({{"skip", 0}, {"limit", 10}}));
    EXPECT_EQ(Text("PointsText"), "1,5K pts");
    EXPECT_EQ(Text("LeagueText"), "Or");
    EXPECT_EQ(FindAll("LeagueText").at(1)->property("text"), "");
    ScrollToEnd("friendContainer");
    // The limit is the end of the range, not its length: 10 to 20 is the second page of ten.
    EXPECT_EQ(socket->Reply("api:getfriends", PageOf(10, 2, false)), Json({{"skip", 10}, {"limit", 20}}));

    Tap("ButtonBackgroundDelete");
    EXPECT_EQ(Text("questionText"), "Voulez-vous supprimer ami0 de vos amis ?");
    Tap("OnAccept");
    EXPECT_EQ(socket->Reply("api:deletefriend", {{"message", "Supprimé"}}), Json({{"friend", "ami0"}}));
    EXPECT_EQ(LastToast(), "Supprimé");
    EXPECT_EQ(FindAll("FriendText").size(), 12) << "the rows stay on view until the server's list has come";
    // The rows shown so far are read again, as the server now holds them.
    EXPECT_EQ(socket->Reply("api:getfriends", PageOf(1, 11, false)), Json({{"skip", 0}, {"limit", 20}}));
    EXPECT_EQ(FindAll("FriendText").size(), 11);
    EXPECT_EQ(Text("FriendText"), "ami1");

    Type("friendInput", "bob\n");
    EXPECT_EQ(socket->Reply("api:addfriend", {{"message", "Envoyé"}}), Json({{"friend", "bob"}}));
    EXPECT_EQ(LastToast(), "Envoyé");
    // Eleven friends and bob in front make 12. He borrows the entry of friend 0, whose id is free
    // since the deletion.
    Json withBob = PageOf(1, 11, false);
    withBob["friends"].insert(withBob["friends"].begin(), PageOf(0, 1, false)["friends"][0]);
    withBob["friends"][0]["username"] = "bob";
    EXPECT_EQ(socket->Reply("api:getfriends", withBob), Json({{"skip", 0}, {"limit", 20}}));
    EXPECT_EQ(Text("FriendText"), "bob");
    EXPECT_EQ(FindAll("FriendText").size(), 12);

    Pull("friendContainer");
    socket->Reply("api:getfriends", PageOf(0, 0, false));
    EXPECT_TRUE(IsVisible("EmptyState"));
}

TEST_F(FriendsTest, AFriendMadeAtTheTopNeverShowsARowTwiceOnTheNextPage) {
    socket->Reply("api:getfriends", PageOf(0, 10, true));
    Type("friendInput", "bob\n");
    socket->Reply("api:addfriend", {{"message", "Demande envoyée à bob !"}});
    // Friend 20 stands for bob. He pushes ami9 out of the first ten, so the next page starts with
    // ami9. A client that merely put bob on top of its old rows would show ami9 twice; reading the
    // ten again gives 10 + 3 different rows.
    Json withBob = PageOf(0, 9, true);
    withBob["friends"].insert(withBob["friends"].begin(), PageOf(20, 1, false)["friends"][0]);
    EXPECT_EQ(socket->Reply("api:getfriends", withBob), Json({{"skip", 0}, {"limit", 10}}));
    ScrollToEnd("friendContainer");
    EXPECT_EQ(socket->Reply("api:getfriends", PageOf(9, 3, false)), Json({{"skip", 10}, {"limit", 20}}));
    QStringList names;
    for (QQuickItem* label : FindAll("FriendText")) names << label->property("text").toString();
    EXPECT_EQ(names.size(), 13);
    EXPECT_EQ(names.removeDuplicates(), 0) << names.join(", ").toStdString();

    // The server's list moved without the player: a page that repeats a row reads the list again.
    ScrollToEnd("friendContainer");
    Pull("friendContainer");
    socket->Reply("api:getfriends", PageOf(0, 10, true));
    ScrollToEnd("friendContainer");
    // This page starts at ami8 although ami8 and ami9 are already shown. The client takes the
    // repeat as a sign that the list has moved and asks for 0 to 20, which brings 12 rows.
    EXPECT_EQ(socket->Reply("api:getfriends", PageOf(8, 4, false)), Json({{"skip", 10}, {"limit", 20}}));
    EXPECT_EQ(socket->Reply("api:getfriends", PageOf(0, 12, false)), Json({{"skip", 0}, {"limit", 20}}));
    EXPECT_EQ(FindAll("FriendText").size(), 12);
}

TEST_F(FriendsTest, TheListIsOneTabStopWhoseArrowsGoOnIntoThePagesThatTheyAskFor) {
    socket->Reply("api:getfriends", PageOf(0, 10, true));
    Draw();
    // Tab enters the list on its first row, goes on to that row's own controls, then leaves the list.
    int presses = 0;
    // The limit of 20 presses keeps the test from hanging if Tab never reaches a row; the
    // assertion after it then tells.
    for (; presses < 20 && FriendOf(Window()->activeFocusItem()).isEmpty(); ++presses) Press(Qt::Key_Tab);
    ASSERT_EQ(FriendOf(Window()->activeFocusItem()), "ami0");
    QStringList round;
    for (QQuickItem* stop : TabRound()) round << FriendOf(stop);
    EXPECT_EQ(round.count("ami0"), 3) << "the row, then its two buttons";
    round.removeAll("ami0");
    round.removeAll("");
    EXPECT_TRUE(round.isEmpty()) << "no other row is a Tab stop: " << round.join(", ").toStdString();

    // The page is asked once the focus reaches the last rows, in time for the arrows to go on.
    for (presses = 0; presses < 20 && socket->Count("api:getfriends") == 0; ++presses) {
        Press(Qt::Key_Down);
        Draw();
    }
    ASSERT_EQ(socket->Count("api:getfriends"), 1) << "the arrows asked no page";
    EXPECT_EQ(socket->Reply("api:getfriends", PageOf(10, 3, false)), Json({{"skip", 10}, {"limit", 20}}));
    // More presses than there are rows left, so this also shows that Down stops on the last one.
    for (presses = 0; presses < 10; ++presses) Press(Qt::Key_Down);
    EXPECT_EQ(FriendOf(Window()->activeFocusItem()), "ami12");
    EXPECT_EQ(socket->Count("api:getfriends"), 0) << "the last page said there is no more";

    // Up and Down from a row's button go to the row beside, and Tab comes back where the focus left.
    Press(Qt::Key_Tab);
    // The focus is on a button of ami12 here. Up has to land on the row above itself, not on that
    // row's button, which the cast to RowItem checks.
    Press(Qt::Key_Up);
    EXPECT_EQ(FriendOf(Window()->activeFocusItem()), "ami11");
    EXPECT_TRUE(qobject_cast<RowItem*>(Window()->activeFocusItem()));
    Press(Qt::Key_Tab);
    Press(Qt::Key_Tab);
    Press(Qt::Key_Tab);
    EXPECT_TRUE(FriendOf(Window()->activeFocusItem()).isEmpty()) << "Tab left the list";
    // Going back enters the list at the row last focused, not at its first row or its last button.
    QTest::keyClick(Window(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(FriendOf(Window()->activeFocusItem()), "ami11");
}

TEST_F(FriendsTest, TheFocusOnADeletedFriendGoesToTheNextOneOnceTheListHasCome) {
    socket->Reply("api:getfriends", PageOf(0, 3, false));
    auto* second = FindAll("ButtonBackgroundDelete").at(1);
    second->forceActiveFocus(Qt::TabFocusReason);
    Press(Qt::Key_Return);
    Tap("OnAccept");
    socket->Reply("api:deletefriend", {{"message", "Supprimé"}});
    Json without = PageOf(0, 3, false);
    // The entry at index 1 is ami1, the friend whose delete button had the focus, which leaves
    // ami0 and ami2.
    without["friends"].erase(1);
    socket->Reply("api:getfriends", without);
    const QQuickItem* focused = Window()->activeFocusItem();
    ASSERT_TRUE(focused);
    EXPECT_EQ(focused->objectName(), "ButtonBackgroundDelete");
    // Climbs from the button to the nearest ancestor that holds a name, which is its row.
    const QQuickItem* row = focused;
    while (row && !row->findChild<Label*>("FriendText")) row = row->parentItem();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->findChild<Label*>("FriendText")->Text(), "ami2");

    // The last friend gone, the focus goes beside the list.
    for (int left = 1; left >= 0; --left) {
        // Return goes to whatever has the focus, so the loop works only if the focus has moved to
        // a delete button that remains: first that of ami2, then, with no row after it, that of
        // ami0.
        Press(Qt::Key_Return);
        Tap("OnAccept");
        socket->Reply("api:deletefriend", {{"message", "Supprimé"}});
        socket->Reply("api:getfriends", PageOf(0, left, false));
    }
    ASSERT_TRUE(IsVisible("EmptyState"));
    ASSERT_TRUE(Window()->activeFocusItem());
    EXPECT_EQ(Window()->activeFocusItem()->property("text"), "Ajouter");
}

TEST_F(FriendsTest, ADeletionFarDownTheListKeepsTheFocusAndTheLengthThere) {
    constexpr int Shown = 70, Deleted = 63;
    socket->Reply("api:getfriends", PageOf(0, 10, true));
    // Adds pages 10 to 60 to the first, for 70 rows; the last, at 60, says there is no more.
    for (int first = 10; first < Shown; first += 10) {
        ScrollToEnd("friendContainer");
        socket->Reply("api:getfriends", PageOf(first, 10, first + 10 < Shown));
    }
    ScrollToEnd("friendContainer");
    const auto buttons = FindAll("ButtonBackgroundDelete");
    const auto doomed = std::ranges::find_if(
        buttons, [&](QQuickItem* button) { return FriendOf(button) == "ami" + QString::number(Deleted); });
    // Without this check, the next line would use the end iterator if the row had not been built.
    ASSERT_NE(doomed, buttons.end());
    (*doomed)->forceActiveFocus(Qt::TabFocusReason);
    Press(Qt::Key_Return);
    Tap("OnAccept");
    socket->Reply("api:deletefriend", {{"message", "Supprimé"}});
    // 71 friends less one leaves 70, as many as before, so the list keeps its length. Index and
    // number agree up to there, so erasing 63 removes ami63 and puts ami64 in its place.
    Json without = PageOf(0, Shown + 1, false);
    without["friends"].erase(Deleted);
    EXPECT_EQ(socket->Reply("api:getfriends", without), Json({{"skip", 0}, {"limit", Shown}}));
    // A few frames let the rebuilt rows settle before the focus is read.
    for (int frame = 0; frame < 5; ++frame) Draw();
    EXPECT_EQ(FriendOf(Window()->activeFocusItem()), "ami" + QString::number(Deleted + 1));
    EXPECT_EQ(Window()->activeFocusItem()->objectName(), "ButtonBackgroundDelete");
}

TEST_F(FriendsTest, APullWhileThePageAtTheEndIsUnansweredShowsTheFirstPageAlone) {
    socket->Reply("api:getfriends", PageOf(0, 10, true));
    ScrollToEnd("friendContainer");
    Pull("friendContainer");
    ASSERT_EQ(socket->Count("api:getfriends"), 2);
    // The server answers in the order it was asked.
    socket->Push("api:getfriends", PageOf(10, 2, false));
    // The first answer belongs to the page asked before the pull. Adding it would give 12 rows, so
    // it must be dropped and the second one shown alone.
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
    // This refusal crosses the cancellation and must be ignored: the last toast is still the one
    // from the first attempt.
    socket->Push("api:invitedueldeny");
    EXPECT_EQ(LastToast(), "Hors ligne");

    Invite();
    socket->Push("api:invitedueldeny");
    EXPECT_EQ(LastToast(), "Votre adversaire a refusé votre demande en duel !");

    Invite();
    socket->Push("api:duel-found", {{"hash", "h"}});
    EXPECT_EQ(Screen(), "DuelPanel");
    EXPECT_EQ(socket->Count("api:duel-ready-h"), 1) << "the lobby and the invitation both wait for it";
    // The wait for the opponent can still be given up after the screen has changed.
    EXPECT_TRUE(Busy().IsCancellable());
}

TEST_F(FriendsTest, AListLostWithTheConnectionIsAskedForAgain) {
    // Takes the request without answering it, as if it had been lost with the connection.
    socket->Take("api:getfriends");
    socket->Reconnect();
    Advance();
    socket->Reply("api:getfriends", PageOf(0, 2, false));
    EXPECT_FALSE(Busy().IsShown());
    EXPECT_EQ(Screen(), "FriendPanel");
    // The list was asked for just once after the reconnection, as the reply has used up the sole
    // request.
    EXPECT_EQ(socket->Count("api:getfriends"), 0);
}

}  // namespace
