/*
 * Drives the app's window as a user would: it finds items by path, scrolls them into view, checks
 * that they would get the tap, and sends real mouse and key events. Lookups walk the tree of
 * visible items anew at each call, since the app may rebuild it between events. Actions that
 * depend on layout draw a frame first, and waits poll a condition until it holds or patience runs
 * out in a Failure. The audits of Tab order and of cut controls are built on the same walks and
 * return descriptions, empty when nothing is wrong.
 */
#include "support/Driver.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>

#include "platform/loop/Loop.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Dropdown.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/ListContainer.h"
#include "platform/widgets/MyScrollView.h"
#include "platform/widgets/RowItem.h"

namespace {

// A piece of a path can be an object name, a button's trimmed text or a graphic's handler. An
// empty piece matches items that have no object name.
bool Matches(const QQuickItem* item, const QString& piece) {
    const auto* button = qobject_cast<const Button*>(item);
    return item->objectName() == piece || (button && button->PlainText().trimmed() == piece) ||
           (qobject_cast<const Graphic*>(item) && item->property("handler") == piece);
}

// Goes depth first, parents before their children, and skips all that is below a hidden item. The
// parent itself is not tested, so each piece of a path must match strictly below the one before.
void Collect(QQuickItem* parent, const std::function<bool(QQuickItem*)>& wanted,
             std::vector<QQuickItem*>& found) {
    for (QQuickItem* child : parent->childItems()) {
        if (!child->isVisible()) continue;
        // When one parent of the search lies inside another, the same child is met twice; it is
        // kept once.
        if (wanted(child) && std::ranges::find(found, child) == found.end()) found.push_back(child);
        Collect(child, wanted, found);
    }
}

// Finds who gets a tap by going against the paint order: children before their parent, higher z
// first, and among equals the later sibling, whose order the stable sort keeps. Children may stick
// out of a parent, so a point outside it still goes down to them unless the parent clips.
QQuickItem* TopmostTaker(QQuickItem* item, QPointF scenePoint) {
    const bool isInside = item->contains(item->mapFromScene(scenePoint));
    if (!item->isVisible() || !item->isEnabled() || (item->clip() && !isInside)) return nullptr;

    QList<QQuickItem*> children = item->childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (QQuickItem* taker = TopmostTaker(*child, scenePoint)) return taker;

    const auto* graphic = qobject_cast<Graphic*>(item);
    return isInside && (graphic ? graphic->TakesTaps() : item->acceptedMouseButtons() != Qt::NoButton)
               ? item
               : nullptr;
}

QQuickItem* FlickableAround(const QQuickItem* item) {
    QQuickItem* above = item->parentItem();
    while (above && !above->inherits("QQuickFlickable")) above = above->parentItem();
    return above;
}

void ScrollTo(QQuickItem* flickable, double y) {
    // Content shorter than the view would give a negative end: 500 - 800 = -300, which the clamp
    // turns into 0, so such a list stays at its top.
    const double end = flickable->property("contentHeight").toDouble() - flickable->height();
    flickable->setProperty("contentY", std::clamp(y, 0.0, std::max(end, 0.0)));
    // A scroll takes a frame at least, in which the list's own timers run.
    Loop::Get().AdvanceAnimations(Seconds(1.0 / 60));
}

QPoint Centre(const QQuickItem* item) {
    return item->mapToScene(item->boundingRect().center()).toPoint();
}

/// A choice of a group counts even once chosen, when a tap on it does nothing: it is where the group is
/// heard.
bool IsTapTarget(QQuickItem* item) {
    const auto* graphic = qobject_cast<const Graphic*>(item);
    const QAccessibleInterface* told = graphic ? QAccessible::queryAccessibleInterface(item) : nullptr;
    return (graphic && graphic->TakesTaps()) || (told && told->role() == QAccessible::RadioButton) ||
           qobject_cast<const InputField*>(item);
}

void CollectDrawn(QQuickItem* parent, std::vector<QQuickItem*>& found) {
    for (QQuickItem* child : parent->childItems()) {
        // Stricter than Collect: a fully transparent item is left out together with its children,
        // as nobody sees them.
        if (!child->isVisible() || child->opacity() == 0) continue;
        if (IsTapTarget(child)) found.push_back(child);
        CollectDrawn(child, found);
    }
}

QString Describe(const QQuickItem* item) {
    const auto* label = qobject_cast<const Label*>(item);
    QString name = label ? label->PlainText().trimmed().left(40) : QString();
    if (name.isEmpty()) name = item->property("handler").toString();
    return QStringLiteral("%1 \"%2\" %3").arg(item->metaObject()->className(), name, item->objectName());
}

}  // namespace

std::vector<QQuickItem*> Driver::FindAll(const QString& path) const {
    std::vector<QQuickItem*> found{Window()->contentItem()};
    for (const QString& piece : path.split('/')) {
        // The matches so far become the parents of the next search while the list is emptied for
        // its results. A piece without a match thus leaves nothing for the rest of the path.
        for (QQuickItem* parent : std::exchange(found, {}))
            Collect(
                parent, [&](QQuickItem* item) { return Matches(item, piece); }, found);
    }
    return found;
}

QString Driver::Text(const QString& path) const {
    return Find(path)->property("text").toString();
}

bool Driver::Shows(const QString& text) const {
    std::vector<QQuickItem*> found;
    Collect(
        Window()->contentItem(),
        [&](QQuickItem* item) {
            const auto* label = qobject_cast<Label*>(item);
            return label && label->Text().contains(text);
        },
        found);
    return !found.empty();
}

// Presses Tab from wherever the focus is and lists the distinct stops in the order met. The round
// also ends when no item has the focus, and at the latest after MostPresses.
std::vector<QQuickItem*> Driver::TabRound() {
    constexpr int MostPresses = 300;
    // A row that the round scrolls far enough away is destroyed meanwhile.
    std::vector<QPointer<QQuickItem>> stops;
    for (int presses = 0; presses < MostPresses; ++presses) {
        Press(Qt::Key_Tab);
        QQuickItem* now = Window()->activeFocusItem();
        if (!now || (!stops.empty() && now == stops.front())) break;
        // A list that builds its rows again meanwhile can hand the focus back to one already met: the round
        // goes on until it comes back to where it began, or, once that is gone, to any stop already met.
        if (std::ranges::find(stops, QPointer(now)) == stops.end())
            stops.emplace_back(now);
        else if (!stops.front())
            break;
    }
    std::vector<QQuickItem*> alive;
    // Stops destroyed during the round have turned null and are dropped. The plain pointers
    // returned are good only until the app next removes an item.
    for (QQuickItem* stop : stops)
        if (stop) alive.push_back(stop);
    return alive;
}

std::vector<QQuickItem*> Driver::TapTargets() const {
    std::vector<QQuickItem*> drawn;
    CollectDrawn(Window()->contentItem(), drawn);
    std::vector<QQuickItem*> targets;
    std::ranges::copy_if(drawn, std::back_inserter(targets), [this](QQuickItem* item) {
        // An item covered at its centre, or whose centre is outside the window, is no target; a
        // child that takes the tap counts for the item.
        const QQuickItem* taker = ItemAt(Centre(item));
        return taker && (taker == item || item->isAncestorOf(taker));
    });
    return targets;
}

QStringList Driver::UnreachedByTab() {
    // Likewise a row on view before the round.
    std::vector<QPointer<QQuickItem>> targets;
    // Gathered before the round, because Tab scrolls lists and so changes what is on view.
    for (QQuickItem* target : TapTargets()) targets.emplace_back(target);
    const std::vector<QQuickItem*> stops = TabRound();
    // A list is one Tab stop, whose arrows reach each row: a control in a row counts as reached with its
    // list.
    const auto listOf = [](const QQuickItem* item) { return ListContainer::Of(RowItem::Around(item)); };
    const auto isReached = [&](const QQuickItem* target) {
        // Four ways to be reached: being the stop, holding it, being an exclusive button beside it
        // under the same parent, or sharing its list. The list is tested for null first, as two
        // items outside any list would otherwise count as sharing one.
        return std::ranges::any_of(stops, [&](const QQuickItem* stop) {
            const auto* choice = qobject_cast<const Button*>(target);
            return stop == target || target->isAncestorOf(stop) ||
                   (choice && choice->property("exclusive").toBool() &&
                    stop->parentItem() == target->parentItem()) ||
                   (listOf(target) && listOf(target) == listOf(stop));
        });
    };
    QStringList unreached;
    for (const QQuickItem* target : targets)
        if (target && !isReached(target)) unreached << Describe(target);
    return unreached;
}

// Describes the controls, in the dialogs found under the path, that are not wholly in view or that
// lie under one of the items drawn above.
QStringList Driver::CutControls(const QString& path) const {
    constexpr double Rounding = 0.5;
    const auto area = [](const QQuickItem* item) { return item->mapRectToScene(item->boundingRect()); };
    std::vector<QQuickItem*> dialogs, controls;
    for (QQuickItem* root : FindAll(path))
        Collect(
            root,
            [](QQuickItem* item) {
                const QAccessibleInterface* told = QAccessible::queryAccessibleInterface(item);
                return told && told->role() == QAccessible::Dialog;
            },
            dialogs);
    for (QQuickItem* dialog : dialogs) CollectDrawn(dialog, controls);
    std::vector<QRectF> over;
    for (const QString& above : {"GlobalTopMenuST", "NotifBubble"})
        for (const QQuickItem* item : FindAll(above)) over.push_back(area(item));
    QStringList cut;
    for (const QQuickItem* control : controls) {
        // The room is what all the scrolling views around the control leave of the window. With a
        // view from y 100 to 700, a control from 690 to 710 is cut.
        QRectF room({}, Window()->size());
        for (const QQuickItem* view = FlickableAround(control); view; view = FlickableAround(view))
            room &= area(view);
        // Shrinking by half a pixel a side forgives fractional layout: an edge at 700.3 still fits
        // a view that ends at 700.
        const QRectF drawn = area(control).adjusted(Rounding, Rounding, -Rounding, -Rounding);
        if (!room.contains(drawn) ||
            std::ranges::any_of(over, [&](const QRectF& r) { return r.intersects(drawn); }))
            cut << Describe(control);
    }
    return cut;
}

QQuickItem* Driver::ItemAt(QPointF point) const {
    return QRectF({}, Window()->size()).contains(point) ? TopmostTaker(Window()->contentItem(), point)
                                                        : nullptr;
}

// Scrolls the nearest scrolling view if the item's centre is outside it, and tells whether a tap
// there would land on the item, on a child of it, or on a graphic that holds it, such as the
// button around a label.
bool Driver::Reach(QQuickItem* item) {
    if (QQuickItem* flickable = FlickableAround(item)) {
        const double y = flickable->mapFromScene(Centre(item)).y();
        // The centre is brought to the middle of the view: with contentY 0, a height of 600 and y
        // = 900, the new contentY is 900 - 300 = 600. The list's ends may stop it sooner.
        if (y < 1 || y > flickable->height() - 1)
            ScrollTo(flickable, flickable->property("contentY").toDouble() + y - flickable->height() / 2);
    }
    const QQuickItem* taker = ItemAt(Centre(item));
    return taker && (taker == item || item->isAncestorOf(taker) ||
                     (qobject_cast<const Graphic*>(taker) && taker->isAncestorOf(item)));
}

void Driver::Tap(const QString& path) {
    QPoint point;
    WaitFor(
        [&] {
            Draw();
            for (QQuickItem* item : FindAll(path)) {
                // Several items may match the path; the first that can be reached is tapped, and a
                // failed round is tried again on a new frame.
                if (!Reach(item)) continue;
                point = Centre(item);
                return true;
            }
            return false;
        },
        "something to tap at " + path);
    TapAt(point);
}

void Driver::Tap(QQuickItem* item) {
    // Drawing can destroy the item while this waits. The pointer then turns null, and the wait
    // fails instead of touching a dead item.
    const QPointer<QQuickItem> target = item;
    WaitFor([&] { return Draw(), target && Reach(target); }, "a way to tap " + item->objectName());
    TapAt(Centre(item));
}

void Driver::TapAt(QPoint point) {
    lastTap = point;
    // Looked up before the click, which may remove or cover what was there.
    lastTapped = ItemAt(point);
    ++taps;
    QTest::mouseClick(Window(), Qt::LeftButton, {}, point);
    // Delivers what the click has queued, so that the caller finds its effects without a wait.
    QCoreApplication::sendPostedEvents();
}

void Driver::Type(const QString& path, const QString& text) {
    Tap(path);
    // Selects the old text, so that the new one replaces it instead of joining it.
    QTest::keyClick(Window(), Qt::Key_A, Qt::ControlModifier);
    Press(Qt::Key_Backspace);
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, Window(), character == '\n' ? Qt::Key_Return : Qt::Key_unknown,
                            QString(character), {});
}

void Driver::Press(Qt::Key key) {
    QTest::keyClick(Window(), key);
    QCoreApplication::sendPostedEvents();
}

void Driver::Swipe(QPoint from, QPoint to, int steps, const Action& betweenSteps) {
    QTest::mousePress(Window(), Qt::LeftButton, {}, from);
    for (int step = 1; step <= steps; ++step) {
        // Equal steps along the line, the last one exactly on the end point: 300 * 10 / 10 with
        // ten steps.
        QTest::mouseMove(Window(), from + (to - from) * step / steps, 1);
        if (betweenSteps) betweenSteps();
    }
    QTest::mouseRelease(Window(), Qt::LeftButton, {}, to);
    QCoreApplication::sendPostedEvents();
}

void Driver::ScrollToEnd(const QString& pathInList) {
    Draw();
    // The huge value relies on ScrollTo to clamp it to the real end.
    ScrollTo(FlickableAround(Find(pathInList)), std::numeric_limits<double>::max());
}

void Driver::Pull(const QString& pathInList) {
    constexpr int distance = 300;
    Draw();
    QQuickItem* flickable = FlickableAround(Find(pathInList));
    // The drag has to begin with the list at its top, so that it pulls the content past its start
    // instead of scrolling back through it.
    ScrollTo(flickable, 0);
    const QPoint top = flickable->mapToScene({4, 4}).toPoint();
    Swipe(top, top + QPoint(0, distance));
    WaitFor([&] { return !flickable->property("moving").toBool(); }, "the list to come back");
}

void Driver::WaitFor(const std::function<bool()>& condition, const QString& what) {
    // Real time, unlike the animations below. The condition is tested before the deadline, so one
    // that comes true in the last turn still passes.
    const QDeadlineTimer deadline(std::chrono::ceil<std::chrono::milliseconds>(patience));
    while (!condition()) {
        if (deadline.hasExpired()) throw Failure("Waited in vain for " + what);
        QTest::qWait(2);
        // On the tests' clock an animation moves a frame a turn, however fast the machine turns.
        Loop::Get().AdvanceAnimations(Seconds(1.0 / 60));
    }
}

void Driver::WaitForVisible(const QString& path) {
    WaitFor([&] { return IsVisible(path); }, path);
}

void Driver::Draw() {
    // The spy must listen before the update is asked for, or the frame could pass unseen.
    QSignalSpy polished(Window(), &QQuickWindow::afterAnimating);
    Window()->update();
    WaitFor([&] { return !polished.isEmpty(); }, "a frame");
}
