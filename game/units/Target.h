#pragma once
#include "engine/core/Component.h"

// A damageable object with a float health of its own; gone once its health is 0 or less.
class Target : public engine::Component {
    ENGINE_TYPE(Target)
public:
    float health = 50;

    void TakeDamage(float amount);
};
