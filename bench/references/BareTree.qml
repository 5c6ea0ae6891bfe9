import QtQuick

// What Qt reads of a window without layers: `groups` panes of `rows` captions each, every caption beside
// `padding` plain items that hold nothing to read.
Window {
    id: window

    property int groups
    property int rows
    property int padding

    Column {
        Repeater {
            model: window.groups
            delegate: Column {
                Accessible.role: Accessible.Pane
                Accessible.name: "Groupe"

                Repeater {
                    model: window.rows
                    delegate: Item {
                        width: 100
                        height: 2

                        Repeater { model: window.padding; delegate: Item {} }
                        Text { text: "Ligne"; Accessible.role: Accessible.StaticText; Accessible.name: text }
                    }
                }
            }
        }
    }
}
