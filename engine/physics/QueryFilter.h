#pragma once
#include <span>

namespace engine {

class Collider;

// Which colliders a query may report.
struct QueryFilter {
    unsigned layerMask = ~0u;  // bit n: colliders on layer n
    bool hitTriggers = true;
    std::span<const Collider* const> ignore{};  // never reported (a mover's own capsule)

    bool Accepts(const Collider& c) const;
};

}  // namespace engine
