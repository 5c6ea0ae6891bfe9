import QtQuick
import QtQuick.Layouts
import JuboLark

// One line of text to type, under its label. A screen reader hears the label as the field's name, and the hint
// as its description; neither again on its own.
InputFieldBase {
    id: field

    property alias label: caption.text
    property alias placeholder: hint.text
    property alias icon: glyph.name
    property bool secret: false
    property alias readOnly: input.readOnly
    property alias inputMethodHints: input.inputMethodHints

    implicitHeight: box.y + box.height
    Layout.fillWidth: true

    Caption { id: caption; x: Theme.gapTiny; width: parent.width - x; active: text; bold: true; maxLines: 1; Accessible.ignored: true }
    FieldFrame {
        id: box
        y: caption.active ? caption.height + Theme.gapTiny : 0
        width: parent.width
        height: Theme.touch
        focused: input.activeFocus
        invalid: field.invalid
        readOnly: field.readOnly

        Icon { id: glyph; x: Theme.gap; anchors.verticalCenter: parent.verticalCenter; color: Theme.inkSoft }
        Icon {
            id: lock
            anchors { right: parent.right; rightMargin: Theme.gapSmall; verticalCenter: parent.verticalCenter }
            visible: field.readOnly
            name: "lock"
            color: Theme.inkSoft
        }
        TextLabel {
            id: hint
            anchors { fill: parent; leftMargin: input.leftPadding; rightMargin: Theme.gap }
            active: !field.text
            color: Theme.inkSoft
            maxLines: 1
            Accessible.ignored: true
        }
        TextInput {
            id: input
            anchors.fill: parent
            leftPadding: glyph.name ? glyph.x + glyph.width + Theme.gapSmall : Theme.gap
            rightPadding: lock.visible ? lock.width + Theme.gap : Theme.gap
            clip: contentWidth > width - leftPadding - rightPadding
            text: field.text
            color: Theme.ink
            selectionColor: Theme.mint
            selectedTextColor: Theme.ink
            font { family: Theme.fontFamily; pixelSize: Theme.fontBody }
            verticalAlignment: TextInput.AlignVCenter
            echoMode: field.secret ? TextInput.Password : TextInput.Normal
            passwordCharacter: "•"
            activeFocusOnTab: true
            Accessible.role: Accessible.EditableText
            Accessible.name: caption.text || hint.text
            Accessible.description: caption.text ? hint.text : ""
            Accessible.editable: !readOnly
            Accessible.readOnly: readOnly
            onTextEdited: field.text = text
            onAccepted: field.submitHandler ? field.invoke(field.submitHandler) : field.FocusNext()
        }
    }
}
