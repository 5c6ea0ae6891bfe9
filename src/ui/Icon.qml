import QtQuick
import JuboLark

// A glyph of the icon font, by its name.
Text {
    property string name
    property int size: Theme.icon

    text: name
    textFormat: Text.PlainText
    color: Theme.ink
    font { family: Theme.iconFamily; pixelSize: size }
    Accessible.ignored: true
}
