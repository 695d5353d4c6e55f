// Frames of the game, timed, with the heap allocations they make counted.
// The player's movement (its per-frame and late steps) must allocate nothing.
#include <benchmark/benchmark.h>

#include <ctime>
#include <string>

#include "AllocationCount.h"
#include "BenchGame.h"
#include "engine/core/Engine.h"
#include "engine/core/Template.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "game/interaction/SelectionManager.h"
#include "game/player/SimpleCharacterController.h"
#include "game/train/TrainCabin.h"

using namespace engine;

namespace {

// Plays the measured frames and reports what they allocate; returns the allocations.
long TimeFrames(benchmark::State& state, BenchGame& game) {
    std::size_t frames = 0;
    const long before = alloccount::Allocations();
    for (auto _ : state) {
        game.engine.Step();
        ++frames;
    }
    const long allocations = alloccount::Allocations() - before;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    return allocations;
}

// Static box colliders in a grid far from the ride, that nobody moves.
void AddFarColliders(Scene& scene, int count) {
    for (int i = 0; i < count; ++i) {
        GameObject& g = scene.CreateGameObject("Far");
        g.transform().SetPosition({5000.0f + static_cast<float>(i % 50) * 3, 0, static_cast<float>(i / 50) * 3});
        g.AddComponent<BoxCollider>();
    }
}

// A frame of the default scene in full ride (train running, player aboard).
void BM_DefaultSceneFrame(benchmark::State& state) {
    BenchGame game(true);
    game.engine.RunFor(20);  // the engine is running and the world has shifted
    TimeFrames(state, game);
}
BENCHMARK(BM_DefaultSceneFrame)->Iterations(3000);

// The same with static colliders far from the ride that nobody moves: they cost a frame
// nothing, so this stays close to the default scene alone.
void BM_DefaultSceneFrameWithFarColliders(benchmark::State& state) {
    BenchGame game(true);
    AddFarColliders(game.engine.scene(), static_cast<int>(state.range(0)));
    game.engine.RunFor(20);
    TimeFrames(state, game);
}
BENCHMARK(BM_DefaultSceneFrameWithFarColliders)->Arg(2000)->Iterations(3000);

// Both of the above in one run, with the ratio (goal: at most 1.2). Each scene plays the same
// frames; the time of a frame is the mean processor time over them.
double MeanFrameMicros(int farColliders, int frames) {
    BenchGame game(true);
    AddFarColliders(game.engine.scene(), farColliders);
    game.engine.RunFor(20);
    // This thread's processor time: other work on a loaded machine does not count.
    auto now = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
    };
    const double start = now();
    game.engine.RunFrames(frames);
    return (now() - start) / frames;
}

void BM_FarCollidersCostRatio(benchmark::State& state) {
    for (auto _ : state) {
        const double alone = MeanFrameMicros(0, 3000);
        const double withFar = MeanFrameMicros(2000, 3000);
        state.counters["default_us"] = alone;
        state.counters["with_2000_far_us"] = withFar;
        state.counters["ratio"] = withFar / alone;
    }
}
BENCHMARK(BM_FarCollidersCostRatio)->Iterations(1)->Unit(benchmark::kMillisecond);

// The whole ride, frame by frame: frames in which no object is made (no location,
// notification or effect) should allocate nothing. Counts those frames, the ones among them
// that allocated, and their allocations.
void BM_QuietRideFrames(benchmark::State& state) {
    BenchGame game(true);
    long quietAllocations = 0;
    int quietFrames = 0, allocatingFrames = 0;
    for (auto _ : state) {
        const unsigned long long made = game.engine.scene().objectsCreated();
        const long before = alloccount::Allocations();
        game.engine.Step();
        const long spent = alloccount::Allocations() - before;
        if (game.engine.scene().objectsCreated() != made) continue;
        ++quietFrames;
        quietAllocations += spent;
        if (spent > 0) ++allocatingFrames;
    }
    state.counters["quiet_frames"] = quietFrames;
    state.counters["allocating_quiet_frames"] = allocatingFrames;
    state.counters["allocs_in_quiet_frames"] = static_cast<double>(quietAllocations);
}
// The ride's script ends at about 150 s: 10 000 frames at 60 a second cover it.
BENCHMARK(BM_QuietRideFrames)->Iterations(10000)->Unit(benchmark::kMicrosecond);

// The player walking on the train's deck and jumping, with nothing else running: the
// movement controller's per-frame and late steps are the only game code that works in the frame.
void BM_PlayerMovementFrame(benchmark::State& state) {
    BenchGame game(false);
    // Settled on the deck, the train at rest, the intro panel's delayed hint shown. The aim
    // and the cabin hint are switched off: walking past the cabin's objects and out of the
    // cabin would switch HUD objects, which is not the movement's work.
    game.engine.scene().FindAnyObjectByType<SelectionManager>()->SetEnabled(false);
    game.engine.scene().FindAnyObjectByType<TrainCabin>()->gameObject().SetActive(false);
    game.engine.RunFor(4);
    game.engine.Service<InputSystem>().Script().At(0).Axis("Horizontal", 0.3f).Axis("Vertical", 0.2f);
    game.engine.RunFor(0.5f);
    if (TimeFrames(state, game) != 0) state.SkipWithError("the player's movement allocated during frames");
}
BENCHMARK(BM_PlayerMovementFrame)->Iterations(600);

}  // namespace
