#pragma once
// The default scene started the way the game starts it, for the headless run tests.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/RunScript.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "game/GameTypes.h"

namespace apptest {

// The user folders go below the test's temporary folder, so that no run reads or writes the
// player's own settings and events. `script` names a file in assets/scripts, or is empty.
inline void StartDefaultScene(engine::Engine& game, const std::string& name, std::uint32_t seed,
                              const std::string& script = {}) {
    const std::string home = ::testing::TempDir() + "train-game-" + name + "-test";
    setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
    setenv("XDG_STATE_HOME", (home + "/state").c_str(), 1);
    engine::Log::SetEchoToStderr(false);
    RegisterGameTypes();
    engine::Resources::SetRoot(std::string(ASSETS_DIR) + "/resources");
    engine::Random::InitState(seed);
    StartGameServices(game, ASSETS_DIR);
    if (!script.empty())
        game.Service<RunScript>().SetSteps(RunScript::Read(std::string(ASSETS_DIR) + "/scripts/" + script));
    game.RegisterScene("Main", [](engine::Scene& s) {
        engine::SceneLoader::LoadFile(s, std::string(ASSETS_DIR) + "/scenes/Main.json");
    });
    game.LoadScene("Main");
}

}  // namespace apptest
