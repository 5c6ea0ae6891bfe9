/*
 * Drives the client's link from both ends: a test sends through Http() or Socket(), then plays the
 * server with the http and socket doubles and moves the clock with Advance. Reads and changes are
 * treated differently. A read that got no answer is sent again while somebody waits for it,
 * whereas a change without a reply has an unknown outcome, which is settled by fetching the user
 * record through loading and loading/0. Replies on the socket are matched by event name and order
 * of sending, as the messages carry no ids.
 */
#include "games/duel/Duel.h"
#include "shell/link/Effects.h"
#include "shell/link/InFlight.h"
#include "shell/navigation/GuiManager.h"
#include "support/ScreenTest.h"

namespace {

using LinkTest = ScreenTest;

TEST_F(LinkTest, AnUnansweredRequestIsSentAgainLessAndLessOften) {
    int status = 0;
    Http().SendHTTPRequest("login", HTTPData::AsArray({"a b", "é&=+%", "odd"}), &listener,
                           [&](const HTTPResponse& response) { status = response.status; });
    // The pause doubles from 0.25 s up to 4 s and then stays at 5 s, where doubling would give 8
    // s; the second 5 s shows that the cap holds. The request must be absent 10 ms before each
    // pause ends, and is taken at the head of the next round.
    for (const Seconds pause : {0.25s, 0.5s, 1.0s, 2.0s, 4.0s, 5.0s, 5.0s}) {
        http->Take("login").GiveNoResponse();
        Advance(pause - 10ms);
        ASSERT_EQ(http->Count("login"), 0);
        Advance(10ms);
    }
    const auto request = http->Take("login");
    // AsArray pairs its items as field and value, so the third, which has no partner, is left out
    // of the body. The reserved characters must survive the encoding.
    EXPECT_EQ(request.body, Json({{"a b", "é&=+%"}}));
    // Silence is what brings a resend. A 500 is an answer, even with an empty body, and goes to
    // the callback with its status.
    request.ReplyRaw("", 500);
    EXPECT_EQ(status, 500);
}

TEST_F(LinkTest, AReadThatNobodyWaitsForStopsAndAnUnansweredChangeEndsAsAnUnknownOutcome) {
    SignIn();
    auto asker = std::make_unique<QObject>();
    Http().SendHTTPRequestAsJSON("getquote", {}, asker.get(), [](const HTTPResponse&) {});
    http->Take("getquote").GiveNoResponse();
    Advance(1s);
    ASSERT_EQ(http->Count("getquote"), 1) << "sent again while it is awaited";
    // The retries end with their owner. The copy sent before that is still out, hence one more
    // Take; left without a response, it is not followed by another within 10 s, which is twice the
    // longest pause.
    asker.reset();
    http->Take("getquote").GiveNoResponse();
    Advance(10s);
    EXPECT_EQ(http->Count("getquote"), 0);
    EXPECT_FALSE(Http().SilentSince()) << "nobody's wait any more";

    // The link stays up, and the server never answers the change.
    InFlight conversion;
    std::vector<Json> replies;
    const Seconds sent = Loop::Get().RealTime();
    // The callback owns the hold on conversion, so IsHeld stays true for as long as the callback
    // exists.
    Socket().Emit("api:convert-banana", {{"banana", 10}}, &listener,
                  [&, held = conversion.Hold()](const Json& reply) { replies.push_back(reply); });
    Advance(ChangePatience - 1s);
    EXPECT_TRUE(conversion.IsHeld());
    EXPECT_TRUE(Socket().AwaitedSince(sent));
    EXPECT_EQ(http->Count("loading"), 0);
    // The clock now stands 1 s past ChangePatience, counted from the Emit.
    Advance(2s);
    EXPECT_FALSE(Socket().AwaitedSince(sent)) << "it awaits no more";
    // The refresh is a loading run of one package: the first reply gives the count, the second the
    // user record. The record goes back unchanged, so the release of the hold comes from its
    // arrival and not from a new balance.
    http->Reply("loading", {{"numberToLoad", 1}, {"hash", "fresh"}});
    http->Reply("loading/0", {{"key", "user"}, {"value", PrintJson(ToJson(Config().RequireUser()))}});
    EXPECT_FALSE(conversion.IsHeld()) << "free once the record is fresh";
    EXPECT_EQ(LastToast(),
              "La connexion a été perdue avant la réponse du serveur. Votre solde a été mis à jour.");

    // The wire has no ids: a reply that may still come on that connection would pass for the next one's,
    // and one that never comes must not take the next one's either.
    EXPECT_EQ(socket->reconnections, 1) << "the link is dropped and connects again";
    // Removes the first change from the double, so that the Reply below answers the second one,
    // with 20 bananas.
    socket->Take("api:convert-banana");
    Socket().Emit("api:convert-banana", {{"banana", 20}}, &listener,
                  [&](const Json& reply) { replies.push_back(reply); });
    EXPECT_EQ(socket->Reply("api:convert-banana", 2), Json({{"banana", 20}}));
    EXPECT_THAT(replies, testing::ElementsAre(2)) << "the second request's reply reaches it";
}

TEST_F(LinkTest, AChangeWithNoReplyIsNeverSentLateNorDroppedWithoutAWord) {
    SignIn();
    // The toggle sends the opposite of the current setting, so the name to look for depends on the
    // user who signed in.
    const QString alerts = Config().RequireUser().notif ? "api:notif-off" : "api:notif-on";
    // Brings back the record as the client holds it, so the toast that follows depends on the
    // state of the change and not on a difference in the data.
    const auto refresh = [this] {
        http->Reply("loading", {{"numberToLoad", 1}, {"hash", "fresh"}});
        http->Reply("loading/0", {{"key", "user"}, {"value", PrintJson(ToJson(Config().RequireUser()))}});
    };

    // The link is down for longer than its patience: it is withdrawn, and the player told.
    socket->SetConnected(false);
    Gui().ToggleNotif();
    Advance(ChangePatience - 1s);
    EXPECT_EQ(socket->Count(alerts), 1) << "it waits for the link";
    EXPECT_TRUE(toasts.isEmpty());
    // The clock passes the patience by 1 s. An event still queued now would go out on
    // reconnection, after the player was told that it had not been sent.
    Advance(2s);
    EXPECT_EQ(socket->Count(alerts), 0) << "withdrawn";
    EXPECT_EQ(LastToast(), UserRefresh::ToldNeverSent);
    socket->SetConnected(true);
    Advance();
    EXPECT_EQ(socket->Count(alerts), 0) << "never sent later";
    refresh();

    // Written on a connection lost before the server spoke again: the record tells what it holds.
    toasts.clear();
    Gui().ToggleNotif();
    EXPECT_EQ(socket->Count(alerts), 1);
    // Taken without a reply: unlike the change above, this one has left on the connection, so its
    // outcome is unknown and the toast is ToldSignedIn, not ToldNeverSent.
    socket->Take(alerts);
    socket->SetConnected(false);
    socket->SetConnected(true);
    Advance();
    refresh();
    EXPECT_EQ(LastToast(), UserRefresh::ToldSignedIn);

    // The server spoke after it: nothing is in doubt.
    toasts.clear();
    Gui().ToggleNotif();
    socket->Take(alerts);
    PushUser([](User& user) { user.notif = !user.notif; });
    socket->SetConnected(false);
    socket->SetConnected(true);
    Advance();
    refresh();
    EXPECT_THAT(toasts, testing::IsEmpty());
}

TEST_F(LinkTest, AChangeWhoseRecordCouldNotBeBroughtIsSettledByTheNextRefresh) {
    SignIn();
    std::vector<UserRefresh::Known> settled;
    Socket().Emit(
        "api:convert-banana", {{"banana", 10}}, &listener, [](const Json&) {},
        [&](UserRefresh::Known known, const std::shared_ptr<void>&) {
            settled.push_back(known);
            return true;
        });
    socket->Take("api:convert-banana");
    socket->SetConnected(false);
    socket->SetConnected(true);
    // Loading requests are left without a response at each second, so the refresh runs out of
    // ReadPatience; the 5 s more carry the clock clear of that limit.
    for (Seconds spent{}; spent < ReadPatience + 5s; spent += 1s) {
        while (http->Count("loading") > 0) http->Take("loading").GiveNoResponse();
        Advance(1s);
    }
    EXPECT_THAT(settled, testing::IsEmpty()) << "nothing could be told";
    EXPECT_EQ(LastToast(), UserRefresh::ToldNotRefreshed);

    // The link is back: the next refresh settles it.
    socket->SetConnected(false);
    socket->SetConnected(true);
    Advance();
    http->Reply("loading", {{"numberToLoad", 1}, {"hash", "fresh"}});
    http->Reply("loading/0", {{"key", "user"}, {"value", PrintJson(ToJson(Config().RequireUser()))}});
    // One settlement, with Known::Record: the failed refresh left the change pending, and the new
    // record closes it once.
    EXPECT_THAT(settled, testing::ElementsAre(UserRefresh::Known::Record));
}

TEST_F(LinkTest, EveryEmitCarriesTheCredentialsLastAndTakesOneReplyInTheOrderSent) {
    SignIn();
    std::vector<Json> replies, heard;
    const auto keep = [&](const Json& reply) { replies.push_back(reply); };
    Socket().On("api:x", &listener, [&](const Json& event) { heard.push_back(event); });
    auto gone = std::make_unique<QObject>();
    Socket().Emit("api:x", {{"z", 1}, {"a", 2}}, &listener, keep);
    // Compared as text because the order counts: z stays ahead of a, as given, and the credentials
    // follow the caller's fields.
    EXPECT_EQ(socket->emitted.back().data.dump(), R"({"z":1,"a":2,"appToken":"token","appUUID":"u1"})");
    Socket().Emit("api:x", gone.get(), keep);
    Socket().Emit("api:x", &listener, [&](const Json& reply) {
        keep(reply);
        Socket().Emit("api:x", &listener, keep);  // Answered by the next event, not by this one.
    });
    gone.reset();

    // Four requests meet five events. Event 1 goes to the first, 2 uses up the place of the
    // destroyed owner's request, 3 goes to the third, whose callback sends the fourth, and 4
    // answers that one. No request waits for 5, so it reaches just the On listener, which hears
    // the other four as well.
    for (const int event : {1, 2, 3, 4, 5}) socket->Push("api:x", event);
    EXPECT_THAT(replies, testing::ElementsAre(1, 3, 4)) << "2 belonged to a request whose owner is gone";
    EXPECT_THAT(heard, testing::ElementsAre(1, 2, 3, 4, 5));
}

TEST_F(LinkTest, ALostChangeIsNeitherSentAgainNorRefusedWhileALostReadGoesAgain) {
    SignIn();
    std::vector<Json> replies;
    const auto keep = [&](const Json& reply) { replies.push_back(reply); };
    Socket().Emit("api:x", &listener, keep);  // Unknown, so taken for a change.
    Socket().Emit("api:getfriends", {{"skip", 0}}, &listener, keep);
    socket->Take("api:x");
    socket->Take("api:getfriends");
    // Both requests were taken unanswered, so the connection goes while they are in doubt. The
    // push of 1 that follows finds no waiting request: the change's callback must not take it for
    // its own reply.
    socket->Reconnect();
    socket->Push("api:x", 1);

    EXPECT_EQ(socket->Count("api:x"), 0);
    EXPECT_EQ(socket->Reply("api:getfriends", 2), Json({{"skip", 0}}));
    EXPECT_THAT(replies, testing::ElementsAre(2)) << "the change's outcome is unknown, not refused";
}

TEST_F(LinkTest, HeartbeatsAreDroppedWhileTheConnectionIsDown) {
    Advance(19s);
    EXPECT_EQ(socket->Count("api:heartbeat"), 2);
    // A change emitted while the link is down is counted as it waits; heartbeats that fall due in
    // these 30 s are not queued, so the count stays at 2.
    socket->SetConnected(false);
    Advance(30s);
    EXPECT_EQ(socket->Count("api:heartbeat"), 2);
}

TEST_F(LinkTest, AUserPushReplacesOnlyTheSameUser) {
    SignIn();
    Config().user->announcementsViewed = {"seen"};
    // The id differs from the signed-in user's, so the push is dropped and the 40 bananas stay.
    PushUser([](User& user) { user.id = "somebody else", user.bananas = 1; });
    EXPECT_EQ(Config().user->bananas, 40);

    // For the same user the pushed values are taken over, except announcementsViewed: the empty
    // list must not wipe what was seen here. The new level and the new avatar are reported once
    // each, the avatar as a change and not as a win.
    PushUser([](User& user) {
        user.level = 3, user.avatar = "a2", user.bananas = 41, user.announcementsViewed = {};
    });
    EXPECT_EQ(Text("HomePartnerPanel/bananas"), "41");
    EXPECT_THAT(Config().user->announcementsViewed, testing::ElementsAre("seen"));
    EXPECT_THAT(analytics->Events("passage_niveau"), testing::ElementsAre(Json({{"niveau", 3}})));
    EXPECT_EQ(analytics->Count("change_avatar"), 1);
    EXPECT_EQ(analytics->Count("gagne_avatar"), 0);
}

TEST_F(LinkTest, TheDuelLockLetsOneFoundDuelThrough) {
    QStringList found;
    Socket().OnDuelFound.Subscribe(&listener, [&](const Duel& duel) { found << duel.hash; });
    socket->Push("api:duel-found", {{"hash", "1"}});
    // The first duel found closes the lock, so 2 is dropped. It is not kept for later either: once
    // the lock is cleared, 3 is what comes through.
    socket->Push("api:duel-found", {{"hash", "2"}});
    Socket().duelLock = false;
    socket->Push("api:duel-found", {{"hash", "3"}});
    EXPECT_THAT(found, testing::ElementsAre("1", "3"));
}

TEST_F(LinkTest, TheConnectionNoticeShowsWithoutANetworkAndGoesWithTheReconnection) {
    socket->SetConnected(false);
    EXPECT_FALSE(Busy().IsShown());

    application->hasNetwork = false;
    socket->SetConnected(false);
    EXPECT_TRUE(Shows("Vérifier votre connexion internet"));
    socket->SetConnected(true);
    EXPECT_FALSE(Busy().IsShown());

    // The reconnection closes its own notice and no other. Here another wait has taken over the
    // indicator, so it must stay on view.
    socket->SetConnected(false);
    Busy().Show("Another wait");
    socket->SetConnected(true);
    EXPECT_TRUE(Busy().IsShown());
}

}  // namespace
