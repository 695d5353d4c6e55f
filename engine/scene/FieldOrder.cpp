#include "engine/scene/FieldOrder.h"

namespace engine {

std::vector<const FieldDecl*> FieldOrder(const TypeInfo& type) {
    std::vector<const TypeInfo*> chain;
    for (const TypeInfo* t = &type; t; t = t->base) chain.push_back(t);
    std::vector<const FieldDecl*> out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        for (const FieldDecl& f : (*it)->fields)
            if (type.FindField(f.name) == &f) out.push_back(&f);
    return out;
}

}  // namespace engine
