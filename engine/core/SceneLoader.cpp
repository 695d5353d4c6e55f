#include "engine/core/SceneLoader.h"

namespace engine {

SceneError::SceneError(std::string file, std::string pointer, std::string problem)
    : std::runtime_error(file + (pointer.empty() ? "" : " at " + pointer) + ": " + problem),
      file_(std::move(file)), pointer_(std::move(pointer)), problem_(std::move(problem)) {}

Json SceneLoader::ParseFile(const std::string& path) { throw SceneError(path, "", "scene files are not read yet"); }
void SceneLoader::LoadFile(Scene&, const std::string& path) { throw SceneError(path, "", "scene files are not read yet"); }
void SceneLoader::LoadJson(Scene&, const Json&, const std::string& source) { throw SceneError(source, "", "not yet"); }
void SceneLoader::ValidateTemplate(const TemplateData&) {}
GameObject* SceneLoader::InstantiateTemplate(Scene&, const TemplateData&, Transform*, const Vec3*, const Quat*) { return nullptr; }
Json SceneLoader::Store(const GameObject&) { return {}; }
GameObject* SceneLoader::Clone(Scene&, const GameObject&, Transform*) { return nullptr; }

}  // namespace engine
