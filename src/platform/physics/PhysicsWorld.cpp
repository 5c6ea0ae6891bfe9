/*
 * Advances the Bullet world in fixed steps and finds which triggers each body has entered. Advance
 * spends the elapsed time on RunStep, which brings in the game's changes through Synchronise, cuts
 * the step into slices, and after each slice slows caught bodies and looks for entries. What
 * Bullet holds follows `colliders` through SetSimulated, while `triggersInside` remembers each
 * body's overlaps from one slice to the next.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/physics/BulletMath.h"

namespace {

/// In one slice, a body travels at most this share of its radius.
constexpr float LongestTravel = 0.4f;
// Bounds the work of a step; a body too fast for it travels further in a slice than the share
// above.
constexpr float MostSlices = 64;
// Applied per contact pair and slice: (5, -3, 0) becomes (1, -3, 0), so falling is not slowed.
constexpr QVector3D SpeedLeftWhenCaught(0.2f, 1, 0.2f);

struct Overlap : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Bullet also reports points that are near but still apart, with a positive distance.
        found |= point.getDistance() <= 0;
        return 0;
    }
    bool found = false;
};

}  // namespace

struct PhysicsWorld::Solver {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver constraints;
    // Declared last, as it uses the four members above: it is built after them and destroyed
    // before them.
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &constraints, &configuration};
};

PhysicsWorld::PhysicsWorld() : solver(std::make_unique<Solver>()) {
    // A body that has sunk into something is moved out, instead of being shot out.
    solver->world.getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
}

// Defined here because the unique pointer needs the whole Solver to delete it.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Remove(Collider* collider) {
    SetSimulated(collider, false);
    std::erase(colliders, collider);
}

void PhysicsWorld::SetSimulated(Collider* collider, bool simulated) {
    btRigidBody* body = collider->body.get();
    // Synchronise asks for this over and over, so a body already in the wanted state is left
    // alone.
    if (body->isInWorld() == simulated) return;
    if (simulated)
        solver->world.addRigidBody(body);
    else
        solver->world.removeRigidBody(body);
}

void PhysicsWorld::Advance(Seconds elapsed) {
    // What is less than a step is kept for the next call. A backlog of 2.5 steps runs two and
    // shows the bodies with 0.5.
    for (backlog += elapsed; backlog >= Step; backlog -= Step) RunStep();
    // Synchronised again, since handlers in the steps may have moved, added or removed colliders.
    for (RigidBody* body : Synchronise()) body->Show(backlog / Step);
}

std::vector<RigidBody*> PhysicsWorld::Synchronise() {
    std::vector<RigidBody*> bodies;
    for (Collider* collider : colliders) {
        collider->Synchronise();
        if (auto* body = qobject_cast<RigidBody*>(collider); body && body->IsOn()) bodies.push_back(body);
    }
    return bodies;
}

void PhysicsWorld::RunStep() {
    const std::vector<RigidBody*> bodies = Synchronise();
    float needed = 1;
    for (RigidBody* body : bodies) {
        body->BeginStep();
        // A body of radius 0.1 may travel 0.04 in a slice; if it covers 0.1 in the step, 2.5 are
        // needed, rounded up to 3. The most demanding body decides for all.
        needed = std::max<float>(needed,
                                 body->Velocity().length() * Step.count() / (body->radius * LongestTravel));
    }

    std::vector<Entry> entries;
    const int slices = std::ceil(std::min(needed, MostSlices));
    for (int slice = 0; slice < slices; ++slice) {
        // With 0 substeps, Bullet advances by exactly the time given instead of keeping a clock of
        // its own.
        solver->world.stepSimulation(Step.count() / slices, 0);
        SlowCaughtBodies();
        // Looked for after each slice, so that a trigger crossed within one step is still noticed.
        for (RigidBody* body : bodies) FindEntries(body, entries);
    }
    // Told last, since a handler may add and remove colliders.
    for (const Entry& entry : entries)
        if (entry.body && entry.trigger && entry.trigger->IsOn())
            entry.body->OnTriggerEnter.Raise(entry.trigger->Object());
}

void PhysicsWorld::SlowCaughtBodies() {
    for (int index = 0; index < solver->dispatcher.getNumManifolds(); ++index) {
        const btPersistentManifold& contact = *solver->dispatcher.getManifoldByIndexInternal(index);
        auto* one = static_cast<Collider*>(contact.getBody0()->getUserPointer());
        auto* other = static_cast<Collider*>(contact.getBody1()->getUserPointer());
        // Bullet may list the pair either way round; this puts a catching collider in `other`.
        if (one->catches) std::swap(one, other);
        // A pair can stay listed while its shapes are merely near, hence the count of contacts.
        if (auto* body = qobject_cast<RigidBody*>(one);
            body && other->catches && contact.getNumContacts() > 0)
            body->SetVelocity(body->Velocity() * SpeedLeftWhenCaught);
    }
}

void PhysicsWorld::FindEntries(RigidBody* body, std::vector<Entry>& entries) {
    // The set is rebuilt each time, so staying inside gives no new entry, but coming back does,
    // and so does a trigger that was off for a slice.
    const auto wereInside = std::exchange(body->triggersInside, {});
    for (Collider* trigger : colliders) {
        if (!trigger->isTrigger || !trigger->IsOn()) continue;
        Overlap overlap;
        // Works on the two bodies alone, so the trigger need not be in the solver's world.
        solver->world.contactPairTest(body->body.get(), trigger->body.get(), overlap);
        if (!overlap.found) continue;
        body->triggersInside << trigger;
        if (!wereInside.contains(trigger)) entries.push_back({body, trigger});
    }
}
