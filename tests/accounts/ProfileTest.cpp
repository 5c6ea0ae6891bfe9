/*
 * Checks the two screens that edit a profile, the statistics, and the drawer that is dragged open.
 * A save goes out as `updateprofile`, and the user in `Config()` takes the new values only when
 * the server accepts. `PushUser` changes the user while a screen is open, so the tests can see the
 * notice follow it. Several tests depend on the test clock, which stands one day before the 24th
 * birthday of the user that `Complete` fills in.
 */
#include "accounts/profile/Draggable.h"
#include "platform/scene/Input.h"
#include "platform/widgets/Dropdown.h"
#include "platform/widgets/Toggle.h"
#include "support/ScreenTest.h"

class ProfileTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        SignIn();
    }

    // Fills what the delivery notice asks for. The number and the postal code are left out, and
    // the edit screen does not count a profile as complete without them.
    static void Complete(User& user) {
        user.firstname = "Ana";
        user.secondname = "Roux";
        user.gender = "Femme";
        user.birthday = "2000-03-06";
        user.address = "Rue Haute";
        user.locality = "Mons";
        user.country = "France";
    }

    // Returns the body that was sent, so a test can check it in the same line. With `success`
    // false the server refuses the save.
    Json SaveWith(const QString& button, bool success = true) {
        Tap(button);
        return http->Reply("updateprofile", {{"success", success}});
    }
};

TEST_F(ProfileTest, AnAvatarThatIsNotOwnedIsLockedAndCannotBeSaved) {
    Config().user->avatars = {"a2"};
    Gui().Open("ProfilePanel");  // The order is a2, a3, then the free a1 that she wears.
    // She starts on a1, the last of the three, so this step wraps round to a2, and the next one
    // reaches a3, which she does not own.
    Tap("OnAvatarNext");
    EXPECT_EQ(SaveWith("OnSave").at("avatar"), "a2");
    Tap("OnAvatarNext");
    EXPECT_EQ(Text("achievement"), "Champion");
    Tap("OnSave");
    EXPECT_EQ(LastToast(), "Vous ne posséder pas encore cet avatar !");

    Gui().Open("ProfilePanel");
    EXPECT_FALSE(IsVisible("locked"));
    // Reopening goes back to the avatar she wears and not to the locked one she was looking at, so
    // saving works again.
    EXPECT_EQ(SaveWith("OnSave").at("avatar"), "a1");
}

TEST_F(ProfileTest, BadFieldsAreRefusedBeforeAnyRequest) {
    // 2000-02-31 is no real date and fails on its format, while 2024-03-05 is real but is the
    // test's own today. The edit screen's message begins with a space, which the comparison keeps.
    const std::array<QString, 4> cases[] = {
        {"ProfilePanel", "password", "abcd", "Le mot de passe ne fait pas"},
        {"ProfilePanel", "passwordConfirm", "abcde", "Les mot de passes ne sont pas identiques"},
        {"ProfilePanel", "birthday", "2000-02-31", "Le format de la date"},
        {"ProfilePanel", "birthday", "2024-03-05", "La date de naissance doit"},
        {"EditProfilePanel", "birthday", "2024-03-05", " La date de naissance doit"}};
    for (const auto& [screen, field, text, toast] : cases) {
        Gui().Open(screen);
        Type(field, text);
        Tap("Enregistrer");
        EXPECT_TRUE(LastToast().startsWith(toast)) << qPrintable(LastToast());
    }
    EXPECT_EQ(http->Count("updateprofile"), 0);
}

TEST_F(ProfileTest, ASaveChangesTheUserOnlyOnceAccepted) {
    PushUser(Complete);
    Gui().Open("ProfilePanel");
    Type("locality", "Lille");
    SaveWith("OnSave", false);
    EXPECT_THAT(LastToast(), HasText("Impossible d'enregistrer"));
    // The refused save must leave the old town in place, though the field still shows Lille and
    // the next save sends it.
    EXPECT_EQ(Config().user->locality, "Mons");

    // Compares the whole body, so a field added or lost fails too. A password that was not typed
    // is sent empty.
    EXPECT_EQ(SaveWith("OnSave"), Json::parse(R"({"password": "", "firstname": "Ana", "secondname": "Roux",
        "gender": "Femme", "birthday": "2000-03-06", "address": "Rue Haute", "locality": "Lille",
        "country": "France", "avatar": "a1", "appUUID": "u1"})"));
    EXPECT_EQ(Config().user->locality, "Lille");
    EXPECT_EQ(analytics->properties["age"], "23");  // Until tomorrow.
    EXPECT_EQ(analytics->Count("profil_complet"), 1);

    Tap("inconnu");
    EXPECT_EQ(SaveWith("OnSave").at("gender"), "inconnu");
    // The profile was already counted as complete, and a later save must not count it again.
    EXPECT_EQ(analytics->Count("profil_complet"), 1);
}

TEST_F(ProfileTest, TheNoticeFollowsTheUser) {
    Config().user->validated = false;
    Gui().Open("ProfilePanel");
    Tap("sendButton");
    EXPECT_EQ(http->Reply("getMailConfirm", {{"message", "Envoyé"}}), Json({{"appUUID", "u1"}}));
    EXPECT_EQ(LastToast(), "Envoyé");
    SaveWith("OnSave");
    // Nobody tapped `sendButton` this time: saving with an account that is not confirmed asks for
    // the mail by itself.
    http->Reply("getMailConfirm", {{"message", "Envoyé"}});
    EXPECT_EQ(Text("notice"), "Vous n'avez pas encore confirmé votre compte");

    PushUser([](User& user) { user.validated = true; });
    // Both things were missing from the start. The confirmation is asked for first, and the
    // delivery details take its place once the account is validated.
    EXPECT_EQ(Text("notice"), "Vous n'avez pas complété vos informations de livraison");
    EXPECT_FALSE(IsVisible("sendButton"));
    PushUser(Complete);
    EXPECT_FALSE(IsVisible("notConfirmed"));
}

TEST_F(ProfileTest, EditingSendsBackWhatThePlayerDidNotChoose) {
    // A country that was not touched goes back as it was stored, even when it is empty or
    // invented.
    for (const QString country : {"", "Syldavie", "France"}) {
        Config().user->country = country;
        Gui().Open("EditProfilePanel");
        const Json sent = SaveWith("onEdit");
        EXPECT_EQ(Field<QString>(sent, "country"), country);
        EXPECT_EQ(sent.at("gender"), "");
    }

    PushUser(Complete);
    Gui().Open("EditProfilePanel");
    SaveWith("onEdit");
    // The number and the postal code are still missing, so this save does not complete the
    // profile.
    EXPECT_EQ(analytics->Count("profil_complet"), 0);
    // Entry 2 is "Autre" and entry 0 of the countries is "Belgique", as the body below shows.
    Find<Dropdown>("sexeInput")->pick(2);
    Find<Dropdown>("country")->pick(0);
    Type("numero", "4");
    Type("postalCode", "7000");
    EXPECT_EQ(SaveWith("onEdit"), Json::parse(R"({"firstname": "Ana", "secondname": "Roux", "gender": "Autre",
        "birthday": "2000-03-06", "address": "Rue Haute", "locality": "Mons", "country": "Belgique",
        "avatar": "a1", "number": "4", "postalCode": "7000", "appUUID": "u1"})"));
    EXPECT_EQ(Config().user->postal_code, "7000");
    EXPECT_EQ(analytics->Count("profil_complet"), 1);
}

TEST_F(ProfileTest, AGenderIsStoredOnlyOnceChosenAndReadByItsName) {
    // She never gave one: the profile says so, and a save of her new password keeps it that way.
    Gui().Open("ProfilePanel");
    // The toggle is on only because no gender is stored. Sending its name would record a choice
    // she did not make, so the save must send an empty gender.
    EXPECT_TRUE(Find<Toggle>("inconnu")->IsOn());
    Type("password", "secret1");
    Type("passwordConfirm", "secret1");
    EXPECT_EQ(SaveWith("OnSave").at("gender"), "");
    Gui().Open("EditProfilePanel");
    // -1 means that no entry is selected.
    EXPECT_EQ(Find<Dropdown>("sexeInput")->Value(), -1);
    auto* genders = Find<Dropdown>("sexeInput");
    genders->pick(static_cast<int>(genders->Options().indexOf("Non précisé")));
    // Picking "Non précisé" with nothing stored must still send an empty gender, not "inconnu".
    EXPECT_EQ(SaveWith("onEdit").at("gender"), "");
    EXPECT_EQ(Config().user->gender, "");

    // Said on the profile, it reads the same on the edit screen, and goes back as it was stored.
    Gui().Open("ProfilePanel");
    Tap("Homme");
    EXPECT_EQ(SaveWith("OnSave").at("gender"), "Homme");
    // The same toggle as above, but now tapped after another choice, so it counts as an answer and
    // is stored as "inconnu".
    Tap("inconnu");
    EXPECT_EQ(SaveWith("OnSave").at("gender"), "inconnu");
    Gui().Open("EditProfilePanel");
    // The edit screen shows the stored "inconnu" by its label, yet must send back the stored word.
    EXPECT_FALSE(Shows("inconnu"));
    EXPECT_EQ(Find<Dropdown>("sexeInput")->SelectedText(), "Non précisé");
    EXPECT_EQ(SaveWith("onEdit").at("gender"), "inconnu");
}

TEST_F(ProfileTest, TheStatisticsOpenOnceTheProductsAreCounted) {
    Config().user->league = "bois";
    Gui().ShowMyStatsPanel();
    // The panel waits for the products, so the home screen stays until the reply comes.
    EXPECT_EQ(Screen(), "HomePartnerPanel");
    http->Reply("getuserproducts", Json::parse(R"({"products": [{}, {}]})"));
    EXPECT_EQ(Text("LeaguePoints"), "Points de ligue - <#FFD700>bois\n1500");
    // The products are empty objects because only their number is used.
    EXPECT_EQ(Text("ArticlesAchetes"), "Articles achetés \n<#FFD700>2");
}

TEST_F(ProfileTest, TheDrawerFollowsADragInsideItsBandAndRefreshesWhenItOpens) {
    Config().user->triviaGood = 7;
    Gui().Open("ProfilePanel");
    Draw();
    auto* drawer = Find<Draggable>("Draggable");
    // Turns a height on the screen's own scale into a point of the window, so the drag does not
    // depend on the window's size.
    const auto at = [](double height) { return Input::Get().ToWindow({540, height}).toPoint(); };
    double highest = 0;
    // Steps at 140, 180, 220 and 260: the first only notes the height, and the last two are above the band.
    Swipe(at(100), at(260), 4, [&] { highest = std::max(highest, drawer->Lift()); });
    EXPECT_DOUBLE_EQ(highest, 1.0 / 70);
    // The drag itself lifted the drawer by no more than 1/70; letting go is what takes it the
    // whole way.
    EXPECT_EQ(drawer->Lift(), 1);
    EXPECT_EQ(Text("BonnesReponsesTrivia"), "Bonnes réponses Trivia \n<#FFD700>7");
    // Answers the request sent when the drawer opened, so that the count of zero below speaks of
    // the closing alone.
    http->Reply("getuserproducts", {{"products", Json::array()}});

    TapAt(at(100));
    EXPECT_EQ(drawer->Lift(), 0);
    EXPECT_EQ(http->Count("getuserproducts"), 0);
}
