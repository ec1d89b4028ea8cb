// Start-up cost of the sound bank: rendering everything (a first start),
// loading everything from the cache (every later start), and the pieces.
// Run from the build folder: the shipped data sits in ./data.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "engine/audio/sound_bank.h"
#include "engine/audio/synth_render.h"
#include "engine/core/log.h"

namespace {

namespace fs = std::filesystem;

fs::path audioFolder() { return fs::path("data") / "Audio"; }

// Gives each caller a bank with its descriptions read but no render requested yet. A load failure
// is only reported and the bank is returned anyway, so callers check the sounds they look up.
engine::SoundBank describedBank() {
    engine::setLogToStderr(false);
    engine::SoundBank bank;
    if (!bank.loadDescriptions(audioFolder(), "Audio/"))
        std::fprintf(stderr, "bench: the sound descriptions in %s did not all load\n", audioFolder().c_str());
    return bank;
}

// The bank is rebuilt in every iteration so that each render starts from nothing; the time
// therefore includes reading the descriptions.
void BM_RenderWholeBank(benchmark::State& state) {
    for (auto _ : state) {
        engine::SoundBank bank = describedBank();
        bank.render("", static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(bank.find("main_theme_1"));
    }
}
BENCHMARK(BM_RenderWholeBank)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_LoadWholeBankFromCache(benchmark::State& state) {
    // The process id keeps two benchmark runs at the same time from sharing, or deleting, each
    // other's cache.
    const fs::path cache = fs::temp_directory_path() / ("tavelle-bench-sound-" + std::to_string(getpid()));
    describedBank().render(cache);  // fills the cache
    for (auto _ : state) {
        engine::SoundBank bank = describedBank();
        bank.render(cache);
        // A single sound rendered here means the time is no longer that of a pure cache load, so
        // the result is marked as an error.
        if (bank.stats().rendered != 0) state.SkipWithError("cache missed");
    }
    fs::remove_all(cache);
}
BENCHMARK(BM_LoadWholeBankFromCache)->Unit(benchmark::kMillisecond);

// Calls the synthesiser directly on one description, past the bank's render and its cache, so
// every iteration does the full work. The description is looked up once, outside the timed loop.
void BM_RenderTheme(benchmark::State& state) {
    engine::SoundBank bank = describedBank();
    const engine::MusicDesc* theme = bank.music("main_theme_1");
    if (!theme) return state.SkipWithError("no main_theme_1");
    for (auto _ : state) benchmark::DoNotOptimize(engine::renderMusic(*theme).samples.data());
}
BENCHMARK(BM_RenderTheme)->Unit(benchmark::kMillisecond);

// The same measurement for a single effect; a missing description skips the benchmark before it is
// dereferenced.
void BM_RenderLoop(benchmark::State& state) {
    engine::SoundBank bank = describedBank();
    const engine::EffectDesc* fx = bank.effect("kitchen");
    if (!fx) return state.SkipWithError("no kitchen");
    for (auto _ : state) benchmark::DoNotOptimize(engine::renderEffect(*fx).samples.data());
}
BENCHMARK(BM_RenderLoop)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
