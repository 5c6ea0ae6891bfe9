import QtQuick
import QtQuick.Layouts
import JuboLark

PlayerSummary {
    id: card

    /// On a ground of its own, to stand out in a dialog.
    property bool boxed: true
    readonly property int padding: boxed ? Theme.gap : 0

    avatar: portrait
    rank: badge
    nameText: name
    points: line
    ananas: pineapples.label
    banana: bananas.label
    implicitHeight: row.implicitHeight + 2 * padding
    Layout.fillWidth: true

    Rectangle { anchors.fill: parent; visible: card.boxed; radius: Theme.radius; color: Theme.mintPale }
    RowLayout {
        id: row
        anchors { fill: parent; margins: card.padding }
        spacing: Theme.gap

        Art {
            id: portrait
            art: "avatar-guest"
            size: Theme.thumbnail
            radius: size / 2

            Art { id: badge; anchors { right: parent.right; bottom: parent.bottom; margins: -Theme.gapTiny } }
        }
        ColumnLayout {
            spacing: 0

            TextLabel { id: name; objectName: "nameText"; bold: true; fontSize: Theme.fontLarge; maxLines: 1 }
            TextLabel { id: line; objectName: "points"; fontSize: counters.visible ? Theme.fontTiny : Theme.fontSmall }
        }
        Column {
            id: counters
            visible: bananas.label.text
            spacing: Theme.gapTiny

            CounterPill { id: bananas; name: "banana"; art: "banana"; unit: "banane" }
            CounterPill { id: pineapples; name: "ananas"; art: "pineapple"; unit: "ananas" }
        }
    }
}
