// A painted texture drawn in the world: repainting it under the same
// texture id still counts as a change of the frame, so the screen shows
// every stroke even when nothing else moves.
#include <gtest/gtest.h>

#include <memory>

#include "engine/app/engine.h"
#include "engine/render/camera.h"
#include "engine/render/null_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/writable_texture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace {

TEST(RenderPaintedFrame, ARepaintedCanvasRedrawsTheFrame) {
    engine::EngineConfig cfg;
    cfg.headless = true;
    cfg.openWindow = false;
    cfg.prefsInMemory = true;
    engine::Engine e(cfg);
    auto* rs = e.addSystem(std::make_unique<engine::RenderSystem>(
        e, std::make_unique<engine::NullRenderer>(glm::ivec2(100, 200))));
    e.world().createObject("Camera")->addComponent<engine::Camera>();
    auto texture = std::make_shared<engine::WritableTexture>(16, 16);
    e.world().createObject("Canvas")->addComponent<engine::SpriteRenderer>()->setTexture(texture, 4.f);

    rs->drawFrame(false);
    rs->drawFrame(false);
    EXPECT_FALSE(rs->busy()) << "nothing changed";
    texture->setPixel(3, 3, {1, 0, 0, 1});
    rs->drawFrame(false);
    EXPECT_TRUE(rs->busy()) << "the stroke is drawn";
    rs->drawFrame(false);
    EXPECT_FALSE(rs->busy());
}

}  // namespace
