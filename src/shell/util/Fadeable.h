/*
 * Runs one opacity routine at a time, advanced frame by frame.
 */
#pragma once

#include "platform/scene/SceneObject.h"

/// Fades what it holds in or out, in half a second.
class Fadeable : public SceneObject {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void Fadein() { Restart(true); }
    Q_INVOKABLE void Fadeout() { Restart(false); }

private:
    static constexpr double OpacityPerSecond = 2;

    void Restart(bool in) {
        // Two live fades would both write the opacity on each frame.
        fade.Stop();
        fade = StartRoutine(Fade(in));
    }

    Routine Fade(bool in) {
        for (double done = 0; done < 1; done += OpacityPerSecond * (co_await NextFrame()).count())
            setOpacity(in ? done : 1 - done);
        // The loop ends without drawing the step that reaches 1, so the exact end value is set
        // here.
        setOpacity(in ? 1 : 0);
    }

    RoutineHandle fade;
};
