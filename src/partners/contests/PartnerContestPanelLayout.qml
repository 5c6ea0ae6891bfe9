import QtQuick
import QtQuick.Layouts
import JuboLark

PartnerContestPanel {
    hasUserHeader: true
    header: band
    logoImage: band.logo
    backgroundImage: band.backdrop
    container: contests
    rowTemplate: ListRow { body: tile; ContestTile { id: tile } }
    emptyTemplate: EmptyState { text: "Aucun concours pour le moment." }

    HeaderBand { id: band; width: parent.width; compact: true; branded: true }

    ScrollList {
        anchors { fill: parent; topMargin: band.height }
        scrollHandler: "onScrollBarValueChange"
        refreshHandler: "OnPullRefresh"

        RowLayout {
            Heading { text: "Tous les lots" }
            AccentButton { text: "Participer"; handler: "ShowHomeContests"; Layout.fillWidth: false }
        }
        RowList { id: contests; objectName: "contestContainer"; columns: 2 }
    }
}
