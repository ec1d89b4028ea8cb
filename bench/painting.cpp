// The drying rack's painting frame: the shipped "Drying" scene with the
// board pulled up, one finger sample per frame moving along a circle on the
// 128-texel canvas (the gap to the previous sample filled, a disc stamped)
// and the frame drawn by the software renderer, which uploads the changed
// canvas. A 60 Hz frame has 16.7 ms; painting must stay well under it.
//
// Run: build/bench/bench_painting  (from the build folder, so ../data is found)
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/class_reset.h"
#include "core/game.h"
#include "engine/app/engine.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/sdl_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "stations/paint.h"

namespace {

std::string dataRoot() {
    char* base = SDL_GetBasePath();
    std::string dir = base ? base : "./";
    SDL_free(base);
    for (const char* rel : {"data", "../data", "../../data"})
        if (std::filesystem::exists(dir + rel + "/Art")) return dir + rel;
    return dir + "../data";
}

struct DryingBoard {
    std::unique_ptr<engine::Engine> engine;
    engine::RenderSystem* rs = nullptr;
    tavelle::Paint* paint = nullptr;
    int step = 0;

    DryingBoard() {
        setenv("TAVELLE_ART_CACHE", (dataRoot() + "/../bench-art-cache").c_str(), 1);
        engine::EngineConfig cfg;
        cfg.headless = true;
        cfg.openWindow = false;
        cfg.prefsInMemory = true;
        cfg.seedGiven = true;
        cfg.seed = 3;
        cfg.dataRoot = dataRoot();
        engine = std::make_unique<engine::Engine>(cfg);
        tavelle::Game::attach(*engine);
        tavelle::ResetAllClassFields();
        rs = engine->addSystem(
            std::make_unique<engine::RenderSystem>(*engine, engine::SdlRenderer::offscreen(540, 1080)));
        if (!engine->scenes().loadSceneNow("Drying")) std::abort();
        // The game's camera lives in the shell; the bench brings its own.
        auto* camera = engine->world().createObject("Main Camera")->addComponent<engine::Camera>();
        camera->orthographicSize = 10.8f;
        engine->runFrames(2);
        engine::GameObject* board = engine->world().find("Drying/Panel");
        board->transform().setPosition({0.f, 0.f, board->transform().position().z});
        paint = engine->world().find("Drying/Panel/Canvas")->getComponent<tavelle::Paint>();
        paint->PressAt(sample());
        rs->drawFrame(true);  // rasterize the art once
    }
    ~DryingBoard() {
        tavelle::ResetAllClassFields();
        tavelle::Game::detach();
    }

    // A finger going round a circle, about 6 texels per frame.
    glm::vec2 sample() {
        const float a = static_cast<float>(step++) * 0.15f;
        return {0.5f + 0.3f * std::cos(a), 0.5f + 0.3f * std::sin(a)};
    }
};

void BM_PaintSample(benchmark::State& state) {
    DryingBoard b;
    for (auto _ : state) b.paint->DragAt(b.sample());
}
BENCHMARK(BM_PaintSample)->Unit(benchmark::kMicrosecond);

void BM_PaintingFrameSoftware(benchmark::State& state) {
    DryingBoard b;
    for (auto _ : state) {
        b.paint->DragAt(b.sample());
        b.rs->drawFrame(false);
    }
}
BENCHMARK(BM_PaintingFrameSoftware)->Unit(benchmark::kMillisecond);

// The same board drawn without painting, for comparison.
void BM_BoardFrameSoftware(benchmark::State& state) {
    DryingBoard b;
    for (auto _ : state) b.rs->drawFrame(true);
}
BENCHMARK(BM_BoardFrameSoftware)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
