#pragma once

#include "games/football/Patrol.h"

/// Puts targets in the goal's mouth, and the banana that flies from a target that was hit.
namespace SpawnCible {

/// Where a target may appear, in the mouth's units.
inline constexpr float LowestY = -1, HighestY = 0.8f, LowestZ = -5.19f, HighestZ = 6.221f;

MovementCible* Spawn(World& world, WorldObject* objetParent, float vitesse);
void SupprimerCible(WorldObject* objetParent);
WorldObject* ajoutPoint(WorldObject* parent, QVector3D position);

}  // namespace SpawnCible
