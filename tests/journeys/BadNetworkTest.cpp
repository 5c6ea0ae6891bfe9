#include <QElapsedTimer>
#include <QTest>

#include "platform/widgets/Graphic.h"
#include "shell/link/Effects.h"
#include "shell/link/UserRefresh.h"
#include "support/RelayedJourney.h"

namespace {

/// Journeys on a network that goes bad. A change's patience is a minute here, past the socket's own notice
/// of a dead link (its server's ping interval and timeout), so that a case takes a minute and not three.
class BadNetwork : public RelayedJourney {
protected:
    static constexpr Seconds Patience = 60s;
    /// How long past its patience a change may take to end.
    static constexpr qint64 LeewayMs = 10'000;

    BadNetwork() {
        ChangePatience = Patience;
        patience = 2 * Patience;
    }
    ~BadNetwork() override { ChangePatience = std::chrono::minutes(3); }
};

TEST_F(BadNetwork, EachLinkGoesThroughItsRelayWhichCanCutIt) {
    Launch();
    EXPECT_GT(http.Connections(), 0);
    EXPECT_GT(socket.Connections(), 0);

    socket.Reset();
    socket.Refuse();
    WaitFor([] { return !Socket().Link().IsConnected(); }, "the socket to go");
    socket.Pass();
    WaitFor([] { return Socket().Link().IsConnected(); }, "the socket back");

    socket.BlackHole();
    WaitFor([] { return !Socket().Link().IsConnected(); }, "the socket to give up on a black hole");
    socket.Pass();
    WaitFor([] { return Socket().Link().IsConnected(); }, "the socket back");
}

TEST_F(BadNetwork, ChangesApartTakeTheConnectionsOpenedAheadForThemWhileTheyAreYoung) {
    Launch();
    QTest::qWait(3'000);  // The start's own exchanges are over.
    const int before = http.Connections();
    constexpr int changes = 7;
    int answered = 0;
    for (int change = 0; change < changes; ++change) {
        if (change > 0) QTest::qWait(2'000);  // Within the server's keep-alive of 5 s, halved.
        Http().SendHTTPRequestAsJSON(
            "announcements-viewed",
            {{"announcementsUsed", "a" + QString::number(change)}, {"appUUID", Config().appUUID}}, &listener,
            [&](const HTTPResponse&) { ++answered; });
    }
    WaitFor([&] { return answered == changes; }, "the answers");
    EXPECT_LE(http.Connections() - before, changes + 1) << "one for each, and one opened ahead of each";
}

/// A change of each kind, tapped as its link becomes a black hole.
struct Change {
    const char* name;
    /// Its request, as the server logs it.
    const char* request;
    bool overSocket;
    /// From the hub, what brings its control on view.
    std::function<void(BadNetwork&)> open;
    const char* control;
    /// What the player reads once the link is back and the record has told.
    const char* truth;
};

class ThroughABlackHole : public BadNetwork, public testing::WithParamInterface<Change> {};

TEST_P(ThroughABlackHole, TheChangeEndsWithinItsPatienceAndItsTruthIsToldOnceTheLinkIsBack) {
    const Change& change = GetParam();
    Launch();
    SignIn();
    change.open(*this);
    Relay& link = change.overSocket ? socket : http;
    link.BlackHole();
    QElapsedTimer waited;
    waited.start();
    Tap(change.control);

    WaitForToast(UserRefresh::ToldNotRefreshed);
    EXPECT_LE(waited.elapsed(),
              std::chrono::duration_cast<std::chrono::milliseconds>(Patience).count() + LeewayMs);
    EXPECT_TRUE(Find<Graphic>(change.control)->IsInteractable()) << "its control is free";
    EXPECT_FALSE(Busy().IsShown() && !Busy().IsCancellable()) << "no overlay is left that none can close";

    link.Pass();
    WaitForToast(change.truth);
    EXPECT_THAT(server.Requests(change.request), testing::IsEmpty()) << "lost with its connection";
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, ThroughABlackHole,
    testing::Values(Change{"SocketWithAReply", "api:convert-banana", true,
                           [](BadNetwork& journey) {
                               journey.Tap("Boutique");
                               journey.Tap("Convertir mes bananes");
                               journey.Tap("OnConvertUp");
                           },
                           "Convertir", "La conversion n'a pas été faite. Vous pouvez réessayer."},
                    Change{"HttpWithAReply", "shop-usepromo", false,
                           [](BadNetwork& journey) {
                               journey.Tap("Boutique");
                               journey.Type("codePromo", "BANANE10");
                           },
                           "Valider", "Votre code n'a pas été activé. Vous pouvez réessayer."},
                    Change{"SocketWithNoReply", "api:notif-off", true,
                           [](BadNetwork& journey) {
                               journey.Tap("ShowMenu");
                               journey.WaitForVisible("GlobalDTRightMenuST");
                           },
                           "Alertes en direct", UserRefresh::ToldSignedIn}),
    [](const testing::TestParamInfo<Change>& info) { return std::string(info.param.name); });

/// A change whose link refuses every connection, or resets each as soon as it is taken. A post written on a
/// connection reset just after may have been read or not, as far as the app can know: it is not here.
struct NeverLeft {
    const char* name;
    bool overSocket;
    bool reset;
};

class ThatNeverLeft : public BadNetwork, public testing::WithParamInterface<NeverLeft> {};

TEST_P(ThatNeverLeft, AChangeIsToldNotDoneInItsScreensWordsWithinItsPatience) {
    const NeverLeft& failure = GetParam();
    Launch();
    SignIn();
    Tap("Boutique");
    const QString control = failure.overSocket ? "Convertir" : "Valider";
    if (failure.overSocket) {
        Tap("Convertir mes bananes");
        Tap("OnConvertUp");
    } else {
        Type("codePromo", "BANANE10");
    }
    Relay& link = failure.overSocket ? socket : http;
    failure.reset ? link.Reset() : (link.Reset(), link.Refuse());
    QElapsedTimer waited;
    waited.start();
    Tap(control);

    WaitForToast(failure.overSocket ? "La conversion n'a pas été faite. Vous pouvez réessayer."
                                    : "Votre code n'a pas été activé. Vous pouvez réessayer.");
    EXPECT_LE(waited.elapsed(),
              std::chrono::duration_cast<std::chrono::milliseconds>(Patience).count() + LeewayMs);
    EXPECT_THAT(toasts.filter("perdue"), testing::IsEmpty()) << "surely never sent";
    EXPECT_TRUE(Find<Graphic>(control)->IsInteractable());
    link.Pass();
    QTest::qWait(3'000);
    EXPECT_THAT(server.Requests(failure.overSocket ? "api:convert-banana" : "shop-usepromo"),
                testing::IsEmpty())
        << "never sent later";
}

INSTANTIATE_TEST_SUITE_P(EveryFailure, ThatNeverLeft,
                         testing::Values(NeverLeft{"HttpRefused", false, false},
                                         NeverLeft{"SocketRefused", true, false},
                                         NeverLeft{"SocketReset", true, true}),
                         [](const testing::TestParamInfo<NeverLeft>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
