/*
 * Drives the sign-up wizard, its calendar, the single-page form, the pages for outside accounts
 * and the forgotten-password views through their on-screen controls, then checks what shows and
 * what is sent. Requests wait until a test answers them, and the answering call returns the
 * request's body for comparison. A form opens only once its avatar request has succeeded, so
 * GiveAvatars has to come before its fields are used. In the wizard, a successful registration
 * leads to a sign-in over the socket, which needs a reply of its own.
 */
#include "SignUpFixture.h"
#include "accounts/signup/InscriptionModal.h"
#include "accounts/signup/RegisterPanels.h"

class SignUpTest : public SignUpFixture {
protected:
    void OpenWizard() {
        Gui().ShowModal<InscriptionModal>();
        GiveAvatars();
    }

    // Passes the first two steps and leaves the wizard on the third with its names filled in, so
    // that one more tap on PageNext leads to the fourth.
    void FillWizard() {
        Fill("InscriptionModal", {{"user", "zoe"}, {"birthday", "2001-02-03"}});
        Tap("PageNext");
        Fill("InscriptionModal",
             {{"email", "zoe@courriel.example"}, {"password", "secret"}, {"passwordConfirm", "secret"}});
        Tap("PageNext");
        Fill("InscriptionModal", {{"secondName", "Roux"}, {"firstName", "Zoé"}});
    }

    // Sorted because findChildren follows the object tree, so the expected lists have to be in
    // alphabetical order.
    QStringList MarkedFields() const {
        QStringList names;
        for (const InputField* field : Gui().Get<InscriptionModal>()->findChildren<InputField*>())
            if (field->IsInvalid()) names << field->Name();
        names.sort();
        return names;
    }

    void OpenCalendar() {
        OpenWizard();
        Tap("ShowCalendar");
    }
};

TEST_F(SignUpTest, EachStepRefusesItsFirstBrokenRuleWithOneToastAndItsMarks) {
    struct Attempt {
        const char *field, *text;
        /// Empty when the step is passed.
        QString toast;
        QStringList marked;
    };
    // The rows build on each other: each types into one field, and the others keep what earlier
    // rows typed. The first row's birthday is refused in the second, once a pseudo is there.
    // 2024-03-04 then passes, which lets the check of the pseudo's length show, as "zo" is still
    // in place.
    const Attempt attempts[] = {
        {"birthday", "2024-03-05", "compléter votre pseudo", {"user"}},
        {"user", "zo", "doit être antérieur", {"birthday"}},
        {"birthday", "2023-02-31", "sous la forme YYYY-MM-DD", {"birthday"}},
        {"birthday", "2024-03-04", "Le pseudo ne fait pas", {"user"}},
        {"user", "zoe", "", {}},
        {"email", "", "compléter votre e-mail", {"email"}},
        {"email", "zoe", "compléter votre mot de passe", {"password"}},
        {"password", "abcd", "confirmer votre mot de passe", {"passwordConfirm"}},
        {"passwordConfirm", "secret", "L'email ne correspond pas", {"email"}},
        {"email", "zoe@courriel.example", "Le mot de passe ne fait pas", {"password"}},
        {"password", "Secret", "ne sont pas identiques", {"password", "passwordConfirm"}},
        {"password", "secret", "", {}},
        {"secondName", "", "compléter votre nom", {"secondName"}},
        {"secondName", "Roux", "compléter votre prénom", {"firstName"}},
        {"firstName", " ", "", {}},
    };
    OpenWizard();
    int step = 1;
    for (const Attempt& attempt : attempts) {
        SCOPED_TRACE(std::string(attempt.field) + " = " + attempt.text);
        toasts.clear();
        Fill("InscriptionModal", {{attempt.field, attempt.text}});
        Tap("PageNext");
        // Three rows have no toast, so the wizard ends on the fourth step of five.
        if (attempt.toast.isEmpty()) ++step;
        EXPECT_EQ(Text("pageText"), QString("Étape %1/5").arg(step));
        EXPECT_EQ(toasts.size(), attempt.toast.isEmpty() ? 0 : 1);
        // Holds for an empty list too, which is the case when the step is passed.
        EXPECT_THAT(toasts, testing::Each(HasText(attempt.toast)));
        EXPECT_EQ(MarkedFields(), attempt.marked);
    }
}

TEST_F(SignUpTest, TheWizardRegistersThenSignsIn) {
    OpenWizard();
    // From the first free avatar, f1, this wraps round to f2 and skips the paid one, as the body
    // of the registration shows.
    Tap("OnAvatarPrevious");
    FillWizard();
    Find<Dropdown>("sexeInput")->pick(0);
    Tap("PageNext");
    Fill("InscriptionModal",
         {{"address", "Rue Haute"}, {"numero", "4"}, {"postalCode", "1000"}, {"locality", "Mons"}});
    Tap("PageNext");
    // Refused while the terms are not accepted. OnCGU merely opens their document; the control
    // that accepts them is CGU.
    Tap("ConfirmedInscription");
    EXPECT_EQ(LastToast(), "Veuillez accepter les CGU !");
    Tap("OnCGU");
    ASSERT_EQ(application->openedUrls.size(), 1);
    EXPECT_TRUE(application->openedUrls[0].endsWith("/CGU.pdf")) << qPrintable(application->openedUrls[0]);

    // The wizard is already on its last step, so the loop in FinishWizard does not run, and just
    // the referral, the acceptance and the confirmation remain.
    FinishWizard("Ana#42");
    http->Reply("register", Refusal("Pseudo pris"));
    EXPECT_EQ(LastToast(), "Pseudo pris");
    EXPECT_EQ(analytics->properties["parrain"], "Ana#42");
    // The property is set even though the registration was refused, but the code counts as used
    // only after a success.
    EXPECT_EQ(analytics->Count("parrain_code_used"), 0);

    Tap("ConfirmedInscription");
    EXPECT_EQ(http->Reply("register", Success()), Json::parse(R"({
        "username": "zoe", "password": "secret", "avatar": "f2", "email": "zoe@courriel.example",
        "parrain": "Ana#42", "name": "Roux", "firstName": "Zoé", "sexe": "Femme", "birthday": "2001-02-03",
        "address": "Rue Haute", "numero": "4", "codePostal": "1000", "locality": "Mons", "pays": ""})"));
    // The event holds the code in lower case, while the request kept it as typed. Its date has
    // seven decimals: a time that ends in 05Z is expected to end in 05.0000000Z.
    const Json referral = analytics->Events("parrain_code_used").at(0);
    EXPECT_EQ(referral.at("parrain_code_used_parrain_code"), "ana#42");
    EXPECT_EQ(Field<QString>(referral, "parrain_code_used_date"),
              StartTime().toUTC().toString(Qt::ISODate).replace("Z", ".0000000Z"));

    EXPECT_EQ(socket->Reply("api:login", Success()), Json({{"username", "zoe"}, {"password", "secret"}}));
    // The reply's data splits at ###, so jeton###u2 gives the token jeton and the appUUID u2.
    EXPECT_EQ(Config().appToken, "jeton");
    EXPECT_EQ(Screen(), "LoadingPanel");
    EXPECT_FALSE(IsVisible("InscriptionModal"));
}

TEST_F(SignUpTest, TheStepButtonsKeepTheirPlaceFromStepToStep) {
    OpenWizard();
    FillWizard();
    while (Text("pageText") != "Étape 2/5") Tap("PagePrevious");
    const QQuickItem* back = Find("InscriptionModal/Retour");
    // mapToScene takes in the scale of every ancestor, so heights measured during the entrance
    // would differ even if no step moved the button.
    WaitFor(
        [back] {
            for (const QQuickItem* item = back; item; item = item->parentItem())
                if (item->scale() != 1) return false;
            return true;
        },
        "the dialog's entrance");
    // Equal heights collapse into one entry, so a size of one at the end means the button stayed
    // put from the second step to the fifth.
    QSet<double> heights;
    while (true) {
        Draw();
        heights << back->mapToScene(back->boundingRect().center()).y();
        if (IsVisible("CGU")) break;
        Tap("PageNext");
    }
    EXPECT_EQ(Text("pageText"), "Étape 5/5");
    EXPECT_EQ(heights.size(), 1) << heights.size() << " different heights over the steps";
}

TEST_F(SignUpTest, EveryStepKeepsItsControlsWholeAndBelowTheTopBarAtBothSizes) {
    AtBothSizes([&] {
        OpenWizard();
        FillWizard();
        while (Text("pageText") != "Étape 1/5") Tap("PagePrevious");
        while (true) {
            Draw();
            EXPECT_THAT(CutControls("InscriptionModal"), testing::IsEmpty()) << qPrintable(Text("pageText"));
            // Comes after the check so that the last step is checked as well.
            if (IsVisible("CGU")) break;
            Tap("PageNext");
        }
        // The body runs once for each size, so the wizard is closed to let the next run open it
        // afresh.
        Tap("InscriptionModal/Fermer");
    });
}

TEST_F(SignUpTest, ARefusedSignInLeavesTheWizardOpenAndReopeningEmptiesIt) {
    OpenWizard();
    FillWizard();
    FinishWizard();
    http->Reply("register", Success());
    // The text between the two # signs, here "ce soir", ends up in the maintenance notice.
    socket->Reply("api:login", Refusal("maintain#ce soir#"));
    EXPECT_TRUE(Busy().IsShowing("L'application est en maintenance: ce soir"));
    EXPECT_FALSE(Config().HasToken());
    EXPECT_FALSE(analytics->properties.contains("parrain"));

    Tap("Retour");
    Tap("InscriptionModal/OnBack");
    OpenWizard();
    EXPECT_EQ(Text("pageText"), "Étape 1/5");
    EXPECT_EQ(Text("InscriptionModal/user"), "");
}

TEST_F(SignUpTest, WithoutAvatarsTheFormDoesNotOpenAndThePlayerGoesOn) {
    Gui().ShowModal<InscriptionModal>();
    http->Reply("getavatars", Refusal(""));
    Advance();
    EXPECT_FALSE(IsVisible("InscriptionModal"));
    EXPECT_FALSE(Busy().IsShown());
    EXPECT_THAT(LastToast(), HasText("Impossible d'ouvrir"));
}

TEST_F(SignUpTest, TheCalendarLaysMonthsOutFromMondayAndWritesTheDate) {
    OpenCalendar();
    EXPECT_EQ(Text("Calendar/year"), "2010 - 2019");
    Tap("Calendar/Prev");
    Tap("Calendar/2004");
    Tap("Calendar/Février");
    // Weeks start on Monday, so six blank cells come before 1 February 2004, and a blank takes no
    // taps. The year is a leap year, hence a 29th but no 30th.
    const auto cells = FindAll("Calendar/Cell");
    EXPECT_EQ(Find("Calendar/1"), cells.at(6));  // A Sunday.
    EXPECT_TRUE(IsVisible("Calendar/29"));
    EXPECT_FALSE(IsVisible("Calendar/30"));
    EXPECT_FALSE(qobject_cast<Button*>(cells.at(5))->TakesTaps());

    // Two steps back from February 2004 cross the turn of the year, through January to December
    // 2003.
    Tap("Calendar/Prev");
    Tap("Calendar/Prev");
    EXPECT_EQ(Text("Calendar/month") + ' ' + Text("Calendar/year"), "Décembre 2003");
    Tap("Calendar/Next");
    Tap("Calendar/5");
    EXPECT_EQ(Text("birthday"), "2004-01-05");
    EXPECT_FALSE(IsVisible("Calendar"));
    // With a date chosen, the calendar opens on the decade of 2004 and no longer on 2010 - 2019.
    Tap("ShowCalendar");
    EXPECT_EQ(Text("Calendar/year"), "2000 - 2009");
}

TEST_F(SignUpTest, TheCalendarRefusesEveryFutureMonth) {
    OpenCalendar();
    Tap("Calendar/Next");
    // The first tap already reached the decade of the current year, so this one changes nothing.
    Tap("Calendar/Next");
    EXPECT_EQ(Text("Calendar/year"), "2020 - 2029");
    Tap("Calendar/2025");
    Tap("Calendar/Janvier");
    Tap("Calendar/Prev");
    Tap("Calendar/Next");
    EXPECT_EQ(Text("Calendar/year"), "2024");
    Tap("Calendar/Avril");
    EXPECT_EQ(toasts, QStringList(2, "Vous ne pouvez pas être né dans le future !"));
    // The current month opens whole, including days that are still to come.
    Tap("Calendar/Mars");
    EXPECT_TRUE(IsVisible("Calendar/31"));
}

TEST_F(SignUpTest, TheSinglePageSignsUpWithoutAToast) {
    AllowExceptions();
    Gui().Open("LoginPanel");
    Tap("OnRegister");
    GiveAvatars();
    Fill("RegisterPanel", {{"user", "zoe"}, {"email", "zoe@courriel.example"}, {"password", "secret"}});
    // The confirmation of the password is still empty, which is enough for a refusal.
    Tap("OnRegister");
    EXPECT_EQ(LastToast(), "Veuillez compléter toutes les informations !");
    Type("passwordConfirm", "secret");
    Tap("OnRegister");
    // A reply that is not JSON brings a general notice and leaves the form usable, so the same
    // button can send the registration again.
    http->Take("register").ReplyRaw("<html>", 500);
    EXPECT_THAT(LastToast(), HasText("lors de votre inscription"));

    toasts.clear();
    Tap("OnRegister");
    EXPECT_EQ(http->Reply("register", Success()), Json::parse(R"({
        "username": "zoe", "password": "secret", "avatar": "f1", "email": "zoe@courriel.example", "parrain": ""})"));
    EXPECT_EQ(Config().appUUID, "u2");
    EXPECT_EQ(Screen(), "LoadingPanel");
    EXPECT_THAT(toasts, testing::IsEmpty());
}

TEST_F(SignUpTest, TheOutsidePagesAskForTheEmailOnlyWhenToldTo) {
    // With its field hidden, the e-mail handed over goes out as it is, although "Pas Valide" is
    // not an address.
    Gui().ShowPanel<RegisterApplePanel>("t", "id", "Pas Valide", false);
    GiveAvatars();
    EXPECT_FALSE(IsVisible("email"));
    Type("RegisterApplePanel/user", "zoe");
    Tap("OnRegister");
    EXPECT_EQ(http->Reply("appleregister", Refusal("Non")), Json::parse(R"({"username": "zoe",
        "email": "Pas Valide", "avatar": "f1", "parrain": "", "appleToken": "t", "appleUUID": "id"})"));

    for (const bool withEmail : {false, true}) {
        Gui().ShowPanel<RegisterFacebookPanel>("t", "id", withEmail);
        GiveAvatars();
        EXPECT_EQ(IsVisible("email"), withEmail);
        Type("RegisterFacebookPanel/user", "zoe");
        Tap("OnRegister");
        // With the e-mail field shown but empty, nothing is sent. That second panel stays open,
        // and the lines after the loop complete it.
        ASSERT_EQ(http->Count("fbregister"), withEmail ? 0 : 1);
        if (!withEmail) http->Reply("fbregister", Refusal("Non"));
    }
    Type("email", "zoe@courriel.example");
    Tap("OnRegister");
    EXPECT_EQ(http->Reply("fbregister", Success()), Json::parse(R"({"username": "zoe",
        "email": "zoe@courriel.example", "avatar": "f1", "parrain": "", "fbToken": "t", "fbUUID": "id"})"));
    EXPECT_EQ(analytics->Count("login"), 1);
    EXPECT_EQ(LastToast(), "Bienvenue !");
}

TEST_F(SignUpTest, AForgottenPasswordGetsTheSameNoticeWithoutAReply) {
    for (const QString view : {"ForgotModal", "ForgotPanel"}) {
        Gui().Open(view);
        Tap("OnForgot");
        EXPECT_EQ(http->Count("forgot"), 0);
        // A single space counts as filled in and is sent untrimmed, whereas the empty field above
        // sent nothing.
        Type(view + "/user", " ");
        Press(Qt::Key_Return);
        // Take leaves the request unanswered, so the notice cannot depend on whether the account
        // exists.
        EXPECT_EQ(http->Take("forgot").body, Json({{"user", " "}}));
        EXPECT_THAT(LastToast(), HasText("Si le compte existe"));
        // The modal closes after the request, while the panel stays on screen.
        EXPECT_EQ(IsVisible(view), view == "ForgotPanel");
    }
}
