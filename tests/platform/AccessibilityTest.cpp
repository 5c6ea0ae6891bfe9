/*
 * Checks what a screen reader meets, by walking the tree of accessible nodes from the window down
 * and comparing names, roles, states and descriptions. One walk gathers the controls as they are
 * heard, leaving out captions that repeat their parent; a second one counts raw names, so a
 * caption exposed twice is noticed. A third finds a control and triggers its action as a reader's
 * user would. Nodes that are invisible or off the screen are skipped with all they contain, so
 * tests draw, scroll or wait before they read. Many tests are tables whose cases run one after the
 * other on the same application.
 */
#include <QAccessible>

#include "accounts/signup/InscriptionAppleModal.h"
#include "accounts/signup/InscriptionModal.h"
#include "partners/PartnerSamples.h"
#include "platform/map/MapView.h"
#include "platform/services/Toast.h"
#include "platform/widgets/Dropdown.h"
#include "rewards/lootbox/DailyPanel.h"
#include "rewards/shop/ProductModal.h"
#include "shell/notifications/NotifManager.h"

namespace {

using namespace Samples;

/// A control as a screen reader tells it.
struct Heard {
    QAccessible::Role role;
    QString name;
    QAccessible::State state;
    // Empty for a node that offers no actions at all.
    QStringList actions;
    QString description;

    // A press or a toggle makes a control tappable; other actions do not count.
    bool IsTappable() const {
        return actions.contains(QAccessibleActionInterface::pressAction()) ||
               actions.contains(QAccessibleActionInterface::toggleAction());
    }
};

class AccessibilityTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        SignIn();
    }

    /// What a screen reader finds on view, in the order it reads it.
    std::vector<Heard> OnView() const {
        // A node comes before its children and siblings keep their order, which tests rely on when
        // they compare a run of names.
        std::vector<Heard> heard;
        Walk(QAccessible::queryAccessibleInterface(Window()), {}, heard);
        return heard;
    }
    // Matches the whole name. The results are copies taken at the moment of the call, so they do
    // not follow later changes on the screen.
    std::vector<Heard> Hear(const QString& name) const {
        std::vector<Heard> named;
        std::ranges::copy_if(OnView(), std::back_inserter(named),
                             [&](const Heard& one) { return one.name == name; });
        return named;
    }
    // Holds one entry for each control of that name, so a comparison checks how many there are as
    // well as whether they can be tapped. An absent name gives an empty list.
    std::vector<bool> Tappable(const QString& name) const {
        std::vector<bool> tappable;
        for (const Heard& one : Hear(name)) tappable.push_back(one.IsTappable());
        return tappable;
    }

    /// How many times a screen reader says that name, whatever says it.
    /// What a reader meets on view: a notification, which tells a change as it comes, is not met again.
    static int TimesSaid(QAccessibleInterface* node, const QString& name) {
        // Returning here also leaves out all that the node contains.
        if (node->state().invisible || node->state().offscreen || node->role() == QAccessible::Notification)
            return 0;
        // Unlike the walk that gathers controls, this counts a child named like its parent. A
        // button with an exposed caption of the same text gives 2.
        int times = node->text(QAccessible::Name) == name ? 1 : 0;
        for (int index = 0; index < node->childCount(); ++index) times += TimesSaid(node->child(index), name);
        return times;
    }
    int TimesSaid(const QString& name) const {
        return TimesSaid(QAccessible::queryAccessibleInterface(Window()), name);
    }

    /// Does what a screen reader's user does to the first control on view that answers `which`: its press, or
    /// its toggle.
    void Activate(const QString& name) {
        Activate([&](const QAccessibleInterface* node) { return node->text(QAccessible::Name) == name; },
                 name);
    }
    void Activate(const std::function<bool(const QAccessibleInterface*)>& which, const QString& name) {
        // A function object, because the lambda has to call itself by name. The return type is
        // written out since it returns both a null pointer and a node.
        const std::function<QAccessibleInterface*(QAccessibleInterface*)> find =
            [&](QAccessibleInterface* node) -> QAccessibleInterface* {
            if (node->state().invisible || node->state().offscreen) return nullptr;
            // A node that answers but offers no action is passed over and its children are
            // searched, so a plain text of the same name does not hide the control behind it.
            if (which(node) && node->actionInterface()) return node;
            for (int index = 0; index < node->childCount(); ++index)
                if (QAccessibleInterface* found = find(node->child(index))) return found;
            return nullptr;
        };
        QAccessibleInterface* control = find(QAccessible::queryAccessibleInterface(Window()));
        // A failed assertion leaves this function only; the calling test goes on and should check
        // the effect itself.
        ASSERT_TRUE(control) << qPrintable(name);
        QAccessibleActionInterface* actions = control->actionInterface();
        const QStringList names = actions->actionNames();
        ASSERT_FALSE(names.isEmpty()) << qPrintable(name) << " offers no action";
        // A switch or tick box offers a toggle, which is preferred. Otherwise the first action is
        // taken, which needs the list to be non-empty, as asserted above.
        actions->doAction(names.contains(QAccessibleActionInterface::toggleAction())
                              ? QAccessibleActionInterface::toggleAction()
                              : names.first());
        // Draws again, so that the next reading finds the outcome of the action.
        Draw();
    }

private:
    /// A caption that repeats the name of its control is left out.
    static void Walk(QAccessibleInterface* node, const QString& parentName, std::vector<Heard>& heard) {
        const QAccessible::State state = node->state();
        // A hidden node takes its whole branch with it, even where a child is not marked as
        // hidden.
        if (state.invisible || state.offscreen) return;
        const QString name = node->text(QAccessible::Name);
        const QAccessibleActionInterface* actions = node->actionInterface();
        // Only the direct parent is compared. A label "Acheter" right inside the button "Acheter"
        // is left out, but with an unnamed node between them it would be heard again. Starting
        // from an empty name leaves out an unnamed root.
        if (name != parentName)
            heard.push_back({node->role(), name, state, actions ? actions->actionNames() : QStringList(),
                             node->text(QAccessible::Description)});
        // Passes on this node's own name even when it was left out; in that case it equals the
        // parent's.
        for (int index = 0; index < node->childCount(); ++index) Walk(node->child(index), name, heard);
    }
};

TEST_F(AccessibilityTest, WhatCannotBeTappedIsNoButton) {
    // The cases run in order and build on one another: one with an empty `what` continues the case
    // before it.
    const struct {
        const char* what;
        std::function<void()> open;
        QString name;
        std::vector<bool> tappable;
    } cases[] = {
        {"contest tiles of the hub, then of a space",
         [&] {
             Gui().Open("HomeContestPanel");
             http->Reply("getcontests", ListOf("contests", {ContestOf("lot")}));
         },
         "lot",
         {true}},
        {"",
         [&] {
             // The same contest opened from within a space is shown but does not react to a tap.
             SetSpace();
             Gui().Open("PartnerContestPanel");
             http->Reply("getpartnercontests", ListOf("contests", {ContestOf("lot")}));
         },
         "lot",
         {false}},
        {"a purchase, then one while another is unanswered",
         [&] {
             SetSpace();
             Gui().ShowModal<ProductModal>(
                 FromJson<Products>({{"id", "scarf"}, {"name", "scarf"}, {"price", "15"}}));
         },
         "Acheter",
         {true}},
        {"", [&] { Tap("Acheter"); }, "Acheter", {false}},
    };
    for (const auto& [what, open, name, tappable] : cases) {
        open();
        Draw();
        // Compares the whole list, so a second "Acheter" on view would fail as well.
        EXPECT_EQ(Tappable(name), tappable) << what << " " << qPrintable(name);
        // Holds both ways: a button must be tappable, and whatever is tappable here must be a
        // button.
        for (const Heard& one : Hear(name))
            EXPECT_EQ(one.role == QAccessible::Button, one.IsTappable()) << qPrintable(name);
    }
}

TEST_F(AccessibilityTest, AScreenReadersPressDoesWhatATapDoes) {
    SetSpace();
    Gui().ShowModal<ProductModal>(FromJson<Products>({{"id", "scarf"}, {"name", "scarf"}, {"price", "15"}}));
    Draw();
    Activate("Acheter");
    // Exactly one purchase is sent for one press.
    EXPECT_EQ(socket->Count("api:buypartnerproduct"), 1) << "a button";
    socket->Reply("api:buypartnerproduct", {{"success", true}, {"message", "Merci"}});
    Gui().HideModal<ProductModal>();

    Gui().Open("HomePartnerPanel");
    Draw();
    // Starts from the other sport where needed, since pressing a choice that is already made would
    // prove nothing.
    if (Hear("Basketball").at(0).state.checked) Tap("Football");
    Draw();
    Activate("Basketball");
    EXPECT_TRUE(Hear("Basketball").at(0).state.checked) << "one choice of several";

    // 320 characters, long enough for the row to show a shortened text with a link.
    const QString text = QString("mot ").repeated(80);
    Gui().Open("HomeActuPanel");
    http->Reply("getnews", ListOf("news", {NewsOf("long", {{"text", text}})}));
    Draw();
    const auto isLink = [](const QAccessibleInterface* node) { return node->role() == QAccessible::Link; };
    // The link is found by its role rather than its name; the second argument only serves the
    // failure message.
    Activate(isLink, "the shortened text");
    EXPECT_EQ(Text("NewsRow/Text"), text) << "a link";
}

TEST_F(AccessibilityTest, SwitchesAndTickBoxesTellTheirState) {
    // The hub's two sports are one choice of two, the chosen one included.
    Gui().Open("HomePartnerPanel");
    Draw();
    // Each sport is the chosen one in turn, so both states are read for both buttons.
    for (const auto& [chosen, other] :
         {std::pair{"Football", "Basketball"}, std::pair{"Basketball", "Football"}}) {
        // Taps only when needed, because the first sport may already be the chosen one.
        if (!Hear(chosen).at(0).state.checked) Tap(chosen);
        Draw();
        for (const auto& [name, isChosen] : {std::pair{chosen, true}, std::pair{other, false}}) {
            const auto heard = Hear(name);
            ASSERT_EQ(heard.size(), 1u) << name;
            EXPECT_EQ(heard.at(0).role, QAccessible::RadioButton) << name;
            EXPECT_EQ(heard.at(0).state.checked, isChosen) << name;
            // As any chosen radio button, the chosen one may be pressed again, to no effect.
            if (!isChosen) EXPECT_TRUE(heard.at(0).IsTappable()) << name;
            // Counts raw names, as the gathering walk would hide a caption that repeats its
            // button.
            EXPECT_EQ(TimesSaid(name), 1) << name << ": its caption is no second control";
        }
    }

    Gui().Open("ProfilePanel");
    Draw();
    ASSERT_EQ(Hear("Homme").size(), 1u);
    EXPECT_EQ(TimesSaid("Homme"), 1);
    // Unticked at first, so that the tick read after the tap comes from the tap.
    EXPECT_FALSE(Hear("Homme").at(0).state.checked);
    Tap("Homme");
    EXPECT_TRUE(Hear("Homme").at(0).state.checked);

    Tap("ShowMenu");
    // What lies off the screen is not heard, so the menu is scrolled to its end before the switch
    // is looked for.
    ScrollToEnd("GlobalDTRightMenuST/Réinitialiser");
    WaitFor([&] { return !Hear("Alertes en direct").empty(); }, "the menu to slide in");
    for (const bool on : {true, false}) {
        // The setting arrives with the user's record and not through a tap: the switch has to
        // follow it in both directions.
        PushUser([&](User& user) { user.notif = on; });
        Draw();
        const auto heard = Hear("Alertes en direct");
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard.at(0).role, QAccessible::CheckBox);
        EXPECT_TRUE(heard.at(0).state.checkable);
        EXPECT_EQ(heard.at(0).state.checked, on);
    }
}

TEST_F(AccessibilityTest, EachCaptionIsHeardOnceAndItsSecondLineDescribesIt) {
    // The cases run in order on the same application, and an empty opening keeps the screen of the
    // case before.
    const struct {
        std::function<void()> open;
        QString name;
        QAccessible::Role role;
        QString description;
    } cases[] = {
        {[&] { Gui().Open("HomePartnerPanel"); }, "FC Pommier", QAccessible::Button, ""},
        {[] {}, "Concours", QAccessible::Button, ""},
        {[&] {
             SetSpace();
             Gui().ShowHome();
             Tap("Jouer");
         },
         "Quiz", QAccessible::Button, "Une question, quinze secondes"},
        {[&] {
             // The modal opened by the previous case is closed before the next panel is opened.
             Gui().HideModal("GamemodeModal");
             Gui().Open("LeaderboardPanel");
             http->Reply("getleaderboard", {{"leaderboards", Json::array()}, {"hasMore", false}});
         },
         "Bronze", QAccessible::Button, ""},
        {[&] { Gui().Open("ConnexionPanel"); }, "Pseudo", QAccessible::EditableText, ""},
        {[&] {
             Tap("ShowMenu");
             // The entry counts as on view only once the menu has slid in far enough.
             WaitFor([&] { return !Hear("Mon profil").empty(); }, "the menu to slide in");
         },
         "Mon profil", QAccessible::Button, ""},
    };
    for (const auto& [open, name, role, description] : cases) {
        open();
        Draw();
        const auto heard = Hear(name);
        ASSERT_EQ(heard.size(), 1u) << qPrintable(name);
        EXPECT_EQ(heard.at(0).role, role) << qPrintable(name);
        EXPECT_EQ(heard.at(0).description, description) << qPrintable(name);
        EXPECT_EQ(TimesSaid(name), 1) << qPrintable(name);
        // The second line is told as the description of its control and must not be a node with a
        // name of its own.
        if (!description.isEmpty()) EXPECT_EQ(TimesSaid(description), 0) << qPrintable(description);
    }
}

TEST_F(AccessibilityTest, AFigureIsHeardWithWhatItCounts) {
    // "foot#3" stands for three plays, which the tile's description tells as "3 sur 5".
    PushUser([](User& user) { user.playedTrivia = {"foot#3"}; });
    // The hub was built before the user changed, so it is built again to take the count in.
    Gui().UnloadPanels();
    Gui().ShowHomePartner();
    Draw();
    EXPECT_EQ(Hear("40 bananes").size(), 1u);
    EXPECT_EQ(Hear("3 ananas").size(), 1u);
    ASSERT_EQ(Hear("FC Pommier").size(), 1u);
    // Only the beginning is compared; what follows the quiz and the videos is left open.
    EXPECT_THAT(Hear("FC Pommier").at(0).description.toStdString(),
                testing::StartsWith("3 sur 5 parties de quiz, 0 sur 5 vidéos"));

    StartQuiz();
    Draw();
    EXPECT_EQ(Hear("question 3 sur 5").size(), 1u);
}

TEST_F(AccessibilityTest, EachThingIsHeardOnceWithWhatItMeansAndWhatIsNotDrawnIsNotHeard) {
    const auto contest = [](const QString& name) {
        return ContestOf(
            name, {{"dateStart", "2024-03-01T12:00:00.000Z"}, {"dateEnd", "2024-04-10T12:00:00.000Z"}});
    };
    const struct {
        const char* what;
        std::function<void()> open;
        /// Each heard once, by that name, with that description.
        std::vector<std::pair<QString, QString>> heard;
        // Names that must not be said at all, such as the pieces of a text that is told as a
        // whole. They are counted raw, so even a caption that repeats its parent would be noticed.
        QStringList unheard;
    } cases[] = {
        {"the conversion's rate, as drawn \"10 b = 1 a\"",
         [&] { Gui().Open("ConvertModal"); },
         {{"10 bananes = 1 ananas", ""}},
         {"10 b = 1 a", "10 b = 1 ananas"}},
        {"a toast, an alert that says its text",
         [&] {
             Toast::Show("Bienvenue !");
             // Gives the toast time to appear. It must be found as something other than a
             // notification, since the count skips that role.
             Advance(1s);
         },
         {{"Bienvenue !", ""}},
         {}},
        {"a product tile, its stock a bare figure",
         [&] {
             Gui().HideModal("ConvertModal");
             Gui().Open("HomePartnerPanel");
             Tap("foot");
             // The bare figures 30 and 80 become "30 bananes" and "80 pièces" in the description.
             http->Reply("getpartnerproducts",
                         {{"products",
                           {Changed({{"id", "scarf"}, {"name", "Écharpe"}, {"price", "30"}, {"stock", "80"}},
                                    Json::object())}}});
         },
         {{"Écharpe", "30 bananes, Disponible, 80 pièces"}},
         {}},
        {"the loot box's day, and its carousel's end page, whose picture is hidden",
         [&] {
             // The screen draws the day in pieces, but the reader gets one sentence; none of the
             // pieces may be said on its own.
             Gui().ShowPanel<DailyPanel>(*Lootbox::Get("day3"));
             http->Reply("getpartnercontests",
                         {{"contests", {contest("Un casque sans fil"), contest("Une trottinette")}}});
         },
         {{"Jour 3 sur 7", ""}, {"Un casque sans fil", ""}, {"Une trottinette", ""}},
         {"Jour", "3", "sur 7"}},
        {"a news' like, named with its news",
         [&] {
             Gui().Open("HomeActuPanel");
             // The news' title completes the name of the like, and the 7 of the sample record
             // becomes its description.
             http->Reply("getnews", ListOf("news", {NewsOf("Victoire à domicile !")}));
         },
         {{"J'aime Victoire à domicile !", "7 mentions j'aime"}},
         {"J'aime"}},
        {"the profile's chosen avatar, then the next one, which she has not earned",
         [&] { Gui().Open("ProfilePanel"); },
         {{"Avatar 3 sur 3", ""}, {"Avatar précédent", ""}, {"Avatar suivant", ""}},
         {}},
        {"", [&] { Tap("Avatar suivant"); }, {{"Avatar 1 sur 3, verrouillé", ""}}, {"Avatar 3 sur 3"}},
        {"the join screen, under the top bar's way back",
         [&] {
             // The signed-in user has not joined "other", so its home is the screen that asks her
             // to join.
             SetSpace("other");
             Gui().ShowHome();
         },
         {{"Retour aux espaces", ""}, {"Rejoignez cet espace !", ""}},
         {}},
    };
    for (const auto& [what, open, heard, unheard] : cases) {
        open();
        Draw();
        for (const auto& [name, description] : heard) {
            const auto found = Hear(name);
            EXPECT_EQ(TimesSaid(name), 1) << what << ": " << qPrintable(name);
            // The description is read only when exactly one control was found. An absent name then
            // fails the count above without stopping the cases that follow.
            if (found.size() == 1) EXPECT_EQ(found.at(0).description, description) << qPrintable(name);
        }
        for (const QString& name : unheard) EXPECT_EQ(TimesSaid(name), 0) << what << ": " << qPrintable(name);
    }
}

TEST_F(AccessibilityTest, TheChosenThePressedAndTheAnsweredAreToldSo) {
    // One pair for each control of that name, so comparing the list also checks that there is just
    // one.
    const auto states = [&](const QString& name) {
        std::vector<std::pair<bool, bool>> selectedAndChecked;
        for (const Heard& one : Hear(name))
            selectedAndChecked.emplace_back(one.state.selected, one.state.checked);
        return selectedAndChecked;
    };
    using States = std::vector<std::pair<bool, bool>>;

    Gui().Open("HomePartnerPanel");
    Draw();
    // A tab of the current screen is told as selected, not as ticked; the two states are kept
    // apart.
    EXPECT_EQ(states("Espaces"), States({{true, false}}));
    EXPECT_EQ(states("Actus"), States({{false, false}}));

    Gui().Open("LeaderboardPanel");
    http->Reply("getleaderboard", {{"leaderboards", Json::array()}, {"hasMore", false}});
    Draw();
    EXPECT_EQ(states("General"), States({{true, false}}));
    EXPECT_EQ(states("Bronze"), States({{false, false}}));
    // The choice has to move: the old league loses the mark as the new one gains it.
    Tap("leagueContainer/Bronze");
    EXPECT_EQ(states("General"), States({{false, false}}));
    EXPECT_EQ(states("Bronze"), States({{true, false}}));

    // Liked by others, then by her: each named with its news, and ticked once she has liked.
    Tap("Actus");
    http->Reply("getnews", ListOf("news", {NewsOf("fresh", {{"whoLiked", {"u2"}}}),
                                           NewsOf("liked", {{"whoLiked", {"u1"}}})}));
    Draw();
    for (const auto& [name, liked] : {std::pair{"J'aime fresh", false}, std::pair{"J'aime liked", true}}) {
        // Asserted first, since the next line takes the first entry, which must exist.
        ASSERT_EQ(Hear(name).size(), 1u) << name;
        const Heard like = Hear(name).at(0);
        EXPECT_EQ(like.role, QAccessible::CheckBox);
        EXPECT_TRUE(like.state.checkable);
        EXPECT_EQ(like.state.checked, liked);
        EXPECT_EQ(like.description, "7 mentions j'aime");
    }

    Gui().Open("ProfilePanel");
    Draw();
    ASSERT_EQ(Hear("Mes statistiques").size(), 1u);
    // The state of the section is told in words as its description, and the tap below changes it
    // from closed to open.
    EXPECT_EQ(Hear("Mes statistiques").at(0).description, "fermé");
    Tap("Draggable");
    http->Reply("getuserproducts", {{"products", Json::array()}});
    EXPECT_EQ(Hear("Mes statistiques").at(0).description, "ouvert");
}

TEST_F(AccessibilityTest, AnAnsweredQuizKeepsItsAnswersNamesAndTakesNoMore) {
    StartQuiz();
    Draw();
    // Read before the answer is given, to show that the roles change later.
    for (const QString answer : {"Un", "Deux"}) EXPECT_EQ(Hear(answer).at(0).role, QAccessible::Button);

    // Answers by keyboard: the focus is placed as Tab would place it, and Return then chooses
    // "Deux".
    Find("answer2")->forceActiveFocus(Qt::TabFocusReason);
    Press(Qt::Key_Return);
    http->Reply("trivia-answer", {{"success", true}});
    // The way on to the next question is looked for only after this time has passed.
    Advance(5s);
    Draw();
    // The answers that can no longer be chosen are no Tab stops: Tab goes from the chosen one to what is
    // left.
    QStringList stops;
    // Other kinds of items in the round are passed over; buttons alone are listed, by the name a
    // reader hears.
    for (const QQuickItem* stop : TabRound())
        if (const auto* button = qobject_cast<const Button*>(stop)) stops << button->HeardName();
    // The pattern matches whole names and leaves out "Deux": the chosen answer may remain a stop,
    // the other three may not.
    EXPECT_EQ(stops.filter(QRegularExpression("^(Un|Trois|Quatre)$")), QStringList())
        << qPrintable(stops.join(", "));
    EXPECT_TRUE(stops.contains("Question suivante")) << qPrintable(stops.join(", "));
    ASSERT_EQ(Hear("Deux").size(), 1u);
    EXPECT_EQ(Hear("Deux").at(0).description, "BIEN JOUÉ ! + 1 banane");
    // The answers keep their names but are plain text now, the chosen one like the others.
    for (const QString answer : {"Un", "Deux", "Trois"})
        EXPECT_EQ(Hear(answer).at(0).role, QAccessible::StaticText);
}

TEST_F(AccessibilityTest, TheDatePickerReadsDatesAndItsArrowsByWhatTheyDo) {
    Gui().ShowModal<InscriptionModal>();
    // The modal asks for the avatars on opening, and that request is answered before the calendar
    // is used.
    http->Reply("getavatars", {{"success", true}, {"data", {{{"id", "f1"}, {"free", true}}}}});
    Tap("ShowCalendar");
    Draw();
    using Arrows = std::pair<QString, QString>;
    const auto arrows = [&] {
        // The arrows keep the names "Avant" and "Après" at every step tested here; their
        // descriptions tell how far they go.
        return Arrows{Hear("Avant").at(0).description, Hear("Après").at(0).description};
    };
    EXPECT_EQ(arrows(), Arrows("Décennie précédente", "Décennie suivante"));
    // One step back reaches the decade that contains 2004. Choosing the year and then the month
    // narrows the arrows from decades to years to months.
    Tap("Calendar/Prev");
    Tap("Calendar/2004");
    EXPECT_EQ(arrows(), Arrows("Année précédente", "Année suivante"));
    Tap("Calendar/Février");
    EXPECT_EQ(arrows(), Arrows("Mois précédent", "Mois suivant"));
    // 2004 is a leap year, so 29 February exists and 30 February must not be offered.
    for (const QString day : {"1 février 2004", "29 février 2004"}) {
        ASSERT_EQ(Hear(day).size(), 1u) << qPrintable(day);
        EXPECT_EQ(Hear(day).at(0).role, QAccessible::Button);
    }
    EXPECT_TRUE(Hear("30 février 2004").empty());
    // A day is told as a full date, never as its bare figure.
    EXPECT_TRUE(Hear("1").empty());
}

TEST_F(AccessibilityTest, ADropdownsOptionsAreAListsChoicesWithTheChosenOneMarked) {
    Gui().Open("EditProfilePanel");
    auto* genders = Find<Dropdown>("sexeInput");
    // The second option is chosen before the list is opened, so the mark cannot be mistaken for a
    // default on the first.
    genders->pick(1);
    Tap("sexeInput");
    Draw();
    const QStringList options = genders->Options();
    // With three options or more there is an unmarked one on either side of index 1.
    ASSERT_GE(options.size(), 3);
    for (int index = 0; index < options.size(); ++index) {
        const auto heard = Hear(options[index]);
        // Other controls may carry the same name, so the option is told apart by its role.
        const auto option = std::ranges::find(heard, QAccessible::ListItem, &Heard::role);
        ASSERT_NE(option, heard.end()) << qPrintable(options[index]);
        EXPECT_EQ(option->state.selected, index == 1) << qPrintable(options[index]);
        EXPECT_TRUE(option->state.selectable);
        EXPECT_EQ(TimesSaid(options[index]), 1)
            << "the open list covers its field, whose value is the chosen one";
    }
}

TEST_F(AccessibilityTest, AStakeTellsWhatItCountsAndARowsButtonsTellTheirRow) {
    // The names are listed in the order they are read: the button for less, the stake, the button
    // for more. The contest puts a caption before its stake.
    const struct {
        std::function<void()> open;
        QString modal;
        QStringList heard;
    } steppers[] = {
        {[] { Gui().ShowDuelModal(); }, "DuelModal", {"Miser moins", "2 bananes", "Miser plus"}},
        {[&] {
             Gui().Open("HomeContestPanel");
             // The contest belongs to the space "own", and a tap on its tile opens the modal where
             // a stake is chosen.
             http->Reply("getcontests", ListOf("contests", {ContestOf("lot", {{"ns", "own"}})}));
             Tap("lot");
         },
         "JuboContestModal",
         {"Une participation de moins", "Votre mise", "0 banane", "Une participation de plus"}},
        {[&] {
             Gui().Open("ConvertModal");
             Tap("OnConvertUp");
         },
         "ConvertModal",
         {"Un ananas de moins", "1 ananas", "Un ananas de plus"}},
    };
    for (const auto& [open, modal, heard] : steppers) {
        open();
        Draw();
        QStringList said;
        for (const Heard& one : OnView()) said << one.name;
        // Finds where the group begins. The same number of names from there must match, so nothing
        // may be read in between.
        const qsizetype down = said.indexOf(heard.first());
        ASSERT_GE(down, 0) << qPrintable(heard.first());
        EXPECT_EQ(said.mid(down, heard.size()), heard);
        // The last but one is the stake itself: "2 bananes" at index 1 of three, "0 banane" at
        // index 2 of four. It is text, not a control.
        EXPECT_EQ(Hear(heard[heard.size() - 2]).at(0).role, QAccessible::StaticText);
        // Closes the modal so that the next case starts from an uncovered screen.
        Gui().HideModal(modal);
    }

    Gui().ShowDuelModal();

    Tap("OnDuelFriend");
    Json friends = Json::array();
    for (const char* name : {"Capucine", "Léo"})
        friends.push_back(
            {{"id", name}, {"username", name}, {"points", 10}, {"league", "gold"}, {"avatar", "a1"}});
    socket->Reply("api:getfriends", {{"friends", friends}, {"hasMore", false}});
    Draw();
    // The friend's name ends each button's name, which tells two rows with the same buttons apart.
    for (const QString name : {"Défier Capucine", "Supprimer cet ami Capucine", "Défier Léo"})
        EXPECT_EQ(Hear(name).size(), 1u) << qPrintable(name);
    // The drawn caption alone must not be heard, as it would not tell whom it concerns.
    EXPECT_TRUE(Hear("Défier").empty());
}

TEST_F(AccessibilityTest, TheQuizClockTellsTheSecondsLeft) {
    StartQuiz();
    Draw();
    // Qt Quick gives a progress bar no value to read, so the clock tells its seconds as its description.
    for (const QString heard : {"15 secondes", "12 secondes"}) {
        // Three seconds pass before the second reading only: 15 - 3 = 12.
        if (heard.startsWith("12")) Advance(3s);
        const auto clock = Hear("Temps restant");
        ASSERT_EQ(clock.size(), 1u);
        EXPECT_EQ(clock.at(0).role, QAccessible::ProgressBar);
        EXPECT_EQ(clock.at(0).description, heard);
    }
}

TEST_F(AccessibilityTest, WhatTheScreenDrawsIsInTheTree) {
    // Counts only the plain texts of that name, leaving controls and pictures aside.
    const auto labels = [&](const QString& name) {
        std::vector<Heard> found;
        std::ranges::copy_if(Hear(name), std::back_inserter(found),
                             [](const Heard& one) { return one.role == QAccessible::StaticText; });
        return found.size();
    };
    Gui().Open("ShopPanel");
    Draw();
    EXPECT_EQ(TimesSaid("JuboLark"), 2) << "the window, and the top bar's title";
    EXPECT_EQ(labels(""), 0u) << "no label that says nothing";

    NotifManager::Instance()->ShowBellIcon();
    // The bell's name stays the same; only its description tells of unread notifications, and it
    // is empty once they are read.
    EXPECT_EQ(Hear("Notifications").at(0).description, "Non lues");
    NotifManager::Instance()->Read();
    EXPECT_EQ(Hear("Notifications").at(0).description, "");

    Gui().Open("HomeContestPanel");
    http->Reply("getcontests", ListOf("contests", {ContestOf("lot")}));
    Draw();
    ASSERT_EQ(Hear("lot").size(), 1u);
    // Which of the three applies depends on the current time against the contest's dates, so the
    // test accepts any of them.
    EXPECT_THAT(Hear("lot").at(0).description.toStdString(),
                testing::AnyOf(testing::StartsWith("Ouvert"), testing::StartsWith("Bientôt fermé"),
                               testing::StartsWith("Fermé")));

    SetSpace();
    Gui().ShowHome();
    Draw();
    // The first round reads the home as it opens, the second after the switch to the other list.
    // Every name heard is checked for blanks at either end.
    for (const bool products : {false, true}) {
        if (products) Tap("ChangeProductAndContests");
        for (const Heard& one : OnView())
            EXPECT_EQ(one.name, one.name.trimmed()) << "a name that begins with a blank";
    }

    StartQuiz();
    Advance();
    Draw();
    ASSERT_EQ(Hear("Limonade Lulu").size(), 1u) << "the sponsor after \"offert par\"";
    // The sponsor is drawn as a picture, so its name comes from the picture and not from a label.
    EXPECT_EQ(Hear("Limonade Lulu").at(0).role, QAccessible::Graphic);
}

TEST_F(AccessibilityTest, AFieldThatCannotBeChangedIsToldSo) {
    // An address that is given cannot be changed, while an empty one has to be filled in. The same
    // field must therefore tell opposite states.
    for (const QString email : {"anne@courriel.example", ""}) {
        Gui().ShowModal<InscriptionAppleModal>("t", "id", email, "Anne", false);
        http->Reply("getavatars", {{"success", true}, {"data", {{{"id", "f1"}, {"free", true}}}}});
        Draw();
        auto heard = Hear("E-mail");
        // Keeps only the field itself, in case something else on view has the same name.
        std::erase_if(heard, [](const Heard& one) { return one.role != QAccessible::EditableText; });
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard.at(0).state.readOnly, !email.isEmpty()) << qPrintable(email);
        EXPECT_EQ(heard.at(0).state.editable, email.isEmpty()) << qPrintable(email);
    }
}

TEST_F(AccessibilityTest, AMarkerUnderTheHeaderIsNotOnView) {
    Tap("Carte");
    // The two zones differ in latitude only, by 0.0076 degrees, so one marker lies above the other
    // on the map.
    const auto zone = [](const char* name, double latitude) {
        return Json{{"id", name},      {"name", name},        {"address", "1 rue Haute"}, {"city", "Paris"},
                    {"country", "FR"}, {"lat", latitude},     {"long", 2.3522},           {"radius", 200},
                    {"active", true},  {"namespace", "foot"}, {"sponsorid", "s1"}};
    };
    http->Reply("get-located", {{"located", {zone("nord", 48.8576), zone("sud", 48.85)}}});
    Advance(1s);
    auto* map = Find<MapView>("MapView");
    auto* north = Find("nord");
    EXPECT_EQ(Hear("nord").size(), 1u);

    // The map is dragged down until the northern marker lies wholly above it, under the header.
    const QPointF place = north->position() + QPointF(north->width() / 2, north->height());
    map->beginGesture(place);
    // Moves that point to y = -1, so the bottom edge, and with it the whole marker, ends above the
    // map.
    map->moveGesture(place - QPointF(0, place.y() + 1), 1);
    Draw();
    // Without this the check below could pass or fail for another reason than the marker's place.
    ASSERT_LT(north->y() + north->height(), 0);
    EXPECT_TRUE(Hear("nord").empty());
    // The southern marker is still heard, so only what left the view has been dropped.
    EXPECT_EQ(Hear("sud").size(), 1u);
}

}  // namespace
