import QtQuick
import QtQuick.Layouts
import JuboLark

LoadingIndicator {
    loadingIndicator: overlay
    cancelButton: plainCancel
    cancelButtonWhenDescription: noticeCancel
    description: waitText
    connectionNotice: connection
    connectionStrip: strip
    connectionStripText: stripText
    noticeLayer: blocking
    noticeText: blockingText
    noticeButton: blockingButton

    // The dimmed screen, and a card with Jubo in its middle.
    component Cover: Graphic {
        id: cover

        default property alias content: card.content
        property bool wide: true

        anchors.fill: parent
        active: false
        tappable: true

        Rectangle { anchors.fill: parent; color: Theme.scrim }
        WheelHandler {}
        Card {
            id: card
            anchors.centerIn: parent
            width: cover.wide ? Math.min(parent.width - 2 * Theme.gapLarge, Theme.dialogWidth) : Theme.illustration
            padding: Theme.gapMedium

            Art { art: "jubo-head"; size: Theme.thumbnail; Layout.alignment: Qt.AlignHCenter }
        }
    }

    Cover {
        id: overlay
        objectName: "BusyOverlay"
        // With a button, the wait is a notice for the player to answer.
        Layer.open: plainCancel.active || noticeCancel.active
        Layer.alert: true
        Accessible.role: Layer.open ? Accessible.AlertMessage : Accessible.NoRole
        Accessible.name: waitText.text
        wide: waitText.active || connection.active || plainCancel.active
        // The blocking notice takes its place while it shows.
        opacity: active && !blocking.active ? 1 : 0

        // Most waits are over before they would be worth showing.
        Behavior on opacity {
            enabled: !overlay.opacity
            SequentialAnimation {
                PauseAnimation { duration: Theme.quick }
                NumberAnimation { duration: Theme.quick }
            }
        }

        LoadingDots { active: !waitText.active; implicitHeight: Theme.gapMedium }
        TextLabel { id: waitText; objectName: "description"; active: false; centered: true }
        TextLabel { id: connection; objectName: "connectionNotice"; active: false; centered: true }
        PlainButton { id: plainCancel; objectName: "cancelButton"; active: false }
        JuboButton { id: noticeCancel; objectName: "cancelButtonWhenDescription"; active: false }
    }
    // The notice over a wait without the overlay, in the top bar's place for its title, between its one
    // button on the left and its three at most on the right; the bar leaves that place empty meanwhile.
    // Taps go through it. A dialog keeps below it.
    SceneObject {
        id: strip
        objectName: "connectionStrip"
        active: false
        enabled: false
        x: 2 * Theme.gapTiny + Theme.touch
        y: Theme.gapTiny
        width: parent.width - x - (2 * Theme.gapTiny + 3 * Theme.touch)
        height: Theme.barHeight - 2 * Theme.gapTiny
        Accessible.role: Accessible.AlertMessage
        Accessible.name: stripText.text

        Rectangle { anchors.fill: parent; radius: Theme.radius; color: Theme.ink }
        TextLabel {
            id: stripText
            Accessible.ignored: true  // The strip's alert says it.
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.gapSmall
            color: Theme.surface
            fontSize: Theme.fontSmall
            centered: true
            maxLines: 2
        }
    }
    Binding { target: Theme; property: "noticeBottom"; value: strip.active ? strip.y + strip.height : 0 }

    Cover {
        id: blocking
        objectName: "BlockingNotice"
        Layer.open: true
        Layer.alert: true
        Accessible.role: Accessible.AlertMessage
        Accessible.name: blockingText.text

        // Its text is the alert's own name.
        TextLabel { id: blockingText; objectName: "noticeText"; centered: true; Accessible.ignored: true }
        JuboButton { id: blockingButton; objectName: "noticeButton" }
    }
}
