#pragma once
#include <cstdint>
#include <vector>

namespace engine {

// Names one scene object or component for links: a slot and the generation the slot had
// when the target took it. Destroying the target moves the slot's generation on, so
// every id taken before reads as gone, even once the slot and the memory are reused.
struct LinkId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};

// The process-wide slots of link ids. A slot is taken by each object and component as it
// is made and given back when it is destroyed; the table grows with the most targets alive
// at once, never with how many were ever made.
// Thrown when an empty link (null, or its target destroyed) is followed.
[[noreturn]] void ThrowEmptyLink();

class LinkTable {
public:
    static LinkId Acquire();
    // Every id of this slot reads as gone from now on; the slot may be taken again.
    static void Release(LinkId id);
    static bool IsCurrent(LinkId id) { return id.slot < generations_.size() && generations_[id.slot] == id.generation; }

private:
    static inline std::vector<std::uint32_t> generations_;  // generation 0: never handed out
    static inline std::vector<std::uint32_t> free_;
};

}  // namespace engine
