/*
 * Drives the running app through taps, typed scrolls and server controls, then checks the screen
 * together with the requests that the test server received. The journeys go through contests in
 * the hub and in a space, the paged news, the gift votes and a video clip. Extra server data is
 * posted before Launch, so that the first load finds it, and a journey that leaves out SignIn goes
 * on as a guest. Lists give back rows far from the view, so pointers to rows, cards and players
 * are held in QPointer or looked up again after a scroll.
 */
#include "platform/video/VideoPlayer.h"
#include "platform/widgets/ListContainer.h"
#include "platform/widgets/MyScrollView.h"
#include "support/Journey.h"

TEST_F(Journey, AParticipationLowersTheBananasAndRaisesTheChance) {
    Launch();
    SignIn();
    const int bananas = Config().user->bananas;
    const auto openChance = [this] {
        WaitForScreen("HomeContestPanel");
        Tap("Une console de jeux");
        return Text("chance").section('%', 0, 0).replace(',', '.').toDouble();
    };
    Tap("Concours");
    const double before = openChance();
    Tap("AddPart");
    Tap("AddPart");
    Tap("OnParticipate");
    WaitForToast("Félicitation");
    // The debit is awaited before the contest is reopened. With 250 bananas at the start, the
    // panel has to come to 244.
    WaitFor([&] { return Text("HomeContestPanel/bananas") == QString::number(bananas - 6); }, "the debit");
    EXPECT_GT(openChance(), before);
    EXPECT_EQ(Text("participations"), "4(+0)");
}

TEST_F(Journey, AContestSeenFromTheHubLeavesNoSpaceBehind) {
    Launch();
    SignIn();
    Tap("Concours");
    WaitForScreen("HomeContestPanel");
    Tap("Une console de jeux");
    Tap("JuboContestModal/OnBack");
    Tap("Actus");
    WaitForScreen("HomeActuPanel");
    WaitForVisible("NewsRow");
    Tap("NewsRow/LikeBar");
    // The request arrives some time after the tap, and front() below needs at least one.
    WaitFor([this] { return !server.Requests("like-actu").empty(); }, "the like");
    EXPECT_FALSE(server.Requests("like-actu").front().contains("namespace"));
}

TEST_F(Journey, AGeolocatedContestIsRefusedFarAndAcceptedNear) {
    Launch();
    SignIn();
    EnterSpace("aubelac");
    Tap("ChangeProductAndContests");
    WaitForVisible("ContestTile");
    Tap("Le sac du déplacement");
    WaitForToast("Vous êtes trop loin");
    // Looked at once the refusal has shown, when the app has already answered the tap.
    EXPECT_FALSE(IsVisible("ContestPartnerModal"));

    Tap("Le cadeau du jour de match");
    WaitForVisible("ContestPartnerModal");
    Tap("Partager");
    Tap("StandInSheet/OnAccept");
    WaitForScreen("PartnerContestPanel");
    Tap("Participer");
    WaitForVisible("PartnerHomePanel/ContestTile");
    Tap("Le cadeau du jour de match");
    WaitForVisible("ContestPartnerModal");
    EXPECT_THAT(Text("descText"), HasText("1 participations"));
    Tap("OnBuy");
    WaitForScreen("DuelQuestionPanel");
    WaitForVisible("question");
    Tap(server.RightAnswerTo(Text("question")));
    WaitForVisible("winText");
    // The one participation read before the question plus the right answer make 2. The next test
    // answers without sharing first and ends on 1.
    EXPECT_THAT(Text("winText"), HasText("Vous avez maintenant 2 tickets"));
}

TEST_F(Journey, TheDuelLobbyDoesNotOpenOverAContestQuestion) {
    Launch();
    SignIn();
    EnterSpace("aubelac");
    Tap("ChangeProductAndContests");
    WaitForVisible("ContestTile");
    Tap("Le cadeau du jour de match");
    WaitForVisible("ContestPartnerModal");
    Tap("OnBuy");
    WaitForScreen("DuelQuestionPanel");
    WaitForVisible("question");

    ChooseInMenu("Duel");
    WaitForVisible("DuelQuestionQuitModal");
    EXPECT_FALSE(IsVisible("DuelModal"));
    Tap("Continuer à jouer");
    // The queue has to stay untouched even though Duel was chosen in the menu: the quit modal came
    // in between, and the player stayed on the question.
    EXPECT_TRUE(server.Requests("api:duel-joinqueue").empty());
    Tap(server.RightAnswerTo(Text("question")));
    WaitForVisible("winText");
    EXPECT_THAT(Text("winText"), HasText("Vous avez maintenant 1 tickets"));
}

TEST_F(Journey, AGuestPagesTheNewsToTheEndAndSeesEachItemOnce) {
    constexpr size_t newsCount = 23;
    Launch();
    Tap("Actus");
    WaitForScreen("HomeActuPanel");
    const auto* list = Find<ListContainer>("actuContainer");
    // The condition itself scrolls at each try, because a page that arrives pushes the end of the
    // list further down.
    WaitFor(
        [&] {
            ScrollToEnd("actuContainer");
            return list->RowCount() >= static_cast<int>(newsCount);
        },
        "the last page");

    // Back up to the top, half a view at a time: rows far from the view are built as they come near.
    QQuickItem* view = list->parentItem();
    while (!view->inherits("QQuickFlickable")) view = view->parentItem();
    QSet<QString> titles;
    // Going on below zero, with the position clamped, makes sure that the very top is drawn. From
    // 1000 with a view of 800, y is 1000, 600, 200, then -200 and -600, both drawn at 0.
    for (double y = view->property("contentY").toDouble(); y > -view->height(); y -= view->height() / 2) {
        view->setProperty("contentY", std::max(y, 0.0));
        Draw();
        for (QQuickItem* title : FindAll("NewsRow/Name")) titles << qobject_cast<Label*>(title)->Text();
    }
    // The set drops repeated titles, so 23 titles for 23 rows mean that no item came twice.
    EXPECT_EQ(titles.size(), newsCount);
    EXPECT_EQ(list->RowCount(), static_cast<int>(newsCount));
    EXPECT_LT(list->Rows().size(), newsCount);
    EXPECT_EQ(server.Requests("getnews").size(), 3u);
}

TEST_F(Journey, AVoteAcceptedWhileItsCardIsFarAwayStillRemovesIt) {
    server.Post("inflate", {{"gifts", 60}});
    Launch();
    SignIn();
    Tap("Actus");
    WaitForScreen("HomeActuPanel");
    Tap("Vos envies");
    WaitForScreen("HomeGiftPanel");
    auto* list = Find<ListContainer>("actuContainer");
    WaitFor(
        [&] {
            ScrollToEnd("actuContainer");
            return list->RowCount() >= 40;
        },
        "40 rows");
    list->FindInParents<MyScrollView>()->ScrollToTop();
    WaitFor([this] { return Shows("Quel lot pour le prochain concours ?"); }, "the first question");
    // The pointer turns null by itself when the card is destroyed, which the scroll below waits
    // for.
    const QPointer card = Find("WishCard");

    // Frozen before the tap, so that the vote's answer cannot come while the card still exists.
    server.Freeze();
    Tap("Un vélo");
    WaitFor(
        [&] {
            ScrollToEnd("actuContainer");
            return !card;
        },
        "the card given back far from the view");
    list->FindInParents<MyScrollView>()->ScrollToTop();
    server.Thaw();
    WaitForToast("Merci pour votre vote !");
    WaitFor([this] { return Shows("Qu'emportes-tu pour aller courir ?"); }, "the next question");
    EXPECT_FALSE(Shows("Quel lot pour le prochain concours ?"));
    EXPECT_EQ(server.Requests("vote").size(), 1u);
}

TEST_F(Journey, AClipPausedAndScrolledFarAwayGivesBackItsPlayerAndGoesOnWhereItWasLeft) {
    server.Post("inflate", {{"news", 60}});
    Launch();
    Tap("Actus");
    WaitForScreen("HomeActuPanel");
    // Gives null while the row is not built. The return type is spelled out because the two
    // returns differ in type.
    const auto clipRow = [this]() -> SceneObject* {
        for (QQuickItem* item : FindAll("NewsRow"))
            if (qobject_cast<SceneObject*>(item)->Find<Label>("Name")->Text() == "Jubo à l'entraînement")
                return qobject_cast<SceneObject*>(item);
        return nullptr;
    };
    WaitFor([&] { return clipRow(); }, "the clip's row");
    const QPointer<SceneObject> row = clipRow();
    QPointer<VideoPlayer> player = row->Find<VideoPlayer>("VideoContainer/VideoPlayer");
    Tap(row->Find("VideoContainer/VideoPlayer/Thumbnail"));
    // Far enough from the start for a resumed clip to be told from one that begins again.
    WaitFor([&] { return player->property("progress").toDouble() > 0.2; }, "a part of the clip");
    Tap(row->Find("VideoContainer/VideoPlayer/Controls"));
    const double progress = player->property("progress").toDouble();

    auto* list = Find<ListContainer>("actuContainer");
    WaitFor(
        [&] {
            ScrollToEnd("actuContainer");
            return list->RowCount() >= 60;
        },
        "the end of the news");
    EXPECT_FALSE(row) << "far from the view, the clip's row is given back";
    EXPECT_FALSE(player) << "and its player with it";
    list->FindInParents<MyScrollView>()->ScrollToTop();
    WaitFor([&] { return clipRow(); }, "the clip's row back");
    // The row was built again with another player, and the old pointer is null by now.
    player = clipRow()->Find<VideoPlayer>("VideoContainer/VideoPlayer");
    WaitFor([&] { return player->IsPrepared(); }, "the clip opened again");
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_NEAR(player->property("progress").toDouble(), progress, 0.02);
    EXPECT_FALSE(IsVisible("Thumbnail"));

    // Keeps the lowest progress signalled, so a short jump back to the start is caught even
    // between two polls. From 0.25, the clip has to pass 0.30 without going down to 0.23. The
    // connection ends with watch, which is destroyed before the variable that the lambda writes
    // to.
    double least = 1;
    const QObject watch;
    QObject::connect(player, &VideoPlayer::progressChanged, &watch,
                     [&] { least = std::min(least, player->property("progress").toDouble()); });
    Tap(clipRow()->Find("VideoContainer/VideoPlayer/Controls"));
    WaitFor([&] { return player->property("progress").toDouble() > progress + 0.05; }, "the clip going on");
    EXPECT_GT(least, progress - 0.02) << "from where it was";
}
