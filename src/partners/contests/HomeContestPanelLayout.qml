import QtQuick
import JuboLark

HomeContestPanel {
    hasUserHeader: true
    header: band
    container: contests
    rowTemplate: ListRow { body: tile; ContestTile { id: tile } }
    emptyTemplate: EmptyState { text: "Aucun concours pour le moment." }

    HeaderBand { id: band; width: parent.width; compact: true }

    ScrollList {
        anchors { fill: parent; topMargin: band.height }
        scrollHandler: "onScrollBarValueChange"
        refreshHandler: "OnPullRefresh"

        PageTitle { art: "trophy"; text: "Les concours"; subtitle: "Misez vos bananes, tentez votre chance" }
        RowList { id: contests; objectName: "contestContainer"; columns: 2 }
    }
}
