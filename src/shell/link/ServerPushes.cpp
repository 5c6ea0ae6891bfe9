// What `SocketManager` does with the events that the server sends unasked.

#include "accounts/signin/MenuPanel.h"
#include "games/duel/Duel.h"
#include "platform/services/Analytics.h"
#include "platform/services/Application.h"
#include "rewards/boosts/BoostManager.h"
#include "rewards/notifications/Notifs.h"
#include "shell/Screens.h"
#include "shell/notifications/NotifManager.h"

namespace {

// A drop while the device still has a network shows nothing, as the link is opened to reconnect by
// itself.
void OnDisconnect(const Json&) {
    if (!Application::Get().HasNetwork()) Busy().ShowConnectionNotice();
}

void OnWrongToken(const Json&) {
    Toast::Show("Vous avez été déconnecté, veuillez vous reconnecter !");
    Gui().ShowPanel<MenuPanel>();
}

void OnJuboHour(const Json& push) {
    // Read before anything else, so that a push with a wrong field changes no flag and announces
    // nothing.
    const bool isOn = Field<bool>(push, "value");
    NotifManager::Instance()->SendNotifications(
        "JuboHour",
        isOn ? "C'est le moment de venir jouer sur JuboLark! l'JuboHour vient d'être activé!"
             : "Malheureusement toutes les bonnes choses ont une fin et l'JuboHour est finie",
        "test", 5s);
    // The flag is kept in two places, which must agree; the configuration's one exists only once
    // its boost is there.
    if (Config().boost) Config().boost->jubohour = isOn;
    BoostManager::Instance()->jubohour = isOn;
}

// Avatars won are told by their number alone, so a list of the same length with other contents
// logs no gain.
void LogChanges(const User& before, const User& after) {
    if (before.league != after.league) Analytics::SetUserProperty("league", after.league);
    if (before.level != after.level) {
        Analytics::LogEvent("passage_niveau", {{"niveau", after.level}});
        Analytics::SetUserProperty("level", QString::number(after.level));
    }
    if (before.avatars.size() != after.avatars.size()) Analytics::LogEvent("gagne_avatar");
    if (before.avatar != after.avatar) Analytics::LogEvent("change_avatar");
    if (before.nbconcourswin != after.nbconcourswin) Analytics::LogEvent("concours_gagne");
}

void OnDuel(const Duel& duel) {
    // A duel that comes while the lock is set is dropped, not kept for later.
    if (Socket().duelLock) return;
    // Set first, so that a subscriber who cannot play the duel can let it go.
    Socket().duelLock = true;
    Socket().OnDuelFound.Raise(duel);
}

// Subscribers and the bell get each notification, but the banner needs a user whose `notif` is on.
void OnNotification(const Json& push) {
    const auto notif = Field<Notifs>(push, "notif");
    Socket().OnReceiveNotif.Raise(notif);
    NotifManager::Instance()->ShowBellIcon();
    if (Config().user && Config().user->notif) NotifManager::Instance()->Show(notif);
}

}  // namespace

void SocketManager::UpdateUser(User user) {
    auto& current = Config().user;
    // A push for another account, or one that comes with nobody signed in, must not replace the
    // current record.
    if (!current || current->id != user.id) return;
    // Must run before the assignment below, while the old record is still there to compare.
    LogChanges(*current, user);
    // Carried over from the record in place, so that a push does not undo what was viewed here.
    user.announcementsViewed = current->announcementsViewed;
    current = user;
    // Raised after the record is stored, so subscribers that read the configuration find the new
    // one.
    OnUserUpdate.Raise(user);
}

// To be called once: `Listen` only appends, so a second call would have each push handled twice.
void SocketManager::RegisterPushes() {
    On("disconnect", this, OnDisconnect);
    On("api:wrong-token", this, OnWrongToken);
    On("api:update-apihour", this, OnJuboHour);
    On<User>("api:update-user", this, [this](const User& pushed) { UpdateUser(pushed); });
    On<Duel>("api:duel-found", this, OnDuel);
    On("api:notif-receive", this, OnNotification);
    On("api:disable-ar-game", this,
       [this](const Json& push) { OnDisableArGame.Raise(Field<QString>(push, "id")); });
    On("api:invitedueldeny", this, [this](const Json&) { OnInviteDuelDeny.Raise(); });
}
