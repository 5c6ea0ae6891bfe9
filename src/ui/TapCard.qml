import QtQuick
import QtQuick.Layouts
import JuboLark

// A card that is a button. Its `text` is what screen readers say.
Pressable {
    id: card

    default property alias content: column.data
    property int padding: Theme.gap
    property alias spacing: column.spacing

    color: Theme.surface
    implicitHeight: column.implicitHeight + 2 * padding + Theme.edge
    Layout.fillWidth: true

    Slab { id: slab; face: card.color; radius: Theme.radius; sunk: card.pressed }
    ColumnLayout {
        id: column
        x: card.padding
        y: card.padding + slab.sinking
        width: card.width - 2 * card.padding
        spacing: Theme.gapSmall
    }
}
