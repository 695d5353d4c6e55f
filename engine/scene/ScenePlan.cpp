/*
 * Rebuilds the JSON pointer of a planned object or component from the parent and slot numbers kept
 * in the plan.
 */
#include "engine/scene/ScenePlan.h"

#include "engine/core/JsonPointer.h"

namespace engine {

std::string Plan::PointerOf(std::size_t object) const {
    std::vector<std::size_t> chain;  // the object, its parent, ... up to a root
    // Ends because a parent's index is smaller than its child's.
    for (std::size_t i = object; i != ObjectPlan::kNoParent; i = objects[i].parent) chain.push_back(i);
    std::string pointer;
    // Goes from the root down. A template's root adds nothing, so its second child is
    // "/children/1".
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const ObjectPlan& o = objects[*it];
        if (o.parent != ObjectPlan::kNoParent)
            pointer = json_pointer::Child(pointer + "/children", o.slot);
        else if (!rootList.empty())
            pointer = json_pointer::Child(rootList, o.slot);
    }
    return pointer;
}

std::string Plan::PointerOf(std::size_t object, std::size_t component) const {
    return json_pointer::Child(PointerOf(object) + "/components", component);
}

}  // namespace engine
