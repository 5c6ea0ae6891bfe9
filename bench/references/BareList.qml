import QtQuick

// The least that a feed draws: rows of one picture and one line.
Window {
    id: window

    property real time
    property real speed
    property int rows: 500

    ListView {
        anchors.fill: parent
        contentY: window.time * window.speed
        model: window.rows
        delegate: Column {
            required property int index

            Text { text: "Actualité " + parent.index; height: 100 }
            Image { source: "qrc:/assets/art/leaves.svg"; width: window.width; height: 200 }
        }
    }
}
