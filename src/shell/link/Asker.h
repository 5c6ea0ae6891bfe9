#pragma once

#include <QPointer>
#include <functional>
#include <optional>

class View;

/// Whom a reply is for: an object, and when that object is a screen or modal, the showing during which it
/// asked. The reply falls silent once the object is destroyed or that showing is over, so that it never
/// acts on a later showing, which shows another record.
class Asker {
public:
    /// What the player is told when a read that they waited for is given up.
    static constexpr auto GivenUp = "Le serveur ne répond pas. Veuillez réessayer plus tard.";

    /// Who tells the player that a read was given up.
    enum class Told { ByLink, ByAsker };

    Asker(QObject* owner = nullptr);  // NOLINT: any owner is an asker.
    /// `onGivenUp` ends what the asker shows while it waits, such as a list's spinner, if a read that it
    /// asked is given up. `ByAsker`, it tells the player itself, as a screen that says that it waits.
    Asker(QObject* owner, std::function<void()> onGivenUp, Told told = Told::ByLink);

    bool IsListening() const;
    /// Who asks, as a key among the requests on their way: the same object during the same showing. An
    /// object made where a destroyed one was is another asker.
    QString Name() const;

    /// No reply will come to a read that it asked: if it still listens, it ends its wait, the busy overlay's
    /// wait that covered the read (`overlay`) ends, and the player is told unless the asker told them.
    /// The caller then lets go of the reply handler, and what that holds, uncalled.
    void GiveUp(std::optional<quint64> overlay) const;

private:
    QPointer<QObject> owner;
    const View* view = nullptr;
    quint64 showing = 0;
    std::function<void()> onGivenUp;
    Told told = Told::ByLink;
};
