// Removes its object once the particle effect on it has played its duration (read once, before the
// first frame).
#pragma once

#include "engine/core/Component.h"

class ParticleLifetime final : public Component {
public:
    void start() override;
    void removeObject();
};
