#pragma once

#include <QPointer>
#include <QQuickItem>

#include "platform/loop/Loop.h"

class LoadingIndicator;
struct SocketEvent;

/// Tells the player that the server does not answer, once the app has waited on it for `Patience`: under
/// the busy overlay, or on a screen that expects the server to keep speaking. It goes by itself as soon as
/// the server speaks again; the requests go on being sent meanwhile.
///
/// The server is silent while the socket is down, while the posts, or the emits of the overlay's wait, have
/// had no answer for that long, or while a screen that expects it to speak has heard nothing for that long.
///
/// A wait of the player's without the overlay (a locked button, a loading run, a list's first page) holds an
/// `AwaitReply` handle: once the server has said nothing for `Patience` since the wait began, the notice
/// shows in a strip that covers no control. An idle wait, such as an opponent search, holds none.
class ConnectionNotice : public QObject {
public:
    using Wait = std::shared_ptr<void>;

    static constexpr Seconds Patience = 10s;
    /// How often to look again while a modal lies over a screen that waits.
    static constexpr Seconds Recheck = 1s;

    explicit ConnectionNotice(LoadingIndicator& overlay) : overlay(overlay) {}
    ~ConnectionNotice() override;

    /// Listens to the socket and the posts.
    void Start();
    /// The busy overlay has begun or ended a wait.
    void OnWaitChanged(bool waiting);
    void Expect(QObject* owner);
    void StopExpecting(QObject* owner);
    /// At once and over whatever is on view, until the socket is back or the overlay ends its wait.
    void ShowNow();
    /// The player waits on the server until the handle is gone; with `onView`, only while that item is
    /// visible, as a list whose screen has gone may still hold its wait.
    Wait AwaitReply(const QQuickItem* onView = nullptr);

private:
    struct Expectation {
        QPointer<QObject> owner;
        Seconds since;
    };

    void OnSocketEvent(const SocketEvent& event);
    std::optional<Seconds> WaitingSince() const;
    std::optional<Seconds> SilentSince() const;
    /// When the player's own waits, if any, last heard the server, or began.
    std::optional<Seconds> OwnWaitHeardSince();
    /// Shows or hides the notice, and looks again when that may change by itself.
    void Update();
    static bool IsUnderModal();

    LoadingIndicator& overlay;
    std::optional<Seconds> waitingSince, socketDownSince;
    Seconds lastHeard{};
    std::vector<Expectation> expectations;
    struct OwnWait {
        std::weak_ptr<void> handle;
        Seconds since;
        bool hasItem = false;
        QPointer<const QQuickItem> onView;
    };
    std::vector<OwnWait> ownWaits;
    bool offline = false, shown = false, stripShown = false;
    Timer nextLook;
};
