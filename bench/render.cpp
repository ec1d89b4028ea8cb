// Per-frame cost of a busy scene: 1,000 world sprites and 200 interface
// labels, drawn by the software renderer (real pixels) and by a renderer
// that draws nothing (the engine's own cost: walking the scene, building,
// sorting and batching the draw list, text cache lookups). Every frame moves
// the sprites a little, so each one is really drawn.
//
// Run: build/bench/bench_render  (from the build folder, so ../data is found)
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/app/engine.h"
#include "engine/render/null_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/sdl_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"

namespace {

std::string dataRoot() {
    char* base = SDL_GetBasePath();
    std::string dir = base ? base : "./";
    SDL_free(base);
    for (const char* rel : {"data", "../data", "../../data"})
        if (std::filesystem::exists(dir + rel + "/Art")) return dir + rel;
    return dir + "../data";
}

struct BusyScene {
    std::unique_ptr<engine::Engine> engine;
    engine::RenderSystem* rs = nullptr;
    std::vector<engine::GameObject*> sprites;

    explicit BusyScene(bool software) {
        setenv("TAVELLE_ART_CACHE", (dataRoot() + "/../bench-art-cache").c_str(), 1);
        engine::EngineConfig cfg;
        cfg.headless = true;
        cfg.openWindow = false;
        cfg.prefsInMemory = true;
        cfg.dataRoot = dataRoot();
        engine = std::make_unique<engine::Engine>(cfg);
        std::unique_ptr<engine::Renderer> r;
        if (software) r = engine::SdlRenderer::offscreen(540, 1080);
        else r = std::make_unique<engine::NullRenderer>(glm::ivec2(540, 1080));
        rs = engine->addSystem(std::make_unique<engine::RenderSystem>(*engine, std::move(r)));
        engine::World& w = engine->world();
        w.createObject("Camera")->addComponent<engine::Camera>();
        const char* names[] = {"icon_coin", "icon_crystal", "icon_gear", "icon_music"};
        engine::Random& rnd = engine->random();
        for (int i = 0; i < 1000; ++i) {
            engine::GameObject* o = w.createObject("S" + std::to_string(i));
            auto* s = o->addComponent<engine::SpriteRenderer>();
            s->sprite = names[i % 4];
            s->orderInLayer = rnd.range(0, 5);
            o->transform().setLocalPosition({rnd.rangeFloat(-5.f, 5.f), rnd.rangeFloat(-10.f, 10.f), 0.f});
            o->transform().setLocalScale(glm::vec3(0.5f));
            sprites.push_back(o);
        }
        engine::GameObject* canvas = w.createObject("Canvas");
        canvas->addComponent<engine::Canvas>();
        for (int i = 0; i < 200; ++i) {
            engine::GameObject* o = w.createObject("L" + std::to_string(i), canvas);
            auto* rt = o->addComponent<engine::RectTransform>();
            rt->sizeDelta = {300.f, 60.f};
            rt->anchoredPosition = {rnd.rangeFloat(-400.f, 400.f), rnd.rangeFloat(-1000.f, 1000.f)};
            auto* t = o->addComponent<engine::TextLabel>();
            t->text = "Label " + std::to_string(i % 50);
            t->fontSize = 36;
        }
        rs->drawFrame(true);  // rasterize art and text once
    }

    void frame(int n) {
        const float dx = (n % 2) ? 0.01f : -0.01f;
        for (auto* o : sprites) {
            glm::vec3 p = o->transform().localPosition();
            p.x += dx;
            o->transform().setLocalPosition(p);
        }
        rs->drawFrame(false);
    }
};

void BM_FrameSoftware(benchmark::State& state) {
    BusyScene scene(true);
    int n = 0;
    for (auto _ : state) scene.frame(n++);
    state.counters["draw_calls"] = scene.rs->lastDrawCalls();
}
BENCHMARK(BM_FrameSoftware)->Unit(benchmark::kMillisecond);

void BM_FrameNoOpRenderer(benchmark::State& state) {
    BusyScene scene(false);
    int n = 0;
    for (auto _ : state) scene.frame(n++);
    state.counters["draw_calls"] = scene.rs->lastDrawCalls();
}
BENCHMARK(BM_FrameNoOpRenderer)->Unit(benchmark::kMillisecond);

// A frame where nothing changed: collected, compared, not drawn.
void BM_IdleFrame(benchmark::State& state) {
    BusyScene scene(true);
    for (auto _ : state) scene.rs->drawFrame(false);
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
