import QtQuick
import QtQuick.Layouts
import JuboLark

PartnerHomePanel {
    id: screen

    hasUserHeader: true
    header: band
    logoImage: band.logo
    backgroundImage: band.backdrop
    changingBtn: switchButton
    productContainer: offers
    actuContainer: news
    noProduct: noProductText
    noContests: noContestText
    noActu: noActuText
    actuTemplate: NewsRow {}
    productTemplate: ListRow { body: offer; OfferTile { id: offer } }
    contestTemplate: ListRow { body: contest; ContestTile { id: contest } }

    HeaderBand { id: band; width: parent.width; compact: true; branded: true }

    ScrollList {
        anchors { fill: parent; topMargin: band.height }
        scrollHandler: "onScrollBarValueChange"
        refreshHandler: "OnPullRefresh"

        RowLayout {
            Heading { text: screen.showProduct ? "La boutique" : "Les concours" }
            PlainButton {
                id: switchButton
                spriteArt: screen.showProduct ? "trophy" : "cart"
                handler: "ChangeProductAndContests"
                Layout.fillWidth: false
            }
        }
        RowList { id: offers; objectName: "productContainer"; columns: 2 }
        EmptyState { id: noProductText; active: false; art: "cart"; small: true; text: "Aucun produit pour le moment." }
        EmptyState { id: noContestText; active: false; art: "trophy"; small: true; text: "Aucun concours pour le moment." }

        Heading { text: "Les actus"; Layout.topMargin: Theme.gapSmall }
        RowList { id: news; objectName: "actuContainer" }
        EmptyState { id: noActuText; active: false; text: "Aucune actualité pour le moment." }
    }
}
