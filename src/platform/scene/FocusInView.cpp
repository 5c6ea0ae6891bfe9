/*
 * Scrolls the views around a newly focused control until it shows. A change of the window's focus
 * item runs Reveal, which climbs outward from the control and lets Within work out the new offset
 * for an axis that scrolls. Inner views move first, so an outer one measures the control where it
 * then stands.
 */
#include "platform/scene/FocusInView.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace {

/// What is left beside the control, so that its ring shows too.
constexpr double Margin = 8;
/// `Flickable.flickableDirection`.
enum Direction { Auto = 0, Horizontal = 1, Vertical = 2 };

/// The position that brings [start, end] within a view `size` long at `position`, in content `length` long.
double Within(double position, double size, double length, double start, double end) {
    // In a view of 300 at position 0, a control from 280 to 380 moves it to 380 - 300 + 8 = 88.
    if (start < position)
        position = start - Margin;
    else if (end > position + size)
        position = end - size + Margin;
    // Keeps the margin from scrolling past either end; content shorter than the view stays at 0.
    return std::clamp(position, 0.0, std::max(0.0, length - size));
}

}  // namespace

void FocusInView::Attach(QQuickWindow* window) {
    // The search keeps repeated calls from adding a second one; the window owns it and frees it.
    if (!window->findChild<FocusInView*>(QString(), Qt::FindDirectChildrenOnly)) new FocusInView(window);
}

FocusInView::FocusInView(QQuickWindow* window) : QObject(window), window(window) {
    connect(window, &QQuickWindow::activeFocusItemChanged, this, &FocusInView::Reveal);
}

void FocusInView::Reveal() {
    const QQuickItem* focused = window->activeFocusItem();
    if (!focused || focused == window->contentItem()) return;
    for (QQuickItem* view = focused->parentItem(); view; view = view->parentItem()) {
        // A list view moves its own current item in.
        if (!view->inherits("QQuickFlickable") || view->inherits("QQuickItemView")) continue;
        const auto* content = view->property("contentItem").value<QQuickItem*>();
        if (!content) continue;
        const QRectF place = focused->mapRectToItem(content, focused->boundingRect());
        const int direction = view->property("flickableDirection").toInt();
        const double width = view->property("contentWidth").toDouble();
        const double height = view->property("contentHeight").toDouble();
        // The directions are bits, so 3 scrolls both ways; Auto scrolls an axis whose content is
        // larger than the view.
        if (direction & Horizontal || (direction == Auto && width > view->width()))
            view->setProperty("contentX", Within(view->property("contentX").toDouble(), view->width(), width,
                                                 place.left(), place.right()));
        if (direction & Vertical || (direction == Auto && height > view->height()))
            view->setProperty("contentY", Within(view->property("contentY").toDouble(), view->height(),
                                                 height, place.top(), place.bottom()));
    }
}
