import QtQuick
import QtQuick.Layouts
import JuboLark

// A scrolling column. With a `scrollHandler` it reports its position; with a `refreshHandler` it can be pulled.
MyScrollView {
    id: list

    default property alias content: column.data
    property int padding: Theme.gapMedium
    property alias spacing: column.spacing
    readonly property real pullShare: Math.min(1, -flick.contentY / Theme.pullDistance)
    readonly property Item focusedItem: Window.activeFocusItem

    function report(): void {
        if (!scrollHandler || !visible)
            return;
        const range = flick.contentHeight - flick.height;
        invoke(scrollHandler, range > 1 && !isFocusAtEnd() ? (range - flick.contentY - 1) / range : 0);
    }

    function holds(item: Item): bool {
        let above = item;
        while (above && above !== column)
            above = above.parent;
        return above !== null;
    }

    // The keyboard's focus (where a reader's move takes it too) on the last rows of a list: the list is at its
    // end for its pages as much as when the wheel brings it there, so that Tab goes on into the next one.
    function isFocusAtEnd(): bool {
        let above = focusedItem;
        while (above && above !== column && !(above instanceof ListContainer))
            above = above.parent;
        return above instanceof ListContainer && above.isNearEnd(focusedItem);
    }

    function reveal(item: Item): void {
        if (!item || !holds(item))
            return;
        const top = item.mapToItem(flick.contentItem, 0, 0).y;
        const wanted = Math.min(Math.max(flick.contentY, top + item.height + Theme.gap - flick.height), top - Theme.iconLarge);
        flick.contentY = Math.max(0, Math.min(wanted, flick.contentHeight - flick.height));
    }

    implicitHeight: flick.contentHeight
    dragging: flick.dragging
    onTopRequested: flick.contentY = 0
    onFocusedItemChanged: {
        reveal(focusedItem);
        // Not otherwise: the rows may not be laid out yet, and a list that looks too short is at its end.
        if (isFocusAtEnd())
            report();
    }
    onVisibleChanged: if (scrollHandler) reportSoon.restart()

    // A list too short to scroll is at its end as well; it says so once its layout has settled.
    Timer { id: reportSoon; interval: 1; onTriggered: list.report() }

    Flickable {
        id: flick
        anchors.fill: parent
        clip: true
        contentHeight: column.implicitHeight + 2 * list.padding
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: list.refreshHandler ? Flickable.DragOverBounds : Flickable.StopAtBounds
        onContentYChanged: list.report()
        // A window made smaller leaves the control that the keyboard is on in sight.
        onHeightChanged: if (KeyboardUse.inUse) list.reveal(list.focusedItem)
        onContentHeightChanged: if (list.scrollHandler) reportSoon.restart()
        onDragEnded: if (list.pullShare >= 1) list.pull()

        ColumnLayout {
            id: column
            x: list.padding
            y: list.padding
            width: flick.width - 2 * list.padding
            spacing: Theme.gap
        }
    }
    Rectangle {
        anchors { right: parent.right; rightMargin: Theme.stroke }
        y: Math.max(0, flick.visibleArea.yPosition * parent.height)
        width: Theme.gapTiny
        height: flick.visibleArea.heightRatio * parent.height
        radius: width / 2
        color: Theme.ink
        opacity: Theme.dimmed
        visible: flick.moving && flick.visibleArea.heightRatio < 1
    }
    Art {
        anchors { top: parent.top; topMargin: Theme.gap; horizontalCenter: parent.horizontalCenter }
        active: list.refreshHandler && (list.refreshing || list.pullShare > 0)
        art: "banana"
        size: Theme.iconLarge
        scale: list.refreshing ? 1 : list.pullShare

        RotationAnimator on rotation { from: 0; to: 360; duration: Theme.slow; loops: Animation.Infinite; running: list.refreshing && list.visible }
    }
}
