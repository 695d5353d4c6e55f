// Scene and template files (JSON); docs/scene-format.md describes them in full.
//
// Scene file:  {"layers": {"8": "Floor"}, "tags": ["Crate"], "objects": [OBJECT, ...]}
// OBJECT:      {"name": "Lamp", "id": "lamp", "tag": "Crate", "layer": "Floor", "active": true,
//               "position": [x, y, z], "rotation": [x, y, z] (Euler degrees), "scale": [x, y, z],
//               "components": [{"type": "Lamp", "enabled": true, "fields": {"brightness": 3}}],
//               "children": [OBJECT, ...]}
//           or a template instance: {"template": "Items/Box"} with optional "id", "name", "active"
//               and pose, which replace the template root's.
// Field links: an object is its "id" (null for none); a component is the id of its object (the
//   first component of the field's class there) or {"id": "x", "index": n} (entry n of that
//   object's "components"); a template is its resource path, which must exist.
// Template file: one OBJECT, with ids of its own.
//
// A file goes through two steps, so that a broken one leaves nothing behind and calls nothing:
// it is read into a plan (structure, ids, layers, tags, classes, templates), then the plan is built
// (fields, links, the classes' own checks) under one activation batch, which holds back every call
// until the whole file is in; a failure destroys what was built, which has had no call. A template
// read outside any scene is built the same way into a scratch scene that never runs.
#include "engine/scene/SceneLoader.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/scene/PlanBuilder.h"
#include "engine/scene/SceneMessages.h"
#include "engine/scene/SceneStore.h"
#include "engine/scene/SceneTables.h"

namespace engine {

Json SceneLoader::ParseFile(const std::string& path) { return JsonFile::Read(path); }

Json SceneLoader::ParseText(const std::string& text, const std::string& source) { return JsonFile::Parse(text, source); }

void SceneLoader::LoadFile(Scene& scene, const std::string& path) { LoadJson(scene, ParseFile(path), path); }

void SceneLoader::LoadJson(Scene& scene, const Json& document, const std::string& source) {
    if (!document.is_object()) throw SceneError(source, "", "a scene file holds an object, found " + JsonTypeName(document));
    CheckKeys(document, {"layers", "tags", "objects"}, "", source, "a scene");
    const TableAdditions added = ApplyTables(document, source);
    try {
        static const Json none = Json::array();
        auto objects = document.find("objects");
        const Plan plan = ScenePlanner::PlanScene(objects != document.end() ? *objects : none, "/objects", source);
        // Built once, into the scene itself: a failure destroys what was built before any call.
        Scene::ActivationBatch batch(scene);
        PlanBuilder::Build(scene, plan, nullptr);
    } catch (...) {
        added.Undo();
        throw;
    }
}

void SceneLoader::ValidateTemplate(const TemplateData& t) { PlanBuilder::Rehearse(ScenePlanner::PlanTemplate(t)); }

GameObject* SceneLoader::InstantiateTemplate(Scene& scene, const TemplateData& t, Transform* parent, const Vec3* position,
                                             const Quat* rotation) {
    Scene::ActivationBatch batch(scene);
    GameObject* root = PlanBuilder::BuildTemplate(scene, t, parent);
    if (position) root->transform().SetPosition(*position);
    if (rotation) root->transform().SetRotation(*rotation);
    return root;
}

Json SceneLoader::Store(const GameObject& root) { return SceneStore::Store(root); }

GameObject* SceneLoader::Clone(Scene& scene, const GameObject& original, Transform* parent) {
    return SceneStore::Clone(scene, original, parent);
}

}  // namespace engine
