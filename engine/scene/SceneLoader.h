#pragma once
#include <cstddef>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "engine/core/TypeInfo.h"
#include "engine/scene/JsonFile.h"
#include "engine/scene/SceneError.h"
#include "engine/scene/ScenePlanner.h"

namespace engine {

class Scene;
class GameObject;
class Transform;

// Reads scene and template files (JSON; docs/scene-format.md) into scene objects, and stores
// objects again. A file is read (JsonFile), planned (ScenePlanner: structure, ids, layers,
// tags, classes, templates) and built (PlanBuilder: fields, links, the classes' own checks),
// so that a broken one leaves nothing behind and calls nothing.
class SceneLoader {
public:
    static constexpr std::size_t kMaxFileBytes = JsonFile::kMaxBytes;
    static constexpr std::size_t kMaxDepth = JsonFile::kMaxDepth;
    static constexpr std::size_t kMaxNesting = ScenePlanner::kMaxNesting;

    // Parses a file in time linear in its size; throws SceneError for a missing, oversized or
    // malformed file, a key given twice in one object, or nesting deeper than kMaxDepth.
    static Json ParseFile(const std::string& path);
    // The same on text in memory; `source` names it in errors.
    static Json ParseText(const std::string& text, const std::string& source);
    // Loads a scene file into an empty scene: its layer and tag tables, then its objects.
    static void LoadFile(Scene& scene, const std::string& path);
    static void LoadJson(Scene& scene, const Json& document, const std::string& source);
    // Checks a template's contents without creating anything (types, fields, references).
    static void ValidateTemplate(const TemplateData& t);
    // Creates the template's objects under parent; with a pose, the root is placed at it
    // in world space, otherwise it keeps the template's local pose.
    static GameObject* InstantiateTemplate(Scene& scene, const TemplateData& t, Transform* parent,
                                           const Vec3* position, const Quat* rotation);
    // Stores a live object and its children as a template document, and creates a copy:
    // links inside the copied tree point into the copy, links outside it stay (SceneStore).
    static Json Store(const GameObject& root);
    static GameObject* Clone(Scene& scene, const GameObject& original, Transform* parent);
};

}  // namespace engine
