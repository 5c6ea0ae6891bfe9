#pragma once

#include <QPointer>

#include "platform/loop/Loop.h"

class LoadingIndicator;
struct SocketEvent;

/// Tells the player that the server does not answer, once the app has waited on it for `Patience`: under
/// the busy overlay, or on a screen that expects the server to keep speaking. It goes by itself as soon as
/// the server speaks again; the requests go on being sent meanwhile.
///
/// The server is silent while the socket is down, while the posts, or the emits of the overlay's wait, have
/// had no answer for that long, or while a screen that expects it to speak has heard nothing for that long.
class ConnectionNotice : public QObject {
public:
    static constexpr Seconds Patience = 10s;
    /// How often to look again while a modal lies over a screen that waits.
    static constexpr Seconds Recheck = 1s;

    explicit ConnectionNotice(LoadingIndicator& overlay) : overlay(overlay) {}

    /// Listens to the socket and the posts.
    void Start();
    /// The busy overlay has begun or ended a wait.
    void OnWaitChanged(bool waiting);
    void Expect(QObject* owner);
    void StopExpecting(QObject* owner);
    /// At once and over whatever is on view, until the socket is back or the overlay ends its wait.
    void ShowNow();

private:
    struct Expectation {
        QPointer<QObject> owner;
        Seconds since;
    };

    void OnSocketEvent(const SocketEvent& event);
    std::optional<Seconds> WaitingSince() const;
    std::optional<Seconds> SilentSince() const;
    /// Shows or hides the notice, and looks again when that may change by itself.
    void Update();
    static bool IsUnderModal();

    LoadingIndicator& overlay;
    std::optional<Seconds> waitingSince, socketDownSince;
    Seconds lastHeard{};
    std::vector<Expectation> expectations;
    bool offline = false, shown = false;
    Timer nextLook;
};
