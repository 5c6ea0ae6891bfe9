#pragma once

#include <QStringList>

#include "platform/loop/Event.h"
#include "platform/scene/SceneObject.h"

/// A short message over whatever is on view. An empty one shows nothing.
namespace Toast {

void Show(const QString& message);
/// How many toasts this run has shown: lets a caller tell whether the player was already told.
int Count();
Event<const QString&>& OnShown();

}  // namespace Toast

/// Shows the latest toast for as long as it takes to read it.
class ToastHost : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString message MEMBER message NOTIFY changed)
    Q_PROPERTY(bool showing MEMBER showing NOTIFY changed)

signals:
    void changed();

protected:
    void Awake() override;

private:
    void Show(const QString& text);

    QString message;
    bool showing = false;
    Timer hiding;
};
