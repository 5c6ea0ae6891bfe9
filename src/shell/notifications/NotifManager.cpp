/*
 * Keeps the top bar's bell in step with the server, shows pushed notifications as short banners
 * and hands local ones to the device service. Start wires the events: gaining focus or finishing a
 * loading both end in OnGetIfNotif, whose reply picks the bell's image through ShowBellIcon or
 * Read.
 */
#include "shell/notifications/NotifManager.h"

#include "games/duel/DuelPanel.h"
#include "platform/services/LocalNotifications.h"
#include "platform/services/Services.h"
#include "rewards/notifications/Notifs.h"
#include "shell/MainManager.h"
#include "shell/Screens.h"

namespace {

constexpr Seconds BannerTime = 3s;

void LogReceived(int id, const LocalNotifications::Content& content,
                 const LocalNotifications::Channel& channel) {
    Log::Info(
        QStringLiteral(
            "Notification received : %1 \n\n Notification received: \n Title: %2\n Body: %3\n Channel: %4")
            .arg(QString::number(id), content.title, content.text, channel.id));
}

}  // namespace

void NotifManager::Start() {
    MainManager& main = *MainManager::Instance();
    main.FocusChanged.Subscribe(this, &NotifManager::OnGetIfNotif);
    // A loading may have changed the user, and with it what the bell should show.
    main.StateChanged.Subscribe(this, [this, &main](AppState next) {
        // State() is read as the state being left and next as the one being entered, so only the
        // step from Loading to Connected asks the server.
        OnGetIfNotif(main.State() == AppState::Loading && next == AppState::Connected);
    });

    auto& device = Services::Get<LocalNotifications>();
    device.RegisterChannel({"jubolark_channel", "Jubolark", "For Jubolark notifications", 4});
    device.OnReceived.Subscribe(this, LogReceived);
}

void NotifManager::SendNotifications(const QString& title, const QString& text, const QString& LargeIcon,
                                     Seconds delay) const {
    Services::Get<LocalNotifications>().Schedule({title, text, "push_icon_small", LargeIcon}, delay);
}

void NotifManager::OnGetIfNotif(bool focus) {
    if (!focus) return;
    // A true "success" lights the bell; false puts the normal image back.
    Socket().Emit("api:notif-has", this,
                  [this](const Json& reply) { Field<bool>(reply, "success") ? ShowBellIcon() : Read(); });
}

void NotifManager::Show(const Notifs& notif) {
    // A notification that arrives during a duel gets no banner later either, as nothing is queued
    // here.
    if (Gui().IsCurrent<DuelPanel>()) return;
    SceneObject* row = notif.SpawnInParent(container, notifsTemplate);
    row->After(BannerTime, [row] { row->Destroy(); });
}
