// Run scripts: read; a script that reads is played on the default scene for up to three
// seconds. A script that cannot be used must end in a SceneError.
#include <algorithm>
#include <cmath>

#include "app/RunScript.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/scene/SceneLoader.h"
#include "engine/core/Template.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::SetUpGame();
    const std::string file = fuzz::Write("Script.json", data, size).string();
    std::vector<RunScript::Step> steps;
    {
        engine::Engine reading;  // a set's value is tried in a scene of its own
        try {
            steps = RunScript::Read(file);
        } catch (const engine::SceneError&) {
            return 0;
        }
    }
    float last = 0;
    for (const RunScript::Step& step : steps) last = std::max(last, step.at);
    engine::Engine game;
    fuzz::StartGame(game);
    const std::string scene = std::string(ASSETS_DIR) + "/scenes/Main.json";
    game.RegisterScene("Main", [scene](engine::Scene& s) { engine::SceneLoader::LoadFile(s, scene); });
    game.Service<RunScript>().SetSteps(std::move(steps));
    game.LoadScene("Main");
    game.RunFor(std::min(last, 3.0f) + 0.1f);
    return 0;
}
