// The physics world on its own: a character's frame on a moving deck with and without
// static colliders far away (their count must not show), and adding bodies: a scene of
// loose bodies loaded from a file against the same bodies spawned from code (the file's
// side is the loader's; the body-adding cost is shared).
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneLoader.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/character/CharacterCapsule.h"
#include "engine/physics/character/CharacterMover.h"
#include "engine/physics/character/GroundDetector.h"

using namespace engine;

namespace {

// Shared by both loose-body benchmarks, so they add the same number. LoosePlace lays them in rows
// of 100: body 250 lands at x = 100, z = 4.
constexpr int kLooseBodies = 8000;

// Apart from one another, two metres on a grid.
Vec3 LoosePlace(int i) { return {static_cast<float>(i % 100) * 2, 1, static_cast<float>(i / 100) * 2}; }

// Builds the document in memory, so no file reading is timed. Places and component order match
// what BM_SpawnLooseBodies makes in code.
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

// Must be called while the measured scene is still loaded; after the switch to the empty one the
// count would no longer be that scene's.
void Report(benchmark::State& state, Engine& engine) {
    state.counters["bodies"] = engine.Service<PhysicsWorld>().bodyCount();
}

// Free the capsule, find the ground, walk, step: the physics of a player's frame, on a
// deck of two boxes that moves under it.
void BM_CharacterPhysicsFrameWithFarColliders(benchmark::State& state) {
    Log::SetEchoToStderr(false);
    Engine engine;
    Scene& scene = engine.scene();
    GameObject& deck = scene.CreateGameObject("Deck");
    deck.AddComponent<Rigidbody>().SetIsKinematic(true);
    for (int i = 0; i < 2; ++i) {
        GameObject& part = scene.CreateGameObject("Part", &deck.transform());
        // The first part is a floor whose top lies at y = 0; the second is a wall along z whose
        // near face is at x = 2.5. Both are children of the deck, so moving it carries them.
        part.transform().SetLocalPosition(i == 0 ? Vec3(0, -0.5f, 0) : Vec3(3, 1, 0));
        part.AddComponent<BoxCollider>().SetSize(i == 0 ? Vec3(20, 1, 20) : Vec3(1, 2, 20));
    }
    GameObject& player = scene.CreateGameObject("Player");
    player.AddComponent<Rigidbody>().SetIsKinematic(true);
    player.AddComponent<CapsuleCollider>().SetCenter({0, 1, 0});
    auto& capsule = player.AddComponent<CharacterCapsule>();
    auto& detector = player.AddComponent<GroundDetector>();
    auto& mover = player.AddComponent<CharacterMover>();
    for (int i = 0; i < state.range(0); ++i) {
        GameObject& g = scene.CreateGameObject("Far");
        // Rows of 50, three metres apart, starting at x = 5000: 2000 colliders make 40 rows. The
        // deck travels along z only, about 300 m in 3000 frames, so it never comes near them.
        g.transform().SetPosition({5000.0f + static_cast<float>(i % 50) * 3, 0, static_cast<float>(i / 50) * 3});
        g.AddComponent<BoxCollider>();
    }
    PhysicsWorld& world = engine.Service<PhysicsWorld>();
    // Fixed arrays made once outside the loop and filled anew by the frames, so the results need
    // no heap storage of their own.
    std::array<Collider*, 5> overlaps{};
    std::array<MoveContact, CharacterMover::kMaxContacts> contacts{};
    int frame = 0;
    for (auto _ : state) {
        deck.transform().Translate({0, 0, 0.1f}, Space::World);
        // The player is carried by the same 0.1 as the deck, so it keeps its place on it and only
        // Move shifts it across.
        player.transform().Translate({0, 0, 0.1f}, Space::World);
        // When ResolveOverlaps returns true, Move is given no overlaps; otherwise it gets those
        // that CollectOverlaps found.
        const int overlapCount = capsule.ResolveOverlaps() ? 0 : capsule.CollectOverlaps(overlaps);
        GroundInfo ground;
        const bool found = detector.DetectGround(ground);
        // Frames 0 to 49 walk towards the wall and 50 to 99 back, at 2 m/s. Each step asks for
        // 0.04 m, so the player stays on the deck however long the run is.
        const float x = frame++ % 100 < 50 ? 2.0f : -2.0f;
        mover.Move(Vec3(x, 0, 0) * 0.02f, found, ground, overlapCount, overlaps, contacts);
        // The physics world is stepped directly, not through engine.Step, so the rest of an engine
        // frame is not timed.
        world.Step(0.02f);
    }
}
BENCHMARK(BM_CharacterPhysicsFrameWithFarColliders)->Arg(0)->Arg(2000)->Iterations(3000);

void BM_LoadLooseBodies(benchmark::State& state) {
    Log::SetEchoToStderr(false);
    // The document names its components by type, so the types must be registered before the loader
    // reads it. BM_SpawnLooseBodies adds them in code and needs no such call.
    RegisterPhysicsTypes();
    // Built before the loop, so its cost is not timed. The scene callback holds it by reference,
    // so it is declared before the engine and outlives it.
    const Json document = LooseBodiesScene();
    Engine engine;
    engine.RegisterScene("Loose", [&](Scene& s) { SceneLoader::LoadJson(s, document, "loose.json"); });
    engine.RegisterScene("Empty", [](Scene&) {});
    for (auto _ : state) {
        engine.LoadScene("Loose");
        state.PauseTiming();
        Report(state, engine);
        // Unloading happens with the timer paused, so each iteration times a load that starts from
        // an empty scene.
        engine.LoadScene("Empty");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadLooseBodies)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SpawnLooseBodies(benchmark::State& state) {
    Log::SetEchoToStderr(false);
    Engine engine;
    // The bodies are made inside the scene callback, so LoadScene covers the same work here as in
    // BM_LoadLooseBodies, apart from reading the document.
    engine.RegisterScene("Loose", [](Scene& s) {
        for (int i = 0; i < kLooseBodies; ++i) {
            GameObject& g = s.CreateGameObject("Body");
            // Set before the components are added, so no body starts at the origin and has to be
            // moved.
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
