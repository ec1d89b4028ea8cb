// The drying rack: the painting rule of the canvas (disc stamps, gap
// filling, check points along the diagonal, strictly more than 80 %), and
// on the shipped scene the slots, the painting that dries every filled slot,
// collecting, the drying lesson's step and the board that will not slide
// while a slot's sheet is open.
#include <gtest/gtest.h>

#include "../engine/core_fixture.h"
#include "../game_scene_fixture.h"
#include "core/class_reset.h"
#include "core/game.h"
#include "engine/app/install_systems.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/writable_texture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "stations/drawing_canvas.h"
#include "stations/drying_get_time.h"
#include "stations/drying_get_to_inventar.h"
#include "stations/open_panel_drying.h"
#include "stations/open_selector_in_mini_games.h"
#include "stations/paint.h"
#include "stations/points_draw.h"

namespace {

using namespace tavelle;
using engine::GameObject;
using engine::WritableTexture;

const glm::vec4 kInk{0.4f, 0.6f, 0.3f, 1.f};

TEST(DryingCanvas, MoreThanEightyPercentOfThePointsMustBeHit) {
    const std::tuple<size_t, int, bool> cases[] = {
        {10, 8, false}, {10, 9, true},  {10, 10, true}, {5, 4, false}, {5, 5, true},
        {12, 9, false}, {12, 10, true}, {0, 0, false},  {1, 0, false}, {1, 1, true},
    };
    for (const auto& [points, hits, pass] : cases)
        EXPECT_EQ(canvas::EnoughHits(points, hits), pass) << hits << "/" << points;

    // The same on a painted canvas: ten points, eight of them covered, then nine.
    WritableTexture t(128, 128);
    std::vector<glm::vec2> pts;
    for (int i = 0; i < 10; ++i) pts.push_back({12.f + i * 11.f, 64.f});
    // Points 11 texels apart along a row: a single texel below each one keeps
    // the stamp of one point from reaching its neighbours' diagonals.
    for (int i = 0; i < 8; ++i) canvas::PutTexel(t, static_cast<int>(pts[i].x), 64, kInk);
    EXPECT_EQ(canvas::CountHits(t, pts), 8);
    EXPECT_FALSE(canvas::EnoughHits(pts.size(), canvas::CountHits(t, pts)));
    canvas::PutTexel(t, static_cast<int>(pts[8].x), 64, kInk);
    EXPECT_TRUE(canvas::EnoughHits(pts.size(), canvas::CountHits(t, pts)));
}

TEST(DryingCanvas, ACheckPointLooksAlongItsDiagonalUpToFortyTexels) {
    const std::tuple<int, int, bool> cases[] = {
        {0, 0, true},     {30, 30, true},  {-30, -30, true}, {40, 40, true},
        {-40, -40, true}, {30, 0, false},  {0, 30, false},   {30, -30, false},
        {45, 45, false},  {15, 15, false}, {10, 10, true},   {-20, -20, true},
    };
    for (const auto& [dx, dy, hit] : cases) {
        WritableTexture t(128, 128);
        canvas::PutTexel(t, 60 + dx, 60 + dy, kInk);
        EXPECT_EQ(canvas::PointHit(t, {60.7f, 60.2f}), hit) << dx << "," << dy;
    }
    // Fully transparent paint is no paint.
    WritableTexture t(128, 128);
    canvas::PutTexel(t, 60, 60, glm::vec4(0.f));
    EXPECT_FALSE(canvas::PointHit(t, {60.f, 60.f}));
}

TEST(DryingCanvas, TheDiscStampAndTheFilledGapLeaveNoHoles) {
    WritableTexture t(128, 128);
    // Brush 10: a = 5, cells within (a - 0.5) of (5, 5); the disc reaches 4
    // texels to the right and up but not 5 to the left or down.
    const int written = canvas::StampDisc(t, 50, 50, 10, kInk);
    EXPECT_EQ(written, 69);
    EXPECT_TRUE(canvas::IsPainted(t, 50, 50));
    EXPECT_TRUE(canvas::IsPainted(t, 54, 50));
    EXPECT_TRUE(canvas::IsPainted(t, 46, 50));
    EXPECT_FALSE(canvas::IsPainted(t, 45, 50));
    EXPECT_FALSE(canvas::IsPainted(t, 55, 50));
    // Texel rows count from the bottom: texel y = 50 is bitmap row 127 - 50.
    EXPECT_NE(t.bitmap().at(50, 77)[3], 0);

    // Two finger samples 70 texels apart: the gap between them is painted
    // without holes, with stamps no farther apart than a quarter brush.
    WritableTexture g(128, 128);
    const int stamps = canvas::FillGap(g, {10.f, 20.f}, {80.f, 20.f}, 10, kInk);
    EXPECT_GE(stamps, 35);
    EXPECT_LE(stamps, 70);
    for (int x = 10; x <= 80; ++x) EXPECT_TRUE(canvas::IsPainted(g, x, 20)) << x;
    EXPECT_EQ(canvas::FillGap(g, {10.f, 20.f}, {12.f, 20.f}, 10, kInk), 0) << "close samples need no filling";
}

TEST(DryingCanvas, StampsAtTheEdgeFollowTheWrapMode) {
    WritableTexture clamp(128, 128);
    canvas::StampDisc(clamp, 0, 0, 10, kInk);
    EXPECT_TRUE(canvas::IsPainted(clamp, 0, 0));
    EXPECT_FALSE(canvas::IsPainted(clamp, 127, 127));
    WritableTexture repeat(128, 128);
    repeat.setWrap(engine::WrapMode::Repeat);
    canvas::StampDisc(repeat, 0, 0, 10, kInk);
    EXPECT_TRUE(canvas::IsPainted(repeat, 127, 127));
    EXPECT_TRUE(canvas::IsPainted(repeat, 3, 125));
}

// The tutorial's step object: counts the calls of its operation.
class TutorProbe : public engine::Component {
public:
    int steps = 0;
    static void describe(engine::TypeBuilder<TutorProbe>&) {}
    void NextStep() { ++steps; }
};

}  // namespace

ENGINE_COMPONENT(TutorProbe, "DryingTestTutorProbe")
ENGINE_OPERATION(TutorProbe, "NextStep", &TutorProbe::NextStep)

namespace {

struct DryingRack : gametest::GameScene {
    DryingRack() : GameScene("drying", "Drying") {}
    static std::string slot(int n) { return "Drying/Slots/Slot" + std::to_string(n); }
    std::string herbSprite(int n) {
        return at(slot(n) + "/Herb")->getComponent<engine::SpriteRenderer>()->sprite;
    }
    Paint& paint() { return *at("Drying/Panel/Canvas")->getComponent<Paint>(); }
    OpenPanelDrying& handle() { return *at("Drying/Panel/Handle")->getComponent<OpenPanelDrying>(); }
    void fill(int n, const std::string& herb, int condition) {
        prefs.setString("Pluse" + std::to_string(n), herb);
        prefs.setInt("Pluse" + std::to_string(n) + "Condition", condition);
    }
    // A finger drawn through the current picture's check points.
    void traceCurrentPicture() {
        Paint& p = paint();
        const auto pts = p.CurrentPoints();
        ASSERT_FALSE(pts.empty());
        const float size = static_cast<float>(p._textureSize);
        p.PressAt(pts.front() / size);
        for (const glm::vec2& q : pts) p.DragAt(q / size);
        p.Release();
    }
};

TEST_F(DryingRack, EveryPictureHasItsCheckPointsOnTheCanvas) {
    open();
    Paint& p = paint();
    ASSERT_GE(p.arts.size(), 8u);
    ASSERT_EQ(p.points.size(), p.arts.size());
    for (size_t i = 0; i < p.points.size(); ++i) {
        ASSERT_TRUE(p.points[i]) << i;
        const auto& pts = p.points[i]->points;
        EXPECT_GE(pts.size(), 10u) << p.arts[i];
        for (const glm::vec2& q : pts) {
            EXPECT_GE(q.x, 0.f) << p.arts[i];
            EXPECT_LT(q.x, 128.f) << p.arts[i];
            EXPECT_GE(q.y, 0.f) << p.arts[i];
            EXPECT_LT(q.y, 128.f) << p.arts[i];
        }
    }
    // Only the current picture's points are active, and the picture shows.
    for (size_t i = 0; i < p.points.size(); ++i)
        EXPECT_EQ(p.points[i]->gameObject()->activeSelf(), static_cast<int>(i) == p.id) << i;
    EXPECT_EQ(at("Drying/Panel/Canvas/Art")->getComponent<engine::SpriteRenderer>()->sprite, p.arts[p.id]);
}

TEST_F(DryingRack, PaintingDriesOnlyTheFilledSlotAndSlidesTheBoardAway) {
    fill(2, "nettle", 0);
    open();
    EXPECT_EQ(herbSprite(2), "drying_fresh_nettle");
    EXPECT_FALSE(shown(slot(2) + "/Plus"));
    EXPECT_FALSE(shown(slot(2) + "/Collect"));
    handle().OpenOrClose();
    seconds(1.1);
    EXPECT_TRUE(handle().istOpen);

    // A stroke that covers too little leaves the paint and dries nothing.
    Paint& p = paint();
    const auto pts = p.CurrentPoints();
    p.PressAt(pts.front() / 128.f);
    p.DragAt(pts.front() / 128.f);
    p.Release();
    EXPECT_EQ(prefs.getInt("Pluse2Condition"), 0);
    EXPECT_TRUE(
        canvas::IsPainted(*p.texture(), static_cast<int>(pts.front().x), static_cast<int>(pts.front().y)));

    traceCurrentPicture();
    EXPECT_EQ(prefs.getInt("Pluse2Condition"), 1);
    EXPECT_EQ(prefs.getString("Pluse2"), "nettle");
    EXPECT_EQ(herbSprite(2), "drying_dried_nettle");
    EXPECT_TRUE(shown(slot(2) + "/Collect"));
    for (int n : {1, 3, 4, 5}) {
        EXPECT_TRUE(shown(slot(n) + "/Plus")) << n;
        EXPECT_FALSE(shown(slot(n) + "/Collect")) << n;
        EXPECT_EQ(herbSprite(n), "") << n;
    }
    // The board slides back and the canvas is clean for the next picture.
    EXPECT_FALSE(handle().istOpen);
    seconds(1.1);
    EXPECT_NEAR(at("Drying/Panel")->transform().position().y, handle().startPos.y, 1e-4);
    for (const glm::vec2& q : p.CurrentPoints()) EXPECT_FALSE(canvas::PointHit(*p.texture(), q));
}

TEST_F(DryingRack, CollectingChamomileFromTheLastSlot) {
    fill(5, "chamomile", 1);
    prefs.setInt("chamomileDrying", 2);
    open();
    ASSERT_TRUE(shown(slot(5) + "/Collect"));
    at(slot(5) + "/Collect")->getComponent<DryingGetToInventar>()->Collect();
    EXPECT_EQ(prefs.getInt("chamomileDrying"), 3);
    EXPECT_EQ(prefs.getString("Pluse5"), "Null");
    EXPECT_EQ(prefs.getInt("Pluse5Condition"), 0);
    EXPECT_TRUE(shown(slot(5) + "/Plus"));
    EXPECT_FALSE(shown(slot(5) + "/Collect"));
}

TEST_F(DryingRack, TheFirstCollectAtTheDryingLessonMovesTheTutorialOn) {
    for (int stage : {10, 9, 11, 18}) {
        prefs.setInt("TutorStart", stage);
        fill(1, "nettle", 1);
        open();
        // The drying lesson itself moves stage 9 on when the rack opens;
        // the collect is tested at the stage given.
        prefs.setInt("TutorStart", stage);
        GameObject* step = e->world().createObject("TutorStep");
        auto* probe = step->addComponent<TutorProbe>();
        auto* collect = at(slot(1) + "/Collect")->getComponent<DryingGetToInventar>();
        collect->tutor9 = engine::Ref<GameObject>(step);
        collect->Collect();
        EXPECT_EQ(probe->steps, stage == 10 ? 1 : 0) << stage;
        EXPECT_EQ(prefs.getString("Pluse1"), "Null");
    }
}

TEST_F(DryingRack, TheBoardStaysPutWhileASlotsSheetIsOpen) {
    open();
    const glm::vec3 rest = at("Drying/Panel")->transform().position();
    OpenSelectorInMiniGames::panelOpen = true;
    handle().OpenOrClose();
    seconds(1.1);
    EXPECT_FALSE(handle().istOpen);
    EXPECT_EQ(at("Drying/Panel")->transform().position(), rest);
    OpenSelectorInMiniGames::panelOpen = false;
    handle().OpenOrClose();
    seconds(1.1);
    EXPECT_TRUE(handle().istOpen);
    EXPECT_NEAR(at("Drying/Panel")->transform().position().y, 0.f, 1e-4);
    // The rack's pluses take no touches while the board is up.
    EXPECT_FALSE(at(slot(1) + "/Plus")->getComponent<engine::Collider2D>()->enabled());
}

TEST_F(DryingRack, ASlotWithAnUnknownConditionKeepsItsLook) {
    fill(3, "lavender", 0);
    open();
    EXPECT_EQ(herbSprite(3), "drying_fresh_lavender");
    prefs.setInt("Pluse3Condition", 7);
    at(slot(3))->getComponent<DryingGetTime>()->GetTime();
    EXPECT_EQ(herbSprite(3), "drying_fresh_lavender");
    EXPECT_FALSE(shown(slot(3) + "/Plus"));
}

}  // namespace
