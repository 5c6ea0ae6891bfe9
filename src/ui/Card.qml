import QtQuick
import QtQuick.Layouts
import JuboLark

// A white rounded card around a column. As a row template it takes its list's width.
Graphic {
    id: card

    default property alias content: column.data
    property int padding: Theme.gap
    property alias spacing: column.spacing

    color: Theme.surface
    implicitHeight: column.implicitHeight + 2 * padding + Theme.edge
    Layout.fillWidth: true

    Slab { face: card.color; radius: Theme.radius }
    ColumnLayout {
        id: column
        x: card.padding
        y: card.padding
        width: card.width - 2 * card.padding
        spacing: Theme.gapSmall
    }
}
