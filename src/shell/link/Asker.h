#pragma once

#include <QPointer>

class View;

/// Whom a reply is for: an object, and when that object is a screen or modal, the showing during which it
/// asked. The reply falls silent once the object is destroyed or that showing is over, so that it never
/// acts on a later showing, which shows another record.
class Asker {
public:
    Asker(QObject* owner = nullptr);  // NOLINT: any owner is an asker.

    bool IsListening() const;
    /// Who asks, as a key among the requests on their way.
    QString Name() const { return QString::number(reinterpret_cast<quintptr>(owner.data()), 16); }

private:
    QPointer<QObject> owner;
    const View* view = nullptr;
    quint64 showing = 0;
};
