import QtQuick
import QtQuick.Layouts
import JuboLark

LabelBase {
    id: label

    property bool bold: false
    property bool centered: false
    property alias horizontalAlignment: glyphs.horizontalAlignment
    /// Longer texts end in an ellipsis; 0 for no limit.
    property int maxLines: 0

    color: Theme.ink
    fontSize: Theme.fontBody
    implicitWidth: Math.ceil(glyphs.implicitWidth)
    textHeight: Math.ceil(glyphs.implicitHeight)
    Layout.fillWidth: true
    // A text that a tap opens, as a shortened one, is a link.
    activeFocusOnTab: takesTaps || activeFocus
    // Round a link, the ring leaves room for its text.
    focusRing: true
    focusRingOutset: Theme.gapTiny
    Accessible.role: takesTaps ? Accessible.Link : Accessible.StaticText
    Accessible.name: heardText
    // Told by the button around it, or heard with the other words of its phrase.
    Accessible.ignored: told || parent?.phrase === true

    Text {
        id: glyphs
        y: Math.round((label.height - height) / 2)
        width: label.width
        text: label.styledText
        textFormat: Text.StyledText
        color: label.color
        font { family: label.bold ? Theme.boldFamily : Theme.fontFamily; pixelSize: label.fontSize; bold: label.bold }
        horizontalAlignment: label.centered ? Text.AlignHCenter : Text.AlignLeft
        wrapMode: label.maxLines === 1 ? Text.NoWrap : Text.Wrap
        elide: label.maxLines ? Text.ElideRight : Text.ElideNone
        maximumLineCount: label.maxLines || undefined
    }
}
