// Scene files: loaded and played for two frames; then every object is stored and loaded
// again as a copy (the template path), and played once more. A file that cannot be used
// must end in a SceneError: anything else that escapes, or a crash, is a finding.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::SetUpGame();
    engine::Resources::ClearCache();
    const std::string file = fuzz::Write("Scene.json", data, size).string();
    engine::Engine game;
    fuzz::StartGame(game);
    game.RegisterScene("Fuzz", [file](engine::Scene& s) { engine::SceneLoader::LoadFile(s, file); });
    try {
        game.LoadScene("Fuzz");
    } catch (const engine::SceneError&) {
        return 0;
    }
    game.RunFrames(2);
    const std::vector<engine::Transform*> roots = game.scene().roots();
    for (engine::Transform* root : roots) {
        if (!engine::Alive(&root->gameObject())) continue;
        try {
            game.scene().Instantiate(root->gameObject());
        } catch (const engine::SceneError&) {
            // A class that cannot be copied is refused with its name.
        }
    }
    game.RunFrames(1);
    return 0;
}
