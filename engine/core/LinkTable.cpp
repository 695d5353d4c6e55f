/*
 * Hands out generation-stamped slots, reusing released ones first; Release retires an id by moving
 * its slot's generation on.
 */
#include "engine/core/LinkTable.h"

#include <stdexcept>

namespace engine {

void ThrowEmptyLink() { throw std::logic_error("followed a link whose target is missing or destroyed"); }

LinkId LinkTable::Acquire() {
    if (!free_.empty()) {
        const std::uint32_t slot = free_.back();
        free_.pop_back();
        return LinkId{slot, generations_[slot]};
    }
    generations_.push_back(1);
    return LinkId{static_cast<std::uint32_t>(generations_.size() - 1), 1};
}

void LinkTable::Release(LinkId id) {
    // Releasing the same id twice stops here, so the slot does not enter the free list twice.
    if (!IsCurrent(id)) return;
    std::uint32_t& generation = generations_[id.slot];
    if (++generation == 0) generation = 1;  // 0 is never current
    free_.push_back(id.slot);
}

}  // namespace engine
