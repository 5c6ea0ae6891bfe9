/*
 * Decides when the app has waited too long on a silent server. Socket events, changes in the posts
 * and emits, and the beginning or end of waits all lead to `Update`, which works out both notices
 * afresh from the stored times and sets a timer for the moment the answer could change. Times are
 * in the loop's real time.
 */
#include "shell/navigation/ConnectionNotice.h"

#include "platform/widgets/ListContainer.h"
#include "shell/link/HTTPManager.h"
#include "shell/link/SocketManager.h"
#include "shell/navigation/GuiManager.h"
#include "shell/navigation/LoadingIndicator.h"

namespace {

/// Less than a clock tick: what is due that soon is due now.
constexpr Seconds Soon = 1ms;

// A missing time does not count: the other one is returned, and nothing only if both are missing.
std::optional<Seconds> Earliest(std::optional<Seconds> one, std::optional<Seconds> other) {
    if (!one || !other) return one ? one : other;
    return std::min(*one, *other);
}

}  // namespace

// The hook is static and holds `this`, so it must not outlive the notice.
ConnectionNotice::~ConnectionNotice() {
    ListContainer::firstPageWait = nullptr;
}

void ConnectionNotice::Start() {
    lastHeard = Loop::Get().RealTime();
    ListContainer::firstPageWait = [this](const QQuickItem* list) { return AwaitReply(list); };
    // Without both managers nothing is subscribed, but lists can already hold waits.
    if (!SocketManager::IsInitialized() || !HTTPManager::IsInitialized()) return;
    SocketLink& link = Socket().Link();
    // A link that has never connected raises no "disconnect".
    if (!link.IsConnected()) socketDownSince = lastHeard;
    link.OnEvent.Subscribe(this, &ConnectionNotice::OnSocketEvent);
    Http().OnWaitingChanged.Subscribe(this, [this] { Update(); });
    Socket().OnAwaitingChanged.Subscribe(this, [this] { Update(); });
}

void ConnectionNotice::OnWaitChanged(bool waiting) {
    if (waiting) {
        waitingSince = Loop::Get().RealTime();
        return Update();
    }
    waitingSince.reset();
    // The end of the overlay's wait also ends a notice forced by `ShowNow`.
    offline = shown = false;
    overlay.SetConnectionNotice(false);
    // Whatever ended the wait, such as a modal opening, is on view only once this call has returned.
    nextLook.Cancel();
    nextLook = Loop::Get().AfterRealTime(this, 0s, [this] { Update(); });
}

void ConnectionNotice::Expect(QObject* owner) {
    // Asking again keeps the first time, so repeated calls cannot put the notice off.
    if (std::ranges::any_of(expectations, [owner](const Expectation& known) { return known.owner == owner; }))
        return;
    expectations.push_back({owner, Loop::Get().RealTime()});
    Update();
}

void ConnectionNotice::StopExpecting(QObject* owner) {
    std::erase_if(expectations,
                  [owner](const Expectation& expectation) { return expectation.owner == owner; });
    Update();
}

void ConnectionNotice::ShowNow() {
    offline = true;
    Update();
}

// Only a weak pointer is kept here. When the last copy of the handle goes, its deleter calls
// `Update`, which finds the wait expired and drops it. The handle may outlive the notice, hence
// the guarded pointer.
ConnectionNotice::Wait ConnectionNotice::AwaitReply(const QQuickItem* onView) {
    const auto self = QPointer(this);
    Wait wait(new bool, [self](bool* handle) {
        delete handle;
        if (self) self->Update();
    });
    ownWaits.push_back({wait, Loop::Get().RealTime(), onView != nullptr, onView});
    Update();
    return wait;
}

void ConnectionNotice::OnSocketEvent(const SocketEvent& event) {
    const Seconds now = Loop::Get().RealTime();
    if (event.name == "disconnect") {
        // Further disconnects keep the time of the first, from which the silence is counted.
        if (!socketDownSince) socketDownSince = now;
    } else if (event.name == "connect") {
        lastHeard = now;
        socketDownSince.reset();
        offline = false;
    } else {
        lastHeard = now;
        if (expectations.empty() && !shown && !stripShown) return;  // Changes nothing; a stream brings many.
    }
    Update();
}

// Own waits are left out: they lead to the strip, not to the full notice.
std::optional<Seconds> ConnectionNotice::WaitingSince() const {
    std::optional<Seconds> since = waitingSince;
    for (const Expectation& expectation : expectations) since = Earliest(since, expectation.since);
    return since;
}

std::optional<Seconds> ConnectionNotice::SilentSince() const {
    std::optional<Seconds> since = socketDownSince;
    if (HTTPManager::IsInitialized()) since = Earliest(since, Http().SilentSince());
    // The emits of the overlay's wait: one that the server never answers must not darken every later wait.
    // Any event since an emit left says that the server is there.
    if (waitingSince && SocketManager::IsInitialized())
        if (const auto awaited = Socket().AwaitedSince(*waitingSince))
            since = Earliest(since, std::max(*awaited, lastHeard));
    for (const Expectation& expectation : expectations)
        since = Earliest(since, std::max(expectation.since, lastHeard));
    return since;
}

// Drops waits whose handle or item is gone; `hasItem` tells a destroyed item from one never given.
// A hidden item's wait stays but does not count until it is visible again.
std::optional<Seconds> ConnectionNotice::OwnWaitHeardSince() {
    std::erase_if(ownWaits, [](const OwnWait& wait) {
        return wait.handle.expired() || (wait.hasItem && !wait.onView);
    });
    std::optional<Seconds> since;
    for (const OwnWait& wait : ownWaits)
        if (!wait.hasItem || wait.onView->isVisible()) since = Earliest(since, wait.since);
    if (!since) return std::nullopt;
    Seconds heard = lastHeard;
    if (HTTPManager::IsInitialized()) heard = std::max(heard, Http().LastResponse());
    // Silence cannot begin before the wait does: begun at 20 s and last heard at 24 s, it counts
    // from 24 s.
    return std::max(*since, heard);
}

// Can be called at any time, as it cancels the pending look before it sets another.
void ConnectionNotice::Update() {
    nextLook.Cancel();
    // An owner destroyed without `StopExpecting` leaves a null pointer, and its expectation ends
    // here.
    std::erase_if(expectations, [](const Expectation& expectation) { return !expectation.owner; });
    const Seconds now = Loop::Get().RealTime();
    std::optional<Seconds> lookAgain;
    const auto waiting = WaitingSince();
    const auto silent = SilentSince();
    shown = offline;
    if (waiting && silent) {
        // Patience runs from the later of the two times. Waiting since 100 s and silent since 103
        // s, at 108 s there are 5 s left; at 113 s the notice is due.
        const Seconds wait = std::max(*waiting, *silent) + Patience - now;
        if (wait >= Soon)
            lookAgain = wait;
        else if (!waitingSince && IsUnderModal())
            lookAgain = Recheck;
        else
            shown = true;
    }
    stripShown = false;
    // The strip gives way to the full notice and to the overlay's wait.
    if (const auto heard = OwnWaitHeardSince(); heard && !shown && !waitingSince) {
        const Seconds wait = *heard + Patience - now;
        if (wait >= Soon)
            lookAgain = lookAgain ? std::min(*lookAgain, wait) : wait;
        else
            stripShown = true;
    }
    // A list's wait counts while it is on view, which no event tells.
    if (std::ranges::any_of(ownWaits, &OwnWait::hasItem))
        lookAgain = lookAgain ? std::min(*lookAgain, Recheck) : Recheck;
    // With nothing to wait for, no timer is set, and the next event calls again.
    if (lookAgain) nextLook = Loop::Get().AfterRealTime(this, *lookAgain, [this] { Update(); });
    overlay.SetConnectionNotice(shown);
    overlay.SetConnectionStrip(stripShown);
}

// Slots not built yet, or holding something other than a modal, fail the cast and are passed over.
bool ConnectionNotice::IsUnderModal() {
    return GuiManager::IsInitialized() && std::ranges::any_of(Gui().Slots(), [](const LayoutSlot* slot) {
               const auto* modal = qobject_cast<const Modal*>(slot->Built());
               return modal && modal->IsOpen();
           });
}
