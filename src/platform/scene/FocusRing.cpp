/*
 * Moves one ring item about by reparenting it to the control with the focus. Entering a window
 * starts Follow, which then runs at each change of its focus item.
 */
#include "platform/scene/FocusRing.h"

#include <QQuickWindow>

#include "platform/widgets/Graphic.h"

void FocusRing::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    // While a known window lives, later scene changes are ignored, so Follow is not connected
    // twice.
    if (change != ItemSceneChange || !data.window || window) return;
    window = data.window;
    connect(window, &QQuickWindow::activeFocusItemChanged, this, &FocusRing::Follow);
    Follow();
}

void FocusRing::Follow() {
    auto* control = qobject_cast<Graphic*>(window->activeFocusItem());
    if (control && !control->ShowsFocusRing()) control = nullptr;
    // Away from controls it waits on the window's content, hidden.
    setParentItem(control ? static_cast<QQuickItem*>(control) : window->contentItem());
    setVisible(control);
    if (const double wanted = control ? control->FocusRingOutset() : 0;
        std::exchange(outset, wanted) != wanted)
        emit outsetChanged();
}
