import QtQuick
import QtQuick.Layouts
import JuboLark

MyStatsPanel {
    // Dark, for the figures in gold.
    component Line: Card {
        property alias name: label.objectName
        property alias art: picture.art

        color: Theme.ink
        padding: Theme.gapSmall

        RowLayout {
            spacing: Theme.gap

            Art { id: picture; size: Theme.iconLarge; Layout.leftMargin: Theme.gapTiny }
            TextLabel { id: label; color: Theme.surface; bold: true; fontSize: Theme.fontSmall }
        }
    }

    lines: statistics

    StatisticsLines {
        id: statistics
        anchors.fill: parent

        ScrollList {
            anchors.fill: parent
            spacing: Theme.gapSmall

            PageTitle { text: "Mes statistiques"; subtitle: "Depuis votre inscription"; art: "jubo-head"; Layout.bottomMargin: Theme.gapTiny }
            Line { name: "ExperiencePoints"; art: "star" }
            Line { name: "LeaguePoints"; art: "trophy" }
            Line { name: "TotalBananas"; art: "banana" }
            Line { name: "BonnesReponsesTrivia"; art: "status-good" }
            Line { name: "MauvaisesReponsesTrivia"; art: "status-danger" }
            Line { name: "ButsMarques"; art: "football" }
            Line { name: "PaniersMarques"; art: "basketball" }
            Line { name: "PublicitesVisionnees"; art: "video" }
            Line { name: "ArticlesAchetes"; art: "gift" }
        }
    }
}
