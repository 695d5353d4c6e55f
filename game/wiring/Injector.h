#pragma once
#include "engine/core/Object.h"

namespace Quillet {

// Fills the injectable fields of an object from its class's declaration.
class Injector {
public:
    Injector() = delete;

    // Walks the target's own class and then each base, filling every injectable field
    // in declaration order by its rule. The first field that cannot be filled throws
    // (std::runtime_error); fields filled before it keep their links.
    static void Inject(engine::Object& target);
};

}  // namespace Quillet
