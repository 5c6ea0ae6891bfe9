#pragma once

#include "platform/physics/World.h"

/// The goal game's world: the ball starts at the origin and the goal lies along x. Its sizes are tuned around
/// the kick's forces: `FootballFlightTest` says what they must achieve.
namespace Pitch {

inline constexpr RigidBody::Settings BallBody{
    .radius = 0.25f, .mass = 1.2f, .drag = 0.02f, .angularDrag = 0.5f, .surface = {1, 1}};
inline constexpr float GoalLine = 14, GoalWidth = 8.2f, GoalHeight = 3.2f, GoalDepth = 2.2f;

/// Places the camera, the ground, the goal and the boards. Gives the goal's mouth: the parent in whose own
/// units the targets, the keeper and the reward move.
WorldObject* Build(World& world);

}  // namespace Pitch
