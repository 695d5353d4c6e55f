#pragma once
#include <cstdint>

// Health to remove from a unit: the only way damage reaches one. Weapons build it from
// their float damage truncated toward zero.
struct Damage {
    explicit Damage(std::int32_t damageValue) : value(damageValue) {}
    std::int32_t value;
};
