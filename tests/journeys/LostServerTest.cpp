/*
 * Freezes, kills and restarts the server in the middle of a loading, a duel or a request, then
 * checks what the player is told and how often the request was received. A frozen server still
 * holds what was sent to it and carries it out once thawed, whereas a killed one takes the request
 * with it. The tests tap after the server has gone silent, bring it back and wait for the app to
 * settle the outcome by itself. The final count of requests then shows whether anything was sent
 * twice.
 */
#include <QDir>
#include <QElapsedTimer>
#include <QTest>

#include "platform/net/HttpClient.h"
#include "platform/services/Services.h"
#include "platform/widgets/Label.h"
#include "shell/link/Asker.h"
#include "shell/link/Effects.h"
#include "shell/loading/LoadingPanel.h"
#include "shell/media/ImageLoaderAdapter.h"
#include "support/Journey.h"

namespace {

/// The real client, which says when a loading package has arrived.
class WatchedHttp : public HttpClient {
public:
    void Post(const QUrl& url, const QByteArray& contentType, const QByteArray& body, Seconds patience,
              Connection connection, Completion done) override {
        // The lambda copies the URL and the completion, as the reply arrives after Post has
        // returned. The event is raised before the completion runs, so a listener acts before the
        // app has handled the package.
        HttpClient::Post(url, contentType, body, patience, connection, [=, this](const HTTPOutcome& outcome) {
            if (outcome.response && url.path().contains("/loading/")) OnPackage.Raise();
            done(outcome);
        });
    }

    Event<> OnPackage;
};

class LostServer : public Journey {
protected:
    // This notice is looked for with Shows and is not among the toasts, so a test can require the
    // notice and an empty toast list together.
    static constexpr auto Notice = "Vérifier votre connexion internet";

    using Journey::Journey;

    /// Taps `control` on a frozen server and loses its reply with the socket, which gives up meanwhile; the
    /// server thaws 50 s after it froze.
    void TapAndLoseTheLink(const QString& control, const Action& whileLost = {}) {
        // Frozen before the tap, so that the request goes out but no reply can come back before
        // the link is lost.
        server.Freeze();
        Tap(control);
        WaitFor([] { return !Socket().Link().IsConnected(); }, "the socket to give up");
        EXPECT_TRUE(toasts.filter("connexion").isEmpty()) << "its outcome is unknown, not refused";
        if (whileLost) whileLost();
        server.ThawAfter(50'000);
    }

    void WaitForSilence() {
        // The end of the process is not enough: the client must also have noticed that its link is
        // gone, or the test would go on with a socket that still counts as connected.
        WaitFor([this] { return !server.IsRunning() && !Socket().Link().IsConnected(); }, "the server's end");
    }

    /// Prefetches are served in order, so they are over once a later fetch is.
    void WaitForPrefetches() {
        bool isOver = false;
        // This fetch must leave no file behind: TheLoadingGoesOnWhereItWasCut decodes every cached
        // file as an image, and the filler is none.
        ImageLoaderAdapter::GetImageAsync(Utilities::GetCachePath(), "/dev/filler-1.bin", "Binary",
                                          {.writeInCache = false}, &listener,
                                          [&](MediaPtr) { isOver = true; });
        WaitFor([&] { return isOver; }, "the prefetches");
    }

    static QFileInfoList CachedFiles() {
        // Hidden files are listed too, so that a partial file under a dotted name would not go
        // unnoticed.
        return QDir(Utilities::GetCachePath()).entryInfoList(QDir::Files | QDir::Hidden);
    }
};

TEST_F(LostServer, TheLoadingGoesOnWhereItWasCut) {
    const auto http = std::make_shared<WatchedHttp>();
    // Provided before StartApp, so that the loading already goes through the watched client.
    Services::Provide<HttpTransport>(http);
    int packages = 0;
    http->OnPackage.Subscribe(&listener, [&] {
        // The test for equality fires once only. With >= the packages that arrive after the
        // restart would kill the server again.
        if (++packages == 10) server.Kill();
    });
    StartApp();
    WaitForSilence();
    WaitFor([] { return !LoggedLines().filter("No response to loading/").isEmpty(); }, "a lost package");
    EXPECT_EQ(Screen(), "LoadingPanel");

    server.Start();
    WaitForScreen("HomePartnerPanel");
    EXPECT_THAT(LoggedLines(), testing::Each(testing::Not(HasText("Ignored a loading package"))));
    EXPECT_EQ(Config().namespaces.size(), 6);
    EXPECT_EQ(Config().avatars.size(), 10);
    // The cache is read only after the prefetches have ended, so that the check covers their files
    // too.
    WaitForPrefetches();
    EXPECT_FALSE(CachedFiles().isEmpty());
    // A download cut short and still cached would fail to decode and give a null image.
    for (const QFileInfo& file : CachedFiles())
        EXPECT_FALSE(QImage(file.filePath()).isNull()) << qPrintable(file.fileName());
}

TEST_F(LostServer, AStreamStartsOverAndOnlyTheWholeFileIsCached) {
    constexpr int size = 40'000'000;  // More than the system's buffers hold.
    // The size is part of the name, here "filler-40000000.bin", and the same number is checked
    // against the bytes received.
    const QString name = QString("filler-%1.bin").arg(size);
    Launch();
    // With the prefetches over, the stream event caught below belongs to the filler.
    WaitForPrefetches();
    Socket().Once("api:stream-media", &listener, [this](const Json&) { server.Kill(); });
    // The optional tells a callback that has not run yet from one that ran with a null media.
    std::optional<MediaPtr> fetched;
    ImageLoaderAdapter::GetImageAsync(Utilities::GetCachePath(), "/dev/" + name, "Binary", {}, &listener,
                                      [&](MediaPtr media) { fetched = media; });
    WaitForSilence();
    for (const QFileInfo& file : CachedFiles()) EXPECT_THAT(file.fileName(), testing::Not(HasText("filler")));

    server.Start();
    // Nothing is asked for again here: the first request has to complete by itself after the
    // restart.
    WaitFor([&] { return fetched.has_value(); }, "the file");
    ASSERT_TRUE(*fetched);
    EXPECT_EQ((*fetched)->GetAsByteArray().size(), size);
    EXPECT_EQ(QFileInfo(Utilities::ConstructPath(Utilities::GetCachePath(), name)).size(), size);
}

TEST_F(LostServer, AStartWithNoNetworkWaitsForItAndSignsInOnceItIsBackWithNoTap) {
    Launch();
    SignIn();
    QuitApp();
    server.Kill();  // Nothing listens on its port: every connection is refused.
    toasts.clear();
    // Compared at the end, to prove that the app came back with no tap.
    const int taps = Taps();
    QElapsedTimer waited;
    waited.start();
    StartApp();
    WaitFor([this] { return Shows(Notice); }, "the connection notice");
    // The notice may not come at once: about ten seconds of silence go first, with half a second
    // of margin here.
    EXPECT_GE(waited.elapsed(), 9'500);
    WaitFor([this] { return Screen() == "LoadingPanel" && Shows(LoadingPanel::AwaitingNetwork); },
            "the wait for the network");
    EXPECT_FALSE(IsVisible("Mon compte JuboLark")) << "nothing looks signed out";

    // Longer than any request is awaited.
    QTest::qWait(std::chrono::duration_cast<std::chrono::milliseconds>(ReadPatience + 10s).count());
    EXPECT_EQ(Screen(), "LoadingPanel");
    EXPECT_TRUE(Shows(LoadingPanel::AwaitingNetwork));
    EXPECT_TRUE(Shows(Notice));
    EXPECT_TRUE(toasts.isEmpty()) << qPrintable(toasts.join(" | "));
    EXPECT_FALSE(Config().appToken.isEmpty()) << "the stored session is kept";

    server.Start();
    WaitForScreen("HomePartnerPanel");
    EXPECT_EQ(Taps(), taps);
    ASSERT_TRUE(Config().SignedInUser());
    EXPECT_EQ(Config().SignedInUser()->username, "jubo");
    EXPECT_FALSE(Shows(Notice));
}

/// The computer never answers, so the duel lasts its whole question.
class LostServerInDuel : public LostServer {
protected:
    LostServerInDuel()
        : LostServer({"JUBOLARK_COMPUTER_WAIT_MS=100", "JUBOLARK_COMPUTER_ANSWER_MS=600000"}) {}
};

TEST_F(LostServerInDuel, ALiveDuelOnAFrozenServerSaysSoUntilItSpeaksAgain) {
    Launch();
    SignIn();
    ChooseInMenu("Duel");
    Tap("OnDuelRandom");
    WaitForVisible("question");
    server.Freeze();
    WaitFor([this] { return Shows(Notice); }, "the connection notice");
    EXPECT_GE(server.FrozenMs(), 9'000);

    server.Thaw();
    WaitFor([] { return !Busy().IsShown(); }, "the notice to go");
    // The same question is still open, as the computer would answer only after 600000 ms, so the
    // right answer has to win in spite of the freeze.
    Tap(server.RightAnswerTo(Text("question")));
    WaitForVisible("infoText");
    EXPECT_EQ(Text("infoText"), "Félicitations");
}

TEST_F(LostServer, APurchaseLostWithTheServerIsNotSentAgainAndTheRecordIsAskedFor) {
    Launch();
    SignIn();
    EnterSpace("aubelac");
    Tap("aubelac-echarpe");
    // Frozen first, so that the server cannot act on the purchase before it is killed. The
    // purchase is therefore never made, and the player must be told so.
    server.Freeze();
    Tap("Acheter");
    server.Kill();
    WaitForSilence();
    EXPECT_TRUE(toasts.filter("connexion").isEmpty()) << "its outcome is unknown, not refused";
    EXPECT_FALSE(Find<Button>("ProductModal/Acheter")->IsInteractable());

    server.Start();
    WaitForToast("Votre achat n'a pas été effectué. Vous pouvez réessayer.");
    // The price is 40, so 210 is what would remain of 250, not a debit already made.
    EXPECT_EQ(Text("ProductModal/remaining"), "210 <sprite index=[0]>");
    Tap("Acheter");
    WaitFor([this] { return !IsVisible("ProductModal"); }, "the purchase");
    EXPECT_EQ(Text("bananas"), "210");
    // The restarted server has a fresh log, so the one entry is the second tap. Had the app sent
    // the lost purchase again by itself, there would be two.
    EXPECT_EQ(server.Requests("api:buypartnerproduct").size(), 1);
}

TEST_F(LostServer, APurchaseThatTheServerMadeWhileItsReplyWasLostClosesAsAfterASuccess) {
    Launch();
    SignIn();
    EnterSpace("aubelac");
    Tap("aubelac-echarpe");
    TapAndLoseTheLink("Acheter");

    // The reply went with the socket, but the thawed server did make the purchase. The app has to
    // find that out from the server and must not invite a second try.
    WaitForToast("Votre achat a bien été effectué : retrouvez « Écharpe du club » dans vos achats.");
    EXPECT_FALSE(IsVisible("ProductModal"));
    EXPECT_EQ(Text("bananas"), "210");
    EXPECT_TRUE(toasts.filter("Vous pouvez réessayer").isEmpty());
    EXPECT_EQ(server.Requests("api:buypartnerproduct").size(), 1);
}

TEST_F(LostServer, APromoCodeOnAFrozenServerWaitsOnItsButtonAndIsSentOnce) {
    Launch();
    SignIn();
    Tap("Boutique");
    Type("codePromo", "BANANE10");
    server.Freeze();
    Tap("Valider");
    QTest::qWait(3'000);
    EXPECT_FALSE(Find<Button>("ShopPanel/Valider")->IsInteractable());
    Tap("codePromo");
    // Return is another way to send the code besides the locked button. The single request counted
    // at the end shows that it sent nothing.
    Press(Qt::Key_Return);  // A second try, from the field.
    WaitFor([this] { return Shows(Notice); }, "the connection notice");
    EXPECT_GE(server.FrozenMs(), 9'500);
    server.ThawAfter(40'000);

    WaitForToast("Bravo, votre code a été activé !");
    WaitFor([this] { return Find<Button>("ShopPanel/Valider")->IsInteractable(); }, "the button back");
    EXPECT_TRUE(toasts.filter("pas valide").isEmpty());
    EXPECT_EQ(server.Requests("shop-usepromo").size(), 1);
}

TEST_F(LostServer, AParticipationIsSentOnceWhetherTheServerIsFrozenOrStopped) {
    Launch();
    SignIn();
    Tap("Concours");
    WaitForScreen("HomeContestPanel");
    // Each entry silences the server and only then taps, which is why OnParticipate is inside the
    // lambdas and not in the loop.
    const std::pair<const char*, std::function<void()>> silences[] = {
        {"frozen",
         [this] {
             server.Freeze();
             Tap("OnParticipate");
             QElapsedTimer waited;
             waited.start();
             WaitFor([this] { return Shows(Notice); }, "the connection notice");
             EXPECT_GE(waited.elapsed(), 9'500);
             EXPECT_FALSE(Busy().IsShown()) << "nothing covers the modal";
             // Waits for the rest of 42 s since the tap: if the notice took 10000 ms, 32000 ms
             // remain.
             QTest::qWait(static_cast<int>(42'000 - waited.elapsed()));
             server.Thaw();
         }},
        {"stopped",
         [this] {
             server.Kill();
             Tap("OnParticipate");
             // With nothing listening, the request cannot have been carried out, so the app may
             // send it after the restart without another tap. The next test covers a request that
             // was already written.
             QTest::qWait(12'000);
             EXPECT_TRUE(Shows(Notice));
             server.Start();
         }},
    };
    int bananas = Config().user->bananas;
    for (const auto& [silence, cut] : silences) {
        SCOPED_TRACE(silence);
        toasts.clear();
        Tap("Une console de jeux");
        Tap("AddPart");
        cut();
        WaitForToast("Félicitation, votre participation a été prise en compte !");
        // Each participation costs 3, so 250 becomes 247 and then 244.
        bananas -= 3;
        // A stopped server starts its log afresh.
        EXPECT_EQ(server.Requests("participatecontest").size(), 1);
        WaitFor([&] { return Text("HomeContestPanel/bananas") == QString::number(bananas); }, "the debit");
        WaitFor([this] { return !Shows(Notice); }, "the notice to go");
    }
}

TEST_F(LostServer, AParticipationLostWithTheServerSaysItWasNotTakenAndMayBeTriedAgain) {
    Launch();
    SignIn();
    Tap("Concours");
    WaitForScreen("HomeContestPanel");
    const int bananas = Config().user->bananas;
    Tap("Une console de jeux");
    Tap("AddPart");
    server.Freeze();
    Tap("OnParticipate");
    // Written whole to the frozen server, which is then gone with it: it may have been carried out.
    QTest::qWait(3'000);
    server.Kill();
    WaitForSilence();
    EXPECT_TRUE(toasts.filter("connexion").isEmpty()) << "its outcome is unknown, not refused";
    EXPECT_FALSE(Find<Button>("OnParticipate")->IsInteractable());

    server.Start();
    WaitForToast("Votre participation n'a pas été prise en compte. Vous pouvez réessayer.");
    EXPECT_EQ(Text("HomeContestPanel/bananas"), QString::number(bananas)) << "the server's balance";
    // The modal shows what would remain after taking part, 247 of 250, while the screen behind it
    // still shows the whole balance.
    EXPECT_EQ(Text("JuboContestModal/bananas"), InBananas(bananas - 3));
    Tap("OnParticipate");
    WaitForToast("Félicitation, votre participation a été prise en compte !");
    WaitFor([&] { return Text("HomeContestPanel/bananas") == QString::number(bananas - 3); }, "the debit");
    EXPECT_EQ(server.Requests("participatecontest").size(), 1);
}

TEST_F(LostServer, ARightAnswerOnAFrozenServerIsPaidOnceAndToldRight) {
    Launch();
    SignIn();
    EnterSpace("aubelac");
    Tap("Jouer");
    Tap("Quiz");
    WaitForScreen("TriviaPanel");
    const QString right = server.RightAnswerTo(Text("question"));
    server.Freeze();
    Tap(right);
    QTest::qWait(42'000);
    server.Thaw();
    WaitFor([this] { return Shows("BIEN JOUÉ !"); }, "the verdict");
    // The long silence must not turn a right answer into a wrong one.
    EXPECT_FALSE(Shows("DOMMAGE"));
    EXPECT_EQ(server.Requests("trivia-answer").size(), 1);
}

TEST_F(LostServer, AScreenAskedOfAServerFrozenPastTheReadsPatienceIsGivenUpWithAWordAndOpensOnceItIsBack) {
    Launch();
    SignIn();
    server.Freeze();
    ChooseInMenu("Classement");
    WaitFor([] { return Busy().IsShown(); }, "the screen's wait");
    // The next wait lasts as long as a read is awaited, so the test's own patience has to be
    // longer than that.
    patience = ReadPatience + 60s;
    WaitFor([] { return !Busy().IsShown(); }, "the wait to end");
    EXPECT_GE(server.FrozenMs(), 120'000);
    EXPECT_TRUE(toasts.contains(Asker::GivenUp));
    EXPECT_EQ(Screen(), "HomePartnerPanel");

    server.Thaw();
    // The request was given up, so the screen has to be chosen again.
    ChooseInMenu("Classement");
    WaitForScreen("LeaderboardPanel");
}

TEST_F(LostServer, AVoteHeldByAFrozenServerIsCountedOnceAndItsCardGoes) {
    Launch();
    SignIn();
    Tap("Actus");
    WaitForScreen("HomeActuPanel");
    Tap("HomeActuPanel/Vos envies");
    WaitForScreen("HomeGiftPanel");
    WaitForVisible("Une console");
    server.Freeze();
    Tap("Une console");
    QTest::qWait(40'000);
    server.Thaw();
    WaitFor([this] { return !Shows("Quel lot pour le prochain concours ?"); }, "the card to go");
    // A vote sent twice would be answered with this refusal.
    EXPECT_TRUE(toasts.filter("déjà voté").isEmpty());
    EXPECT_EQ(server.Requests("vote").size(), 1);
}

TEST_F(LostServer, AConversionCutByAFrozenServerShowsWhatTheServerDid) {
    Launch();
    SignIn();
    Tap("Boutique");
    Tap("Convertir mes bananes");
    Tap("OnConvertUp");
    TapAndLoseTheLink("Convertir");

    QElapsedTimer refreshed;
    refreshed.start();
    WaitForToast("Vos 10 bananes ont bien été converties en 1 ananas.");
    // Counted from the end of TapAndLoseTheLink: the app must learn the outcome promptly and not
    // sit out another long wait.
    EXPECT_LT(refreshed.elapsed(), 10'000);
    EXPECT_EQ(server.Requests("api:convert-banana").size(), 1);
    // The 10 converted bananas are taken off once, from 250 to 240.
    EXPECT_EQ(Text("bananas"), "240");
    EXPECT_FALSE(IsVisible("ConvertModal")) << "it closes as after a success";
}

TEST_F(LostServer, AFriendDeletedWhileItsReplyWasLostIsToldGoneAsAfterTheReply) {
    Launch();
    SignIn();
    OpenFriends();
    Tap(OnFriendRow("Capucine", "ButtonBackgroundDelete"));
    WaitForVisible("AcceptRefuseModal");
    TapAndLoseTheLink("OnAccept",
                      [this] { EXPECT_FALSE(Find<Button>("AcceptRefuseModal/OnAccept")->IsInteractable()); });

    WaitForToast("Capucine ne fait plus partie de vos amis.");
    WaitForScreen("FriendPanel");
    EXPECT_FALSE(IsVisible("AcceptRefuseModal")) << "it closes as after the reply";
    // A deletion leaves the balance alone, so finding out its outcome must not announce a new one.
    EXPECT_TRUE(toasts.filter("Votre solde a été mis à jour").isEmpty());
    EXPECT_EQ(server.Requests("api:deletefriend").size(), 1);
}

TEST_F(LostServer, AReplyThatComesLateActsOnItsOwnPurchaseOnly) {
    Launch();
    SignIn();
    EnterSpace("aubelac");
    Tap("aubelac-maillot");
    server.Freeze();
    Tap("Acheter");
    // Closing the modal does not recall the purchase: its reply is still to come, and arrives
    // while another product is shown.
    Tap("J'hésite encore");
    Tap("aubelac-echarpe");
    EXPECT_FALSE(Find<Button>("ProductModal/Acheter")->IsInteractable()) << "a purchase is still on its way";

    server.Thaw();
    // The first reply frees the button but must neither close the scarf's modal nor show its own
    // refusal there.
    WaitFor([this] { return Find<Button>("ProductModal/Acheter")->IsInteractable(); }, "the first reply");
    EXPECT_TRUE(IsVisible("ProductModal/aubelac-echarpe"));
    EXPECT_FALSE(toasts.join('|').contains("bananes")) << "the maillot's refusal was shown over the scarf";
    Tap("Acheter");
    WaitFor([this] { return !IsVisible("ProductModal"); }, "the purchase");
    EXPECT_EQ(Text("bananas"), "210");
    EXPECT_EQ(server.Requests("api:buypartnerproduct").size(), 2);
    // Both purchases reached the server, but the refused maillot adds nothing to the record; the
    // scarf is the third entry.
    EXPECT_EQ(server.Get("user/jubo").at("purchases").size(), 3);
}

}  // namespace
