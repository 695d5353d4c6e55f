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
};

// One object of a file. Its place in the file is its parent and its index in the parent's
// list, not a pointer string: messages build the pointer when there is an error.
struct ObjectPlan {
    static constexpr std::size_t kNoParent = static_cast<std::size_t>(-1);
    std::size_t parent = kNoParent;
    std::size_t slot = 0;  // index in the parent's "children", or in the file's list of roots
    std::optional<std::string> name;
    std::string tag = "Untagged";
    int layer = 0;
    std::optional<bool> active;
    std::optional<Vec3> position;
    std::optional<Quat> rotation;
    std::optional<Vec3> scale;
    std::vector<ComponentPlan> components;
    Template placed;  // set for a template instance
    std::vector<std::size_t> children;
};

// One file's objects, checked for everything that needs no live object.
struct Plan {
    std::string source;
    // Where the roots' list stands ("/objects"); empty for a template, whose one root is
    // the whole file.
    std::string rootList;
    std::vector<ObjectPlan> objects;  // parents before their children
    std::vector<std::size_t> roots;
    std::map<std::string, std::size_t> ids;

    // The JSON pointer of an object, "/objects/0/children/2", and of one of its components.
    std::string PointerOf(std::size_t object) const;
    std::string PointerOf(std::size_t object, std::size_t component) const;
};

}  // namespace engine
