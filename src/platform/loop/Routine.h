#pragma once

#include <coroutine>
#include <memory>
#include <utility>

#include "platform/loop/Loop.h"

struct RoutineState;

/// A coroutine stepped by the frame loop. It does nothing until it is given to `StartRoutine`, and stops
/// with its owner. Take parameters by value: a reference would not survive the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        std::weak_ptr<RoutineState> state;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    ~Routine() {
        if (handle) handle.destroy();
    }

private:
    friend struct RoutineState;
    explicit Routine(Handle coroutine) : handle(coroutine) {}
    Handle handle;
};

/// A started routine. Dropping the handle does not stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> running) : state(std::move(running)) {}

    void Stop();
    bool IsRunning() const;

private:
    std::weak_ptr<RoutineState> state;
};

/// Runs `routine` at once, up to its first wait.
RoutineHandle StartRoutine(QObject* owner, Routine routine);

/// `co_await Wait(5s)` resumes after that much game time.
class Wait : public std::suspend_always {
public:
    explicit Wait(Seconds duration) : delay(duration) {}
    void await_suspend(Routine::Handle routine) const;

private:
    Seconds delay;
};

/// `co_await NextFrame()` resumes at the next frame and gives the game time that has passed.
class NextFrame : public std::suspend_always {
public:
    void await_suspend(Routine::Handle routine) const;
    Seconds await_resume() const { return Loop::Get().DeltaTime(); }
};
