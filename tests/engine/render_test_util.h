#pragma once
// A small engine for rendering tests: no window, an in-memory store, the
// build's data folder (art and fonts), and a render system on a chosen
// renderer (NullRenderer by default, or the software renderer for pixels).
// Scenes are written inline as JSON in the scene file format.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/app/engine.h"
#include "engine/core/json.h"
#include "engine/render/null_renderer.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene_builder.h"

namespace render_test {

inline engine::EngineConfig testConfig(int w, int h) {
    engine::EngineConfig cfg;
    cfg.headless = true;
    cfg.openWindow = false;
    cfg.prefsInMemory = true;
    cfg.dataRoot = TAVELLE_BINARY_DIR "/data";
    cfg.width = w;
    cfg.height = h;
    cfg.lang = "en";
    return cfg;
}

class RenderFixture {
public:
    // `renderer` null: a NullRenderer of w x h.
    explicit RenderFixture(int w = 540, int h = 1080, std::unique_ptr<engine::Renderer> renderer = nullptr) {
        // Rasterized art of the tests stays inside the build folder.
        setenv("TAVELLE_ART_CACHE", TAVELLE_BINARY_DIR "/test-art-cache", 1);
        engine_ = std::make_unique<engine::Engine>(testConfig(w, h));
        if (!renderer) renderer = std::make_unique<engine::NullRenderer>(glm::ivec2(w, h));
        rs_ = engine_->addSystem(std::make_unique<engine::RenderSystem>(*engine_, std::move(renderer)));
    }

    // Builds the roots of a scene document given as JSON text.
    void build(const std::string& sceneJson) {
        auto doc = engine::parseJson(sceneJson, "test scene");
        ASSERT_TRUE(doc.has_value());
        engine::SceneBuilder b(engine_->world(), [](std::string_view) { return std::nullopt; });
        auto r = b.buildScene(*doc, "test scene");
        EXPECT_EQ(r.errors, 0);
    }
    engine::GameObject* find(const std::string& path) { return engine_->world().find(path); }
    template <class T>
    T* get(const std::string& path) {
        engine::GameObject* o = find(path);
        return o ? o->getComponent<T>() : nullptr;
    }

    engine::Engine& engine() { return *engine_; }
    engine::RenderSystem& rs() { return *rs_; }
    engine::NullRenderer* null() { return dynamic_cast<engine::NullRenderer*>(&rs_->renderer()); }

private:
    std::unique_ptr<engine::Engine> engine_;
    engine::RenderSystem* rs_ = nullptr;
};

// A canvas root with `children` (JSON objects, comma-separated).
inline std::string canvasScene(const std::string& children) {
    return R"({"roots":[{"name":"Canvas","components":[{"type":"Canvas"}],"children":[)" + children + "]}]}";
}

}  // namespace render_test
