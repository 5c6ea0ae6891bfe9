/*
 * Plays a session in the running shell and checks which screen, modal, overlay or side menu
 * results. The tests tap or call Gui(), let time pass with Advance, and answer the requests
 * recorded by http and socket, so a late or missing reply is one that the test holds back. Toasts
 * pile up during a test, which is why a loop over several views clears them at each turn. The last
 * two tests also read the stored preferences and the raw files of the data folder.
 */
#include <QDirIterator>

#include "platform/storage/Folders.h"
#include "platform/storage/Preferences.h"
#include "shell/config/DataManager.h"
#include "shell/navigation/LayoutWalk.h"
#include "support/ScreenTest.h"

namespace {

using NavigationTest = ScreenTest;

// The cases show how names are matched: the ST ending and whatever stands before a # do not count,
// so Home owns HomePanel and Shop#HomePanelST but not HomeActuPanel. Global objects are drawn
// unless the panel excepts them, and those with the GlobalDT prefix keep the state they had.
TEST_F(NavigationTest, TheWalkSwitchesObjectsByTheirNames) {
    struct : Panel {
        QString GetName() const override { return "Home"; }
        QStringList GetGlobalExcept() const override { return {"GlobalBar"}; }
    } home;
    SceneObject root;
    const auto add = [](SceneObject* parent, const char* name, bool drawn) {
        auto* object = new SceneObject(parent);
        object->setObjectName(name);
        object->SetDrawn(drawn);
        return object;
    };
    const std::tuple<const char*, bool, bool> cases[] = {
        {"HomePanel", false, true},      {"Shop#HomePanelST", false, true}, {"HomeActuPanel", true, false},
        {"GlobalLogo", false, true},     {"GlobalBarST", true, false},      {"GlobalDTMenu", true, true},
        {"GlobalDTSheet", false, false}, {"QuitModal", true, false}};
    for (const auto& [name, before, after] : cases) add(&root, name, before);
    // This lookup must come before the nested HomePanel is added, so that the child surely hangs
    // under the direct one. The walk goes on below HomePanel and hides this child, but leaves the
    // same child below Shop#HomePanelST as it was.
    const SceneObject* judged = add(root.Find("HomePanel"), "Other", true);
    const SceneObject* spared = add(root.Find("Shop#HomePanelST"), "Other", true);
    // Both the group and the panel inside it start undrawn, so the walk has to search a hidden
    // parent and draw that parent too.
    const SceneObject* nested = add(add(&root, "Group", false), "HomePanel", false);

    LayoutWalk::ShowPanel(&root, home);
    for (const auto& [name, before, after] : cases) {
        EXPECT_EQ(root.Find(name)->IsDrawn(), after) << name;
        // The walk switches drawing only; what it hides stays active.
        EXPECT_TRUE(root.Find(name)->IsActive());
    }
    EXPECT_FALSE(judged->IsDrawn());
    EXPECT_TRUE(spared->IsDrawn());
    EXPECT_TRUE(nested->IsDrawn() && root.Find("Group")->IsDrawn());
}

// The listener sets the flag and nothing here clears it, so the second tap gets through only if a
// veto counts for a single change. The listener also unsubscribes from inside its own call, which
// the event has to bear.
TEST_F(NavigationTest, AVetoStopsOneChangeBeforeAnythingHappens) {
    Gui().OnPanelChange.Subscribe(&listener, [this](Panel*, Panel*) {
        Gui().cancelChange = true;
        Gui().OnPanelChange.Unsubscribe(&listener);
    });
    Tap("Se connecter");
    EXPECT_EQ(Screen(), "HomePartnerPanel");
    EXPECT_EQ(analytics->Count("open_ConnexionPanel"), 0);
    Tap("Se connecter");
    EXPECT_EQ(Screen(), "ConnexionPanel");
    EXPECT_EQ(analytics->Count("open_ConnexionPanel"), 1);
}

TEST_F(NavigationTest, AViewThatCannotOpenLeavesTheCurrentScreenUsable) {
    AllowExceptions();
    const std::pair<QString, const char*> cases[] = {
        {"TriviaPanel", "Impossible d'ouvrir"},
        {"MessageModal", "Impossible d'ouvrir"},
        {"PartnerHomePanel", "Erreur lors du chargement du namespace"}};
    for (const auto& [view, toast] : cases) {
        toasts.clear();
        Gui().Open(view);
        Advance();
        EXPECT_FALSE(Busy().IsShown() || IsVisible(view));
        EXPECT_THAT(toasts, testing::ElementsAre(HasText(toast))) << qPrintable(view);
    }
    Tap("Se connecter");
}

TEST_F(NavigationTest, AScreenOvertakenWhileItPreparesNeverShowsLater) {
    SignIn();
    Gui().ShowShoppingPanel();
    // Stops the test if the shop never asked for its products, since the reply below would have
    // nothing to answer.
    ASSERT_EQ(http->Count("getuserproducts"), 1);
    Gui().ShowHomePartner();
    http->Reply("getuserproducts", {{"products", Json::array()}});
    Advance();
    EXPECT_EQ(Screen(), "HomePartnerPanel");
    EXPECT_FALSE(Busy().IsShown());
    EXPECT_THAT(toasts, testing::IsEmpty());
}

TEST_F(NavigationTest, TheLatestModalIsOnTopAndAScreenChangeHidesThemAll) {
    Gui().ShowReinitModal();
    Press(Qt::Key_Escape);
    Tap("Rester");
    EXPECT_FALSE(IsVisible("AppQuitModal") || application->hasQuit);
    EXPECT_TRUE(IsVisible("ReinitModal"));
    Gui().Open("ConnexionPanel");
    EXPECT_FALSE(IsVisible("ReinitModal"));
}

TEST_F(NavigationTest, TheOverlayBlocksTapsAndItsButtonRunsTheLatestAction) {
    QStringList cancelled;
    Busy().ShowCancellable(
        "", "", [&] { cancelled << "first"; }, "Annuler");
    // Replaces the first action instead of adding to it. The action notes whether the overlay is
    // still up, so a list holding just "second" also proves that the overlay is hidden before the
    // action runs.
    Busy().ShowCancellable(
        "", "", [&] { cancelled << (Busy().IsShown() ? "too early" : "second"); }, "Annuler");
    Draw();
    // Aims at the button's place in the scene, because the overlay lies over the button and must
    // swallow the tap.
    TapAt(Find("Basketball")->mapToScene({5, 5}).toPoint());
    EXPECT_FALSE(Config().isBasketToggleTrue);
    Tap("Annuler");
    EXPECT_THAT(cancelled, testing::ElementsAre("second"));

    Busy().Show("Never shown", "", 2);
    EXPECT_FALSE(IsVisible("Annuler") || Shows("Never shown"));
    Advance(2s);
    EXPECT_FALSE(Busy().IsShown());
}

TEST_F(NavigationTest, AGuestsShortcutsLeadToTheSignInScreen) {
    for (const QString page : {"ShoppingPanel", "MyStatsPanel", "EditProfilePanel", "FeedbackPanel",
                               "NotifsPanel", "CodePromoModal", "MapPanel", "PartnerMapPanel"}) {
        // Going home first ensures that ConnexionPanel is not left over from the previous page.
        // The second loop skips this step: its names lead nowhere and must leave the screen as it
        // is.
        Gui().ShowHome();
        Gui().RedirectTo(page);
        EXPECT_EQ(Screen(), "ConnexionPanel") << qPrintable(page);
    }
    for (const QString page : {"Video", "Panel", "Modal", "../Logout"}) Gui().RedirectTo(page);
    EXPECT_EQ(Screen(), "ConnexionPanel");
}

TEST_F(NavigationTest, TheSideMenuFollowsTheUserAndClosesOnAPressOutside) {
    SignIn();
    PushUser([](User& user) { user.validated = false; });
    Tap("ShowMenu");
    EXPECT_EQ(Text("GlobalDTRightMenuST/pseudo"), "ana#0042");
    EXPECT_TRUE(IsVisible("Confirmer mon e-mail"));
    Tap("ToggleNotif");
    EXPECT_EQ(socket->Count("api:notif-off"), 1);

    TapAt({5, 400});
    Advance(1s);
    EXPECT_FALSE(IsVisible("GlobalDTRightMenuST"));
}

TEST_F(NavigationTest, TheOpenSideMenuKeepsWheelsAndDragsFromTheScreenUnderIt) {
    SignIn();
    constexpr auto slide = 500ms;  // Long enough for the menu to slide in, or for a flick to show.
    Window()->resize(Window()->minimumSize());  // The hub's list is then longer than the screen.
    Tap("ShowMenu");
    Advance(slide);
    const auto listIn = [this](const QString& path) {
        const QList<QQuickItem*> items = Find(path)->findChildren<QQuickItem*>();
        return *std::ranges::find_if(
            items, [](const QQuickItem* item) { return item->inherits("QQuickFlickable"); });
    };
    const QQuickItem* hub = listIn("HomePartnerPanel");
    // If the hub's content fitted its height, its position would stay 0 whatever the menu did, and
    // the check below would prove nothing.
    ASSERT_GT(hub->property("contentHeight").toDouble(), hub->height());

    const auto centre = [this](const QString& path) {
        const QQuickItem* item = Find(path);
        return item->mapToScene(item->boundingRect().center()).toPoint();
    };
    const QPoint outside(5, 400), header = centre("GlobalDTRightMenuST/pseudo"),
                                  entries = centre("GlobalDTRightMenuST/Mon profil");
    for (const QPoint at : {outside, header, entries}) {
        // Three steps down and one up add up to 720 down, so the menu's list ends away from its
        // top while a wheel that reached the hub would have moved it.
        for (const int delta : {-360, -360, -360, 360}) {
            QWheelEvent wheel(at, at, {}, {0, delta}, {}, {}, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(Window(), &wheel);
        }
    }
    Swipe(header, header - QPoint(0, 200));
    Advance(slide);
    EXPECT_EQ(hub->property("contentY").toDouble(), 0);
    EXPECT_GT(listIn("GlobalDTRightMenuST")->property("contentY").toDouble(), 0)
        << "the menu's own list scrolls";
    EXPECT_TRUE(IsVisible("GlobalDTRightMenuST"));
}

TEST_F(NavigationTest, LogoutAndResetClearTheCredentialsWithOrWithoutAReply) {
    SignIn();
    Config().appleToken = "apple";
    Gui().Logout();
    EXPECT_TRUE(Config().HasToken());
    socket->Reply("api:logout", {});
    EXPECT_FALSE(Config().HasToken() || Config().appConnected || Preferences::Get().HasKey("configuration"));
    EXPECT_EQ(Config().appleToken, "");
    FinishLoading();

    SignIn();
    // A timer left over from the first logout would run out during this wait and sign out the new
    // session.
    Advance(10s);
    EXPECT_TRUE(Config().HasToken()) << "the first logout's time limit is over";
    Gui().Reinit();
    Advance(5s);
    EXPECT_EQ(Screen(), "LoadingPanel");
    EXPECT_THAT(Preferences::Get().GetString("configuration"), HasText(R"("appToken":"")"));

    SignIn();
    socket->Reply("api:logout", {});
    EXPECT_TRUE(Config().HasToken()) << "a late reply signs nobody out";
}

TEST_F(NavigationTest, LogoutAndResetLeaveNoCopyOfTheCredentialsInTheDataFolder) {
    const QDir folder(PersistentDataPath());
    // QFile::copy does not overwrite, so in the second round the copies below succeed only if the
    // first sign-out removed the earlier ones.
    for (const auto signOut : {&GuiManager::Logout, &GuiManager::Reinit}) {
        SignIn();
        Config().appToken = "jeton-secret";
        DataManager::Instance()->Save();
        // What a save cut short and an unreadable record leave behind.
        for (const QString copy : {"preferences.json.k3Xq9Z", "preferences.json.unreadable"})
            ASSERT_TRUE(QFile::copy(folder.filePath("preferences.json"), folder.filePath(copy)));

        (Gui().*signOut)();
        socket->Reply("api:logout", {});
        FinishLoading();
        QDirIterator files(folder.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_THAT(file.readAll().toStdString(), testing::Not(testing::HasSubstr("jeton-secret")))
                << qPrintable(file.fileName());
        }
    }
}

}  // namespace
