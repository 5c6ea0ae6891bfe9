import QtQuick
import JuboLark

ShoppingPanel {
    productContainer: rows
    noProduct: empty
    productTemplate: ListRow {
        body: tile

        ProductTile {
            id: tile
            interactable: false

            ProductTag { objectName: "Code"; color: Theme.mint }
        }
    }

    ScrollList {
        anchors.fill: parent

        PageTitle { text: "Mes achats"; subtitle: "Présentez le code pour retirer votre article"; art: "cart" }
        RowList { id: rows; columns: 2 }
        EmptyState { id: empty; text: "Vous n'avez encore rien acheté. Faites un tour dans la boutique d'un espace !" }
    }
}
