#pragma once

#include <QDateTime>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>

class QQuickWindow;
class ManualAnimationDriver;

using Seconds = std::chrono::duration<double>;
using Action = std::function<void()>;
using namespace std::chrono_literals;

/// A call that the loop will make later. Dropping the handle does not cancel it.
class Timer {
public:
    void Cancel();

private:
    friend class Loop;
    quint64 id = 0;
};

/// The one clock: game time, real time, the wall clock, delayed calls and frames.
/// It wakes only when something is due, so a still screen draws nothing. Main thread only.
class Loop : public QObject {
public:
    static Loop& Get();

    /// Game time since the start, which follows the time scale.
    Seconds Time() const;
    /// Time since the start, whatever the time scale.
    Seconds RealTime() const;
    /// Game time that the current frame covers.
    Seconds DeltaTime() const { return deltaTime; }
    /// The wall clock, in local time.
    QDateTime Now() const;

    double TimeScale() const { return timeScale; }
    void SetTimeScale(double scale);

    /// Each call is dropped when its owner is destroyed first.
    Timer After(QObject* owner, Seconds delay, Action action);
    Timer AfterRealTime(QObject* owner, Seconds delay, Action action);
    Timer OnNextFrame(QObject* owner, Action action);

    /// Frames follow this window's own pace while it is on view.
    void Attach(QQuickWindow* window);

    /// Whether the layouts' animations (behaviours, transitions, a list's flick) follow the manual clock, so
    /// that what a test reads never hangs on the machine's speed. A window on a threaded render loop keeps
    /// them on that loop's own driver, which nothing may replace.
    enum class Animations { Follow, OnTheWindowsPace };
    /// Stops the clock at `now`: from here on only `Advance` moves it.
    void UseManualClock(const QDateTime& now, Animations animations = Animations::Follow);
    void Advance(Seconds duration, Seconds frame = Seconds(1.0 / 60));
    /// On the manual clock, moves the layouts' animations alone: for a wait that must not move the app's
    /// time.
    void AdvanceAnimations(Seconds duration);

    /// Forgets every pending call and goes back to the real clock.
    void Reset();

private:
    friend class Timer;
    using Ticks = std::chrono::nanoseconds;
    enum class Kind { GameTime, RealTime, Frame };
    struct Call {
        Kind kind;
        Ticks due;
        QPointer<QObject> owner;
        Action action;
    };

    Loop();
    ~Loop() override;
    Ticks RealTicks() const;
    Ticks GameTicks() const;
    Timer Add(Call call);
    std::optional<Ticks> Remaining(const Call& call) const;
    std::optional<Ticks> UntilNextDelayedCall() const;
    bool WantsFrame() const;
    void Run(quint64 id);
    void RunDelayedCalls();
    void RunFrame();
    void Arm();

    std::map<quint64, Call> calls;
    quint64 lastId = 0;
    QElapsedTimer stopwatch;
    QTimer delayTimer, frameTimer;
    QPointer<QQuickWindow> window;

    double timeScale = 1;
    Ticks gameAtScaleChange{}, realAtScaleChange{}, lastFrame{};
    Seconds deltaTime{};
    bool inFrame = false;

    std::optional<Ticks> manualTicks;
    QDateTime manualStart;
    std::unique_ptr<ManualAnimationDriver> animations;
};
