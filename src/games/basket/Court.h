#pragma once

#include "platform/physics/World.h"

/// The basket game's world. Its sizes are tuned around the force of a natural flick: `BasketFlightTest` says
/// what they must achieve.
namespace Court {

inline constexpr QVector3D BallStart{0, 0.5f, 0};
inline constexpr RigidBody::Settings BallBody{
    .radius = 0.17f, .mass = 0.7f, .drag = 0.4f, .angularDrag = 0.3f, .surface = {1, 1}};
/// The name of the trigger inside the net.
inline constexpr auto Basket = "Cylinder";

/// Places the camera, the hall and the hoop.
void Build(World& world);

}  // namespace Court
