/*
 * Follows the last button pressed and has a screen reader say what changed on it or on the item it
 * names. A press notes the present text and connects to the signals of change; a signal queues one
 * check, which compares the new text with the noted one and shows a hidden notification if they
 * differ. One teller lives at a time, owned by its button.
 */
#include "platform/widgets/ChangeTeller.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"

namespace {

/// The one watching: the last press.
QPointer<ChangeTeller> current;

/// A notification that a reader says as it comes on view, and that nobody sees.
constexpr auto NoticeLayout = R"(
import QtQuick
Item {
    property string told
    visible: false
    Accessible.role: Accessible.Notification
    Accessible.name: told
}
)";

QString HeardOf(const QQuickItem* item) {
    if (const auto* label = qobject_cast<const Label*>(item)) return label->HeardText();
    if (const auto* picture = qobject_cast<const Image*>(item)) return picture->Caption();
    return {};
}

}  // namespace

void ChangeTeller::Pressing(Button* button) {
    // A second press of the same button keeps its teller, and with it the noted text and any check
    // still queued.
    if (current && current->button == button) return;
    delete current;
    current = new ChangeTeller(button);
}

ChangeTeller::ChangeTeller(Button* button) : QObject(button), button(button), watched(button->Tells()) {
    said = Said();
    connect(button, &Button::heardChanged, this, &ChangeTeller::Changed);
    if (auto* label = qobject_cast<Label*>(watched.data()))
        connect(label, &Label::styledTextChanged, this, &ChangeTeller::Changed);
    else if (auto* picture = qobject_cast<Image*>(watched.data()))
        connect(picture, &Image::captionChanged, this, &ChangeTeller::Changed);
}

QString ChangeTeller::Said() const {
    // `watched` turns null if its item is destroyed, and the button's own texts are then compared
    // instead.
    if (watched) return HeardOf(watched);
    QStringList texts{button->HeardName(), button->HeardDescription()};
    texts.removeAll(QString());
    return texts.join(", ");
}

void ChangeTeller::Changed() {
    // Several signals in one turn queue a single check, which reads the text once they have all
    // been handled.
    if (std::exchange(checking, true)) return;
    QMetaObject::invokeMethod(this, &ChangeTeller::Check, Qt::QueuedConnection);
}

void ChangeTeller::Check() {
    checking = false;
    if (!button || !button->isVisible()) return;
    const QString now = Said();
    // The new text is noted even when empty, so "3", then nothing, then "3" is told again if each
    // is checked in turn.
    if (now == std::exchange(said, now) || now.isEmpty()) return;
    Say(now);
}

void ChangeTeller::Say(const QString& text) {
    if (!notice) {
        QQmlEngine* engine = qmlEngine(button);
        if (!engine) return;
        QQmlComponent layout(engine);
        layout.setData(NoticeLayout, QUrl());
        notice = qobject_cast<QQuickItem*>(layout.create());
        if (!notice) return;
        notice->setParent(this);
        notice->setParentItem(button);
    }
    notice->setProperty("told", text);
    // Shown anew, so that the same text, come again, is said again.
    notice->setVisible(false);
    notice->setVisible(true);
    hide = Loop::Get().AfterRealTime(notice, ShownFor, [this] { notice->setVisible(false); });
}
