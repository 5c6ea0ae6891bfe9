#pragma once

#include "platform/loop/Routine.h"
#include "platform/physics/WorldObject.h"

/// The banana won by a hit: it rises over the goal, fades and removes itself.
class AnimationBanane : public WorldObject {
public:
    AnimationBanane(WorldObject* parent, QVector3D position);

private:
    Routine Fly(QVector3D from, QVector3D to);
};
