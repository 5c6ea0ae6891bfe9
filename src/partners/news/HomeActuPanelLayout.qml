import QtQuick
import QtQuick.Layouts
import JuboLark

HomeActuPanel {
    hasUserHeader: true
    header: band
    container: news
    rowTemplate: NewsRow {}
    emptyTemplate: EmptyState { text: "Aucune actualité pour le moment." }

    HeaderBand { id: band; width: parent.width }

    ScrollList {
        anchors { fill: parent; topMargin: band.height }
        scrollHandler: "onScrollBarValueChange"
        refreshHandler: "onPullRefresh"

        RowLayout {
            Heading { text: "Les actus" }
            PlainButton {
                text: "Vos envies"
                icon: "favorite"
                handler: "Open"
                argument: "HomeGiftPanel"
                onClicked: invoke("LogMenuOpen", "HomeGift")
                Layout.fillWidth: false
            }
        }
        RowList { id: news; objectName: "actuContainer" }
        RowLayout {
            visible: !news.loading

            LinkButton { text: "Conditions d'utilisation"; handler: "OnCGU" }
            LinkButton { text: "Confidentialité"; handler: "OnPrivacy" }
        }
    }
}
