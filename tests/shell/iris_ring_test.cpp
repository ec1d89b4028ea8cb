// The transition's golden ring is "open" at scale 40 for the whole opening
// half (four seconds): at that scale its inner edge must lie outside the
// screen, or every scene change leaves a ring across the corners for seconds.
#include <gtest/gtest.h>

#include <cmath>

#include "../engine/core_fixture.h"
#include "app/game_entry.h"
#include "core/class_reset.h"
#include "engine/prefs/pref_store.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_pass.h"

namespace {

// The ring picture's inner edge (the dashed circle) as a fraction of its width.
constexpr float kInnerEdge = 206.f / 512.f;
constexpr float kOpenScale = 40.f;

TEST(IrisRing, OpenRingLiesOutsideEveryScreenShape) {
    tavelle::ResetAllClassFields();
    enginetest::CoreEngine e{"iris", TAVELLE_SOURCE_DIR "/data"};
    e->prefs().setInt("TuterCheck", 2);
    e->prefs().setInt("TutorStart", 18);
    tavelle::bootGame(*e);
    e.frame(2);
    engine::GameObject* overlay = e->world().find("Overlay");
    engine::GameObject* iris = e->world().find("Overlay/Iris");
    ASSERT_NE(overlay, nullptr);
    ASSERT_NE(iris, nullptr);
    auto* canvas = overlay->getComponent<engine::Canvas>();
    auto* rect = iris->getComponent<engine::RectTransform>();
    ASSERT_NE(canvas, nullptr);
    ASSERT_NE(rect, nullptr);
    const float inner = 0.5f * std::min(rect->sizeDelta.x, rect->sizeDelta.y) * kOpenScale * kInnerEdge * 2.f;
    // Tall and short phones, tablets both ways, a desktop window.
    for (glm::vec2 output : {glm::vec2{1080, 2520}, glm::vec2{1080, 2340}, glm::vec2{1080, 1920},
                             glm::vec2{1536, 2048}, glm::vec2{2048, 1536}, glm::vec2{1920, 1080}}) {
        const engine::CanvasRoot root = engine::layOutCanvasRoot(*canvas, output);
        const float halfDiagonal = 0.5f * std::hypot(root.full.w, root.full.h);
        EXPECT_GT(inner, halfDiagonal) << output.x << "x" << output.y;
    }
    tavelle::ResetAllClassFields();
}

}  // namespace
