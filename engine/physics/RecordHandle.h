#pragma once
#include <cstdint>

namespace engine {

// Names a record that a system keeps for a component: a slot, and the generation the
// slot had when the record was made, so that a handle outliving its record finds nothing.
template <class T>
struct RecordHandle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;  // 0: no record

    explicit operator bool() const { return generation != 0; }
};

}  // namespace engine
