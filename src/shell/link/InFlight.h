#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QString>

class Asker;
class Button;

/// Whether a request is on its way, across the showings of the view that sent it. `Hold` gives a token for
/// the request's reply handler to keep: the request is on its way until that handler is gone, whether it ran,
/// fell silent with its showing, or was let go, its outcome unknown, once the player's record was fresh
/// (`UserRefresh`). Meanwhile the player waits, and is told when the server falls silent.
class InFlight {
public:
    using Token = std::shared_ptr<void>;

    bool IsHeld() const { return !token.expired(); }

    /// `onLanded` runs when the last copy of the token is gone.
    Token Hold(std::function<void()> onLanded = {});
    /// Locks `button` until then: it waits, and keeps the focus.
    Token Hold(Button* button);

private:
    std::weak_ptr<void> token;
};

/// The player's wait on a change sent with a reply, held until that reply has been handled or the change's
/// unknown outcome settled. Meanwhile the player is told when the server falls silent, the control whose tap
/// sent it takes no second tap, and the same request from the same asker is not sent again.
class ChangeWait {
public:
    /// None while the same request, carrying the same and from the same asker during the same showing, is on
    /// its way already.
    static std::shared_ptr<ChangeWait> Begin(const QString& request, const QByteArray& carried,
                                             const Asker& asker);

    /// Its reply has come: while it is being handled, the same request may be sent again.
    void Landed() { key.clear(); }
    /// The busy overlay's wait that was under way when the change was sent, if any.
    std::optional<quint64> Overlay() const { return overlay; }

private:
    QString key;
    std::shared_ptr<void> notice, control;
    std::optional<quint64> overlay;
};
