import QtQuick.Layouts
import JuboLark

// A product on sale in the current space.
ProductTile {
    ProductTag { objectName: "Valeur"; color: Theme.accent; textColor: Theme.accentText }
    RowLayout {
        Caption { text: "Disponible"; fontSize: Theme.fontTiny }
        Caption { objectName: "DisponibleText"; bold: true; maxLines: 1; fontSize: Theme.fontTiny; Layout.fillWidth: false }
    }
}
