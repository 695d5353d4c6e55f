#pragma once
#include <span>
#include <vector>

#include "engine/core/TypeInfo.h"

namespace Quillet {

// Helpers of the injector.
class Utils {
public:
    Utils() = delete;

    // A new array of element class `type` with the same elements in the same order:
    // what a lookup found, in the form an array field takes. Throws std::invalid_argument
    // for an element that is not of that class, rather than store a mistyped link.
    static std::vector<engine::Component*> ConvertTo(std::span<engine::Component* const> a,
                                                     const engine::TypeInfo& type);
};

}  // namespace Quillet
