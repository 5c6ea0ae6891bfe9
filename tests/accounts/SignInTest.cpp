/*
 * Checks signing in with a typed name and password, and with the pairs kept from before. The start
 * screen sends one stored pair each time it is shown, Facebook's before Apple's before the
 * ordinary token. A reply may sign in, refuse, carry a ban or maintenance notice, or be unusable,
 * and the tests follow what each does to the stored credentials and the screen. `SignIn` stores a
 * token directly, so it comes before the screen or link that should use it.
 */
#include "support/ScreenTest.h"

namespace {

class SignInTest : public ScreenTest {
protected:
    void Submit(const QString& view) {
        // The leading space, the accent and the signs "&", "=" and "+" must arrive exactly as
        // typed, so neither trimming nor careless encoding goes unnoticed.
        Type(view + "/user", " ana");
        Type(view + "/password", "é&=+ 1");
        // Submits with the Return key, while the empty form is sent with the button, so both ways
        // are covered.
        Press(Qt::Key_Return);
    }
    // The default data splits at "###" into the token "new" and the user's id "u2".
    static Json Verdict(bool success, const QString& message, const QString& data = "new###u2") {
        return {{"success", success}, {"message", message}, {"data", data}};
    }
    const Json typed{{"username", " ana"}, {"password", "é&=+ 1"}};
};

TEST_F(SignInTest, EachViewSendsWhatWasTypedAndLoadsTheUser) {
    for (const QString view : {"ConnexionPanel", "ConnexionModal", "LoginPanel"}) {
        // The round before ended signed in, so its token has to go before the next view is tried.
        Config().ClearCredentials();
        Gui().Open(view);
        Tap(view + "/OnLogin");
        EXPECT_EQ(LastToast(), "Veuillez compléter toutes les informations !");

        Submit(view);
        const Json reply = Verdict(true, "Bienvenue");
        // The connection panel signs in over the socket and the other two views over http; the
        // body must be the same on both roads.
        EXPECT_EQ(view == "ConnexionPanel" ? socket->Reply("api:login", reply) : http->Reply("login", reply),
                  typed);
        EXPECT_EQ(Screen(), "LoadingPanel");
        EXPECT_EQ(Config().appToken + Config().appUUID, "newu2");
        EXPECT_EQ(LastToast(), "Bienvenue");
    }
}

TEST_F(SignInTest, RefusalsAndUnusableRepliesStoreNothing) {
    AllowExceptions();
    Tap("Se connecter");
    // A refusal, a success whose data cannot be split, and a reply that is plain null. The toast
    // of the last two may hold more than the expected words, so it is searched and not compared.
    const std::pair<Json, QString> cases[] = {
        {Verdict(false, "Mauvais mot de passe"), "Mauvais mot de passe"},
        {Verdict(true, "Bienvenue", "no separator"), "La connexion a échoué"},
        {Json(), "La connexion a échoué"}};
    for (const auto& [reply, toast] : cases) {
        Submit("ConnexionPanel");
        socket->Reply("api:login", reply);
        EXPECT_THAT(LastToast(), HasText(toast));
        EXPECT_FALSE(Config().HasToken() || Busy().IsShown());
    }

    Submit("ConnexionPanel");
    // The reason is the part after the first "#", and anything after the second is dropped.
    socket->Reply("api:login", Verdict(false, "banned#triche#extra"));
    EXPECT_EQ(Text("noticeText"), "Vous avez été banni pour la raison suivante: triche");
    Tap("Retour");
    // Closing the notice must give the form back with the name still in it.
    EXPECT_EQ(Text("ConnexionPanel/user"), " ana");
}

TEST_F(SignInTest, TabGoesThroughTheFormAndThePasswordIsMasked) {
    Tap("Se connecter");
    Type("ConnexionPanel/user", "ana");
    Press(Qt::Key_Tab);
    Press(Qt::Key_X);
    EXPECT_EQ(Window()->activeFocusItem()->property("displayText"), "•");
    Press(Qt::Key_Tab);
    // The focus has moved on from the password to the button, which Space presses, so the form is
    // sent without the mouse.
    Press(Qt::Key_Space);
    EXPECT_EQ(socket->Take("api:login"), Json({{"username", "ana"}, {"password", "x"}}));
}

TEST_F(SignInTest, TheStartScreenTriesOnePairPerShowing) {
    SignIn();
    Config().fbToken = Config().fbUUID = "fb";
    Config().appleToken = Config().appleUUID = "apple";
    // This push brings the player back to the start screen, which at once tries the first stored
    // pair.
    socket->Push("api:wrong-token");
    EXPECT_EQ(http->Reply("fblogin", Verdict(false, "Non")), Json({{"fbToken", "fb"}, {"fbUUID", "fb"}}));
    EXPECT_EQ(Screen(), "MenuPanel");
    EXPECT_EQ(Config().fbToken, "");
    // The refusal cleared the Facebook pair, but the next pair must wait until the screen is shown
    // again.
    EXPECT_EQ(http->Count("applelogin") + http->Count("logintoken"), 0);

    Gui().Open("MenuPanel");
    // A success with a maintenance message still signs in. Its reason is empty, so the notice
    // below ends after the colon.
    EXPECT_EQ(http->Reply("applelogin", Verdict(true, "maintain#")).at("email"), "");
    EXPECT_EQ(Screen(), "LoadingPanel");
    EXPECT_EQ(Config().appToken, "new");
    EXPECT_EQ(Text("noticeText"), "L'application est en maintenance: ");
    EXPECT_EQ(analytics->Count("login"), 1);
}

TEST_F(SignInTest, OnlyARefusalClearsTheStoredToken) {
    AllowExceptions();
    SignIn();
    // None of these holds a true or false verdict, not even the text "no", so the token must
    // outlast them all.
    for (const char* reply : {"<html>", "null", "{}", R"({"success": null})", R"({"success": "no"})"}) {
        Gui().Open("MenuPanel");
        http->Take("logintoken").ReplyRaw(reply, 500);
        EXPECT_EQ(Config().appToken, "token") << reply;
        EXPECT_EQ(Screen(), "LoadingPanel");
    }
    Gui().Open("MenuPanel");
    // Here `success` is really false, which is what clears the token.
    http->Reply("logintoken", {{"success", false}});
    EXPECT_FALSE(Config().HasToken());
    EXPECT_EQ(Screen(), "LoadingPanel");
}

TEST_F(SignInTest, AMaintenanceKeepsTheStoredPairOnEveryRoadWhereOtherRefusalsClearIt) {
    using Configuration = Jubolark::Common::Configuration;
    const std::pair<const char*, std::function<void()>> roads[] = {
        {"start screen", [] { Gui().Open("MenuPanel"); }},
        {"link",
         [this] { application->OnDeepLink.Raise("jubolark://callback/oauth/jubolark?FeedbackPanel/foot"); }}};
    // Pointers to the members let one loop read and write whichever of the three pairs is being
    // tested.
    struct StoredPair {
        std::string request;
        QString Configuration::*token;
        QString Configuration::*uuid;
    };
    const StoredPair pairs[] = {{"fblogin", &Configuration::fbToken, &Configuration::fbUUID},
                                {"applelogin", &Configuration::appleToken, &Configuration::appleUUID},
                                {"logintoken", &Configuration::appToken, &Configuration::appUUID}};
    struct Refusal {
        const char* message;
        QString notice;
        bool keepsThePair;
    };
    // Maintenance is the one refusal that says nothing against the pair, so it is the one that
    // keeps it.
    const Refusal refusals[] = {
        {"maintain#travaux#", "L'application est en maintenance: travaux", true},
        {"banned#triche#", "Vous avez été banni pour la raison suivante: triche", false},
        {"Session expirée", "", false}};
    for (const auto& [road, start] : roads)
        for (const auto& pair : pairs)
            for (const auto& refusal : refusals) {
                // Two roads, three pairs and three refusals make 18 runs, and this names the one
                // that failed.
                SCOPED_TRACE(std::string(road) + ", " + pair.request + ", " + refusal.message);
                // A notice from the run before may still cover the screen.
                if (IsVisible("Retour")) Tap("Retour");
                Gui().ShowHome();
                SignIn();
                // The pairs are tried in a fixed order, so one left over would be sent in place of
                // the pair under test.
                Config().fbToken = Config().fbUUID = Config().appleToken = Config().appleUUID = "";
                if (pair.token != &Configuration::appToken)
                    Config().*pair.token = Config().*pair.uuid = "kept";
                // Read before the start, since a refusal may clear it.
                const QString stored = Config().*pair.token;

                start();
                http->Reply(QString::fromStdString(pair.request),
                            {{"success", false}, {"message", refusal.message}});
                EXPECT_EQ(Config().*pair.token, refusal.keepsThePair ? stored : "");
                // `SignIn` stored the id "u1" with the ordinary token, while the outside pairs
                // were given "kept" for both halves.
                if (refusal.keepsThePair)
                    EXPECT_EQ(Config().*pair.uuid, pair.request == "logintoken" ? "u1" : "kept");
                if (!refusal.notice.isEmpty()) EXPECT_TRUE(Busy().IsShowing(refusal.notice));
            }
}

// Unlike the test of refusals above, it does not call `AllowExceptions`: these replies have to end
// in a toast and not in an exception.
TEST_F(SignInTest, AReplyWithoutAVerdictOrSignInDataKeepsThePairAndIsNoFault) {
    struct Case {
        const char* request;
        QString facebook, apple;
        Json reply;
    };
    // The second and third column fill the Facebook and Apple pairs. Both are empty for
    // `logintoken`, so that the ordinary token is the one tried.
    const Case cases[] = {
        {"fblogin", "fb", "", {{"success", nullptr}}},
        {"fblogin", "fb", "", {{"success", true}, {"message", "Bienvenue"}, {"data", "no separator"}}},
        {"applelogin", "", "apple", {{"success", true}, {"message", "Bienvenue"}}},
        {"logintoken", "", "", {{"success", nullptr}, {"message", "Bienvenue"}}}};
    for (const auto& [request, facebook, apple, reply] : cases) {
        SCOPED_TRACE(request + reply.dump());
        SignIn();
        Config().fbToken = Config().fbUUID = facebook;
        Config().appleToken = Config().appleUUID = apple;
        Gui().Open("MenuPanel");
        http->Reply(request, reply);
        // One of the two is empty in each case, so joining them shows both that the pair was kept
        // and that the other was not filled.
        EXPECT_EQ(Config().fbToken + Config().appleToken, facebook + apple);
        EXPECT_EQ(Config().appToken + Config().appUUID, "tokenu1");
        EXPECT_THAT(LastToast(), HasText("La connexion a échoué"));
        EXPECT_EQ(Screen(), "LoadingPanel");
    }
}

TEST_F(SignInTest, TheBanOrMaintenanceNoticeOutlastsTheLoadingAndEveryScreenChange) {
    // The notice comes once with a refused stored token and once with an accepted sign-in; both go
    // on to the loading screen.
    const std::function<void()> signIns[] = {
        [this] {
            SignIn();
            Gui().Open("MenuPanel");
            http->Reply("logintoken", Verdict(false, "maintain#travaux#"));
        },
        [this] {
            Gui().Open("ConnexionPanel");
            Submit("ConnexionPanel");
            socket->Reply("api:login", Verdict(true, "maintain#travaux#"));
        }};
    for (const auto& signIn : signIns) {
        signIn();
        // An assertion and not an expectation, because `FinishLoading` makes no sense on another
        // screen.
        ASSERT_EQ(Screen(), "LoadingPanel");
        FinishLoading({{"user", ToJson(Samples::Player())}});
        Gui().Open("FeedbackPanel");
        EXPECT_EQ(Screen(), "FeedbackPanel");
        // The notice has now lived through the end of the loading and two changes of screen, and
        // only its own button may close it.
        EXPECT_TRUE(Busy().IsShowing("L'application est en maintenance: travaux"));
        EXPECT_TRUE(IsVisible("Retour"));

        Tap("Retour");
        EXPECT_FALSE(Busy().IsShown() || IsVisible("Retour"));
        Gui().ShowHome();
    }
}

}  // namespace
