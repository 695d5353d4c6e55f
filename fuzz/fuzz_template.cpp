// Template files: read from the resources folder, placed under a parent at a pose, and
// played for two frames. A file that cannot be used must end in a SceneError.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "engine/core/Template.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::SetUpGame();
    engine::Resources::ClearCache();
    fuzz::Write("resources/Fuzz/Case.json", data, size);
    engine::Engine game;
    fuzz::StartGame(game);
    engine::Template t;
    try {
        t = engine::Resources::Load("Fuzz/Case");
    } catch (const engine::SceneError&) {
        return 0;
    }
    fuzz::Require(t.valid(), "a template file that was written is found");
    engine::GameObject& parent = game.scene().CreateGameObject("Parent");
    game.scene().Instantiate(t, {1, 2, 3}, engine::IdentityQuat(), &parent.transform());
    game.scene().Instantiate(t);
    game.RunFrames(2);
    return 0;
}
