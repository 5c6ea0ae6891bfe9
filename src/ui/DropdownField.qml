pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import JuboLark

// One choice in a list that unfolds, under its label, which a screen reader hears as its name.
DropdownBase {
    id: field

    property alias label: caption.text
    property bool invalid: false

    implicitHeight: combo.y + combo.height
    Layout.fillWidth: true

    Caption { id: caption; x: Theme.gapTiny; width: parent.width - x; active: text; bold: true; maxLines: 1; Accessible.ignored: true }
    T.ComboBox {
        id: combo
        y: caption.active ? caption.height + Theme.gapTiny : 0
        width: parent.width
        height: Theme.touch
        leftPadding: Theme.gap
        rightPadding: Theme.iconLarge
        enabled: field.interactable
        model: field.options
        Accessible.name: caption.text || field.placeholder
        onActivated: index => field.pick(index)
        onDownChanged: if (down) currentIndex = field.value

        background: FieldFrame { focused: combo.activeFocus; invalid: field.invalid }
        indicator: Icon {
            anchors { right: parent.right; rightMargin: Theme.gapSmall; verticalCenter: parent.verticalCenter }
            name: combo.enabled ? "expand_more" : "lock"
            color: Theme.inkSoft
        }
        contentItem: TextLabel {
            text: field.options[field.value] ?? field.placeholder
            color: field.value < 0 ? Theme.inkSoft : Theme.ink
            maxLines: 1
        }
        delegate: T.ItemDelegate {
            id: option

            required property int index
            required property string modelData

            width: combo.width
            height: Theme.touch
            leftPadding: Theme.gap
            rightPadding: Theme.gap
            // One choice of the list. The field keeps the keys, so the reader is told of the highlighted
            // choice as the focus, selected, as the arrows move it; it opens on the chosen one.
            Accessible.role: Accessible.ListItem
            Accessible.name: option.modelData
            Accessible.selectable: true
            Accessible.selected: option.index === combo.highlightedIndex
            Accessible.focused: option.index === combo.highlightedIndex
            contentItem: TextLabel { text: option.modelData; bold: option.index === field.value; maxLines: 1; Accessible.ignored: true }
            background: Rectangle {
                visible: option.down || option.index === combo.highlightedIndex
                radius: Theme.radiusSmall
                color: Theme.mintPale
            }
        }
        popup: T.Popup {
            y: combo.height
            width: combo.width
            height: Math.min(combo.count, 5.5) * Theme.touch + 2 * padding
            padding: Theme.stroke
            margins: Theme.gapSmall
            background: FieldFrame { focused: true }
            onClosed: field.tellFocus(combo)
            // The open list is read as the list of its field, not as a dialog that holds one.
            Component.onCompleted: contentItem.parent.Accessible.ignored = true
            // No ids in here: the popup's parts are built when it first opens.
            contentItem: ListView {
                function tellFocus() {
                    if (combo.popup.visible)
                        field.tellFocus(currentItem ?? combo.popup.contentItem)
                }

                // The field keeps the keys, and Escape closes the list alone.
                Layer.open: true
                Layer.keysTo: combo
                Layer.closesOnEscape: true
                Layer.onEscaped: combo.popup.close()
                clip: true
                Accessible.role: Accessible.List
                Accessible.name: combo.Accessible.name
                // Until an arrow highlights a choice, the focus is on the list.
                Accessible.focused: combo.highlightedIndex < 0
                onCurrentItemChanged: tellFocus()
                onVisibleChanged: if (visible) tellFocus()
                model: combo.popup.visible ? combo.delegateModel : null
                currentIndex: combo.highlightedIndex
                highlightMoveDuration: 0
            }
        }
    }
}
