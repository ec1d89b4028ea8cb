// The trees on their shipped scene: which taps shake a tree, that the
// basket takes only what has fallen and counts it under its identifier,
// that a gathered fruit stays away for the rest of the day cycle, and that
// the only bunch not excluded is the one that falls.
#include <gtest/gtest.h>

#include "../game_scene_fixture.h"
#include "core/game.h"
#include "engine/input/input_system.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "garden/trees/click_on_tree.h"
#include "garden/trees/nuts_logic.h"
#include "garden/trees/tree.h"

namespace {

using namespace tavelle;
using engine::GameObject;

// Both paths name the object with the Tree component; its bunches and the Push object that
// shaken() looks at are children of it.
const char* const kBroad = "Trees/BroadTree/Tree";
const char* const kPine = "Trees/Pine/Tree";

struct Trees : gametest::GameScene {
    Trees() : GameScene("trees", "Trees") {}
    Tree* tree(const char* path) { return at(path)->getComponent<Tree>(); }
    // Read from the scene, not from the tree's state: a tree counts as shaken once its Push object
    // is no longer shown.
    bool shaken(const char* path) { return !shown(std::string(path) + "/Push"); }
    ClickOnTree* area() { return at("Trees/TapArea")->getComponent<ClickOnTree>(); }
    // A press at world point p, moved by `move`, released after `held` seconds.
    void press(glm::vec2 p, double held, glm::vec2 move = {0, 0}) {
        auto* input = e->system<engine::InputSystem>();
        // The input system takes screen positions, so world points are converted on the way in.
        const glm::vec2 s = input->worldToScreen(glm::vec3(p, 0));
        input->pointerDown(s);
        // The press gets a frame of its own, so the movement that follows arrives as a separate
        // step.
        e.frame();
        if (move != glm::vec2(0)) input->pointerMove(input->worldToScreen(glm::vec3(p + move, 0)));
        seconds(held);
        // Released where the finger ended up, not where it went down; with no movement the two are
        // the same point.
        input->pointerUp(input->worldToScreen(glm::vec3(p + move, 0)));
        e.frame(2);
    }
    NutsLogic* fruit(const std::string& path) { return at(path)->getComponent<NutsLogic>(); }
    std::string board(int n) {
        auto* t = at("Trees/Board/N" + std::to_string(n))->getComponent<engine::WorldText>();
        return t ? t->text : "<none>";
    }
};

TEST_F(Trees, OnlyAShortStillTapInsideARectangleShakes) {
    struct Case {
        const char* what;
        glm::vec2 at;
        double held;
        glm::vec2 move;
        bool broad, pine;
    };
    // Held times of 0.1 s and 0.4 s lie on either side of the 0.3 s limit. The two failing taps on
    // the crown reuse the point of the passing one, so the hold or the movement is the sole
    // difference.
    const Case cases[] = {
        {"a short tap on the crown", {-2.4f, 2.0f}, 0.1, {0, 0}, true, false},
        {"a short tap on the conifer", {3.2f, 1.0f}, 0.1, {0, 0}, false, true},
        {"held longer than 0.3 s", {-2.4f, 2.0f}, 0.4, {0, 0}, false, false},
        {"moved while held", {-2.4f, 2.0f}, 0.1, {0.3f, 0}, false, false},
        {"above both trees", {0.7f, 6.5f}, 0.1, {0, 0}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The state is reset and the scene opened anew, so a tree shaken in one case is not still
        // shaken in the next.
        ResetAllClassFields();
        open();
        press(c.at, c.held, c.move);
        EXPECT_EQ(shaken(kBroad), c.broad);
        EXPECT_EQ(shaken(kPine), c.pine);
    }
}

TEST_F(Trees, ATapInsideTwoOverlappingRectanglesShakesBoth) {
    open();
    // Widen the broad tree's rectangle over the conifer's.
    at("Trees/TapArea/BroadTreeRightBottom")->transform().setPosition({5.0f, -4.6f, 0});
    // The same point shook the conifer alone in the previous test, so the widened rectangle is
    // what adds the broad tree.
    press({3.2f, 1.0f}, 0.1);
    EXPECT_TRUE(shaken(kBroad));
    EXPECT_TRUE(shaken(kPine));
    // The edges themselves are outside: exactly on the conifer's left edge
    // shakes nothing, just inside it shakes the conifer.
    for (const auto& [dx, pine] : {std::pair{0.f, false}, std::pair{0.01f, true}}) {
        // Reopening also undoes the widening, which is why the broad tree must stay still from
        // here on.
        ResetAllClassFields();
        open();
        const glm::vec3 edge = at("Trees/TapArea/PineLeftTop")->transform().position();
        // The handlers are called directly because a trip through screen coordinates could round
        // the point off the exact edge. No time passes between press and release, so the hold
        // limit plays no part.
        area()->onPointerDown({.world = glm::vec3(edge.x + dx, 1.0f, 0)});
        area()->onPointerUp({});
        EXPECT_FALSE(shaken(kBroad));
        EXPECT_EQ(shaken(kPine), pine) << dx;
    }
}

TEST_F(Trees, TheBasketTakesOnlyWhatHasFallenAndCountsItsIdentifier) {
    prefs.setInt("CountDayCicle", 3);
    open();
    const std::string hanging = std::string(kPine) + "/Bunch0/Pine.1";
    GameObject* basket = at("Trees/Basket");
    NutsLogic* nut = fruit(hanging);
    // The cone still hangs, so this must do nothing. The wait after it is longer than the 1.2 s
    // allowed for a real flight below, so a cone wrongly taken would have been counted by then.
    nut->GoInBox(basket);
    seconds(1.5);
    EXPECT_EQ(prefs.getInt("Pine"), 0) << "a hanging cone was taken";
    EXPECT_FALSE(prefs.hasKey("Pine.1"));
    EXPECT_TRUE(shown(hanging));
    // Fallen, it flies in: counted under "Pine", marked under its full name.
    nut->Stop();
    seconds(1);
    ASSERT_TRUE(shown("Pine.1")) << "a fallen cone leaves its bunch";
    nut->GoInBox(basket);
    nut->GoInBox(basket);  // a second touch on its way takes nothing more
    seconds(1.2);
    EXPECT_EQ(prefs.getInt("Pine"), 1);
    // The mark holds the day cycle of the gathering, 3, and not a number of cones; the count goes
    // under the name without its ".1".
    EXPECT_EQ(prefs.getInt("Pine.1"), 3);
    EXPECT_EQ(NutsLogic::n2, 1);
    EXPECT_EQ(board(2), "= 1");
    EXPECT_EQ(board(1), "= 0");
    EXPECT_FALSE(shown("Pine.1"));
}

TEST_F(Trees, TheBasketStaysWhollyOnScreenWhateverWayItIsDragged) {
    open();
    // The shell's camera, which the scene alone does not bring.
    e->world().createObject("Camera")->addComponent<engine::Camera>();
    e.frame();
    GameObject* basket = at("Trees/Basket");
    auto* box = basket->getComponent<engine::BoxCollider2D>();
    ASSERT_NE(box, nullptr);
    engine::Camera* cam = engine::Camera::main(e->world());
    ASSERT_NE(cam, nullptr);
    const engine::CameraView view = cam->view();
    const glm::vec2 lo = view.worldMin(), hi = view.worldMax();
    // Far past each edge and corner of the screen.
    const glm::vec2 moves[] = {{-40, 0}, {40, 0}, {0, -40}, {0, 40}, {-40, -40}, {40, 40}};
    for (const glm::vec2& move : moves) {
        // Read afresh for each move, as the basket rests wherever the last drag was stopped and
        // the finger must land on it.
        const glm::vec2 from(basket->transform().position());
        press(from, 0.3, move);
        // The box may sit off the object's origin, so its offset is added before half its size is
        // taken to either side. The bounds then get 0.001 of slack for float rounding.
        const glm::vec2 c = glm::vec2(basket->transform().position()) + box->offset;
        EXPECT_GE(c.x - box->size.x / 2, lo.x - 1e-3f) << move.x << "," << move.y;
        EXPECT_LE(c.x + box->size.x / 2, hi.x + 1e-3f) << move.x << "," << move.y;
        EXPECT_GE(c.y - box->size.y / 2, lo.y - 1e-3f) << move.x << "," << move.y;
        EXPECT_LE(c.y + box->size.y / 2, hi.y + 1e-3f) << move.x << "," << move.y;
    }
}

TEST_F(Trees, AFlightCutShortByLeavingStillCounts) {
    open();
    NutsLogic* nut = fruit(std::string(kPine) + "/Bunch2/Cypresses.5");
    nut->Stop();
    seconds(0.5);
    nut->GoInBox(at("Trees/Basket"));
    // Long enough to be under way and short enough not to have arrived, so the count must still be
    // 0.
    seconds(0.3);
    EXPECT_EQ(prefs.getInt("Cypresses"), 0) << "still on its way";
    open();  // the scene is left and entered again mid-flight
    EXPECT_EQ(prefs.getInt("Cypresses"), 1);
    EXPECT_TRUE(prefs.hasKey("Cypresses.5"));
    // Looked up by path again, because the earlier pointer belongs to the scene that was left.
    EXPECT_FALSE(
        at(std::string(kPine) + "/Bunch2/Cypresses.5")->getComponent<engine::SpriteRenderer>()->enabled());
}

TEST_F(Trees, AGatheredFruitStaysAwayUntilTheNextDayCycle) {
    struct Case {
        const char* what;
        bool marked;
        int mark, cycle;
        bool hangs;
    };
    // The first two cases both read as mark 0 on day cycle 0; what separates them is whether the
    // key exists. Mark 0 on cycle 1 no longer matches, so the fruit hangs again.
    const Case cases[] = {{"never gathered, first day", false, 0, 0, true},
                          {"gathered this day cycle", true, 0, 0, false},
                          {"gathered, then a sleep", true, 0, 1, true},
                          {"gathered on day cycle 4", true, 4, 4, false}};
    const std::string path = std::string(kBroad) + "/Bunch0/Acorn.1";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetAllClassFields();
        prefs.setInt("CountDayCicle", c.cycle);
        if (c.marked) prefs.setInt("Acorn.1", c.mark);
        else prefs.deleteKey("Acorn.1");
        open();
        EXPECT_EQ(at(path)->getComponent<engine::SpriteRenderer>()->enabled(), c.hangs);
        EXPECT_EQ(at(path)->getComponent<engine::Collider2D>()->enabled(), c.hangs);
        EXPECT_EQ(fruit(path)->enabled(), c.hangs);
        EXPECT_TRUE(shown(std::string(kBroad) + "/Bunch0/Acorn.2")) << "its neighbour hangs on";
    }
}

TEST_F(Trees, TheOnlyBunchNotExcludedAlwaysFalls) {
    open();
    Tree* t = tree(kBroad);
    t->exclude = {0, 1, 3};
    // Repeated because a single draw could land on bunch 2 by luck.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(t->PickBunch(), 2);
    t->PlayAnim();
    seconds(0.1);
    // The fruit of bunch 2 is found at the top level once it falls, free of its bunch, with isPlay
    // off and a dynamic body. Acorn.1 in bunch 0 keeps isPlay, so the fall did not spread.
    for (const char* name : {"Cocoa.5", "Cocoa.6"}) {
        auto* nut = at(name)->getComponent<NutsLogic>();
        EXPECT_FALSE(nut->isPlay) << name;
        EXPECT_EQ(nut->getComponent<engine::Rigidbody2D>()->bodyType, engine::BodyType2D::Dynamic) << name;
    }
    EXPECT_TRUE(fruit(std::string(kBroad) + "/Bunch0/Acorn.1")->isPlay);
    t->exclude = {0, 1, 2, 3};
    EXPECT_EQ(t->PickBunch(), -1) << "with every bunch excluded nothing falls";
}

}  // namespace

namespace {

TEST(TreesTilt, TheLeanIsThirtySixDegreesAGRoundedToATenthTiesToEven) {
    // The tilt is rounded before it is multiplied by 36: 0.25 becomes 0.2 and gives 7.2, where
    // unrounded it would give 9. 0.75 goes up to 0.8, the even tenth, and gives 28.8.
    const std::pair<float, float> cases[] = {
        {0.f, 0.f}, {0.25f, 7.2f}, {0.75f, 28.8f}, {-0.5f, -18.f}, {1.f, 36.f}};
    for (const auto& [tilt, lean] : cases) EXPECT_NEAR(NutsLogic::LeanDegrees(tilt), lean, 1e-4f) << tilt;
}

TEST_F(Trees, HangingBunchesSwayWithTheTilt) {
    open();
    e->system<engine::InputSystem>()->setTilt(0.5f);
    // The sway needs time to settle; after 3 s a tilt of 0.5 should have brought the bunch within
    // half a degree of 0.5 * 36 = 18.
    seconds(3);
    GameObject* bunch = at(std::string(kBroad) + "/Bunch1");
    EXPECT_NEAR(bunch->transform().localEulerAngles().z, 18.f, 0.5f);
    // A fallen bunch's fruit no longer sways.
    tree(kBroad)->exclude = {0, 2, 3};
    // Leaves bunch 1 as the one that can fall. With the tilt then reversed, it must keep its old
    // 18 degrees while bunch 0, still hanging, swings over to -18.
    tree(kBroad)->PlayAnim();
    e->system<engine::InputSystem>()->setTilt(-0.5f);
    seconds(3);
    EXPECT_NEAR(bunch->transform().localEulerAngles().z, 18.f, 0.5f) << "only what hangs sways";
    EXPECT_NEAR(at(std::string(kBroad) + "/Bunch0")->transform().localEulerAngles().z, -18.f, 0.5f);
}

}  // namespace
