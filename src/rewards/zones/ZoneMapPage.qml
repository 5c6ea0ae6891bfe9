import QtQuick
import QtQuick.Layouts
import JuboLark

// The page of both zone maps: the user's header, the map, and the details of the tapped zone.
Rectangle {
    id: page

    /// The button that opens the plain map, and its handler.
    property alias modalText: modalButton.text
    property alias modalHandler: modalButton.handler
    readonly property HeaderBand header: band
    readonly property MapHolder placeholder: holder
    readonly property LabelBase title: titleLabel
    readonly property LabelBase description: descriptionLabel
    readonly property ButtonBase claim: claimButton
    readonly property bool hasDetails: descriptionLabel.text !== ""

    anchors.fill: parent
    color: Theme.surface

    HeaderBand { id: band; width: parent.width; compact: true }
    MapPlaceholder {
        id: holder
        anchors { top: band.bottom; bottom: details.top; bottomMargin: Theme.gap }
        width: parent.width
    }
    ColumnLayout {
        id: details
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap }
        spacing: Theme.gapSmall

        RowLayout {
            visible: !page.hasDetails
            spacing: Theme.gapSmall

            ColumnLayout {
                spacing: 0

                Heading { text: "JuboZones"; fontSize: Theme.fontLarge }
                Caption { text: "Touchez un repère et rendez-vous sur place pour gagner des bananes." }
            }
            PlainButton { id: modalButton; fontSize: Theme.fontSmall; Layout.fillWidth: false }
        }
        ColumnLayout {
            visible: page.hasDetails
            spacing: 0

            Heading { id: titleLabel; objectName: "titleDetails"; fontSize: Theme.fontLarge; maxLines: 1 }
            Caption { id: descriptionLabel; objectName: "descriptionDetails"; maxLines: 5 }
        }
        RowLayout {
            visible: page.hasDetails
            spacing: Theme.gapSmall

            PlainButton { text: "Itinéraire"; icon: "directions"; handler: "OnOpenDirectionsToMarker" }
            JuboButton { id: claimButton; text: "Récupérer"; icon: "redeem"; handler: "ClaimReward" }
        }
    }
}
