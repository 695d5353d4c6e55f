// Objects made and destroyed over many frames, the way a long fight makes them (notifications,
// dropped items, effects that go after a moment): the live heap must follow the live scene.
// Prints the heap in use after the first 1000 objects and after 100 000, and their ratio
// (goal: at most 1.1).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <string>

#include "BenchGame.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "game/hud/NotificationManager.h"

using namespace engine;

namespace {

double LiveHeapKiB() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / 1024.0;
}

void BM_ChurnMemory(benchmark::State& state) {
    for (auto _ : state) {
        BenchGame game(false);
        game.engine.RunFor(1);
        Scene& scene = game.engine.scene();
        auto* notifications = scene.FindAnyObjectByType<NotificationManager>();
        if (!notifications) {
            state.SkipWithError("the default scene has no notification manager");
            return;
        }
        // Short lives, so that the number alive settles well before the first 1000.
        notifications->displayTime = 0.1f;
        notifications->fadeDuration = 0.05f;
        const Template items[] = {Resources::Load("Items/Coal"), Resources::Load("Items/GoldBar"),
                                  Resources::Load("Items/Oil")};
        const unsigned long long start = scene.objectsCreated();
        auto made = [&] { return scene.objectsCreated() - start; };
        double afterFirst = 0;
        int frame = 0;
        while (made() < 100000) {
            notifications->ShowNotification("Picked up");
            for (int i = 0; i < 8; ++i) {
                // Far from the ride and from each other, each falling on its own.
                const Vec3 at{3000.0f + static_cast<float>((frame * 8 + i) % 64) * 4, 50, 0};
                if (GameObject* item = scene.Instantiate(items[(frame + i) % 3], at, IdentityQuat()))
                    scene.Destroy(item, 0.1f);
            }
            game.engine.Step();
            ++frame;
            if (afterFirst == 0 && made() >= 1000) afterFirst = LiveHeapKiB();
        }
        const double afterAll = LiveHeapKiB();
        state.counters["objects"] = static_cast<double>(made());
        state.counters["frames"] = frame;
        state.counters["heap_after_1000_KiB"] = afterFirst;
        state.counters["heap_after_100000_KiB"] = afterAll;
        state.counters["ratio"] = afterAll / afterFirst;
    }
}
BENCHMARK(BM_ChurnMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
