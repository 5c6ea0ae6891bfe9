import QtQuick
import JuboLark

// The list of a `GiftPanel`, with its templates.
ScrollList {
    property alias title: heading.text
    readonly property ListContainer rows: rowList
    readonly property Component choiceTemplate: WishChoiceCard {}
    readonly property Component resultTemplate: WishResultCard {}
    readonly property Component newsTemplate: NewsRow {}
    readonly property Component noContestWinner: EmptyState { art: "jubo-gift"; text: "Pas encore de gagnant à annoncer." }

    anchors.fill: parent
    scrollHandler: "onScrollBarValueChange"
    refreshHandler: "OnPullRefresh"

    PageTitle { id: heading; art: "gift"; subtitle: "Votez pour les prochains lots" }
    RowList { id: rowList; objectName: "actuContainer" }
}
