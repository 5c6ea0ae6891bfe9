#include <QTest>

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
        Preferences store(PersistentDataPath() + "/preferences.json");
        store.SetString("configuration", R"({"accept": true})");
        store.Save();
        reader.StartApp();
        reader.WaitForOnView("push button", "Menu");
    }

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
        for (const QString key : {"Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "ISO_Left_Tab", "ISO_Left_Tab"}) {
            reader.Keys({key});
            const Json tree =
                reader.WaitFor([](const Json& tree) { return ScreenReader::Focused(tree).has_value(); },
                               "a focused control");
            const auto layer = ScreenReader::Find(tree, role, name);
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
        reader.WaitForOnView("push button", "Carte");
        reader.TabTo("Carte");
        reader.Keys({"Return"});
        reader.WaitForOnView("push button", "Le Parvis des Singes");
        reader.TabTo("Le Parvis des Singes");
        reader.Keys({"Return"});
        reader.WaitForOnView("push button", "Récupérer");
        reader.TabTo("Récupérer");
    }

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
    const Json walk = reader.WalkUp();
    EXPECT_TRUE(walk.value("there", false)) << "its parent disowns it: " << walk.dump();
    ExpectReadAlone(tree, *ScreenReader::Find(tree, "dialog", "Créer un compte"));
    ExpectTabStaysIn("dialog", "Créer un compte");

    reader.TabTo("Fermer");
    reader.Keys({"Return"});
    const Json after = reader.WaitFor(
        [](const Json& tree) { return !ScreenReader::Find(tree, "dialog", "Créer un compte"); },
        "the wizard's end");
    EXPECT_TRUE(ScreenReader::Find(after, "push button", "Se connecter"))
        << "the sign-in screen is not read again";
}

TEST_F(ScreenReaderJourney, AnOpenListIsTheListOfItsFieldAndItsHighlightedChoiceHasTheFocus) {
    StartAsGuest();
    reader.TabTo("Se connecter");
    reader.Keys({"Return"});
    reader.WaitForOnView("push button", "Créer un compte");
    reader.TabTo("Créer un compte");
    reader.Keys({"Return"});
    reader.WaitForOnView("dialog", "Créer un compte");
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
        const Json tree = reader.WaitFor(
            [&](const Json& tree) {
                const auto focused = ScreenReader::Focused(tree);
                return focused && focused->node.value("name", "") == option.toStdString();
            },
            "the focus on " + option);
        const auto focused = ScreenReader::Focused(tree);
        EXPECT_EQ(focused->node.value("role", ""), "list item");
        EXPECT_TRUE(focused->node.value("selected", false)) << qPrintable(option) << " is not told selected";
        ASSERT_FALSE(focused->above.empty());
        EXPECT_EQ(focused->above.back().value("role", ""), "list");
        EXPECT_EQ(focused->above.back().value("name", ""), field.toStdString());
        ExpectReadAlone(tree, focused->above.back());
        int selected = 0;
        for (const ScreenReader::Heard& one : ScreenReader::OnView(tree))
            selected += one.node.value("selected", false);
        EXPECT_EQ(selected, 1) << qPrintable(ScreenReader::Describe(tree));
    };
    reader.Listen(8s);
    reader.Keys({"space"});
    reader.WaitForOnView("list", "Genre");
    reader.Keys({"Down"});
    expectFocusOn("Genre", "Femme");
    reader.Keys({"Down"});
    expectFocusOn("Genre", "Homme");
    EXPECT_THAT(reader.Told(),
                testing::IsSupersetOf({Json({{"role", "list item"}, {"name", "Femme"}, {"focus", true}}),
                                       Json({{"role", "list item"}, {"name", "Homme"}, {"focus", true}})}))
        << "the reader was not told where the focus went";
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
    ExpectReadAlone(tree, *ScreenReader::Find(tree, "panel", "Menu"));
    ExpectTabStaysIn("panel", "Menu");

    reader.Keys({"Escape"});
    const Json closed = reader.WaitFor(
        [](const Json& tree) { return !ScreenReader::Find(tree, "panel", "Menu").has_value(); },
        "the menu closed");
    EXPECT_FALSE(ScreenReader::Find(closed, "dialog", "Vous partez déjà ?")) << "Escape went on to the app";
    const auto focused = ScreenReader::Focused(closed);
    ASSERT_TRUE(focused) << qPrintable(ScreenReader::Describe(closed));
    EXPECT_EQ(focused->node.value("name", ""), "Menu");
}

TEST_F(ScreenReaderJourney, TheFirstTabAtTheStartGoesToTheScreensFirstControl) {
    StartAsGuest();
    reader.Keys({"Tab"});
    const Json tree = reader.WaitFor([](const Json& tree) { return ScreenReader::Focused(tree).has_value(); },
                                     "a focused control after one Tab");
    const std::vector<ScreenReader::Heard> heard = ScreenReader::OnView(tree);
    const auto first = std::ranges::find_if(
        heard, [](const ScreenReader::Heard& one) { return one.node.value("role", "") == "push button"; });
    ASSERT_NE(first, heard.end());
    EXPECT_EQ(ScreenReader::Focused(tree)->node.value("name", ""), first->node.value("name", ""));
}

TEST_F(ScreenReaderJourney, TheMaintenanceNoticeIsAnAlertReadAlone) {
    Launch();
    SignIn("jubo");
    QuitApp();
    server.Post("maintenance", {{"reason", "travaux"}});
    reader.Listen(8s);
    reader.StartApp();
    const QString notice = "L'application est en maintenance: travaux";
    const Json tree = reader.WaitForOnView("alert", notice);
    const Json alert = *ScreenReader::Find(tree, "alert", notice);
    ExpectReadAlone(tree, alert);
    ASSERT_EQ(alert.at("children").size(), 1u);
    EXPECT_EQ(alert.at("children").at(0).value("name", ""), "Retour");
    ExpectTabStaysIn("alert", notice);
    EXPECT_THAT(reader.Told(), testing::Contains(Json({{"role", "alert"}, {"name", notice.toStdString()}})))
        << "the notice was not announced when it showed";
}

TEST_F(ScreenReaderJourney, AZoneIsOpenedAndClaimedByTheKeyboardAlone) {
    TabToTheParvisReward();
    reader.Keys({"Return"});
    const Json claimed = reader.WaitFor(
        [](const Json& tree) { return !ScreenReader::Find(tree, "push button", "Récupérer").has_value(); },
        "the reward claimed");
    const auto focused = ScreenReader::Focused(claimed);
    ASSERT_TRUE(focused) << "the focus went with its button. " << qPrintable(ScreenReader::Describe(claimed));
    EXPECT_EQ(focused->node.value("name", ""), "Itinéraire");
}

TEST_F(ScreenReaderJourney, AClaimLostWithTheServerIsToldNotMadeAndItsButtonIsHeardAgain) {
    TabToTheParvisReward();
    server.Freeze();
    reader.Keys({"Return"});
    // Written whole to the frozen server, which is then gone with it: it may have been carried out.
    QTest::qWait(3'000);
    server.Kill();
    reader.WaitFor([](const Json& tree) { return !ScreenReader::Find(tree, "push button", "Récupérer"); },
                   "the claim's button to wait");

    const std::string told = "La demande n'a pas abouti. Veuillez ré-essayer plus tard";
    reader.Listen(20s);
    server.Start();
    reader.WaitForOnView("push button", "Récupérer");
    const Json heard = reader.Told();
    EXPECT_TRUE(std::ranges::any_of(heard, [&](const Json& node) { return node.value("name", "") == told; }))
        << "the player is told that it was not made: " << heard.dump();
}

}  // namespace
