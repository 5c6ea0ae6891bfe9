// The handlers of `GuiManager` behind the bars and the side menu.

#include "accounts/signin/ConnexionPanel.h"
#include "partners/spaces/HomePartnerPanel.h"
#include "partners/spaces/PartnerHomePanel.h"
#include "platform/services/Application.h"
#include "platform/storage/Preferences.h"
#include "rewards/boosts/BoostManager.h"
#include "rewards/lootbox/DailyPanel.h"
#include "rewards/lootbox/ReturnModal.h"
#include "shell/MainManager.h"
#include "shell/Screens.h"
#include "shell/config/DataManager.h"
#include "shell/loading/LoadingPanel.h"

namespace {
// The longest wait for the answer to "api:logout"; signing out goes through without one.
constexpr Seconds LogoutPatience = 5s;
}

// The suffix alone decides, and case counts: "DuelModal" opens as a modal, "MapPanel" as a panel,
// as does any name without that ending.
void GuiManager::Open(const QString& className) {
    className.endsWith("Modal") ? ShowModal(className) : ShowPanel(className);
}

// Asks only for a token; the user record may still be missing.
void GuiManager::OpenSignedIn(const QString& className) {
    Config().HasToken() ? Open(className) : ShowPanel<ConnexionPanel>();
}

// Stricter than `OpenSignedIn`: a token is not enough, the user record must be there with an id.
// Otherwise a toast says why the sign-in panel comes up instead.
void GuiManager::OpenMap(const QString& className) {
    if (Config().user && !Config().user->id.isNull()) return Open(className);
    Toast::Show("Veuillez vous connecter pour accéder à la map");
    ShowPanel<ConnexionPanel>();
}

// Inside a space, home is that space's own panel; with none chosen, it is the panel of spaces.
void GuiManager::ShowHome() {
    Config().currentNamespace ? ShowPanel<PartnerHomePanel>() : ShowPanel<HomePartnerPanel>();
}

void GuiManager::ShowHomePartner() {
    // A running game may refuse to be left, and then still needs its space.
    if (IsVetoed(Get<HomePartnerPanel>())) return;
    // Leaves the space before the change of panel, so that `ShowHome` no longer leads back to it.
    Config().currentNamespace.reset();
    // The panel's flag is cleared only if the panel exists; it is not built just for that.
    if (auto* partnerHome = GetIfBuilt<PartnerHomePanel>()) partnerHome->initialized = false;
    ChangeTo(Get<HomePartnerPanel>(), {});
}

// Turns a page name into the call of its handler, so "Video" runs `ShowVideo`. A page that is to
// be reached by name needs an entry here.
void GuiManager::RedirectTo(const QString& page) {
    static const QHash<QString, void (GuiManager::*)()> pages{
        {"Home", &GuiManager::ShowHome},
        {"HomePartner", &GuiManager::ShowHomePartner},
        {"PartnerHomePanel", &GuiManager::ShowPartnerHomePanel},
        {"ShoppingPanel", &GuiManager::ShowShoppingPanel},
        {"MyStatsPanel", &GuiManager::ShowMyStatsPanel},
        {"EditProfilePanel", &GuiManager::ShowEditProfilePanel},
        {"FeedbackPanel", &GuiManager::ShowFeedbackPanel},
        {"NotifsPanel", &GuiManager::ShowNotifsPanel},
        {"CodePromoModal", &GuiManager::ShowCodePromoModal},
        {"MapPanel", &GuiManager::ShowMapPanel},
        {"PartnerMapPanel", &GuiManager::ShowPartnerMapPanel},
        {"DuelModal", &GuiManager::ShowDuelModal},
        {"GamemodeModal", &GuiManager::ShowGamemodeModal},
        {"PlaybookModal", &GuiManager::ShowPlaybookModal},
        {"TutoModal", &GuiManager::ShowTutoModal},
        {"ForgotModal", &GuiManager::ShowForgotModal},
        {"CommunityModal", &GuiManager::ShowCommunityModal},
        {"JubozoneModal", &GuiManager::ShowJubozoneModal},
        {"DisconnectModal", &GuiManager::ShowDisconnectModal},
        {"ReinitModal", &GuiManager::ShowReinitModal},
        {"SendMailConfirmModal", &GuiManager::ShowSendMailConfirmModal},
        {"Video", &GuiManager::ShowVideo},
        {"Menu", &GuiManager::ShowMenu},
    };
    // An unknown name gives a null pointer, and the call does nothing.
    if (const auto show = pages.value(page)) (this->*show)();
}

// Sends the mail first; without a user nothing happens.
void GuiManager::ShowSendMailConfirmModal() {
    if (Config().user) Config().user->SendMailConfirmation();
}

void GuiManager::OnUserUpdate() {
    const User* user = Config().SignedInUser();
    // User "Ana" with code "1234" reads "Ana#1234"; signed out, the label is emptied.
    pseudo->SetText(user ? user->username + '#' + user->code : QString());
    sendConfirmationButton->SetActive(user && !user->validated);
    for (SceneObject* object : {disconnectBtn, separator1, separator2})
        object->SetActive(Config().HasToken());
}

void GuiManager::ShowMenu() {
    SceneObject* menu = SideMenu();
    if (!menu->IsActive()) {
        // At every opening, since a sign-in or a logout brings no user push.
        OnUserUpdate();
        // Must follow `OnUserUpdate`, which sets the same separators by the token alone. In the
        // opened menu they go with the confirmation button.
        for (SceneObject* separator : {separator1, separator2})
            separator->SetActive(sendConfirmationButton->IsActive());
    }
    // Works as a toggle: the same call closes an open menu.
    menu->SetActive(!menu->IsActive());
}

// Asks the server for the opposite of the present setting. The local flag is not touched here.
void GuiManager::ToggleNotif() {
    Socket().Emit(Config().RequireUser().notif ? "api:notif-off" : "api:notif-on");
}

// Saves first and wipes after, so nothing the save may put in the preferences outlives the wipe.
// `Reinit` has the reverse order, and keeps what is saved after it.
void GuiManager::Logout() {
    SignOut("Déconnexion en cours...", [] {
        DataManager::Instance()->Save();
        Preferences::Get().DeleteAll();
    });
}

void GuiManager::Reinit() {
    const QString waitName = "Réinitialisation en cours...";
    if (Config().HasToken()) {
        return SignOut(waitName, [] {
            Preferences::Get().DeleteAll();
            DataManager::Instance()->Save();
        });
    }
    // Without a token there is no logout to send, so the wipe and the restart follow at once.
    Busy().Show(waitName);
    MainManager::Instance()->SetAvatarButton(true);
    Preferences::Get().DeleteAll();
    Restart();
}

// Signs out on the server's answer or after `LogoutPatience`, whichever comes first: an answer
// after 1 second ends it then, silence ends it at 5. `resetStore` is where the callers differ; it
// runs once the credentials are cleared and before the panels are unloaded.
void GuiManager::SignOut(const QString& waitName, Action resetStore) {
    Busy().Show(waitName);
    // The context of both callbacks below. Deleting it drops the other one, so `finish` runs once.
    auto* wait = new QObject(this);
    const auto finish = [this, wait, resetStore] {
        delete wait;  // Silences the reply or the time limit, whichever is still to come.
        Config().ClearCredentials();
        DailyPanel::ResetLootbox();
        ReturnModal::ResetLootbox();
        BoostManager::Instance()->ForgetStamps();
        if (auto* hub = GetIfBuilt<HomePartnerPanel>()) hub->OnLogoutReset();
        resetStore();
        Busy().Hide();
        UnloadPanels();
        MainManager::Instance()->SetAvatarButton(true);
        Restart();
    };
    Socket().Emit("api:logout", wait, [finish](const Json&) { finish(); });
    Loop::Get().AfterRealTime(wait, LogoutPatience, finish);
}

// Goes back to the loading panel; the process itself keeps running.
void GuiManager::Restart() {
    ChangeTo(Get<LoadingPanel>(), {});
}

void GuiManager::OpenFacebook() {
    Application::Get().OpenURL(ExternalLinks::Get().facebook);
}

void GuiManager::OpenTwitter() {
    Application::Get().OpenURL(ExternalLinks::Get().twitter);
}

void GuiManager::OpenInstagram() {
    Application::Get().OpenURL(ExternalLinks::Get().instagram);
}

void GuiManager::OnCGU() {
    Application::Get().OpenURL(ExternalLinks::Get().terms);
}

void GuiManager::OnPrivacy() {
    Application::Get().OpenURL(ExternalLinks::Get().privacy);
}
