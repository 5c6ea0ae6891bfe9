#pragma once

#include "games/football/Aim.h"
#include "games/football/Balle.h"
#include "games/football/Pitch.h"

/// Tries kicks on a pitch of its own, with no keeper.
class Rehearsal {
public:
    struct Kick {
        float yaw, power;
    };

    /// The aim at a target that far across the mouth: a little wide of it, as far as the swing goes.
    static float YawFor(float z) { return std::clamp(-z * 2.9f, -15.4f, 15.4f); }

    void Take(Kick kick);
    /// Whether the kick reaches a target at that place of the goal's mouth.
    bool Hits(Kick kick, float y, float z);

    World world;
    WorldObject* const mouth = Pitch::Build(world);
    Balle* const ball = new Balle(world);
};
