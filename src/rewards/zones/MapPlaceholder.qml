import QtQuick
import JuboLark

// What shows while there is no map.
MapHolder {
    objectName: "mapPlaceholder"
    mapTemplate: StreetMap {}

    Rectangle { anchors.fill: parent; color: Theme.mintPale }
    Art { anchors.centerIn: parent; art: "jubo-map"; size: Theme.illustration }
}
