import QtQuick
import QtQuick.Layouts
import JuboLark

// A greeting over a text of several lines to type and send.
ColumnLayout {
    property alias art: greeting.art
    property alias title: greeting.text
    property alias subtitle: greeting.subtitle
    readonly property InputFieldBase message: field

    anchors { fill: parent; margins: Theme.gapMedium }
    spacing: Theme.gapMedium

    Greeting { id: greeting; Layout.fillHeight: false }
    InputFieldBase {
        id: field
        objectName: "message"
        Layout.fillWidth: true
        Layout.fillHeight: true

        FieldFrame { anchors.fill: parent; focused: input.activeFocus; color: Theme.surface }
        TextLabel { id: hint; x: Theme.gap; y: Theme.gap; active: !field.text; text: "Votre message"; color: Theme.inkSoft; Accessible.ignored: true }
        Flickable {
            id: view
            anchors { fill: parent; margins: Theme.gap }
            clip: true
            contentHeight: input.height
            boundsBehavior: Flickable.StopAtBounds

            TextEdit {
                id: input
                width: view.width
                height: Math.max(implicitHeight, view.height)
                text: field.text
                textFormat: TextEdit.PlainText
                wrapMode: TextEdit.Wrap
                color: Theme.ink
                selectionColor: Theme.mint
                selectedTextColor: Theme.ink
                font { family: Theme.fontFamily; pixelSize: Theme.fontBody }
                activeFocusOnTab: true
                KeyNavigation.priority: KeyNavigation.BeforeItem
                KeyNavigation.tab: send
                Accessible.role: Accessible.EditableText
                Accessible.name: hint.text
                onTextChanged: field.text = text
                onCursorRectangleChanged: view.contentY = Math.min(Math.max(view.contentY, cursorRectangle.bottom - view.height), cursorRectangle.top)
            }
        }
    }
    JuboButton { id: send; text: "Envoyer"; icon: "send"; handler: "SendMessage" }
}
