import QtQuick
import QtQuick.Layouts
import JuboLark

// The dialog of a `ParticipationModal`. Its children go between the contest and the stake.
ModalFrame {
    default property alias details: detailColumn.data
    property alias stakeTitle: stakeCaption.text
    readonly property SceneObject contestContainer: tileHolder
    readonly property Component contestTemplate: ContestTile { color: Theme.page; wide: true }
    readonly property LabelBase part: stakeLabel
    readonly property LabelBase bananas: restLabel

    title: "Tentez votre chance !"
    closeHandler: "OnBack"
    content: [
        Group { id: tileHolder },
        ColumnLayout { id: detailColumn; visible: children.length > 0 },
        RowLayout {
            IconButton { icon: "remove"; text: "Une participation de moins"; tells: stakeLabel; color: Theme.mintPale; handler: "MinusPart" }
            ColumnLayout {
                spacing: 0

                Caption { id: stakeCaption; text: "Votre mise"; centered: true }
                // A value between the buttons that change it, not a heading.
                TextLabel { id: stakeLabel; objectName: "part"; bold: true; fontSize: Theme.fontTitle; centered: true }
            }
            IconButton { icon: "add"; text: "Une participation de plus"; tells: stakeLabel; color: Theme.mintPale; handler: "AddPart"; FocusOrder.first: true }
        },
        RowLayout {
            Caption { text: "Il vous restera" }
            TextLabel { id: restLabel; objectName: "bananas"; bold: true; Layout.fillWidth: false }
        },
        JuboButton { text: "Participer"; handler: "OnParticipate" }
    ]
}
