// Puts the scene-file code behind the core's TreeFactory when a program links this module.
#include "engine/core/TreeFactory.h"
#include "engine/scene/SceneLoader.h"

namespace engine {
namespace {

class FileTreeFactory final : public TreeFactory {
public:
    GameObject* Instantiate(Scene& scene, const TemplateData& t, Transform* parent, const Vec3* position,
                            const Quat* rotation) const override {
        return SceneLoader::InstantiateTemplate(scene, t, parent, position, rotation);
    }
    GameObject* Clone(Scene& scene, const GameObject& original, Transform* parent) const override {
        return SceneLoader::Clone(scene, original, parent);
    }
};

const FileTreeFactory factory;
[[maybe_unused]] const bool installed = (TreeFactory::Install(factory), true);

}  // namespace
}  // namespace engine

// Nothing calls into this file, so a static library would leave it out: the module's link
// options name this symbol as needed (CMakeLists.txt), which brings the file in.
extern "C" {
extern const char engine_scene_tree_factory;
const char engine_scene_tree_factory = 0;
}
