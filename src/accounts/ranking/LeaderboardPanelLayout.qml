pragma ComponentBehavior: Bound
import QtQuick
import JuboLark

LeaderboardPanel {
    leagueContainer: leagues
    // The fifth tile is cut by the edge, which shows that the strip scrolls.
    leagueTemplate: LeagueTile { width: Math.round(Math.min(strip.width / 5, Theme.headerHeight)) }
    container: rows
    rowTemplate: LeaderboardRow {}
    emptyTemplate: EmptyState { text: "Personne n'est encore classé ici." }

    PageTitle { id: title; x: Theme.gapMedium; y: Theme.gap; width: parent.width - 2 * x; text: "Classement"; art: "trophy" }
    Flickable {
        id: strip
        anchors { top: title.bottom; topMargin: Theme.gapSmall }
        width: parent.width
        height: tiles.height
        contentWidth: tiles.width
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        onVisibleChanged: contentX = 0

        SceneObject {
            id: leagues
            objectName: "leagueContainer"
            spawnArea: tiles

            Row { id: tiles; leftPadding: Theme.gapMedium; rightPadding: Theme.gapMedium; spacing: Theme.gapTiny }
        }
    }
    ScrollList {
        anchors { top: strip.bottom; topMargin: Theme.gapTiny; bottom: parent.bottom }
        width: parent.width
        scrollHandler: "onScrollBarValueChange"
        refreshHandler: "OnPullRefresh"

        RowList { id: rows; objectName: "leaderboardContainer"; spacing: Theme.gapSmall }
    }
}
