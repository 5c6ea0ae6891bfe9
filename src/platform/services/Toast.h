#pragma once

#include <QStringList>
#include <deque>

#include "platform/loop/Event.h"
#include "platform/scene/SceneObject.h"

/// A short message over whatever is on view. An empty one shows nothing.
namespace Toast {

void Show(const QString& message);
/// Takes back a message that no longer holds: it leaves the bubble, or its place in the queue.
void Withdraw(const QString& message);
/// How many toasts this run has shown: lets a caller tell whether the player was already told.
int Count();
Event<const QString&>& OnShown();
Event<const QString&>& OnWithdrawn();

}  // namespace Toast

/// Shows the toasts one after the other, in the order asked, each for as long as it takes to read it.
class ToastHost : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString message MEMBER message NOTIFY changed)
    Q_PROPERTY(bool showing MEMBER showing NOTIFY changed)

public:
    /// Messages waiting beyond this many push the oldest waiting one out.
    static constexpr int MostWaiting = 4;

signals:
    void changed();

protected:
    void Awake() override;

private:
    void Ask(const QString& text);
    void Withdraw(const QString& text);
    void ShowNext();
    void Hide();

    QString message;
    bool showing = false, fading = false;
    std::deque<QString> waiting;
    Timer hiding;
};
