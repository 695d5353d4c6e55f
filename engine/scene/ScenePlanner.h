#pragma once
#include <cstddef>
#include <string>

#include "engine/core/Template.h"
#include "engine/scene/ScenePlan.h"

namespace engine {

// Reads a file's objects into a plan: structure, ids, tags, layers, classes and placed
// templates are checked; nothing is created. Throws SceneError naming the place.
class ScenePlanner {
public:
    // Objects nest in "children" no deeper than this (a scene's hierarchy is a handful deep).
    static constexpr std::size_t kMaxNesting = 100;

    // The scene's "objects" list, at `pointer`.
    static Plan PlanScene(const Json& objects, const std::string& pointer, const std::string& source);
    static Plan PlanTemplate(const TemplateData& t);
};

}  // namespace engine
