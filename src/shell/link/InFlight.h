#pragma once

#include <functional>
#include <memory>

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
    /// Locks `button` until then.
    Token Hold(Button* button);

private:
    std::weak_ptr<void> token;
};
