#pragma once

#include "platform/physics/World.h"

/// The posts, which send a ball back, and the net, which keeps it.
class Goal : public WorldObject {
public:
    explicit Goal(World& world);
};
