import QtQuick
import QtQuick.Layouts
import JuboLark

// The dimmed screen and the dialog of a modal. What does not fit scrolls.
Item {
    id: frame

    default property alias content: body.data
    property alias title: heading.text
    property alias art: picture.art
    /// What the cross runs; without one there is no cross.
    property string closeHandler
    /// What a screen reader calls the dialog: its title, or the heading that stands for one.
    property string spokenTitle: title
    /// A press outside the dialog runs `closeHandler` too.
    property bool closesOnOutsidePress: false
    /// The dialog keeps below the top bar, a notification banner and the connection notice, so that its title
    /// and its cross stay in sight and in reach.
    readonly property real dialogTop: Math.max(Theme.gapMedium, mapFromItem(null, 0, Theme.dialogTop).y)
    readonly property real room: height - dialogTop - Theme.gapMedium
    readonly property real naturalHeight: list.implicitHeight + 2 * Theme.gapSmall
    /// A dialog taller than its room is drawn smaller, so that every control stays whole, as a banner comes
    /// over a tall one on a small phone; only below this share does it scroll instead.
    readonly property real leastFit: 0.8
    readonly property real fit: Math.max(leastFit, Math.min(1, room / naturalHeight))

    anchors.fill: parent
    // Over the rest of the window while on view: the keys and the screen reader stay in it.
    Layer.open: true
    onVisibleChanged: if (visible) { entrance.restart(); list.topRequested(); }

    NumberAnimation { id: entrance; target: dialog; property: "scale"; from: 0.92; to: 1; duration: Theme.normal; easing.type: Easing.OutBack }

    Graphic {
        objectName: "Outside"
        anchors.fill: parent
        tappable: true
        triggersOnPress: true
        handler: frame.closesOnOutsidePress ? frame.closeHandler : ""

        Rectangle { anchors.fill: parent; color: Theme.scrim }
        WheelHandler {}
    }
    Graphic {
        id: dialog
        x: Math.round((frame.width - width) / 2)
        y: Math.max(frame.dialogTop, Math.round((frame.height - height * frame.fit) / 2))
        width: Math.min(frame.width - 2 * Theme.gapMedium, Theme.dialogWidth)
        height: Math.min(frame.naturalHeight, frame.room / frame.fit)
        // From its top edge, so that it starts where it is placed; its own `scale` is for its entrance.
        transform: Scale { origin.x: dialog.width / 2; xScale: frame.fit; yScale: frame.fit }
        tappable: true
        Accessible.role: Accessible.Dialog
        Accessible.name: frame.spokenTitle

        Rectangle { anchors.fill: parent; radius: Theme.radiusLarge; color: Theme.surface }
        ScrollList {
            id: list
            anchors { fill: parent; topMargin: Theme.gapSmall; bottomMargin: Theme.gapSmall }

            Art { id: picture; active: art; size: art.startsWith("jubo") ? Theme.illustration : Theme.thumbnail; Layout.alignment: Qt.AlignHCenter }
            Heading {
                id: heading
                active: text
                centered: true
                Layout.leftMargin: frame.closeHandler && !picture.active ? Theme.iconLarge : 0
                Layout.rightMargin: Layout.leftMargin
            }
            ColumnLayout { id: body; spacing: Theme.gap }
        }
        IconButton {
            anchors { top: parent.top; right: parent.right; margins: Theme.gapSmall }
            active: frame.closeHandler
            icon: "close"
            text: "Fermer"
            color: Theme.surface
            textColor: Theme.inkSoft
            handler: frame.closeHandler
            FocusOrder.leaves: true
        }
    }
}
