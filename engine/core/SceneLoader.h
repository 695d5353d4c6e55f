#pragma once
#include <cstddef>
#include <stdexcept>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "engine/core/TypeInfo.h"

namespace engine {

class Scene;
class GameObject;
class Transform;

// A scene or template file that cannot be used: names the file, the place in it
// (a JSON pointer) and what is wrong.
class SceneError : public std::runtime_error {
public:
    SceneError(std::string file, std::string pointer, std::string problem);
    const std::string& file() const { return file_; }
    const std::string& pointer() const { return pointer_; }
    const std::string& problem() const { return problem_; }

private:
    std::string file_, pointer_, problem_;
};

// Reads scene and template files (JSON) into scene objects, and stores objects again.
class SceneLoader {
public:
    // Larger files are refused before they are read: the biggest scene is far below it.
    static constexpr std::size_t kMaxFileBytes = 64u << 20;  // 64 MiB
    // Arrays and objects in a file nest no deeper than this...
    static constexpr std::size_t kMaxDepth = 512;
    // ...and objects in "children" no deeper than this (a scene's hierarchy is a handful deep).
    static constexpr std::size_t kMaxNesting = 100;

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
    // links inside the copied tree point into the copy, links outside it stay.
    static Json Store(const GameObject& root);
    static GameObject* Clone(Scene& scene, const GameObject& original, Transform* parent);
};

}  // namespace engine
