/*
 * Loads the notifications into a list, with one shared Load and a row chosen by each panel's
 * AddRow. Load empties the list, asks the server, fills in the rows or the empty notice, and then
 * marks the notifications as read. The full list also listens for a found duel while it is the
 * current panel.
 */
#include "rewards/notifications/NotificationLists.h"

#include "games/duel/DuelPanel.h"
#include "platform/widgets/MyScrollView.h"
#include "rewards/notifications/Notifs.h"
#include "shell/Screens.h"
#include "shell/notifications/NotifManager.h"

void NotificationList::Load(Callback callback) {
    container->Clear();
    container->SetLoading(true);
    const Asker asker(this, [this] {
        container->SetLoading(false);
        container->FindInParents<MyScrollView>()->EndRefreshing();
    });
    Socket().Emit("api:notif-get", asker, [this, callback](const Json& reply) {
        // The loading state ends before the reply is parsed, so that an unreadable one does not
        // leave the list spinning.
        container->SetLoading(false);
        container->FindInParents<MyScrollView>()->EndRefreshing();
        const auto notifications = ArrayField<Notifs>(reply, "notifs");
        container->Clear();  // Two requests under way both take the first reply.
        for (const Notifs& notification : notifications) AddRow(notification);
        if (notifications.empty()) container->Spawn(noNotifTemplate);
        NotifManager::Instance()->Read();
        // A pull to refresh passes an empty callback, which would throw if called.
        if (callback) callback();
    });
}

void NotifsPanel::AddRow(const Notifs& notification) {
    container->Add(notification, notifsTemplate);
}

void NotificationPanel::AddRow(const Notifs& notification) {
    container->Add(notification, notification.IsRequest() ? notifTemplateAccept : notifTemplateNormal, true);
}

void NotificationPanel::OnShown(const Datas&) {
    DuelPanel::OpenWhenFound(this);
}

void NotificationPanel::OnHide() {
    // Hidden while still the current panel, it keeps listening for the duel.
    if (Gui().currentPanel != this) Socket().OnDuelFound.Unsubscribe(this);
}
