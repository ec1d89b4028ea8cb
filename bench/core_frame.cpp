// Per-frame cost of the engine core: 1,000 objects, each with one component
// that updates every frame (no rendering, no physics).
#include <benchmark/benchmark.h>

#include "engine/app/engine.h"
#include "engine/scene/registry.h"

namespace {

// Each update reads and writes the local position, so the benchmark covers a transform change as
// well as the update call. At 1/60 s a frame, y rises by about 1 in 60 frames.
class Bobber : public engine::Component {
public:
    float phase = 0.f;
    void update() override {
        phase += static_cast<float>(world().time().deltaTime);
        auto p = transform().localPosition();
        p.y = phase;
        transform().setLocalPosition(p);
    }
};

engine::EngineConfig benchConfig() {
    engine::EngineConfig c;
    c.headless = true;
    c.openWindow = false;
    c.prefsInMemory = true;
    c.seedGiven = true;
    return c;
}

void BM_FrameWithUpdatingObjects(benchmark::State& state) {
    engine::Engine eng(benchConfig());
    const int count = static_cast<int>(state.range(0));
    auto* root = eng.world().createObject("Root");
    for (int i = 0; i < count; ++i) {
        auto* o = eng.world().createObject("Obj" + std::to_string(i), root);
        o->addComponent<Bobber>();
    }
    // Two frames run untimed, keeping first-frame work out of the measurement.
    eng.runFrames(2);
    for (auto _ : state) eng.runFrame(1.0 / 60.0);
    // Counts object updates rather than frames: 10 iterations with 1,000 objects are 10,000 items.
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithUpdatingObjects)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_WorldPositionDepth5(benchmark::State& state) {
    engine::Engine eng(benchConfig());
    engine::GameObject* o = eng.world().createObject("L0");
    // Each new object becomes the child of the previous one, so o ends as L4, the deepest of five
    // levels. Nothing moves during the timed loop.
    for (int i = 1; i < 5; ++i) o = eng.world().createObject("L" + std::to_string(i), o);
    for (auto _ : state) benchmark::DoNotOptimize(o->transform().position());
}
BENCHMARK(BM_WorldPositionDepth5);

}  // namespace

BENCHMARK_MAIN();
