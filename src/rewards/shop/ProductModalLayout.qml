import QtQuick
import QtQuick.Layouts
import JuboLark

ProductModal {
    remainingBtn: remaining.label
    buyButton: buy
    productContainer: shown
    productTemplate: ListRow { body: tile; OfferTile { id: tile; color: Theme.page; pictureShare: 0.55 } }

    ModalFrame {
        title: "Vous craquez ?"
        closeHandler: "OnBack"

        RowList { id: shown }
        RowLayout {
            TextLabel { text: "Il vous restera" }
            CounterPill { id: remaining; name: "remaining"; unit: "banane"; color: Theme.bananaPale }
        }
        JuboButton { id: buy; text: "Acheter"; handler: "OnBuy" }
        PlainButton { text: "J'hésite encore"; handler: "OnBack" }
    }
}
