/*
 * Runs coroutines on the loop: each wait hands the loop a call that resumes the routine. That call
 * owns the `RoutineState`, which owns the coroutine, while the promise and the `RoutineHandle`
 * refer back weakly, so no cycle keeps a finished routine alive.
 */
#include "platform/loop/Routine.h"

#include "platform/loop/Log.h"

/// Kept alive by the loop's pending call, so a routine that nothing will resume is destroyed.
struct RoutineState {
    Routine routine;
    QPointer<QObject> owner;
    Timer pending{};
    bool stopped = false;

    static std::shared_ptr<RoutineState> Start(QObject* owner, Routine routine) {
        auto state = std::make_shared<RoutineState>(RoutineState{std::move(routine), owner});
        // Set before the first resume, because the waits find the state through the promise.
        state->routine.handle.promise().state = state;
        state->Resume();
        return state;
    }

    void Resume() const { routine.handle.resume(); }
    bool IsRunning() const { return !stopped && owner && !routine.handle.done(); }
};

void Routine::promise_type::unhandled_exception() {
    // The failure is logged and the routine then counts as done.
    Guard([failure = std::current_exception()] { std::rethrow_exception(failure); });
}

void RoutineHandle::Stop() {
    if (const auto running = state.lock()) {
        // A routine that stops itself has no pending call to cancel; the flag keeps its next wait
        // from scheduling one.
        running->stopped = true;
        running->pending.Cancel();
    }
}

bool RoutineHandle::IsRunning() const {
    const auto running = state.lock();
    return running && running->IsRunning();
}

RoutineHandle StartRoutine(QObject* owner, Routine routine) {
    return RoutineHandle(RoutineState::Start(owner, std::move(routine)));
}

void Wait::await_suspend(Routine::Handle routine) const {
    const auto state = routine.promise().state.lock();
    // When stopped or without an owner, nothing is scheduled, and the suspended coroutine is
    // destroyed with the last reference to its state.
    if (state->IsRunning())
        state->pending = Loop::Get().After(state->owner, delay, [state] { state->Resume(); });
}

void NextFrame::await_suspend(Routine::Handle routine) const {
    const auto state = routine.promise().state.lock();
    if (state->IsRunning())
        state->pending = Loop::Get().OnNextFrame(state->owner, [state] { state->Resume(); });
}
