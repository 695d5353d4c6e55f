#pragma once
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "engine/core/TypeInfo.h"

namespace engine {

struct ComponentPlan {
    const TypeInfo* type = nullptr;
    bool enabled = true;
    const Json* fields = nullptr;  // into the document, which outlives the plan's use
    std::string pointer;
};

struct ObjectPlan {
    std::string pointer;
    std::optional<std::string> name;
    std::string tag = "Untagged";
    int layer = 0;
    std::optional<bool> active;
    std::optional<Vec3> position;
    std::optional<Quat> rotation;
    std::optional<Vec3> scale;
    std::vector<ComponentPlan> components;
    Template placed;  // set for a template instance
    std::vector<size_t> children;
};

// One file's objects, checked for everything that needs no live object.
struct Plan {
    std::string source;
    std::vector<ObjectPlan> objects;  // parents before their children
    std::vector<size_t> roots;
    std::map<std::string, size_t> ids;
};

}  // namespace engine
