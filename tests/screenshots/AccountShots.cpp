/*
 * Takes pictures of the guides, sign-up wizards and account pages by driving the app as a user
 * would, through taps, typing and menu entries. Each test launches the app itself, and its steps
 * build on one another: a picture shows whatever the previous taps left on view. Where a page
 * arrives late, a wait precedes the picture.
 */
#include "accounts/signup/RegisterPanels.h"
#include "platform/video/VideoPlayer.h"
#include "support/Journey.h"

TEST_F(Screenshots, AccountGuides) {
    Launch();
    // The guide is paged until its "next" button disappears, so the "-last" picture needs no page
    // count. A guide of a single page would simply be taken twice.
    for (const QString guide : {"IntroModal", "PlaybookModal"}) {
        Gui().Open(guide);
        Shoot(guide);
        while (IsVisible(guide + "/next")) Tap(guide + "/next");
        Shoot(guide + "-last");
        Tap("OnAccept");
    }
    ChooseInMenu("Tutoriel vidéo");
    auto* player = Find<VideoPlayer>("TutoModal/videoPlayer");
    // Playback must have passed a tenth before the pause, so the picture holds a frame of the
    // running video and that frame no longer changes.
    WaitFor([&] { return player->property("progress").toDouble() > 0.1; }, "the tutorial to play");
    player->Pause();
    Shoot("TutoModal");
}

TEST_F(Screenshots, AccountWizards) {
    Launch();
    Tap("Se connecter");
    Tap("Créer un compte");
    Tap("PageNext");
    Shoot("InscriptionModal");
    Tap("ShowCalendar");
    Shoot("Calendar-years");
    // The calendar asks for year, then month, then day, here 5 May 2010; each tap needs the page
    // opened by the one before.
    Tap("2010");
    Tap("Mai");
    Shoot("Calendar");
    Tap("Calendar/5");
    Type("InscriptionModal/user", "zoe");
    Tap("PageNext");
    Type("InscriptionModal/email", "zoe@courriel.example");
    Type("InscriptionModal/password", Password);
    Type("InscriptionModal/passwordConfirm", Password);
    Shoot("InscriptionModal-2");
    Tap("PageNext");
    Type("secondName", "Roux");
    Type("firstName", "Zoé");
    for (const QString step : {"3", "4"}) {
        Shoot("InscriptionModal-" + step);
        // Its list open, a choice highlighted by the arrows.
        Tap(step == "3" ? "sexeInput" : "pays");
        Press(Qt::Key_Down);
        Press(Qt::Key_Down);
        Shoot("InscriptionModal-" + step + "-list");
        // The list is dismissed before the next page is asked for.
        Press(Qt::Key_Escape);
        Tap("PageNext");
    }
    Shoot("InscriptionModal-5");
    Tap("InscriptionModal/OnBack");

    for (const QString service : {"Facebook", "Apple"}) {
        // The name is pieced together from the service, for example "InscriptionFacebookModal",
        // and also serves as the picture's name and the path to the close button.
        const QString wizard = "Inscription" + service + "Modal";
        Tap("ConnexionPanel/" + service);
        Shoot("StandInSheet");
        Tap("StandInSheet/OnAccept");
        WaitForVisible(wizard);
        Shoot(wizard);
        Tap(wizard + "/OnBack");
    }
    Tap("ShowForgotModal");
    Shoot("ForgotModal");
}

TEST_F(Screenshots, AccountPages) {
    const auto shoot = [this](const QString& screen) {
        WaitForScreen(screen);
        Shoot(screen);
    };
    Launch();
    ChooseInMenu("Mon compte JuboLark");
    Tap("OnForgot");
    shoot("ForgotPanel");
    Tap("Retour");
    Tap("OnRegister");
    shoot("RegisterPanel");
    // These two panels are opened directly with sample values, which avoids going through a
    // service's sign-in again.
    Gui().ShowPanel<RegisterFacebookPanel>("token", "demo", false);
    shoot("RegisterFacebookPanel");
    Gui().ShowPanel<RegisterApplePanel>("token", "demo", "camille@courriel.example", true);
    shoot("RegisterApplePanel");

    Gui().ShowHome();
    SignIn("lila");
    // The first pair fixes the type of the list. "Mon profil" has to stay last, since the avatar,
    // drawer and scrolling steps after the loop work on that page.
    for (const auto& [entry, screen] : {std::pair("Mes coordonnées", "EditProfilePanel"),
                                        {"Mes statistiques", "MyStatsPanel"},
                                        {"Classement", "LeaderboardPanel"},
                                        {"Donner mon avis", "FeedbackPanel"},
                                        {"Écrire à la tribu", "TribuPanel"},
                                        {"Mon profil", "ProfilePanel"}}) {
        ChooseInMenu(entry);
        shoot(screen);
    }
    while (!IsVisible("locked")) Tap("OnAvatarPrevious");
    Tap("Draggable");
    // The drawer is ready once its last line shows; an earlier picture could catch it half filled.
    WaitFor([this] { return Shows("Articles achetés"); }, "the drawer's last line");
    Shoot("Draggable");
    Tap("Draggable");
    ScrollToEnd("OnSave");
    Shoot("ProfilePanel-end");
}
