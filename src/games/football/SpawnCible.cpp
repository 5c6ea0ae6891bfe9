/*
 * Creates targets at random places in the mouth, clears them, and starts the banana of a hit.
 */
#include "games/football/SpawnCible.h"

#include <QRandomGenerator>

#include "games/football/AnimationBanane.h"

namespace {

float RandomBetween(float low, float high) {
    return std::lerp(low, high, QRandomGenerator::global()->generateDouble());
}

}  // namespace

MovementCible* SpawnCible::Spawn(World& world, WorldObject* objetParent, float vitesse) {
    auto* target = new MovementCible(world, objetParent, RandomBetween(LowestY, HighestY),
                                     RandomBetween(LowestZ, HighestZ));
    target->speed = vitesse;
    return target;
}

// Every child goes, so the parent must hold nothing but targets; GameManager hangs the banana from
// the mouth instead, out of reach of this.
void SpawnCible::SupprimerCible(WorldObject* objetParent) {
    for (WorldObject* child : objetParent->Children()) child->Destroy();
}

WorldObject* SpawnCible::ajoutPoint(WorldObject* parent, QVector3D position) {
    return new AnimationBanane(parent, position);
}
