/*
 * Keeps the pending calls in one map and runs them when their time or the next frame comes. Two
 * single-shot timers wake it; `Arm` sets them again after each change from the map's contents. Ids
 * only grow, so the map's order is the order of the requests. On the manual clock `Arm` does
 * nothing, and `Advance` moves the time and runs the same `RunDelayedCalls` and `RunFrame` itself.
 */
#include "platform/loop/Loop.h"

#include <QAbstractAnimation>
#include <QAnimationDriver>
#include <QCoreApplication>
#include <QQuickWindow>
#include <algorithm>
#include <vector>

#include "platform/loop/Log.h"

namespace {

constexpr auto FrameWithoutWindow = 16ms;
/// A window that is on view but has stopped drawing must not stop the routines.
constexpr auto FrameWatchdog = 100ms;
/// A hiccup does not make moving things jump further than this.
constexpr Seconds LongestFrame = 333ms;

void DeliverPostedEvents() {
    // Each pass leaves what it posts to the next, and an animation asked for starts in two such hops.
    for (int pass = 0; pass < 2; ++pass) QCoreApplication::sendPostedEvents();
    // A plain pass may leave `deleteLater` requests queued, so they are asked for by type.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

/// Qt's animations run on the wall clock of their own driver; this one moves only when the manual clock does.
class ManualAnimationDriver : public QAnimationDriver {
public:
    // Installed first, so that the everlasting animation starts on this driver and not on Qt's
    // own.
    ManualAnimationDriver() {
        install();
        everlasting.start();
    }
    ~ManualAnimationDriver() override {
        everlasting.stop();
        uninstall();
    }

    // Time is kept in nanoseconds and cut to milliseconds only when read, so fractions are not
    // lost: three frames of 16.67 ms read as 16, 33 and 50.
    void Step(std::chrono::nanoseconds duration) {
        now += duration;
        advance();
    }
    qint64 elapsed() const override {
        return std::chrono::duration_cast<std::chrono::milliseconds>(now - started).count();
    }

protected:
    // Rebased before the base class runs, so that `elapsed` counts from zero at each start.
    void start() override {
        started = now;
        QAnimationDriver::start();
    }

private:
    /// Qt times a lone pause, such as a layout's `Timer`, on the wall clock: an animation that runs beside it
    /// keeps it on the driver.
    class Everlasting : public QAbstractAnimation {
        // A duration of -1 means undefined: the animation does not end by itself.
        int duration() const override { return -1; }
        void updateCurrentTime(int) override {}
    } everlasting;
    std::chrono::nanoseconds now{}, started{};
};

// A call that has already run, or the default id 0, which `Add` does not give out, matches
// nothing, so a late or repeated cancel does nothing.
void Timer::Cancel() {
    // Held until the map is whole again: destroying a call may cancel others.
    const auto call = Loop::Get().calls.extract(id);
}

Loop& Loop::Get() {
    static Loop* const loop = new Loop;  // Never destroyed: timers are cancelled until the very end.
    return *loop;
}

Loop::Loop() {
    stopwatch.start();
    for (QTimer* timer : {&delayTimer, &frameTimer}) {
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
    }
    connect(&delayTimer, &QTimer::timeout, this, &Loop::RunDelayedCalls);
    connect(&frameTimer, &QTimer::timeout, this, &Loop::RunFrame);
}

// Defined here because the `unique_ptr` needs the complete `ManualAnimationDriver` to delete it.
Loop::~Loop() = default;

Loop::Ticks Loop::RealTicks() const {
    return manualTicks.value_or(Ticks(stopwatch.nsecsElapsed()));
}

// Only the real time since the last change of scale is scaled. If the scale became 2 when both
// clocks stood at 10 s, then at 13 s of real time the game time is 16 s.
Loop::Ticks Loop::GameTicks() const {
    return gameAtScaleChange + std::chrono::round<Ticks>((RealTicks() - realAtScaleChange) * timeScale);
}

Seconds Loop::Time() const {
    return GameTicks();
}

Seconds Loop::RealTime() const {
    return RealTicks();
}

QDateTime Loop::Now() const {
    if (!manualTicks) return QDateTime::currentDateTime();
    return manualStart.addMSecs(std::chrono::round<std::chrono::milliseconds>(*manualTicks).count());
}

void Loop::SetTimeScale(double scale) {
    // Game time must be read first, while the old anchor and the old scale still hold; otherwise
    // the stretch since the last change would be lost.
    gameAtScaleChange = GameTicks();
    realAtScaleChange = RealTicks();
    timeScale = scale;
    Arm();
}

Timer Loop::After(QObject* owner, Seconds delay, Action action) {
    return Add({Kind::GameTime, GameTicks() + std::chrono::round<Ticks>(delay), owner, std::move(action)});
}

Timer Loop::AfterRealTime(QObject* owner, Seconds delay, Action action) {
    return Add({Kind::RealTime, RealTicks() + std::chrono::round<Ticks>(delay), owner, std::move(action)});
}

Timer Loop::OnNextFrame(QObject* owner, Action action) {
    // After an idle spell `lastFrame` is old, and the next frame would count the whole spell.
    // Inside a frame it is already up to date, although the map may hold no frame call at that
    // moment.
    if (!inFrame && !WantsFrame()) lastFrame = GameTicks();
    return Add({Kind::Frame, {}, owner, std::move(action)});
}

Timer Loop::Add(Call call) {
    Timer timer;
    timer.id = ++lastId;
    calls.emplace(timer.id, std::move(call));
    if (!inFrame) Arm();
    return timer;
}

void Loop::Attach(QQuickWindow* newWindow) {
    window = newWindow;
    connect(
        newWindow, &QQuickWindow::frameSwapped, this,
        [this] {
            // The signal can come from the render thread; the queued connection brings it to the
            // loop's own.
            if (!manualTicks && WantsFrame()) RunFrame();
        },
        Qt::QueuedConnection);
}

// The real time left before a call is due, negative when overdue. Frame calls have no due time,
// and game time stands still at scale 0, so both give nothing. At scale 2, 3 s of game time are
// 1.5 s of waiting.
std::optional<Loop::Ticks> Loop::Remaining(const Call& call) const {
    if (call.kind == Kind::RealTime) return call.due - RealTicks();
    if (call.kind == Kind::Frame || timeScale <= 0) return std::nullopt;
    return std::chrono::ceil<Ticks>((call.due - GameTicks()) / timeScale);
}

std::optional<Loop::Ticks> Loop::UntilNextDelayedCall() const {
    std::optional<Ticks> soonest;
    for (const auto& [id, call] : calls)
        if (const auto left = Remaining(call); left && (!soonest || *left < *soonest)) soonest = left;
    // An overdue call counts as due now; a negative wait would move the manual clock backwards in
    // `Advance`.
    if (soonest) soonest = std::max(*soonest, Ticks::zero());
    return soonest;
}

bool Loop::WantsFrame() const {
    return std::ranges::any_of(calls, [](const auto& entry) { return entry.second.kind == Kind::Frame; });
}

void Loop::Run(quint64 id) {
    // Taken out of the map before it runs, so the action may add or cancel calls freely. Nothing
    // is found when an earlier call of the same batch cancelled this one.
    const auto call = calls.extract(id);
    if (call && call.mapped().owner) Guard(call.mapped().action);
}

void Loop::RunDelayedCalls() {
    // The ids are collected first, because actions change the map. Calls they add wait for a later
    // pass.
    std::vector<quint64> due;
    for (const auto& [id, call] : calls)
        if (const auto left = Remaining(call); left && *left <= Ticks::zero()) due.push_back(id);
    // Stable, so calls due at the same moment keep the order in which they were asked for.
    std::ranges::stable_sort(due, {}, [this](quint64 id) { return calls.at(id).due; });
    for (const quint64 id : due) Run(id);
    Arm();
}

void Loop::RunFrame() {
    frameTimer.stop();
    const Ticks now = GameTicks();
    // After a gap of 500 ms the frame covers 333 ms, and the rest is not made up later.
    deltaTime = std::min<Seconds>(now - std::exchange(lastFrame, now), LongestFrame);

    // Only calls already waiting run now. One that asks for the next frame from within this one
    // would otherwise run again and again without end.
    std::vector<quint64> waiting;
    for (const auto& [id, call] : calls)
        if (call.kind == Kind::Frame) waiting.push_back(id);
    inFrame = true;
    for (const quint64 id : waiting) Run(id);
    inFrame = false;
    Arm();
}

void Loop::Arm() {
    if (manualTicks) return;
    // Rounded up, so the timer does not ring before the call is due. A wait over an hour rings
    // early, finds nothing due and is armed again.
    if (const auto left = UntilNextDelayedCall())
        delayTimer.start(std::chrono::ceil<std::chrono::milliseconds>(std::min<Ticks>(*left, 1h)));
    else
        delayTimer.stop();

    // A running timer means that a frame has already been asked for.
    if (frameTimer.isActive() || !WantsFrame()) return;
    const bool onView = window && window->isExposed();
    // Asks for a redraw, whose `frameSwapped` runs the frame; the timer below steps in if none
    // comes.
    if (onView) window->update();
    frameTimer.start(onView ? FrameWatchdog : FrameWithoutWindow);
}

void Loop::UseManualClock(const QDateTime& now, Animations followed) {
    // Pending calls hold due times of the previous clock, so they are dropped before the switch.
    Reset();
    manualTicks = Ticks::zero();
    manualStart = now;
    if (followed == Animations::Follow) animations = std::make_unique<ManualAnimationDriver>();
}

void Loop::Advance(Seconds duration, Seconds frame) {
    // `value` throws unless the manual clock is in use.
    const Ticks end = manualTicks.value() + std::chrono::round<Ticks>(duration);
    DeliverPostedEvents();
    // Each step ends at the next frame, the next due call or the end, whichever is first. With
    // frames wanted throughout and a call due at 20 ms, advancing 50 ms takes steps of about 16.7,
    // 3.3, 16.7 and 13.3 ms. A duration of zero still makes one pass.
    do {
        Ticks step = end - *manualTicks;
        if (WantsFrame()) step = std::min(step, std::chrono::ceil<Ticks>(frame));
        step = std::min(step, UntilNextDelayedCall().value_or(step));
        *manualTicks += step;
        if (animations) animations->Step(step);
        RunDelayedCalls();
        RunFrame();
        DeliverPostedEvents();
    } while (*manualTicks < end);
}

void Loop::AdvanceAnimations(Seconds duration) {
    if (!animations) return;
    DeliverPostedEvents();  // Animations start on the next pass of the event loop,
    animations->Step(std::chrono::round<Ticks>(duration));
    DeliverPostedEvents();  // and a layout's `Timer` rings on the next after its time.
}

void Loop::Reset() {
    // Held to the end, because destroying a call may cancel others. `lastId` is not reset, so an
    // old `Timer` cannot cancel a newer call.
    const auto dropped = std::exchange(calls, {});
    animations.reset();
    delayTimer.stop();
    frameTimer.stop();
    stopwatch.restart();
    manualTicks.reset();
    timeScale = 1;
    gameAtScaleChange = realAtScaleChange = lastFrame = {};
}
