import QtQuick
import JuboLark

HomePartnerPanel {
    hasUserHeader: true
    header: band
    partnerContainer: tiles
    partnerTemplate: ListRow { body: tile; SpaceTile { id: tile } }
    noPartnerFootText: noFoot
    noPartnerBasketText: noBasket
    footToggle: foot
    basketToggle: basket

    HeaderBand { id: band; width: parent.width; compact: true }

    ScrollList {
        anchors { fill: parent; topMargin: band.height }

        Heading { text: "Choisissez votre espace" }
        Segments {
            Segment { id: foot; text: "Football"; art: "football"; handler: "SetGameType" }
            Segment { id: basket; text: "Basketball"; art: "basketball"; handler: "SetGameType" }
        }
        RowList { id: tiles; objectName: "partnerContainer"; spacing: Theme.gapMedium }
        EmptyState { id: noFoot; active: false; text: "Aucun espace football pour le moment." }
        EmptyState { id: noBasket; active: false; text: "Aucun espace basketball pour le moment." }
    }
}
