#pragma once
// The default scene loaded with the game's services, as the benchmarks play it: headless,
// seeded, its settings and events written under /tmp.
#include <cstdlib>
#include <string>

#include "app/RunScript.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "game/GameTypes.h"

struct BenchGame {
    // With the ride's script when ride is set (the engine started, the train running).
    explicit BenchGame(bool ride) {
        setenv("XDG_CONFIG_HOME", "/tmp/train-game-bench/config", 1);
        setenv("XDG_STATE_HOME", "/tmp/train-game-bench/state", 1);
        engine::Log::SetEchoToStderr(false);
        RegisterGameTypes();
        engine::Resources::SetRoot(std::string(ASSETS_DIR) + "/resources");
        engine::Random::InitState(1);
        StartGameServices(engine, ASSETS_DIR);
        if (ride) engine.Service<RunScript>().SetSteps(RunScript::Read(std::string(ASSETS_DIR) + "/scripts/ride.json"));
        engine.RegisterScene("Main", [](engine::Scene& s) {
            engine::SceneLoader::LoadFile(s, std::string(ASSETS_DIR) + "/scenes/Main.json");
        });
        engine.LoadScene("Main");
    }
    engine::Engine engine;
};
