import QtQuick
import QtQuick.Layouts
import JuboLark

// A product on sale in the current space.
ProductTile {
    ProductTag { objectName: "Valeur"; color: Theme.accent; textColor: Theme.accentText }
    RowLayout {
        // The word keeps its one line, and a long stock text gives way.
        Caption { text: "Disponible"; fontSize: Theme.fontTiny; maxLines: 1; Layout.fillWidth: false }
        Caption { objectName: "DisponibleText"; bold: true; maxLines: 1; fontSize: Theme.fontTiny; horizontalAlignment: Text.AlignRight }
    }
}
