// Navigation: a crowd chasing a moving target among loose rigid bodies, the game's enemies
// chasing and striking the player the same way, and the build of one location's tiles.
// Frames are timed with the heap allocations they make counted.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "AllocationCount.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/scene/SceneLoader.h"
#include "engine/core/Template.h"
#include "engine/scene/Resources.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSettings.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavMeshWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/GameTypes.h"
#include "game/units/Ai.h"
#include "game/units/Unit.h"

using namespace engine;

namespace {

constexpr float kLength = 100;  // (m) one location along z
constexpr float kWidth = 30;    // (m) as wide as the default scene's locations

BoxCollider& Box(Scene& scene, Transform* parent, Vec3 centre, Vec3 size) {
    GameObject& g = scene.CreateGameObject("box", parent);
    g.transform().SetLocalPosition(centre);
    auto& box = g.AddComponent<BoxCollider>();
    box.SetSize(size);
    return box;
}

// A location: ground, a few houses and a raised platform with a ramp.
GameObject& Location(Scene& scene, float z) {
    GameObject& root = scene.CreateGameObject("location");
    root.transform().SetPosition({0, 0, z});
    Box(scene, &root.transform(), {0, -0.5f, 0}, {kWidth, 1, kLength});
    for (int i = 0; i < 8; ++i) {
        const float x = static_cast<float>(i % 2) * 16 - 8, lz = static_cast<float>(i / 2) * 22 - 33;
        Box(scene, &root.transform(), {x, 2, lz}, {6, 4, 8});
    }
    Box(scene, &root.transform(), {10, 0.5f, 40}, {8, 1, 12});
    auto& ramp = Box(scene, &root.transform(), {10, 0.45f, 30.5f}, {8, 0.1f, 8});
    ramp.transform().SetLocalRotation(AngleAxis(-8, kRight));
    root.AddComponent<NavMeshSurface>();
    return root;
}

// Loose crates, dropped over the three locations.
void DropCrates(Scene& scene) {
    for (int i = 0; i < 500; ++i) {
        auto& crate = Box(scene, nullptr,
                          {Random::Range(-14.0f, 14.0f), Random::Range(1.0f, 6.0f), Random::Range(-45.0f, 245.0f)},
                          {0.5f, 0.5f, 0.5f});
        crate.gameObject().AddComponent<Rigidbody>();
    }
}

struct Stress {
    explicit Stress(int agentCount) {
        Log::SetEchoToStderr(false);
        Random::InitState(7);
        engine.SetFrameDelta(1.0f / 60);
        engine.Service<PhysicsWorld>();
        engine.Service<NavMeshWorld>();
        Scene& scene = engine.scene();
        for (int i = 0; i < 3; ++i) Location(scene, static_cast<float>(i) * kLength);
        DropCrates(scene);
        for (int i = 0; i < agentCount; ++i) {
            GameObject& g = scene.CreateGameObject("chaser");
            g.transform().SetPosition({static_cast<float>(i % 10) * 2.5f - 11, 0, static_cast<float>(i / 10) * 2.5f + 60});
            agents.push_back(&g.AddComponent<NavMeshAgent>());
        }
        target = &scene.CreateGameObject("target").transform();
        for (int i = 0; i < 120; ++i) Frame();  // the crates settle, the crowd is under way
    }

    // The target circles the middle location; every agent heads for it, as a chasing
    // behaviour does each frame.
    void Frame() {
        const float t = engine.clock().time * 0.3f;
        target->SetPosition({9 * std::cos(t), 0, 100 + 35 * std::sin(t)});
        for (NavMeshAgent* a : agents) a->SetDestination(target->position());
        engine.Step();
    }

    Engine engine;
    std::vector<NavMeshAgent*> agents;
    Transform* target = nullptr;
};

// Plays the measured frames and counts what they allocate; returns how many were played.
template <class Stress>
std::size_t RunFrames(benchmark::State& state, Stress& stress) {
    std::size_t frames = 0;
    const long before = alloccount::Allocations();
    for (auto _ : state) {
        stress.Frame();
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(alloccount::Allocations() - before) / static_cast<double>(frames);
    return frames;
}

void BM_CrowdChaseFrame(benchmark::State& state) {
    const int agentCount = static_cast<int>(state.range(0));
    Stress stress(agentCount);
    const auto n = static_cast<double>(RunFrames(state, stress));
    state.counters["agents"] = agentCount;
    if (agentCount > 0)
        state.counters["per_agent"] = benchmark::Counter(static_cast<double>(agentCount) * n,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    int onMesh = 0;
    for (NavMeshAgent* a : stress.agents) onMesh += a->isOnNavMesh() ? 1 : 0;
    state.counters["on_mesh"] = onMesh;
}
// Arg 0: the scene without agents (the rigid bodies alone), to take the cost per agent from.
BENCHMARK(BM_CrowdChaseFrame)->Arg(0)->Arg(50)->Arg(200)->Iterations(1500)->Unit(benchmark::kMillisecond);

// The game's enemies (the "Units/Enemy" template: unit, brain, areas, agent, animator with
// the unit behaviours) chasing the player, who walks round the middle location at up to
// 2.8 m/s, and striking him once they reach him; the same locations and loose crates.
// Every enemy has the player for its target from the start, as if it had noticed him.
struct EnemyStress {
    explicit EnemyStress(int enemyCount) {
        Log::SetEchoToStderr(false);
        RegisterGameTypes();
        Resources::SetRoot(std::string(ASSETS_DIR) + "/resources");
        Random::InitState(7);
        engine.SetFrameDelta(1.0f / 60);
        StartGameServices(engine, ASSETS_DIR);
        nlohmann::json objects = nlohmann::json::array();
        // The player: a unit of another tag with a kinematic body, as the game's player has,
        // and health enough to outlast the run.
        objects.push_back({{"name", "Player"},
                           {"tag", "Player"},
                           {"position", {9, 0, 100}},
                           {"components",
                            {{{"type", "Rigidbody"}, {"fields", {{"isKinematic", true}}}},
                             {{"type", "CapsuleCollider"}, {"fields", {{"radius", 0.4}, {"height", 1.8}, {"center", {0, 0.9, 0}}}}},
                             {{"type", "Unit"}, {"fields", {{"maxHealth", 1000000}, {"healthBar", "playerBar"}}}}}},
                           {"children",
                            {{{"name", "Bar"},
                              {"id", "playerBar"},
                              {"components",
                               {{{"type", "Slider"}}, {{"type", "Bar"}, {"fields", {{"slider", "playerBar"}}}}}}}}}});
        for (int i = 0; i < enemyCount; ++i)
            objects.push_back({{"template", "Units/Enemy"},
                               {"position", {static_cast<float>(i % 10) * 2.5f - 11, 0, static_cast<float>(i / 10) * 2.5f + 60}}});
        SceneLoader::LoadJson(engine.scene(), {{"tags", {"Player", "Enemy"}}, {"objects", objects}}, "enemy stress scene");
        Scene& scene = engine.scene();
        for (int i = 0; i < 3; ++i) Location(scene, static_cast<float>(i) * kLength);
        DropCrates(scene);
        player = scene.FindObjectByName("Player");
        for (Ai* ai : scene.FindObjectsByType<Ai>()) {
            ai->ChangeAttackTarget(&player->transform());  // as if each had noticed him
            enemies.push_back(ai);
        }
        for (int i = 0; i < 120; ++i) Frame();  // the crates settle, the enemies are under way
    }

    void Frame() {
        const float t = engine.clock().time * 0.08f;
        player->transform().SetPosition({9 * std::cos(t), 0, 100 + 35 * std::sin(t)});
        engine.Step();
    }

    Engine engine;
    GameObject* player = nullptr;
    std::vector<Ai*> enemies;
};

void BM_EnemyChaseFrame(benchmark::State& state) {
    const int enemyCount = static_cast<int>(state.range(0));
    EnemyStress stress(enemyCount);
    RunFrames(state, stress);
    state.counters["enemies"] = enemyCount;
    int chasing = 0, striking = 0;
    for (Ai* ai : stress.enemies) {
        chasing += ai->HasAttackTarget() ? 1 : 0;
        striking += ai->CanAttackTarget() ? 1 : 0;
    }
    state.counters["chasing"] = chasing;
    state.counters["in_reach"] = striking;
    if (Unit* u = stress.player->GetComponent<Unit>()) state.counters["damage_taken"] = 1e6 - u->health();
}
// Arg 0: the scene without enemies, to take the cost per enemy from.
BENCHMARK(BM_EnemyChaseFrame)->Arg(0)->Arg(50)->Arg(200)->Iterations(1500)->Unit(benchmark::kMillisecond);

// Activating one location builds its tiles (measured); deactivating removes them again.
void BM_LocationTileBuild(benchmark::State& state) {
    Log::SetEchoToStderr(false);
    Engine engine;
    NavMeshWorld& nav = engine.Service<NavMeshWorld>();
    // With the default settings, and with tiles as long as half a location.
    if (state.range(0) > 0) engine.scene().CreateGameObject("settings").AddComponent<NavMeshSettings>().tileSize = static_cast<float>(state.range(0));
    Location(engine.scene(), 0);
    GameObject& location = Location(engine.scene(), kLength);
    engine.Step();
    Vec3 p;
    for (auto _ : state) {
        state.PauseTiming();
        location.SetActive(false);
        location.SetActive(true);
        state.ResumeTiming();
        nav.SamplePosition({0, 0, kLength}, 1, p);  // builds what became active
    }
    state.counters["tiles"] = location.GetComponent<NavMeshSurface>()->tileCount();
}
BENCHMARK(BM_LocationTileBuild)->Arg(0)->Arg(50)->Arg(64)->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace
