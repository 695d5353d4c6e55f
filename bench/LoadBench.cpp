// Loading and unloading a scene file of plain objects (no components): the loader's own
// cost per object. 20 000 objects should cost about 20 times 1000 (linear), not more.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneLoader.h"

using namespace engine;

namespace {

Json PlainObjects(int count) {
    Json objects = Json::array();
    for (int i = 0; i < count; ++i)
        objects.push_back({{"name", "Object"}, {"position", {static_cast<float>(i % 100), 0, static_cast<float>(i / 100)}}});
    return {{"objects", objects}};
}

void PerObject(benchmark::State& state) {
    state.counters["us_per_object"] = benchmark::Counter(static_cast<double>(state.iterations() * state.range(0)),
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                                                         benchmark::Counter::kIs1000);
}

// An engine that swaps between a scene of `count` plain objects and an empty one.
struct PlainScenes {
    explicit PlainScenes(int count) : document(PlainObjects(count)) {
        Log::SetEchoToStderr(false);
        engine.RegisterScene("Plain", [this](Scene& s) { SceneLoader::LoadJson(s, document, "plain.json"); });
        engine.RegisterScene("Empty", [](Scene&) {});
    }
    const Json document;
    Engine engine;
};

void BM_LoadPlainObjects(benchmark::State& state) {
    PlainScenes scenes(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        scenes.engine.LoadScene("Plain");
        state.PauseTiming();
        scenes.engine.LoadScene("Empty");
        state.ResumeTiming();
    }
    PerObject(state);
}
BENCHMARK(BM_LoadPlainObjects)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(3)->ReportAggregatesOnly(true);

void BM_UnloadPlainObjects(benchmark::State& state) {
    PlainScenes scenes(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        scenes.engine.LoadScene("Plain");
        state.ResumeTiming();
        scenes.engine.LoadScene("Empty");
    }
    PerObject(state);
}
BENCHMARK(BM_UnloadPlainObjects)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
