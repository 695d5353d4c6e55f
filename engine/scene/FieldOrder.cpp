/*
 * Collects into a list the same fields, in the same order, that ForEachField visits.
 */
#include "engine/scene/FieldOrder.h"

namespace engine {

std::vector<const FieldDecl*> FieldOrder(const TypeInfo& type) {
    std::vector<const FieldDecl*> out;
    ForEachField(type, [&](const FieldDecl& f) { out.push_back(&f); });
    return out;
}

}  // namespace engine
