#pragma once
#include <vector>

#include "engine/core/TypeInfo.h"

namespace engine {

// The fields of a class in load order: its bases' first, each class's in declaration order;
// a field that a derived class declares again is taken once, as the derived class has it.
// Loading, storing and copying all go by it.
std::vector<const FieldDecl*> FieldOrder(const TypeInfo& type);

// The same order, visited without building a list (loading a file calls it per component).
template <class Visit>
void ForEachField(const TypeInfo& type, Visit&& visit) {
    const auto from = [&](const auto& self, const TypeInfo* level) -> void {
        if (!level) return;
        self(self, level->base);
        for (const FieldDecl& f : level->fields)
            if (type.FindField(f.name) == &f) visit(f);
    };
    from(from, &type);
}

}  // namespace engine
