#include "SignUpFixture.h"
#include "accounts/signup/InscriptionAppleModal.h"
#include "accounts/signup/InscriptionFacebookModal.h"
#include "platform/services/AppleSignIn.h"
#include "platform/services/Facebook.h"
#include "platform/services/Services.h"
#include "platform/storage/Preferences.h"

class OutsideSignInTest : public SignUpFixture {
protected:
    void SignInWith(const QString& service, const QString& view = "ConnexionPanel") {
        // The view is opened only if it is not showing already, so repeated attempts go on in the
        // same view.
        if (!IsVisible(view)) Gui().Open(view);
        Tap(view + '/' + service);
        Tap("StandInSheet/OnAccept");
    }
    static QString Saved() { return Preferences::Get().GetString("configuration"); }
};

/// The services of an environment that has no stand-ins.
class NoOutsideServiceTest : public ScreenTest {
    void SetUp() override {
        // Provided before the base class sets up, so that they are in place for whatever it
        // starts.
        Services::ProvideDefault<Facebook>();
        Services::ProvideDefault<AppleSignIn>();
        ScreenTest::SetUp();
    }
};

TEST_F(NoOutsideServiceTest, BothButtonsFailWithoutARequest) {
    Gui().Open("ConnexionPanel");
    Tap("OnFacebookButton");
    Tap("onAppleButton");
    EXPECT_EQ(toasts, QStringList({"Une erreure s'est produite lors de l'authentification",
                                   "Une erreur est survenue lors de l'authentification"}));
    EXPECT_THAT(http->pending, testing::IsEmpty());
}

TEST_F(OutsideSignInTest, TimeStandsStillUnderTheFacebookSheetAndCancellingStoresNothing) {
    Gui().Open("ConnexionPanel");
    Tap("OnFacebookButton");
    // The game's clock must stop while the sheet is up and run again after a cancel, which is why
    // the scale is read on both sides.
    EXPECT_EQ(Loop::Get().TimeScale(), 0);
    Tap("StandInSheet/OnCancel");
    EXPECT_EQ(Loop::Get().TimeScale(), 1);
    EXPECT_EQ(http->Count("fblogin"), 0);
    EXPECT_TRUE(Config().fbToken.isEmpty());
}

TEST_F(OutsideSignInTest, OnlyAPlainSuccessSignsIn) {
    // A refusal, a success whose data has no "###", and a success whose message is a ban. The ban
    // has no toast to expect because its notice is shown instead.
    const std::pair<Json, QString> replies[] = {
        {Refusal("Compte inconnu"), "Compte inconnu"},
        {Success("sans séparateur"), "Une erreur est survenue lors de l'authentification"},
        {Success("jeton###u2", "banned#triche#"), ""}};
    for (const auto& [service, request] : {std::pair("Facebook", "fblogin"), {"Apple", "applelogin"}}) {
        // The first service's round ends signed in, so the second starts from empty credentials.
        Config().ClearCredentials();
        for (const auto& [reply, toast] : replies) {
            toasts.clear();
            SignInWith(service);
            http->Reply(request, reply);
            EXPECT_EQ(LastToast(), toast);
            // The screen may stay covered only for the ban, the one case with an empty toast.
            EXPECT_EQ(Busy().IsShown(), toast.isEmpty());
            EXPECT_FALSE(Config().HasToken());
            EXPECT_TRUE(Config().appleToken.isEmpty());
        }
        // Closes the ban's notice, which would otherwise still cover the screen.
        Tap("Retour");
        SignInWith(service, "ConnexionModal");
        const Json sent = http->Reply(request, Success());
        // The request carries one service's token. The other field is missing from it and must
        // match an empty setting, so these two lines serve both services.
        EXPECT_EQ(Config().fbToken, OptionalField<QString>(sent, "fbToken"));
        EXPECT_EQ(Config().appleToken, OptionalField<QString>(sent, "appleToken"));
        EXPECT_EQ(Config().appToken, "jeton");
        EXPECT_EQ(Screen(), "LoadingPanel");
        EXPECT_EQ(analytics->Count("login"), 1);  // Facebook's alone.
    }
}

TEST_F(OutsideSignInTest, TheStartScreenSendsAFacebookNewcomerToTheSinglePage) {
    Config().fbToken = Config().fbUUID = "old";
    Gui().Open("MenuPanel");
    // Showing the start screen sent the old pair by itself. That attempt is refused first, so that
    // the next `fblogin` is the one from the button.
    http->Reply("fblogin", Refusal(""));
    SignInWith("Facebook", "MenuPanel");
    http->Reply("fblogin", Success("registerwithemail"));
    GiveAvatars();
    EXPECT_TRUE(IsVisible("RegisterFacebookPanel/email"));
}

TEST_F(OutsideSignInTest, TheFacebookWizardHidesOnlyASettledEmailThatPasses) {
    const std::tuple<QString, bool, bool> cases[] = {{"zoe@courriel.example", true, false},
                                                     {"zoe@courriel.example", false, true},
                                                     {"Zoe@courriel.example", true, true},
                                                     {"", true, true}};
    for (const auto& [email, withEmail, shown] : cases) {
        Gui().ShowModal<InscriptionFacebookModal>("t", "id", email, withEmail);
        GiveAvatars();
        EXPECT_EQ(IsVisible("email"), shown) << qPrintable(email);
        EXPECT_EQ(LastToast().startsWith("Désolé"), email.isEmpty());
    }
}

TEST_F(OutsideSignInTest, AFacebookNewcomerRegistersThenSignsInAgain) {
    SignInWith("Facebook");
    // The data asks for a registration and the message carries the email, which comes back in the
    // `fbregister` body below.
    const Json pair = http->Reply("fblogin", Success("registerwithemail", "zoe@courriel.example"));
    GiveAvatars();
    Fill("InscriptionFacebookModal", {{"user", "zoe"}});
    Tap("PageNext");
    // The first tap leaves the user name's page, and the second is refused because the names are
    // still empty.
    Tap("PageNext");
    EXPECT_EQ(LastToast(), "Veuillez compléter votre nom!");
    Fill("InscriptionFacebookModal", {{"secondName", "Roux"}, {"firstName", "Zoé"}});
    Tap("PageNext");
    Type("pays", "Syldavie");
    FinishWizard("ana");

    // Fields left alone are sent as empty strings, and not left out.
    Json expected = Json::parse(R"({"username": "zoe", "avatar": "f1", "email": "zoe@courriel.example",
        "parrain": "ana", "name": "Roux", "firstName": "Zoé", "sexe": "", "birthday": "", "address": "",
        "numero": "", "codePostal": "", "locality": "", "pays": "Syldavie"})");
    // Adds the Facebook pair to the expected body, since the registration must carry the one that
    // was refused a sign-in.
    expected.update(pair);
    EXPECT_EQ(http->Reply("fbregister", Success()), expected);
    EXPECT_EQ(http->Reply("fblogin", Success()), pair);
    EXPECT_THAT(Saved(), HasText("jeton"));
    // Two `fblogin` requests were answered with success, but the first led to a registration, so
    // one sign-in is counted.
    EXPECT_EQ(analytics->Count("login"), 1);
    EXPECT_EQ(analytics->Count("parrain_code_used"), 1);
    EXPECT_EQ(Screen(), "LoadingPanel");
}

TEST_F(OutsideSignInTest, AnAppleNewcomersPairIsKeptOnlyOnceSignedIn) {
    SignInWith("Apple");
    const Json identity = http->Reply("applelogin", Success("register"));
    GiveAvatars();
    Fill("InscriptionAppleModal", {{"user", "zoe"}, {"email", "ignored"}});
    FinishWizard();
    http->Reply("appleregister", Success());
    // The server accepts the registration but still does not know the pair at the sign-in that
    // follows, so nothing may be stored yet.
    EXPECT_EQ(http->Reply("applelogin", Success("register")), identity);
    EXPECT_TRUE(Config().appleToken.isEmpty());

    // The wizard is still open with its answers, and confirming again goes through the
    // registration and the sign-in a second time.
    Tap("ConfirmedInscription");
    http->Reply("appleregister", Success());
    http->Reply("applelogin", Success());
    EXPECT_THAT(Saved(), HasText(Field<QString>(identity, "appleToken")));
    EXPECT_EQ(analytics->Count("login"), 0);
}

TEST_F(OutsideSignInTest, TheAppleWizardSplitsTheNameAndLetsABadEmailBeTyped) {
    // The name is cut at its last space: "Anne Marie Roux" gives "Anne Marie" and "Roux", the
    // double space leaves one at the end of "Anne ", and a name without a space is all first name.
    const std::array<QString, 4> cases[] = {{"Anne Marie Roux", "Anne Marie", "Roux", ""},
                                            {"Anne  Roux", "Anne ", "Roux", " "},
                                            {"Anne", "Anne", "", "Anne@courriel.example"},
                                            {"", "", "", ""}};
    for (const auto& [fullName, first, last, email] : cases) {
        Gui().ShowModal<InscriptionAppleModal>("t", "id", email, fullName, false);
        GiveAvatars();
        // None of the emails given passes the rule, so the wizard can finish only if this one can
        // be typed.
        Fill("InscriptionAppleModal", {{"user", "anne"}, {"email", "anne@courriel.example"}});
        FinishWizard();
        const Json sent = http->Reply("appleregister", Refusal("Non"));
        EXPECT_EQ(Field<QString>(sent, "firstName"), first);
        EXPECT_EQ(Field<QString>(sent, "name"), last);
    }
}
