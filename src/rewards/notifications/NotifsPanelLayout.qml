import QtQuick
import JuboLark

NotifsPanel {
    container: rows
    notifsTemplate: NotifBubble {}
    noNotifTemplate: EmptyState { text: "Rien de neuf pour le moment." }

    ScrollList {
        anchors.fill: parent
        refreshHandler: "OnPullRefresh"

        PageTitle { text: "Notifications"; art: "bell" }
        PlainButton { text: "Répondre aux demandes"; icon: "inbox"; handler: "Open"; argument: "NotificationPanel" }
        RowList { id: rows }
    }
}
