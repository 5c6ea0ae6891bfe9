#include <QAccessible>

#include "games/duel/DuelPanel.h"
#include "games/duel/DuelQuestionPanel.h"
#include "partners/PartnerSamples.h"
#include "platform/services/StandInSheet.h"
#include "platform/widgets/InputField.h"
#include "rewards/lootbox/DailyPanel.h"
#include "support/ScreenTest.h"

namespace {

QString HeardName(QQuickItem* item) {
    QAccessibleInterface* node = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    return node ? node->text(QAccessible::Name) : QString();
}

/// Wholly within the window and every clipping item around it.
bool IsOnView(const QQuickItem* item) {
    const QRectF bounds = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    for (const QQuickItem* around = item->parentItem(); around; around = around->parentItem())
        if (around->clip() &&
            !around->mapRectToScene(QRectF(0, 0, around->width(), around->height())).contains(bounds))
            return false;
    return QRectF(QPointF(), item->window()->size()).contains(bounds);
}

}  // namespace

/// Where the keyboard's user begins on each screen, step and layer, and where they are left when one closes.
class FocusLandingTest : public ScreenTest {
public:
    using ScreenTest::Advance;
    using ScreenTest::http;
    using ScreenTest::SetSpace;
    using ScreenTest::SignIn;
    using ScreenTest::socket;
    using ScreenTest::Type;

    QQuickItem* Focused() const { return Window()->activeFocusItem(); }
    /// What a reader hears the focus on: a control on view, by its name, or a heading.
    QString FocusedControl() const {
        QQuickItem* focused = Focused();
        if (!focused || !focused->isVisible() || !IsOnView(focused)) return "nothing on view";
        if (QAccessibleInterface* node = QAccessible::queryAccessibleInterface(focused);
            node && node->role() == QAccessible::Heading)
            return "heading " + node->text(QAccessible::Name);
        if (!focused->activeFocusOnTab()) return "no control";
        return HeardName(focused);
    }

    void PressOn(const QString& path, Qt::Key key) {
        Find<QQuickItem>(path)->forceActiveFocus(Qt::TabFocusReason);
        Press(key);
    }
    /// Types into the focused field, as a keyboard does.
    void TypeHere(const QString& text) {
        for (const QChar character : text)
            QTest::sendKeyEvent(QTest::Click, Window(), Qt::Key_unknown, QString(character), {});
        QCoreApplication::sendPostedEvents();
    }
    void OpenMenuEntry(const QString& entry) {
        PressOn("GlobalTopMenuST/ShowMenu", Qt::Key_Return);
        Advance(1s);
        Draw();
        PressOn("GlobalDTRightMenuST/" + entry, Qt::Key_Return);
    }
    void OpenWizard() {
        Gui().Open("ConnexionPanel");
        Advance();
        PressOn("ConnexionPanel/OnRegister", Qt::Key_Return);
        Json avatars = Json::array(
            {{{"id", "f1"}, {"free", true}, {"image", Samples::PngBase64()}, {"image_encoding", "B64"}}});
        http->Reply("getavatars", {{"success", true}, {"data", avatars}});
        Advance();
        Draw();
    }
    /// Once each is drawn, Enter on each of these in turn.
    void EnterOnEach(const QStringList& paths) {
        for (const QString& path : paths) {
            Draw();
            PressOn(path, Qt::Key_Return);
        }
    }
    /// A duel's question on screen, before it starts, after a Tab on the hub.
    void ShowQuestion() {
        SignIn();
        Press(Qt::Key_Tab);
        Gui().ShowPanel<DuelQuestionPanel>(
            DuelQuestion{"q", 1, "Combien ?", {"Un", "Deux", "Trois", "Quatre"}, ""});
        Advance();
    }
    /// The loading screen after an earlier run, whose way out has had time to show, from the keyboard.
    void ShowLoadingAgain(const std::function<void()>& open) {
        Advance(21s);
        Press(Qt::Key_Tab);
        open();
        Advance();
        Draw();
        ASSERT_EQ(Screen(), "LoadingPanel");
        ASSERT_TRUE(IsVisible("Réinitialiser l'application"));
    }
    /// A modal opened over the signed-in hub, from the keyboard.
    void ShowModalFromTheKeyboard(const QString& modal, const Datas& datas = {}) {
        SignIn();
        Press(Qt::Key_Tab);
        Gui().ShowModal(modal, datas);
        Advance();
    }
    /// From the wizard's first step to its second, by the keyboard alone: Enter in the step's last field.
    void WizardToStepTwo() {
        OpenWizard();
        TypeHere("zoe");
        PressOn("InscriptionModal/PageNext", Qt::Key_Return);
    }
    /// And on to its third.
    void WizardToStepThree() {
        WizardToStepTwo();
        Draw();
        Type("InscriptionModal/email", "zoe@courriel.example");
        Type("InscriptionModal/password", "secret");
        Type("InscriptionModal/passwordConfirm", "secret\n");
        Draw();
    }
};

struct LandingCase {
    const char* what;
    std::function<void(FocusLandingTest&)> open;
    /// The name of the control that the focus is on then.
    QString landsOn;
};

void PrintTo(const LandingCase& landing, std::ostream* out) {
    *out << landing.what;
}

class LandingTableTest : public FocusLandingTest, public testing::WithParamInterface<LandingCase> {};

const LandingCase LandingCases[] = {
    {"ContestQuestionOnItsFirstAnswer",
     [](FocusLandingTest& test) {
         test.ShowQuestion();
         test.Draw();
         EXPECT_NE(test.FocusedControl(), "Retour") << "before the question";
         test.socket->Push("api:duel-question-start-q");
         test.Advance();
     },
     "Un"},
    {"ContestQuestionFromItsWayOut",
     [](FocusLandingTest& test) {
         test.ShowQuestion();
         test.PressOn("DuelQuestionPanel/ShowHome", Qt::Key_Shift);
         test.socket->Push("api:duel-question-start-q");
         test.Advance();
     },
     "Un"},
    {"WizardStepTwoOnItsFirstField", [](FocusLandingTest& test) { test.WizardToStepTwo(); }, "E-mail"},
    {"WizardStepThreeAfterEnterInALastField", [](FocusLandingTest& test) { test.WizardToStepThree(); },
     "Nom"},
    {"WizardLastStepOnItsFirstField",
     [](FocusLandingTest& test) {
         test.WizardToStepThree();
         test.TypeHere("Roux");
         test.Type("InscriptionModal/firstName", "Zoé");
         test.PressOn("InscriptionModal/PageNext", Qt::Key_Return);
         test.Draw();
         test.PressOn("InscriptionModal/PageNext", Qt::Key_Return);
     },
     "Code de parrainage"},
    {"DatePickerMonthsAfterAYear",
     [](FocusLandingTest& test) {
         test.OpenWizard();
         test.EnterOnEach({"InscriptionModal/ShowCalendar", "Calendar/2012"});
     },
     "Janvier"},
    {"DatePickerDaysAfterAMonth",
     [](FocusLandingTest& test) {
         test.OpenWizard();
         test.EnterOnEach({"InscriptionModal/ShowCalendar", "Calendar/2012", "Calendar/Avril"});
     },
     "1 avril 2012"},
    // A screen without a control of its own begins on its title, not on the bars around it.
    {"StatisticsOnTheirTitle",
     [](FocusLandingTest& test) {
         test.SignIn();
         test.OpenMenuEntry("Mes statistiques");
         test.http->Reply("getuserproducts", {{"products", Json::array()}});
     },
     "heading Mes statistiques"},
    {"TheHubOnceTheIntroIsAccepted",
     [](FocusLandingTest& test) {
         test.SignIn();
         Config().accept = false;
         // Shown at the start, before the player is on any control.
         test.Press(Qt::Key_Tab);
         test.Window()->contentItem()->forceActiveFocus();
         Gui().ShowHome();
         test.Advance();
         while (test.IsVisible("IntroModal/next")) test.PressOn("IntroModal/next", Qt::Key_Return);
         test.PressOn("IntroModal/OnAccept", Qt::Key_Return);
     },
     "Football"},  // The choice of the spaces' sport, above them.
    {"ShopOnItsFirstOffer",
     [](FocusLandingTest& test) {
         test.SignIn();
         test.PressOn("Boutique", Qt::Key_Return);
     },
     "Acheter le pack"},
    {"ProfileOnItsAvatar",
     [](FocusLandingTest& test) {
         test.SignIn();
         test.OpenMenuEntry("Mon profil");
     },
     "Avatar précédent"},
    {"PartnerMapOnItsMap",
     [](FocusLandingTest& test) {
         test.SignIn();
         test.SetSpace();
         Gui().ShowPartnerHomePanel();
         test.Advance();
         test.PressOn("Carte", Qt::Key_Return);
         test.Advance();
         test.http->Reply("get-located-partner", {{"located", Json::array()}});
     },
     "Ma position"},
    // The chest is what the screen is for; the prizes to win beside it are a step back.
    {"DailyBoxOnItsChest",
     [](FocusLandingTest& test) {
         test.SignIn();
         test.Press(Qt::Key_Tab);
         Gui().ShowPanel<DailyPanel>(*Lootbox::Get("day3"));
         const auto contest = [](const QString& name) {
             return Json{{"name", name},
                         {"type", "Normal"},
                         {"dateStart", "2024-03-01T12:00:00.000Z"},
                         {"dateEnd", "2024-04-10T12:00:00.000Z"}};
         };
         test.http->Reply("getpartnercontests", {{"contests", {contest("A"), contest("B"), contest("C")}}});
     },
     "Ouvrir le coffre"},
    {"AnnouncementsOnTheirNextPage",
     [](FocusLandingTest& test) {
         Datas pages;
         for (const QString id : {"un", "deux"}) {
             Config().announcements.push_back({.id = id, .announcement_name = id});
             pages.Add(Config().announcements.back());
         }
         test.ShowModalFromTheKeyboard("AnnouncementModal", pages);
     },
     "Page suivante"},
    {"DatePickerOnItsFirstYear",
     [](FocusLandingTest& test) {
         test.OpenWizard();
         test.EnterOnEach({"InscriptionModal/ShowCalendar"});
     },
     "2010"},
    {"FriendsDuelOnItsFirstAnswer",
     [](FocusLandingTest& test) {
         test.SignIn();
         test.Press(Qt::Key_Tab);
         Gui().ShowPanel<DuelPanel>(Duel{
             .hash = "h", .enemy = Samples::Player(), .question = "Combien ?", .answers = {"Un", "Deux"}});
         test.Advance();
         test.socket->Push("api:duel-start-h");
         test.Advance();
     },
     "Un"},
    {"LoadingAfterASignInOnNoControl",
     [](FocusLandingTest& test) {
         test.ShowLoadingAgain([&] {
             Gui().Open("ConnexionPanel");
             test.Advance();
             test.Type("ConnexionPanel/user", "ana");
             test.Type("ConnexionPanel/password", "banane");
             test.Press(Qt::Key_Return);
             test.socket->Reply("api:login", {{"success", true}, {"message", ""}, {"data", "t###u1"}});
         });
     },
     "no control"},
    {"LoadingAfterASignOutOnNoControl",
     [](FocusLandingTest& test) {
         test.SignIn();
         test.ShowLoadingAgain([&] {
             test.OpenMenuEntry("Se déconnecter");
             test.Advance(1s);
             test.EnterOnEach({"DisconnectModal/Me déconnecter"});
             test.socket->Reply("api:logout", {{"success", true}});
         });
     },
     "no control"},
    {"PurchaseSheetOnItsAnswer",
     [](FocusLandingTest& test) {
         test.SignIn();
         test.Press(Qt::Key_Tab);
         StandInSheet::Ask("Achat intégré", "Acheter sans payer ?", [](bool) {});
         test.Advance();
     },
     "Accepter"},
    // A count begins on the button that can change it: a conversion opens at none, a duel's stake at its
    // most.
    {"ParticipationOnItsIncrement",
     [](FocusLandingTest& test) {
         test.SignIn();
         test.SetSpace("foot");
         Gui().ShowHome();
         test.Advance();
         test.EnterOnEach({"ChangeProductAndContests"});
         test.http->Reply(
             "getpartnercontests",
             Samples::ListOf("contests", {Samples::ContestOf("lot", {{"numberParticipation", 4}})}));
         test.EnterOnEach({"lot"});
     },
     "Une participation de plus"},
    {"ConversionOnItsIncrement",
     [](FocusLandingTest& test) { test.ShowModalFromTheKeyboard("ConvertModal"); }, "Un ananas de plus"},
    {"DuelStakeOnItsDecrement", [](FocusLandingTest& test) { test.ShowModalFromTheKeyboard("DuelModal"); },
     "Miser moins"},
};

INSTANTIATE_TEST_SUITE_P(Landing, LandingTableTest, testing::ValuesIn(LandingCases),
                         [](const testing::TestParamInfo<LandingCase>& info) { return info.param.what; });

TEST_P(LandingTableTest, TheFocusLandsOnTheFirstControlThatBegins) {
    GetParam().open(*this);
    Advance(1s);
    Draw();
    EXPECT_EQ(FocusedControl(), GetParam().landsOn) << "the focus is on " << Focused();
}

TEST_F(FocusLandingTest, TheDatePickersArrowsMoveAcrossItsGridAndTabLeavesIt) {
    OpenWizard();
    EnterOnEach({"InscriptionModal/ShowCalendar", "Calendar/Prev", "Calendar/Prev", "Calendar/1998",
                 "Calendar/Avril"});
    Advance();
    ASSERT_EQ(FocusedControl(), "1 avril 1998");

    // A Wednesday: the grid's edges stop the arrows, and they go across its rows.
    const struct {
        Qt::Key key;
        QString to;
    } moves[] = {
        {Qt::Key_Up, "1 avril 1998"},    {Qt::Key_Left, "1 avril 1998"},  {Qt::Key_Down, "8 avril 1998"},
        {Qt::Key_Right, "9 avril 1998"}, {Qt::Key_Down, "16 avril 1998"}, {Qt::Key_Down, "23 avril 1998"},
        {Qt::Key_Down, "30 avril 1998"}, {Qt::Key_Down, "30 avril 1998"}, {Qt::Key_Right, "30 avril 1998"},
        {Qt::Key_Left, "29 avril 1998"}, {Qt::Key_Right, "30 avril 1998"}};
    for (const auto& [key, to] : moves) {
        Press(key);
        EXPECT_EQ(FocusedControl(), to) << QKeySequence(key).toString().toStdString();
    }
    Press(Qt::Key_Return);
    EXPECT_FALSE(IsVisible("Calendar"));
    EXPECT_EQ(Find<InputField>("InscriptionModal/birthday")->Text(), "1998-04-30");

    // Tab leaves the grid at once, either way, and comes back in at its first day. The decade is kept.
    EnterOnEach({"InscriptionModal/ShowCalendar", "Calendar/1998", "Calendar/Avril"});
    Advance();
    Press(Qt::Key_Down);
    Press(Qt::Key_Tab);
    EXPECT_EQ(FocusedControl(), "Fermer");
    Press(Qt::Key_Tab);
    Press(Qt::Key_Tab);
    EXPECT_EQ(FocusedControl(), "Après");
    Press(Qt::Key_Tab);
    EXPECT_EQ(FocusedControl(), "1 avril 1998");
    QTest::keyClick(Window(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(FocusedControl(), "Après");
}

TEST_F(FocusLandingTest, EscapeClosesTheOpenStatisticsDrawerAlone) {
    SignIn();
    Gui().Open("ProfilePanel");
    Draw();
    auto* drawer = Find<QQuickItem>("Draggable");
    PressOn("Draggable", Qt::Key_Return);
    Advance(1s);
    ASSERT_TRUE(drawer->property("open").toBool());

    Press(Qt::Key_Escape);
    Advance(1s);
    EXPECT_FALSE(drawer->property("open").toBool());
    EXPECT_FALSE(IsVisible("AppQuitModal")) << "Escape went on to the app";
    EXPECT_EQ(Focused(), drawer);

    // Closed, it is part of the screen again, and Escape asks whether to leave the app.
    Press(Qt::Key_Escape);
    EXPECT_TRUE(IsVisible("AppQuitModal"));
}
