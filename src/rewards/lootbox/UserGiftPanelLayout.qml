import QtQuick
import JuboLark

UserGiftPanel {
    container: rows
    rowTemplate: ListRow { body: tile; ContestTile { id: tile } }
    emptyTemplate: EmptyState { art: "jubo-gift"; text: "Aucun gain pour l'instant. Tentez votre chance aux concours !" }

    ScrollList {
        anchors.fill: parent
        scrollHandler: "onScrollBarValueChange"
        refreshHandler: "OnPullRefresh"

        PageTitle { text: "Mes gains"; subtitle: "Les concours que vous avez remportés"; art: "gift" }
        RowList { id: rows; columns: 2 }
    }
}
