import QtQuick
import JuboLark

NotificationPanel {
    container: rows
    notifTemplateNormal: NotificationRow {}
    notifTemplateAccept: NotificationRow { isRequest: true }
    noNotifTemplate: EmptyState { text: "Aucune demande ni aucun message." }

    ScrollList {
        anchors.fill: parent
        refreshHandler: "OnPullRefresh"

        PageTitle { text: "Mes demandes"; subtitle: "Défis, amis et messages"; art: "mail" }
        RowList { id: rows }
    }
}
