#pragma once
#include <vector>

#include "engine/core/TypeInfo.h"

namespace engine {

// The fields of a class in load order: its bases' first, each class's in declaration order;
// a field that a derived class declares again is taken once, as the derived class has it.
// Loading, storing and copying all go by it.
std::vector<const FieldDecl*> FieldOrder(const TypeInfo& type);

}  // namespace engine
