/*
 * Kicks the ball from its default place and steps the physics by hand, so that a kick is judged
 * without waiting in real time.
 */
#include "support/Rehearsal.h"

#include "games/football/Patrol.h"

void Rehearsal::Take(Kick kick) {
    ball->GobackToDefaultPosition();
    ball->SetRotation(QQuaternion::fromAxisAndAngle(WorldObject::Up, kick.yaw));
    ball->force = kick.power;
    ball->Press();
    ball->Kick();
}

bool Rehearsal::Hits(Kick kick, float y, float z) {
    MovementCible target(world, mouth, y, z);
    bool hit = false;
    ball->OnTarget.Subscribe(&target, [&](WorldObject*) { hit = true; });
    Take(kick);
    // Gives up after one simulated second, or once the ball is 1 past the goal line.
    for (Seconds time{}; time < 1s && !hit && ball->Position().x() < Pitch::GoalLine + 1;
         time += PhysicsWorld::Step)
        world.physics.Advance(PhysicsWorld::Step);
    return hit;
}
