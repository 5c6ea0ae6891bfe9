import QtQuick
import JuboLark

NotifManager {
    objectName: "NotifBanner"
    container: rows
    notifsTemplate: NotifBubble { framed: true }
    normalImage: "bell"
    notifImage: "bell-unread"

    RowList { id: rows; x: Theme.gapSmall; y: Theme.gapSmall; width: parent.width - 2 * x; spacing: Theme.gapSmall }
    Binding {
        target: Theme
        property: "bannerBottom"
        value: rows.implicitHeight > 0 ? rows.mapToItem(null, 0, rows.implicitHeight).y : 0
    }
}
