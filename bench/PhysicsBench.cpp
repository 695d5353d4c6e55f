// Adding bodies: a scene of loose bodies loaded from a file against the same bodies
// spawned from code. The file's side is the loader's; the body-adding cost is shared.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneLoader.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

namespace {

constexpr int kLooseBodies = 8000;

// Apart from one another, two metres on a grid.
Vec3 LoosePlace(int i) { return {static_cast<float>(i % 100) * 2, 1, static_cast<float>(i / 100) * 2}; }

Json LooseBodiesScene() {
    Json objects = Json::array();
    for (int i = 0; i < kLooseBodies; ++i) {
        const Vec3 p = LoosePlace(i);
        objects.push_back({{"name", "Body"},
                           {"position", {p.x, p.y, p.z}},
                           {"components", Json::array({{{"type", "Rigidbody"}}, {{"type", "BoxCollider"}}})}});
    }
    return {{"objects", objects}};
}

void Report(benchmark::State& state, Engine& engine) {
    state.counters["bodies"] = engine.Service<PhysicsWorld>().bodyCount();
}

void BM_LoadLooseBodies(benchmark::State& state) {
    Log::SetEchoToStderr(false);
    const Json document = LooseBodiesScene();
    Engine engine;
    engine.RegisterScene("Loose", [&](Scene& s) { SceneLoader::LoadJson(s, document, "loose.json"); });
    engine.RegisterScene("Empty", [](Scene&) {});
    for (auto _ : state) {
        engine.LoadScene("Loose");
        state.PauseTiming();
        Report(state, engine);
        engine.LoadScene("Empty");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadLooseBodies)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SpawnLooseBodies(benchmark::State& state) {
    Log::SetEchoToStderr(false);
    Engine engine;
    engine.RegisterScene("Loose", [](Scene& s) {
        for (int i = 0; i < kLooseBodies; ++i) {
            GameObject& g = s.CreateGameObject("Body");
            g.transform().SetPosition(LoosePlace(i));
            g.AddComponent<Rigidbody>();
            g.AddComponent<BoxCollider>();
        }
    });
    engine.RegisterScene("Empty", [](Scene&) {});
    for (auto _ : state) {
        engine.LoadScene("Loose");
        state.PauseTiming();
        Report(state, engine);
        engine.LoadScene("Empty");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SpawnLooseBodies)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
