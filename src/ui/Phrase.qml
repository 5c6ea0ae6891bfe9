import QtQuick

// Texts drawn side by side, each in its own style, that a screen reader hears as one sentence: "Jour", "3" and
// "sur 7" are "Jour 3 sur 7". Its texts are not heard on their own.
Row {
    readonly property bool phrase: true

    Accessible.role: Accessible.StaticText
    Accessible.name: Array.from(children).filter(word => word.visible && word.heardText).map(word => word.heardText).join(" ")
}
