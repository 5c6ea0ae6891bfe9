/*
 * Starts the app's executable and checks what a screen reader gets from it: a tree of nodes with
 * roles, names and states, and the messages told while it listens. The reader sends keys or
 * presses controls, then waits on fresh trees until a condition holds. Tests that need an account
 * sign in through Launch and SignIn, then call QuitApp before reader.StartApp, which goes on with
 * that session. Listen comes before the action whose messages Told gives back. Most checks compare
 * names, so a label changed in the app has to be changed here too.
 */
#include <QTest>
#include <QThread>

#include "platform/storage/Folders.h"
#include "platform/storage/Preferences.h"
#include "support/Journey.h"
#include "support/ScreenReader.h"

namespace {

/// The real window as a screen reader's user finds it: a layer on top is read alone, and Tab stays in it.
class ScreenReaderJourney : public Journey {
protected:
    /// Starts the app's executable as a guest who has accepted the introduction, on the hub.
    void StartAsGuest() {
        // Written and saved before the app starts, since this stored value is what lets it skip
        // the introduction and show the hub at once.
        Preferences store(PersistentDataPath() + "/preferences.json");
        store.SetString("configuration", R"({"accept": true})");
        store.Save();
        reader.StartApp();
        reader.WaitForOnView("push button", "Menu");
    }

    /// Tabs to a control once it is on view and presses Enter on it, as a reader's user goes.
    void TabAndEnter(const QString& role, const QString& name) {
        reader.WaitForOnView(role, name);
        reader.TabTo(name);
        reader.Keys({"Return"});
    }

    // Nodes are compared by value, children included, so both arguments must come from the same
    // reading of the tree. A layer kept from an earlier reading stops matching as soon as
    // something inside it changes, its focus for one.
    static bool IsIn(const ScreenReader::Heard& heard, const Json& layer) {
        return heard.node == layer || std::ranges::find(heard.above, layer) != heard.above.end();
    }
    /// Every node on view is the layer or lies in it, but for the window that holds it.
    static void ExpectReadAlone(const Json& tree, const Json& layer) {
        for (const ScreenReader::Heard& heard : ScreenReader::OnView(tree))
            if (const std::string role = heard.node.value("role", "");
                role != "frame" && role != "application")
                EXPECT_TRUE(IsIn(heard, layer))
                    << heard.node.value("role", "") << " \"" << heard.node.value("name", "")
                    << "\" is read beside the layer";
    }
    /// Tab and Shift+Tab, a few times each, never take the focus out of the layer.
    void ExpectTabStaysIn(const QString& role, const QString& name) {
        // ISO_Left_Tab is the name that X11 gives to Shift+Tab. The layer is looked up again after
        // each key, because the moved focus changes the nodes that IsIn compares.
        for (const QString key : {"Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "ISO_Left_Tab", "ISO_Left_Tab"}) {
            reader.Keys({key});
            const Json tree =
                reader.WaitFor([](const Json& tree) { return ScreenReader::Focused(tree).has_value(); },
                               "a focused control");
            const auto layer = ScreenReader::Find(tree, role, name);
            // An ASSERT in a helper ends this helper alone; the test that called it goes on with
            // its next line.
            ASSERT_TRUE(layer) << "the layer went";
            const auto focused = ScreenReader::Focused(tree);
            EXPECT_TRUE(IsIn(*focused, *layer))
                << key.toStdString() << " went to \"" << focused->node.value("name", "") << "\"";
        }
    }

    /// Signed in as jubo, from the hub to the map's nearest zone by the keyboard alone, up to its reward's
    /// button.
    void TabToTheParvisReward() {
        Launch();
        SignIn("jubo");
        QuitApp();
        reader.StartApp();
        TabAndEnter("push button", "Carte");
        TabAndEnter("push button", "Le Parvis des Singes");
        reader.WaitForOnView("push button", "Récupérer");
        // Stops with the focus on the button and does not press it, so that a caller can freeze
        // the server before the claim is sent.
        reader.TabTo("Récupérer");
    }

    /// The names heard on view that match, in reading order.
    static QStringList Heard(const Json& tree, const QString& pattern) {
        // The pattern may match in any part of a name. Callers that mean the whole name put ^ and
        // $ around it.
        const QRegularExpression matching(pattern);
        QStringList heard;
        for (const ScreenReader::Heard& one : ScreenReader::OnView(tree))
            if (const QString name = QString::fromStdString(one.node.value("name", ""));
                matching.match(name).hasMatch())
                heard << name;
        return heard;
    }
    /// The controls on view that a reader hears by the same name as another, but for the window's own.
    static QStringList HeardTwice(const Json& tree) {
        // Goes by name alone, whatever the role, so a label that repeats a button's name counts as
        // well. Nodes without a name are left out, and a name heard three times is given once.
        QStringList names, twice;
        for (const ScreenReader::Heard& one : ScreenReader::OnView(tree))
            if (one.node.value("role", "") != "frame" && one.node.value("role", "") != "application")
                names << QString::fromStdString(one.node.value("name", ""));
        for (const QString& name : names)
            if (!name.isEmpty() && names.count(name) > 1 && !twice.contains(name)) twice << name;
        return twice;
    }
    /// Every node told focused, on view or not.
    static QStringList FocusedAnywhere(const Json& node) {
        // Walks the raw tree and not the nodes on view, so that a focus left behind on a covered
        // control shows up. Comparing the result with a list of one name checks both which node is
        // focused and that no second one is. Each node needs a "children" entry, even an empty
        // one, as at() throws without it.
        QStringList focused;
        if (node.value("focused", false)) focused << QString::fromStdString(node.value("name", ""));
        for (const Json& child : node.at("children")) focused << FocusedAnywhere(child);
        return focused;
    }
    /// The name of the control that has the focus, once one has.
    std::string FocusedName(const QString& what) const {
        // Returns at the first tree that has a focus, even one that has not moved yet. Callers
        // therefore wait for the new screen or dialog before they ask.
        const Json tree =
            reader.WaitFor([](const Json& tree) { return ScreenReader::Focused(tree).has_value(); }, what);
        return ScreenReader::Focused(tree)->node.value("name", "");
    }
    /// Whether a notification of that name came on view among what was told.
    static bool ToldNotification(const Json& told, const QRegularExpression& name) {
        // Role and name have to match within the same message. The app uses such notifications to
        // say a result that does not move the focus, like a quiz verdict.
        return std::ranges::any_of(told, [&](const Json& one) {
            return one.value("role", "") == "notification" &&
                   name.match(QString::fromStdString(one.value("name", ""))).hasMatch();
        });
    }
    static bool Has(const Json& node, const char* state) {
        return std::ranges::count(node.at("states"), state) > 0;
    }
    /// Waits for the first node on view whose name matches, and gives it.
    Json WaitForNamed(const QString& pattern) const {
        // The node is searched in the very tree that ended the wait, so a change on screen between
        // two readings cannot make it missing.
        const Json tree = reader.WaitFor([&](const Json& tree) { return !Heard(tree, pattern).isEmpty(); },
                                         "a node named " + pattern);
        const QRegularExpression matching(pattern);
        for (const ScreenReader::Heard& one : ScreenReader::OnView(tree))
            if (matching.match(QString::fromStdString(one.node.value("name", ""))).hasMatch())
                return one.node;
        return {};
    }

    // GoogleTest builds the fixture again for each test, so each has a reader of its own.
    ScreenReader reader;
};

TEST_F(ScreenReaderJourney, TheWizardOverTheSignInIsReadAloneAndKeepsTheKeys) {
    StartAsGuest();
    reader.TabTo("Se connecter");
    reader.Keys({"Return"});
    reader.WaitForOnView("push button", "Créer un compte");
    reader.TabTo("Créer un compte");
    // A control that the wizard comes to cover, met before, and walked up from once it is covered.
    reader.Hold("Mot de passe oublié ?");
    reader.Keys({"Return"});
    const Json tree = reader.WaitForOnView("dialog", "Créer un compte");
    // The held link now lies under the wizard. It may drop out of what is read, but its parent
    // still has to list it, or a reader that stood on it would be lost. A walk without an answer
    // counts as a failure, through the default of false.
    const Json walk = reader.WalkUp();
    EXPECT_TRUE(walk.value("there", false)) << "its parent disowns it: " << walk.dump();
    ExpectReadAlone(tree, *ScreenReader::Find(tree, "dialog", "Créer un compte"));
    ExpectTabStaysIn("dialog", "Créer un compte");

    reader.TabTo("Fermer");
    reader.Keys({"Return"});
    const Json after = reader.WaitFor(
        [](const Json& tree) { return !ScreenReader::Find(tree, "dialog", "Créer un compte"); },
        "the wizard's end");
    // Looked for in the same tree in which the wizard is gone: the screen beneath has to be
    // readable at that moment, not one reading later.
    EXPECT_TRUE(ScreenReader::Find(after, "push button", "Se connecter"))
        << "the sign-in screen is not read again";
}

TEST_F(ScreenReaderJourney, AnOpenListIsTheListOfItsFieldAndItsHighlightedChoiceHasTheFocus) {
    StartAsGuest();
    reader.TabTo("Se connecter");
    reader.Keys({"Return"});
    TabAndEnter("push button", "Créer un compte");
    reader.WaitForOnView("dialog", "Créer un compte");
    // Completes one step of the wizard: each field is reached by Tab and typed in, then Suivant is
    // pressed. The fields must belong to the step on view.
    const auto fill = [&](const std::vector<std::pair<QString, QString>>& fields) {
        for (const auto& [field, text] : fields) {
            reader.TabTo(field);
            reader.Type(text);
        }
        reader.TabTo("Suivant");
        reader.Keys({"Return"});
    };
    fill({{"Pseudo", "zoe"}});
    fill({{"E-mail", "zoe@example.com"},
          {"Mot de passe", "banane123"},
          {"Confirmation du mot de passe", "banane123"}});
    reader.TabTo("Genre");

    // Whatever key moves the highlight, the reader follows it.
    const auto expectFocusOn = [&](const QString& field, const QString& option) {
        // Waits for the name alone, then checks the role, the selection and the parent on that
        // tree, so a wrong role fails with its own message and not as a wait that runs out.
        const Json tree = reader.WaitFor(
            [&](const Json& tree) {
                const auto focused = ScreenReader::Focused(tree);
                return focused && focused->node.value("name", "") == option.toStdString();
            },
            "the focus on " + option);
        const auto focused = ScreenReader::Focused(tree);
        EXPECT_EQ(focused->node.value("role", ""), "list item");
        EXPECT_TRUE(focused->node.value("selected", false)) << qPrintable(option) << " is not told selected";
        // The last node above the choice is its direct parent, the list. It is checked to exist
        // first, since back() on an empty vector is undefined.
        ASSERT_FALSE(focused->above.empty());
        EXPECT_EQ(focused->above.back().value("role", ""), "list");
        EXPECT_EQ(focused->above.back().value("name", ""), field.toStdString());
        ExpectReadAlone(tree, focused->above.back());
        // A bool adds 0 or 1, so the sum is the number of nodes told selected. A former choice
        // that stays selected after the highlight has moved makes it 2.
        int selected = 0;
        for (const ScreenReader::Heard& one : ScreenReader::OnView(tree))
            selected += one.node.value("selected", false);
        EXPECT_EQ(selected, 1) << qPrintable(ScreenReader::Describe(tree));
        // The field beneath, which keeps the keys, is not told focused beside its choice.
        EXPECT_EQ(FocusedAnywhere(tree), QStringList(option));
    };
    // Begun before the list opens, so that the focus messages of both Down keys fall within what
    // is recorded.
    reader.Listen(8s);
    reader.Keys({"space"});
    reader.WaitForOnView("list", "Genre");
    reader.Keys({"Down"});
    expectFocusOn("Genre", "Femme");
    reader.Keys({"Down"});
    expectFocusOn("Genre", "Homme");
    // The tree shows where the focus is; this checks that the reader was also told of each move.
    // Other messages may stand among the two, and their order is not looked at.
    EXPECT_THAT(reader.Told(),
                testing::IsSupersetOf({Json({{"role", "list item"}, {"name", "Femme"}, {"focus", true}}),
                                       Json({{"role", "list item"}, {"name", "Homme"}, {"focus", true}})}))
        << "the reader was not told where the focus went";
    // Tab must not leave an open list: the highlight stays on the same choice, and Return then
    // takes it.
    reader.Keys({"Tab"});
    expectFocusOn("Genre", "Homme");
    reader.Keys({"Return"});
    reader.WaitFor([](const Json& tree) { return !ScreenReader::Find(tree, "list", "Genre"); },
                   "the list closed");
    fill({{"Nom", "Roux"}, {"Prénom", "Zoé"}});

    reader.TabTo("Pays");
    reader.Keys({"space"});
    reader.WaitForOnView("list", "Pays");
    reader.Keys({"Down", "Down"});
    expectFocusOn("Pays", "France");
    // Escape has to be used up by the list. The checks below want the focus back on the field and
    // the wizard still open beneath it.
    reader.Keys({"Escape"});
    const Json closed = reader.WaitFor(
        [](const Json& tree) { return !ScreenReader::Find(tree, "list", "Pays"); }, "the list closed");
    const auto focused = ScreenReader::Focused(closed);
    ASSERT_TRUE(focused) << qPrintable(ScreenReader::Describe(closed));
    EXPECT_EQ(focused->node.value("name", ""), "Pays");
    EXPECT_TRUE(ScreenReader::Find(closed, "dialog", "Créer un compte")) << "Escape went on to the app";
}

TEST_F(ScreenReaderJourney, TheSideMenuOverTheHubIsReadAloneAndKeepsTheKeys) {
    StartAsGuest();
    reader.TabTo("Menu");
    reader.Keys({"Return"});
    const Json tree = reader.WaitForOnView("panel", "Menu");
    // Taken from the same tree as the one checked, as IsIn requires.
    ExpectReadAlone(tree, *ScreenReader::Find(tree, "panel", "Menu"));
    ExpectTabStaysIn("panel", "Menu");

    reader.Keys({"Escape"});
    const Json closed = reader.WaitFor(
        [](const Json& tree) { return !ScreenReader::Find(tree, "panel", "Menu").has_value(); },
        "the menu closed");
    EXPECT_FALSE(ScreenReader::Find(closed, "dialog", "Vous partez déjà ?")) << "Escape went on to the app";
    const auto focused = ScreenReader::Focused(closed);
    ASSERT_TRUE(focused) << qPrintable(ScreenReader::Describe(closed));
    // The panel bears this name too, but it is gone from this tree, so the focus is back on the
    // button that opened it.
    EXPECT_EQ(focused->node.value("name", ""), "Menu");
}

TEST_F(ScreenReaderJourney, TheFirstTabAtTheStartGoesToTheScreensFirstControl) {
    StartAsGuest();
    // No TabTo before this: the point is where a single Tab lands when nothing has been focused by
    // the test.
    reader.Keys({"Tab"});
    const Json tree = reader.WaitFor([](const Json& tree) { return ScreenReader::Focused(tree).has_value(); },
                                     "a focused control after one Tab");
    const std::vector<ScreenReader::Heard> heard = ScreenReader::OnView(tree);
    const auto first = std::ranges::find_if(
        heard, [](const ScreenReader::Heard& one) { return one.node.value("role", "") == "push button"; });
    // Keeps the line below from reading past the end when no button is on view.
    ASSERT_NE(first, heard.end());
    EXPECT_EQ(ScreenReader::Focused(tree)->node.value("name", ""), first->node.value("name", ""));
}

TEST_F(ScreenReaderJourney, WhatOpensOrClosesLeavesTheFocusOnAControlWhereThePlayerBegins) {
    Launch();
    SignIn("jubo");
    QuitApp();
    // The introduction shown again over the signed-in hub.
    {
        // Done while no app runs. The stored configuration is read, one value is changed and the
        // rest is written back as it was, because replacing the whole text, as the guest's start
        // does, would drop what the signed-in run had stored.
        Preferences store(PersistentDataPath() + "/preferences.json");
        Json configuration = Json::parse(store.GetString("configuration").toStdString());
        configuration["accept"] = false;
        store.SetString("configuration", QString::fromStdString(configuration.dump()));
        store.Save();
    }
    reader.StartApp();
    reader.WaitForOnView("push button", "Page suivante");
    // Turns pages until the last one offers its button, so the test does not depend on how many
    // pages the introduction has.
    while (!ScreenReader::Find(reader.Tree(), "push button", "J'accepte")) {
        reader.TabTo("Page suivante");
        reader.Keys({"Return"});
    }
    reader.TabTo("J'accepte");
    reader.Keys({"Return"});
    const auto focusedOnce = [&](const QString& what) {
        const Json tree =
            reader.WaitFor([](const Json& tree) { return ScreenReader::Focused(tree).has_value(); }, what);
        return ScreenReader::Focused(tree)->node.value("name", "");
    };
    // The hub begins on its choice of game, above the spaces.
    EXPECT_EQ(focusedOnce("a focused control once the introduction is accepted"), "Football");
    reader.TabTo("Boutique");
    reader.Keys({"Return"});
    reader.WaitForOnView("push button", "Acheter le pack");
    EXPECT_EQ(focusedOnce("the shop"), "Acheter le pack");

    // Opened from the keyboard: where each screen begins.
    const struct {
        // entry is the menu's button, screen the heading that shows it has opened, and first the
        // control expected to have the focus. The first two can differ: Mon profil opens a screen
        // headed Palmarès.
        QString entry, screen, first;
    } screens[] = {
        // A screen of figures begins on its title.
        {"Mes statistiques", "Mes statistiques", "Mes statistiques"},
        {"Mon profil", "Palmarès", "Avatar précédent"},
    };
    for (const auto& one : screens) {
        SCOPED_TRACE(one.entry.toStdString());
        reader.TabTo("Menu");
        reader.Keys({"Return"});
        reader.WaitForOnView("panel", "Menu");
        reader.TabTo(one.entry);
        reader.Keys({"Return"});
        // Both conditions have to hold in one tree. With the heading alone, the focus might still
        // be read inside the menu that is closing.
        reader.WaitFor(
            [&](const Json& tree) {
                return ScreenReader::Find(tree, "heading", one.screen) &&
                       !ScreenReader::Find(tree, "panel", "Menu");
            },
            one.screen);
        EXPECT_EQ(focusedOnce(one.entry), one.first.toStdString());
    }
    // The statistics drawer closes on Escape, as the menu does, and the app stays.
    reader.TabTo("Mes statistiques");
    reader.Keys({"Return"});
    reader.WaitForOnView("panel", "Mes statistiques");
    reader.Keys({"Escape"});
    const Json closed = reader.WaitFor(
        [](const Json& tree) { return !ScreenReader::Find(tree, "panel", "Mes statistiques").has_value(); },
        "the drawer closed");
    EXPECT_FALSE(ScreenReader::Find(closed, "dialog", "Vous partez déjà ?")) << "Escape went on to the app";
    // A closed drawer gives the focus back to the control that opened it, so the keyboard's user
    // goes on from the same place.
    EXPECT_EQ(focusedOnce("the drawer's handle"), "Mes statistiques");
}

TEST_F(ScreenReaderJourney, TheWizardsStepsAndTheDatePickerBeginOnTheirFirstFieldAndDay) {
    StartAsGuest();
    const auto focused = [&](const QString& what) {
        const Json tree =
            reader.WaitFor([](const Json& tree) { return ScreenReader::Focused(tree).has_value(); }, what);
        return ScreenReader::Focused(tree)->node.value("name", "");
    };
    reader.TabTo("Se connecter");
    reader.Keys({"Return"});
    TabAndEnter("push button", "Créer un compte");
    reader.WaitForOnView("dialog", "Créer un compte");
    EXPECT_EQ(focused("the first step"), "Pseudo");

    // The date picker: a year, a month, then the arrows across the days.
    reader.TabTo("Choisir dans le calendrier");
    reader.Keys({"Return"});
    reader.WaitForOnView("dialog", "Date de naissance");
    EXPECT_EQ(focused("the years"), "2010") << "the picker begins on its page, not on its arrows";
    reader.TabTo("Avant");
    // The focus stays on the button between the two presses, so the picker goes back two pages.
    reader.Keys({"Return", "Return"});
    // Each page is one Tab stop, whose arrows move across it.
    reader.TabTo("1990");
    // The years stand two to a row: two steps right lead from 1990 to 1992, passing on to the next
    // row, and three rows down add 6, which makes 1998.
    reader.Keys({"Right", "Right", "Down", "Down", "Down", "Return"});
    reader.WaitForOnView("push button", "Avril");
    EXPECT_EQ(focused("the months"), "Janvier");
    // Again two to a row: one row down from Janvier is Mars, and one step right is Avril.
    reader.Keys({"Down", "Right", "Return"});
    reader.WaitForOnView("push button", "30 avril 1998");
    EXPECT_EQ(focused("the days"), "1 avril 1998");
    // A row of days is a week: four rows down from the 1st is the 29th, and one step right is the
    // 30th, the last day of April.
    reader.Keys({"Down", "Down", "Down", "Down", "Right"});
    EXPECT_EQ(focused("the arrows' day"), "30 avril 1998");
    reader.Keys({"Return"});
    reader.WaitFor([](const Json& tree) { return !ScreenReader::Find(tree, "dialog", "Date de naissance"); },
                   "the date picker closed");
    // The opener and not the date field gets the focus back, since it is where the user was before
    // the dialog.
    EXPECT_EQ(focused("the picker's opener"), "Choisir dans le calendrier");

    reader.TabTo("Pseudo");
    reader.Keys({"j", "u", "b", "i", "l", "o"});
    reader.TabTo("Suivant");
    reader.Keys({"Return"});
    reader.WaitForOnView("text", "E-mail");
    EXPECT_EQ(focused("the second step"), "E-mail");
    // Key names, not characters: "at" and "period" type the signs of the address. Each Tab goes on
    // to the next field, so the three fields are filled in one run, and Return is pressed in the
    // last of them.
    reader.Keys({"z", "o", "e", "at",  "x", "period", "f", "r", "Tab", "s", "e",     "c",
                 "r", "e", "t", "Tab", "s", "e",      "c", "r", "e",   "t", "Return"});
    reader.WaitForOnView("text", "Prénom");
    EXPECT_EQ(focused("the third step, after Enter in the second's last field"), "Nom");
}

TEST_F(ScreenReaderJourney, TheContestQuestionBeginsOnItsFirstAnswer) {
    Launch();
    SignIn("jubo");
    QuitApp();
    reader.StartApp();
    reader.WaitForOnView("radio button", "Football");
    reader.TabTo("Football");
    // The games are a group of radio buttons moved through by the arrows. Right goes from Football
    // to Basketball, whose spaces include the one opened next.
    reader.Keys({"Right"});
    TabAndEnter("push button", "Aubelac Basket");
    // A space shows its products first.
    TabAndEnter("push button", "Concours");
    TabAndEnter("push button", "Le cadeau du jour de match");
    TabAndEnter("push button", "Participer");
    const Json asked = reader.WaitForOnView("push button", "Abandonner");
    // The question can be on view while the focus is still on the button that opened it, so the
    // wait lasts until the focus has moved elsewhere.
    const Json tree = reader.WaitFor(
        [](const Json& tree) {
            const auto focused = ScreenReader::Focused(tree);
            return focused && focused->node.value("name", "") != "Participer";
        },
        "the question's focus");
    const std::vector<ScreenReader::Heard> heard = ScreenReader::OnView(tree);
    const auto first = std::ranges::find_if(
        heard, [](const ScreenReader::Heard& one) { return one.node.value("role", "") == "push button"; });
    ASSERT_NE(first, heard.end());
    // Needed beside the comparison below, which would also pass if Abandonner were itself the
    // first button read.
    EXPECT_NE(ScreenReader::Focused(tree)->node.value("name", ""), "Abandonner");
    EXPECT_EQ(ScreenReader::Focused(tree)->node.value("name", ""), first->node.value("name", ""))
        << qPrintable(ScreenReader::Describe(asked));
}

TEST_F(ScreenReaderJourney, TheMaintenanceNoticeIsAnAlertReadAlone) {
    Launch();
    SignIn("jubo");
    QuitApp();
    // Set once the sign-in is done and the app has quit, so that the next start is the one to meet
    // it. The reason given here ends up in the notice's text.
    server.Post("maintenance", {{"reason", "travaux"}});
    reader.Listen(8s);
    reader.StartApp();
    const QString notice = "L'application est en maintenance: travaux";
    const Json tree = reader.WaitForOnView("alert", notice);
    const Json alert = *ScreenReader::Find(tree, "alert", notice);
    ExpectReadAlone(tree, alert);
    // A single child, the button: the notice's text is the name of the alert itself, and a text
    // node beneath it would have it read twice. The count also comes first because the next line
    // takes the child at 0.
    ASSERT_EQ(alert.at("children").size(), 1u);
    EXPECT_EQ(alert.at("children").at(0).value("name", ""), "Retour");
    ExpectTabStaysIn("alert", notice);
    // Listening began before the app started, as the notice may show at once. The message is
    // compared whole, so one with a further field would not match.
    EXPECT_THAT(reader.Told(), testing::Contains(Json({{"role", "alert"}, {"name", notice.toStdString()}})))
        << "the notice was not announced when it showed";
}

TEST_F(ScreenReaderJourney, AZoneIsOpenedAndClaimedByTheKeyboardAlone) {
    TabToTheParvisReward();
    reader.Keys({"Return"});
    const Json claimed = reader.WaitFor(
        [](const Json& tree) { return !ScreenReader::Find(tree, "push button", "Récupérer").has_value(); },
        "the reward claimed");
    // Read from the tree in which the button has gone. The focus has to pass to a control that
    // remains, or the keyboard's user would have to start again from the top of the window.
    const auto focused = ScreenReader::Focused(claimed);
    ASSERT_TRUE(focused) << "the focus went with its button. " << qPrintable(ScreenReader::Describe(claimed));
    EXPECT_EQ(focused->node.value("name", ""), "Itinéraire");
}

TEST_F(ScreenReaderJourney, AClaimLostWithTheServerIsToldNotMadeAndItsButtonIsHeardAgain) {
    TabToTheParvisReward();
    // Frozen before the key, so that the claim leaves the app and stays without an answer.
    server.Freeze();
    reader.Keys({"Return"});
    const Json waiting = reader.WaitFor(
        [](const Json& tree) {
            // Searched by name and busy state alone: as long as the claim is under way, a search
            // for it as a push button finds nothing, which the check below relies on.
            return std::ranges::any_of(ScreenReader::OnView(tree), [](const ScreenReader::Heard& heard) {
                return heard.node.value("name", "") == "Récupérer" && heard.node.value("busy", false);
            });
        },
        "the claim's button heard busy");
    EXPECT_FALSE(ScreenReader::Find(waiting, "push button", "Récupérer")) << "it takes no second press";
    // Written whole to the frozen server, which is then gone with it: it may have been carried out.
    QTest::qWait(3'000);
    server.Kill();
    reader.WaitFor([](const Json& tree) { return !ScreenReader::Find(tree, "push button", "Récupérer"); },
                   "the claim's button to wait");

    const std::string told = "La demande n'a pas abouti. Veuillez ré-essayer plus tard";
    // Listening starts while the server is down and before it comes back, so the message is
    // recorded whether it comes before or after the button returns. The time is long, as the app
    // has to find the server again first.
    reader.Listen(20s);
    server.Start();
    reader.WaitForOnView("push button", "Récupérer");
    const Json heard = reader.Told();
    EXPECT_TRUE(std::ranges::any_of(heard, [&](const Json& node) { return node.value("name", "") == told; }))
        << "the player is told that it was not made: " << heard.dump();
}

TEST_F(ScreenReaderJourney, TheLootBoxsDayIsOneSentenceAndItsBlankPageIsNotHeard) {
    Launch();
    SignIn("jubo", false);
    QuitApp();
    reader.StartApp();
    // One node has to hold the whole sentence, such as "Jour 3 sur 7".
    const Json day = WaitForNamed("^Jour \\d sur 7$");
    EXPECT_EQ(day.value("role", ""), "label");
    const Json box = reader.Tree();
    // Would catch the same sentence cut up as "Jour", "3" and "sur 7", each a node of its own,
    // beside the whole one found above.
    EXPECT_EQ(Heard(box, "^(Jour|\\d|sur 7)$"), QStringList()) << "the sentence is heard in pieces";
    EXPECT_EQ(HeardTwice(box), QStringList()) << qPrintable(ScreenReader::Describe(box));
}

TEST_F(ScreenReaderJourney, FiguresLikesAvatarsAndWaysBackAreHeardOnceWithWhatTheyMean) {
    Launch();
    SignIn("jubo");
    QuitApp();
    reader.StartApp();
    reader.WaitForOnView("push button", "Boutique");

    reader.Press("Boutique");
    // Pressed with the code left empty, which is a quick way to make a toast show.
    reader.Press("Valider");
    const Json toast = WaitForNamed("^Vous n'avez pas entrer de code promo.$");
    EXPECT_EQ(toast.value("role", ""), "alert");
    for (const Json& inside : toast.at("children"))
        EXPECT_NE(inside.value("name", ""), toast.value("name", "")) << "the toast is heard twice";

    reader.Press("Convertir mes bananes");
    const Json rate = WaitForNamed("^\\d+ bananes = 1 ananas$");
    EXPECT_EQ(rate.value("role", ""), "label");
    // The short form, such as "10 b = 1 a", may be drawn on screen but must not be heard beside
    // the one in full words.
    EXPECT_EQ(Heard(reader.Tree(), " b = 1 a$"), QStringList());
    reader.Press("Fermer");

    reader.Press("Menu");
    reader.Press("Mon profil");
    const Json chosen = WaitForNamed("^Avatar \\d+ sur \\d+");
    EXPECT_EQ(chosen.value("role", ""), "image");
    // Started before the press, since the avatar's name is told right after it and would otherwise
    // be missed.
    reader.Listen(6s);
    reader.Press("Avatar suivant");
    // The name before the press is still on view for a moment, so the wait is for a name that
    // differs from it.
    const Json next = reader.WaitFor(
        [&](const Json& tree) {
            const QStringList now = Heard(tree, "^Avatar \\d+ sur \\d+");
            return !now.isEmpty() && now[0] != QString::fromStdString(chosen.value("name", ""));
        },
        "the next avatar heard");
    const QString nextAvatar = Heard(next, "^Avatar \\d+ sur \\d+").at(0);
    // The avatar's name is escaped and anchored: its signs are taken literally, and the message
    // must be this name and no more.
    EXPECT_TRUE(ToldNotification(reader.Told(),
                                 QRegularExpression("^" + QRegularExpression::escape(nextAvatar) + "$")))
        << "the button did not say the avatar it brought: " << qPrintable(nextAvatar);

    reader.Press("Retour aux espaces");
    reader.Press("Actus");
    // A reader tells whether a check box is checked; this bridge tells no other control's.
    const Json like = WaitForNamed("^J'aime .+");
    EXPECT_EQ(like.value("role", ""), "check box") << like.dump();
    const std::string liked = like.value("name", "");
    // Kept from before the press. Had the news been liked already, the checked state found
    // afterwards would prove nothing.
    const bool wasLiked = Has(like, "checked");
    reader.Press(QString::fromStdString(liked));
    // Found again by the name it had before: the like is told by the checked state, so the name
    // has to stay the same when it changes.
    const Json after = reader.WaitFor(
        [&](const Json& tree) {
            const auto node = ScreenReader::Find(tree, "check box", QString::fromStdString(liked));
            return node && Has(*node, "checked");
        },
        "the like pressed");
    EXPECT_FALSE(wasLiked) << "the first news was liked already";
    EXPECT_EQ(HeardTwice(after), QStringList()) << "news named alike";

    reader.Press("Retour aux espaces");
    reader.Press("FC Valbrune");
    const Json join = reader.WaitForOnView("heading", "Rejoignez cet espace !");
    // Exactly one way back must be heard on this screen, however many controls lead there.
    EXPECT_EQ(Heard(join, "^Retour aux espaces$").size(), 1);
    EXPECT_EQ(HeardTwice(join), QStringList());

    reader.Press("Retour aux espaces");
    reader.WaitForOnView("radio button", "Basketball");
    reader.Press("Basketball");
    reader.WaitForOnView("push button", "Aubelac Basket");
    reader.Press("Aubelac Basket");
    const Json shelf = reader.WaitFor(
        [](const Json& tree) {
            return std::ranges::any_of(ScreenReader::OnView(tree), [](const ScreenReader::Heard& one) {
                return one.node.value("description", "").find("Disponible") != std::string::npos;
            });
        },
        "a product tile");
    // Refuses a description that ends on a bare figure: "Disponible, 40" fails, while "Disponible,
    // 40 bananes" passes, since a listener cannot tell what a number alone counts.
    for (const ScreenReader::Heard& one : ScreenReader::OnView(shelf))
        if (const QString told = QString::fromStdString(one.node.value("description", ""));
            told.contains("Disponible"))
            EXPECT_FALSE(told.contains(QRegularExpression("Disponible, \\d+$"))) << qPrintable(told);
}

TEST_F(ScreenReaderJourney, AnAnsweredQuizLeavesItsOtherAnswersOutOfTheTabOrder) {
    Launch();
    SignIn("jubo");
    QuitApp();
    reader.StartApp();
    reader.WaitForOnView("radio button", "Basketball");
    reader.Press("Basketball");
    reader.WaitForOnView("push button", "Aubelac Basket");
    reader.Press("Aubelac Basket");
    reader.WaitForOnView("push button", "Jouer");
    reader.Press("Jouer");
    reader.Press("Quiz");
    const Json question = reader.WaitForOnView("progress bar", "Temps restant");
    // The first answer: the first button read after the clock.
    const std::vector<ScreenReader::Heard> heard = ScreenReader::OnView(question);
    // Buttons may be read before the clock, so the search for an answer starts from it. If the
    // clock is not found, the second search runs over nothing and also gives the end, so the
    // ASSERT covers both cases.
    auto after = std::ranges::find_if(
        heard, [](const ScreenReader::Heard& one) { return one.node.value("name", "") == "Temps restant"; });
    after = std::find_if(after, heard.end(), [](const ScreenReader::Heard& one) {
        return one.node.value("role", "") == "push button";
    });
    ASSERT_NE(after, heard.end()) << qPrintable(ScreenReader::Describe(question));
    const std::string answer = after->node.value("name", "");
    reader.TabTo(QString::fromStdString(answer));
    reader.Listen(8s);
    reader.Keys({"Return"});
    reader.WaitForOnView("push button", "Question suivante");
    // The test does not know the right answer and takes either verdict. In the pattern, the
    // question mark after DOMMAGE makes the space before the exclamation mark optional. The
    // answer's text is escaped, as it may hold signs of its own.
    EXPECT_TRUE(ToldNotification(
        reader.Told(), QRegularExpression("^" + QRegularExpression::escape(QString::fromStdString(answer)) +
                                          ", (BIEN JOUÉ ! \\+ 1 banane|DOMMAGE ?!)$")))
        << "the verdict was not heard when it came";
    // Counts the Tabs from the answer to the next question: one to Quitter, one more to Question
    // suivante. Each other answer still in the order would add one. The limit of 10 ends the loop
    // if the button is never reached.
    int tabs = 0;
    for (; tabs < 10; ++tabs) {
        const auto focused = ScreenReader::Focused(reader.Tree());
        if (focused && focused->node.value("name", "") == "Question suivante") break;
        reader.Keys({"Tab"});
    }
    EXPECT_EQ(tabs, 2) << "from " << answer << ", by Quitter";
}

TEST_F(ScreenReaderJourney, TabReachesTheFriendsOfEveryPageAndTheirButtons) {
    Launch();
    SignIn("jubo");
    QuitApp();
    reader.StartApp();
    // The same path by keyboard that a player takes: the menu, the duel, then the list of friends.
    // TabAndEnter waits for each control before it goes on.
    for (const char* step : {"Menu", "Duel", "Défier un ami"}) TabAndEnter("push button", step);
    reader.WaitForOnView("push button", "Défier lila");
    // Anatole is the last friend, on the second page.
    reader.TabTo("Défier Anatole");
    // To stand on Anatole, Tab has gone through the first page and the list has loaded the second.
    // His deletion has to be the very next stop, with no other row's button between.
    reader.Keys({"Tab"});
    reader.WaitFor(
        [](const Json& tree) {
            const auto focused = ScreenReader::Focused(tree);
            return focused && focused->node.value("name", "") == "Supprimer cet ami Anatole";
        },
        "the focus on Anatole's deletion");
}

TEST_F(ScreenReaderJourney,
       AfterASignInTheChestAndTheAnnouncementsBeginOnTheirOwnAnswerAndOneThingIsFocused) {
    // Signed in by the keyboard, with the day's chest and the announcements still to come.
    StartAsGuest();
    reader.TabTo("Se connecter");
    reader.Keys({"Return"});
    reader.WaitForOnView("password text", "Mot de passe");
    reader.TabTo("Pseudo");
    reader.Type("jubo");
    reader.Keys({"Tab"});
    reader.Type(Password);
    // Submits from the password field, so the sign-in never needs its button.
    reader.Keys({"Return"});

    reader.WaitForOnView("push button", "Ouvrir le coffre");
    EXPECT_EQ(FocusedName("the daily box"), "Ouvrir le coffre");
    // The chest has the focus by itself, so Return opens it with no Tab before.
    reader.Keys({"Return"});
    const Json announced = reader.WaitForOnView("dialog", "Annonces");
    const std::string first = FocusedName("the announcements");
    EXPECT_TRUE(first == "Page suivante" || first == "C'est noté !") << first;
    // Nothing under the dialog is told focused beside it.
    EXPECT_EQ(FocusedAnywhere(reader.Tree()), QStringList(QString::fromStdString(first)));
}

TEST_F(ScreenReaderJourney, ThePurchaseSheetBeginsOnItsAnswer) {
    Launch();
    SignIn("jubo");
    QuitApp();
    reader.StartApp();
    TabAndEnter("push button", "Boutique");
    TabAndEnter("push button", "Acheter le pack");
    reader.WaitForOnView("dialog", "Achat intégré");
    EXPECT_EQ(FocusedName("the sheet"), "Accepter");
}

TEST_F(ScreenReaderJourney, TheRankingIsOneListWhoseRowsAreEachHeardAndReachedByKeys) {
    Launch();
    SignIn("jubo");
    // Posted before the app is started again, so that the ranking is long from its first page on.
    server.Post("inflate", {{"players", 60}});
    QuitApp();
    reader.StartApp();
    for (const char* step : {"Menu", "Classement"}) TabAndEnter("push button", step);
    const auto focused = [&] {
        return reader.WaitFor([](const Json& tree) { return ScreenReader::Focused(tree).has_value(); },
                              "a focused control");
    };
    // Gives the focused node when it is a row of the list, and nothing for a button or another
    // control, so it serves both as a test and as a way to get the row.
    const auto onRow = [](const Json& tree) {
        const auto row = ScreenReader::Focused(tree);
        return row && row->node.value("role", "") == "list item" ? row : std::nullopt;
    };
    // A row's name begins with its place: "31, lila, 1 200 points" gives 31. A name that does not
    // begin with a number gives 0.
    const auto rank = [](const ScreenReader::Heard& row) {
        return QString::fromStdString(row.node.value("name", "")).section(',', 0, 0).toInt();
    };
    // Other controls come before the list, in a number that the test does not fix. The limit ends
    // the loop, and the ASSERT then reports it.
    for (int presses = 0; presses < 30 && !onRow(focused()); ++presses) reader.Keys({"Tab"});
    const auto first = onRow(focused());
    ASSERT_TRUE(first) << "Tab never reached the ranking";
    // Its place, the player, the league and the points in words, as one item of the list.
    EXPECT_THAT(first->node.value("name", ""),
                testing::MatchesRegex("1, [^,]+(, [^,]+)?, [0-9][0-9 ]* points?"));
    EXPECT_EQ(first->above.back().value("role", ""), "list");
    // A row with nodes inside would be heard once whole and once more in parts.
    EXPECT_TRUE(first->node.value("children", Json::array()).empty());

    // End goes to the rows loaded and asks for more, as the wheel does.
    int reached = 0;
    // Each End goes to the last row loaded at that time, and the next one goes further once more
    // rows have come. The loop stops as soon as a place beyond 30 is reached, or after 20 presses.
    for (int presses = 0; presses < 20 && reached <= 30; ++presses) {
        reader.Keys({"End"});
        if (const auto row = onRow(focused())) reached = rank(*row);
    }
    EXPECT_GT(reached, 30) << "End stopped at the first pages";
    reader.Keys({"Page_Up"});
    const auto up = onRow(focused());
    ASSERT_TRUE(up);
    EXPECT_LT(rank(*up), reached);

    // Tab leaves the list, and Shift+Tab comes back to the row.
    reader.Keys({"Tab"});
    // The list is a single Tab stop: Tab goes past its remaining rows at once, whereas the arrows,
    // End and Page_Up move within it.
    EXPECT_FALSE(onRow(focused()));
    reader.Keys({"ISO_Left_Tab"});
    const auto back = onRow(focused());
    ASSERT_TRUE(back);
    // The list must remember its row. Going back to the first one would lose the place of someone
    // far down.
    EXPECT_EQ(back->node.value("name", ""), up->node.value("name", ""));
}

TEST_F(ScreenReaderJourney, AFriendDeletedFarDownTheListLeavesTheFocusOnTheOneWhoTookItsPlace) {
    Launch();
    SignIn("jubo");
    server.Post("inflate", {{"friends", 70}});
    QuitApp();
    reader.StartApp();
    for (const char* step : {"Menu", "Duel", "Défier un ami"}) TabAndEnter("push button", step);
    const auto focusedName = [&] {
        const Json tree = reader.WaitFor(
            [](const Json& tree) { return ScreenReader::Focused(tree).has_value(); }, "a focused control");
        return QString::fromStdString(ScreenReader::Focused(tree)->node.value("name", ""));
    };
    // Reads the tree as it is at once, with no wait, so that no focus at all simply counts as not
    // being on a row.
    const auto onRow = [&] {
        const auto focused = ScreenReader::Focused(reader.Tree());
        return focused && focused->node.value("role", "") == "list item";
    };
    for (int presses = 0; presses < 30 && !onRow(); ++presses) reader.Keys({"Tab"});
    ASSERT_TRUE(onRow()) << "Tab never reached the friends";
    // Down the pages to the end of the list, then a few rows back up.
    QString last;
    // Stops when End leaves the focus on the same name twice running. The half second gives a
    // further page time to arrive; without it, the same row read again would pass for the end of
    // the list.
    for (int presses = 0; presses < 20; ++presses) {
        reader.Keys({"End"});
        QThread::msleep(500);
        if (const QString now = focusedName(); now != last)
            last = now;
        else
            break;
    }
    // Leaves rows beneath the one to delete, since the test needs a neighbour that moves up into
    // its place.
    reader.Keys({"Up", "Up", "Up"});
    // The friend's name is the part of the row's name before the first comma.
    const QString doomed = focusedName().section(',', 0, 0);
    reader.Keys({"Down"});
    const QString next = focusedName().section(',', 0, 0);
    // Having gone down to learn the neighbour's name, the focus goes back up to the chosen row.
    // Two Tabs then pass the row's challenge button and reach its deletion, which the ASSERT
    // confirms before anything is deleted.
    reader.Keys({"Up", "Tab", "Tab"});
    ASSERT_EQ(focusedName(), "Supprimer cet ami " + doomed);
    reader.Keys({"Return"});
    reader.WaitForOnView("push button", "Supprimer");
    reader.TabTo("Supprimer");
    reader.Keys({"Return"});
    // The button that was pressed is gone with its row. The focus has to land on the same button
    // of the friend who moved up, and neither on the top of the list nor on nothing.
    reader.WaitFor(
        [&](const Json& tree) {
            const auto focused = ScreenReader::Focused(tree);
            return focused && focused->node.value("name", "") == ("Supprimer cet ami " + next).toStdString();
        },
        "the focus on the deletion of " + next + ", who took " + doomed + "'s place");
}

}  // namespace
