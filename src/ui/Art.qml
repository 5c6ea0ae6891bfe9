import JuboLark

// A square picture.
Picture {
    property int size: Theme.icon

    implicitWidth: size
    implicitHeight: size
}
