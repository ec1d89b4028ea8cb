// The spice mortar on the shipped scene: a commit loads the preset's pieces
// and arms the pounding; each pestle entry shrinks the pieces, moves the
// gauge and raises the mash until the 19th step ends the pounding; the
// release after that credits the mash once. Also the pestle in the hand,
// its knock and dirt, the preset ring and the gauge's slide.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "../game_scene_fixture.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "stations/drawing_canvas.h"
#include "stations/head_icon_in_selector.h"
#include "stations/ingrid_in_mini_games.h"
#include "stations/mortar/buttons_of_selestor.h"
#include "stations/mortar/drop_morter_from_handle.h"
#include "stations/mortar/item_logic.h"
#include "stations/mortar/item_pool_drow_string.h"
#include "stations/mortar/mortar_follow_to_pivot.h"
#include "stations/mortar/mortar_handler_on.h"
#include "stations/mortar/mortat_handle_texture_generator.h"
#include "stations/mortar/motar_manager.h"
#include "stations/mortar/porridge_generator.h"
#include "stations/mortar/promo_mash.h"
#include "stations/mortar/scele_spice_morter_logic.h"
#include "stations/mortar/tabloid_of_selector.h"

namespace {

using namespace tavelle;
using engine::GameObject;

// Drives the spice mortar through the shipped scene and checks what a player would see: mash
// level, piece scale, gauge arrow, stage picture and stored counts. The helpers look their objects
// up by path at each call, so they still work after a second open() has loaded the scene again. A
// typical run is open(), commit() to load a preset, then Pound() once per pestle entry, and
// finally Release() on the pestle. Pound() reads the level before adding to it, so the finish
// comes one step after the level has passed 1.8. Flags such as canChange, inHand and canPlay are
// static, shared by everything in the scene.
struct Mortar : gametest::GameScene {
    Mortar() : GameScene("mortar", "SpiceMortar") {}

    PorridgeGenerator& bowl() { return *at("Mortar/Bowl/Trigger")->getComponent<PorridgeGenerator>(); }
    GameObject* porridge() { return at("Mortar/Bowl/Trigger/Porridge"); }
    // The mash has no counter of its own here: its height is the local y of the porridge object,
    // which starts at 0 and grows with each counted step.
    float level() { return porridge()->transform().localPosition().y; }
    float pieceScale() { return at("Mortar/Pieces/Piece0")->transform().localScale().x; }
    float arrowX() {
        return at("MortarCanvas/Gauge/Arrow")->getComponent<engine::RectTransform>()->anchoredPosition.x;
    }
    float gaugeY() {
        return at("MortarCanvas/Gauge")->getComponent<engine::RectTransform>()->anchoredPosition.y;
    }
    HeadIconInSelector& head() {
        return *at("MortarCanvas/IngredientSheet/Head")->getComponent<HeadIconInSelector>();
    }
    MortarHandlerOn& pestle() { return *at("Mortar/MortarHandle")->getComponent<MortarHandlerOn>(); }
    ButtonsOfSelestor& preset(const std::string& name) {
        return *at("MortarCanvas/Ring/Presets/" + name)->getComponent<ButtonsOfSelestor>();
    }
    // Commits `name` in the sheet as the select button does, then lets the
    // pieces drop in.
    void commit(const std::string& name) {
        // Two units are stored so that the commit can take one and leave one, which the first test
        // reads back as 1.
        prefs.setInt(name, 2);
        head().SetInformation(name, name);
        at("MortarCanvas/IngredientSheet/Head/Select")->getComponent<engine::Button>()->press();
        // The copies of piece 0 appear 0.2 s after it and playMod is set only then, so a shorter
        // wait would leave Pound() without effect.
        seconds(0.3);
    }
    // Returns the index of the one active child of the porridge, or -1 when none is shown, as
    // after a fresh open(). Two active children fail the check but the scan goes on, so the last
    // one is returned.
    int activeStage() {
        int shown = -1;
        for (size_t k = 0; k < porridge()->childCount(); ++k)
            if (porridge()->child(k)->activeSelf()) {
                EXPECT_EQ(shown, -1) << "two stage pictures at once";
                shown = static_cast<int>(k);
            }
        return shown;
    }
};

// With a counter of 1 the step size after n steps is c = 0.01 + 0.01 n, and each step adds its c
// to the level. Step 1 gives 0.02 and step 18 gives 1.89. Step 18 itself read only 1.70, so it is
// step 19, reading 1.89, that ends the pounding.
TEST_F(Mortar, NineteenStepsRaiseTheMashShrinkThePiecesAndEndThePounding) {
    open();
    bowl().Pound();  // no preset yet: ignored
    EXPECT_FLOAT_EQ(level(), 0.f);
    EXPECT_FALSE(bowl().playMod);

    commit("periwinkle");
    ASSERT_TRUE(bowl().playMod);
    EXPECT_FLOAT_EQ(bowl().counter, preset("periwinkle").scale);
    // This must come after the commit, which puts the preset's own scale into counter and would
    // overwrite the 1.
    bowl().counter = 1.f;  // a preset scale of 1 keeps the numbers plain
    EXPECT_EQ(prefs.getInt("periwinkle"), 1);

    std::vector<int> stagesSeen;
    for (int n = 1; n <= 19; ++n) {
        bowl().Pound();
        // The same c drives both pieces and gauge. At n = 19 it is 0.2, so the pieces stand at 1 -
        // 0.04 = 0.96 and the arrow at -320 + 640 * 0.04 / 0.6, about -277.3.
        const float c = 0.01f + 0.01f * n;
        // The level read by step n + 1: 0.01 n + 0.005 n (n + 1).
        const float expectedLevel = n < 19 ? 0.01f * n + 0.005f * n * (n + 1) : 1.89f + 0.2f;
        EXPECT_NEAR(level(), expectedLevel, 1e-4) << n;
        EXPECT_NEAR(pieceScale(), 1.f - c * c, 1e-5) << n;
        EXPECT_NEAR(arrowX(), -320.f + 640.f * c * c / 0.6f, 1e-3) << n;
        // canChange still holds at n = 18 although the level is already 1.89, because the check
        // uses the level from before the step.
        EXPECT_EQ(PorridgeGenerator::canChange, n < 19) << n;
        const int stage = activeStage();
        // Only changes are recorded, so a stage that lasts several steps appears once, and a
        // return to an earlier stage would show up as a smaller number in the list.
        if (stagesSeen.empty() || stagesSeen.back() != stage) stagesSeen.push_back(stage);
    }
    EXPECT_EQ(bowl().countA, 7);
    // The stages only ever advance: none is shown twice.
    for (size_t k = 1; k < stagesSeen.size(); ++k) EXPECT_GT(stagesSeen[k], stagesSeen[k - 1]);
    EXPECT_EQ(stagesSeen.front(), 0);
    EXPECT_EQ(stagesSeen.back(), 7);
    // The pieces show the last stage picture the preset has.
    EXPECT_EQ(at("Mortar/Pieces/Piece2")->getComponent<engine::SpriteRenderer>()->sprite,
              "mortar_piece_periwinkle_4");

    // The finishing step still adds its 0.2, so the level kept here is 2.09, and the extra Pound()
    // must leave it there.
    const float done = level();
    bowl().Pound();  // after the finish nothing counts
    EXPECT_FLOAT_EQ(level(), done);
}

TEST_F(Mortar, PieceScaleFollowsThePresetScale) {
    open();
    struct Case {
        float scale;
        int steps;
    };
    for (const Case& c : {Case{1.f, 5}, Case{1.5f, 5}, Case{3.8f, 12}, Case{3.8f, 19}}) {
        // Step size and level build up from case to case in the same scene, so both go back to
        // their starting values, together with the static flag that lets steps count.
        PorridgeGenerator::canChange = true;
        bowl().constant = 0.01f;
        porridge()->transform().setLocalPosition({0.f, 0.f, 0.f});
        preset("morels").scale = c.scale;
        // ColorShift hands the preset to the bowl without a commit or its delay. The scale has to
        // be changed before this call for the bowl to work with the new value.
        bowl().ColorShift(&preset("morels"));
        for (int n = 0; n < c.steps; ++n) bowl().Pound();
        // Not scaled by the gauge's 0.6: this is the bare factor whose square is taken off the
        // piece scale.
        const float k = (0.01f + 0.01f * c.steps) * c.scale;
        EXPECT_NEAR(pieceScale(), 1.f - k * k, 1e-5) << c.scale << " " << c.steps;
    }
    // The shipped presets break the pieces down far enough to fill most of the gauge.
    for (const char* name : {"periwinkle", "boldo", "oyster"})
        EXPECT_GT(0.2f * preset(name).scale * 0.2f * preset(name).scale, 0.45f) << name;
}

TEST_F(Mortar, StageTableAndAFastPoundingStillEnds) {
    // The values sit on both sides of the stage limits. Stage 7 begins above 1.8, which is also
    // where finished turns true, and it has no upper limit: 2.5 still gives 7.
    const std::pair<float, int> table[] = {{0.f, 0},   {0.48f, 0}, {0.49f, 1}, {0.74f, 1}, {0.88f, 2},
                                           {1.0f, 3},  {1.2f, 4},  {1.4f, 5},  {1.7f, 6},  {1.8f, 6},
                                           {1.81f, 7}, {1.98f, 7}, {2.5f, 7}};
    for (auto [y, stage] : table) EXPECT_EQ(PorridgeGenerator::StageOf(y).stage, stage) << y;
    EXPECT_FALSE(PorridgeGenerator::StageOf(1.8f).finished);
    EXPECT_TRUE(PorridgeGenerator::StageOf(1.81f).finished);
    EXPECT_EQ(PorridgeGenerator::StageOf(1.6f).picture, -1) << "stage 6 keeps the picture";

    // Six hundredths a step: the level jumps from 1.75 to 2.24, past 1.98.
    open();
    commit("boldo");
    // With speed 6 the step sizes are 0.07, 0.13, 0.19 and so on, so the level after n steps is
    // 0.01 n + 0.03 n (n + 1). Step 8 reads 1.75 and goes on, and step 9 reads 2.24 and finishes.
    bowl().speed = 6.f;
    int steps = 0;
    // The limit of 40 keeps a pounding that never finishes from hanging the run; it would then
    // fail on the step count instead.
    while (PorridgeGenerator::canChange && steps < 40) {
        bowl().Pound();
        ++steps;
    }
    EXPECT_EQ(steps, 9);
    EXPECT_FALSE(PorridgeGenerator::canChange);
    // Finishing sets the step size to 0, so a new pounding needs it put back to its starting
    // value.
    EXPECT_FLOAT_EQ(bowl().constant, 0.f);
}

TEST_F(Mortar, OnlyTheFirstReleaseAfterTheFinishCreditsTheMash) {
    open();
    commit("boldo");
    EXPECT_EQ(prefs.getInt("boldo"), 1);
    // Eighteen steps bring the level to 1.89, just short of the step that would notice it.
    for (int n = 0; n < 18; ++n) bowl().Pound();
    EXPECT_GT(level(), 1.8f);
    pestle().Release();  // the level has passed 1.8 but the step that reads it has not come
    EXPECT_FALSE(shown("MortarCanvas/SucceedPanel/Card"));
    EXPECT_EQ(prefs.getInt("boldoSpiceMortar"), 0);

    bowl().Pound();
    // The first release pays one unit into the key made of the ingredient name and "SpiceMortar".
    // The second finds the mash already credited, so the count stays 1.
    pestle().Release();
    pestle().Release();
    seconds(0.2);
    EXPECT_TRUE(shown("MortarCanvas/SucceedPanel/Card"));
    EXPECT_EQ(prefs.getInt("boldoSpiceMortar"), 1);
}

TEST_F(Mortar, ACommitOpensTheRingDropsThePiecesAndSlidesTheGaugeIn) {
    open();
    EXPECT_FLOAT_EQ(gaugeY(), SceleSpiceMorterLogic::kHiddenY);
    prefs.setInt("boldo", 1);
    head().SetInformation("boldo", "boldo");
    // Calls Drop directly instead of pressing the button, so the frame right after it can be
    // looked at before the delayed copies arrive.
    head().Drop();
    e.frame();
    // Piece 0 at once, the copies 0.2 s later.
    int active = 0;
    for (size_t k = 0; k < 5; ++k) active += at("Mortar/Pieces/Piece" + std::to_string(k))->activeSelf();
    EXPECT_EQ(active, 1);
    EXPECT_EQ(at("Mortar/Pieces/Piece0")->getComponent<engine::SpriteRenderer>()->sprite,
              "mortar_piece_boldo_0");
    // Pounding is not armed while only the first piece is in; it has to wait for the copies.
    EXPECT_FALSE(bowl().playMod);
    seconds(0.25);
    for (size_t k = 0; k < 5; ++k)
        EXPECT_TRUE(at("Mortar/Pieces/Piece" + std::to_string(k))->activeSelf()) << k;
    EXPECT_TRUE(bowl().playMod);
    EXPECT_EQ(bowl().selestor.get(), &preset("boldo"));
    seconds(0.2);

    // The ring opened round the board, which shows the preset.
    auto& ring = *at("MortarCanvas/Ring/Centre")->getComponent<ItemPoolDrowString>();
    EXPECT_TRUE(ring.open);
    EXPECT_TRUE(ring.taped);
    EXPECT_FLOAT_EQ(at("MortarCanvas/Ring/Presets/oyster")->transform().localScale().x, 1.f);
    EXPECT_EQ(at("MortarCanvas/Ring/Board")->getComponent<engine::Image>()->sprite, "mortar_piece_boldo_0");
    // The centre's picture is hidden, so it takes no touches.
    EXPECT_FALSE(at("MortarCanvas/Ring/Centre")->getComponent<engine::Image>()->raycastTarget);

    // The slide lasts about two seconds, so by now the gauge must rest exactly at its shown
    // height.
    seconds(2.0);
    EXPECT_FLOAT_EQ(gaugeY(), SceleSpiceMorterLogic::kShownY);
    EXPECT_FLOAT_EQ(arrowX(), -320.f + 0.f);
    // A pick on the ring during the game keeps the gauge in view.
    engine::PointerEvent tap;
    preset("oyster").onPointerClick(tap);
    // Show works as a toggle, so a pick that called it would send the gauge away. The wait is
    // longer than a full slide, so even a late one would be noticed.
    seconds(2.2);
    EXPECT_FLOAT_EQ(gaugeY(), SceleSpiceMorterLogic::kShownY);
    // Show itself slides a shown gauge out.
    at("MortarCanvas/Gauge")->getComponent<SceleSpiceMorterLogic>()->Show();
    seconds(1.0);
    // Halfway through the slide the gauge must be well clear of both ends, which tells a gradual
    // move from a jump. The hidden height is the larger y, so the gauge leaves upwards.
    EXPECT_GT(gaugeY(), SceleSpiceMorterLogic::kShownY + 100.f);
    EXPECT_LT(gaugeY(), SceleSpiceMorterLogic::kHiddenY - 100.f);
    seconds(1.1);
    EXPECT_FLOAT_EQ(gaugeY(), SceleSpiceMorterLogic::kHiddenY);
}

TEST_F(Mortar, ThePestleIsRefusedBeforeACommitLeansWhenHeldAndKnocksOncePerRelease) {
    open();
    GameObject* handle = at("Mortar/MortarHandle");
    auto& follow = *handle->getComponent<MortarFollowToPivot>();
    engine::PointerEvent ev;
    ev.world = handle->transform().position();
    const glm::vec3 before = handle->transform().position();
    // Both components get the press and ItemLogic also gets the drag, as the pestle carries both.
    // Before a commit neither may take hold, so the position must stay exactly the same.
    follow.onPointerDown(ev);
    handle->getComponent<ItemLogic>()->onPointerDown(ev);
    ev.world += glm::vec3(0.f, 2.f, 0.f);
    handle->getComponent<ItemLogic>()->onDrag(ev);
    EXPECT_FALSE(MortarFollowToPivot::inHand);
    EXPECT_EQ(handle->transform().position(), before);
    follow.onPointerUp(ev);

    commit("boldo");
    EXPECT_EQ(handle->getComponent<engine::Rigidbody2D>()->bodyType, engine::BodyType2D::Dynamic)
        << "the select button wakes the pestle";
    ev.world = handle->transform().position();
    follow.onPointerDown(ev);
    EXPECT_TRUE(MortarFollowToPivot::inHand);
    EXPECT_TRUE(follow.physics);
    seconds(1.0);
    // Adding 720 keeps the difference positive before fmod, which would otherwise keep a minus
    // sign. A difference of -359 becomes 361 and then 1, so full turns do not count.
    EXPECT_NEAR(std::fmod(handle->transform().localEulerAngles().z - follow.TargetAngle() + 720.f, 360.f),
                0.f, 2.f);
    follow.onPointerUp(ev);
    EXPECT_FALSE(MortarFollowToPivot::inHand);

    // The knock: once after a release, not while held.
    DropMorterFromHandle knock;
    engine::Collision2D hit;
    hit.other = handle;
    EXPECT_TRUE(MortarFollowToPivot::canPlay);
    knock.onCollisionEnter2D(hit);
    EXPECT_FALSE(MortarFollowToPivot::canPlay);
    // Sets the flags by hand to a state with a knock still due but the pestle held. The collision
    // must then leave canPlay as it was, not use it up.
    MortarFollowToPivot::inHand = true;
    MortarFollowToPivot::canPlay = true;
    knock.onCollisionEnter2D(hit);
    EXPECT_TRUE(MortarFollowToPivot::canPlay) << "no knock while held";
}

TEST_F(Mortar, DragStaysInsideItsCircle) {
    open();
    GameObject* o = e->world().createObject("Stone");
    auto* drag = o->addComponent<ItemLogic>();
    drag->radius = 2.f;
    drag->pointStart = {1.f, -1.f, 0.f};
    o->transform().setPosition({1.f, -1.f, 0.3f});
    // The grip offset of 0.5 is kept during the drag, so moving the pointer to x = 2.5 puts the
    // centre at 2.0, one unit from pointStart and inside the radius of 2. The depth is set to
    // -0.05 whatever it was before.
    drag->Grip({1.5f, -1.f, 0.f});  // taken half a unit right of its centre
    drag->Move({2.5f, -1.f, 0.f});
    EXPECT_NEAR(o->transform().position().x, 2.f, 1e-5);
    EXPECT_FLOAT_EQ(o->transform().position().z, -0.05f);
    // Without a limit the centre would land at (10, 5). It is held on the circle of radius 2 round
    // (1, -1) instead, and the distance is measured from there.
    drag->Move({10.5f, 5.f, 0.f});
    const glm::vec3 p = o->transform().position();
    EXPECT_NEAR(std::hypot(p.x - 1.f, p.y + 1.f), 2.f, 1e-4);
}

TEST_F(Mortar, DirtBlotsUseThePaletteButItsLastColour) {
    open();
    auto& dirt = *at("Mortar/MortarHandle/Dirt")->getComponent<MortatHandleTextureGenerator>();
    ASSERT_TRUE(dirt._texture);
    EXPECT_TRUE(canvas::IsPainted(*dirt._texture, 64, 1)) << "the first blot sits on the tip";
    EXPECT_NE(dirt.drawColor, dirt.colors.back());
    for (int seed = 0; seed < 30; ++seed) {
        // A fixed seed per round makes the colour draws repeatable, so a failure names a seed that
        // shows it again.
        Game::random().seed(static_cast<uint64_t>(seed));
        dirt.start();
        EXPECT_NE(dirt.drawColor, dirt.colors.back()) << seed;
    }
    // The blots from start() are wiped first, so that the painted and unpainted texels checked
    // below come from this one blot.
    dirt._texture->fill(glm::vec4(0.f));
    // A 20-texel brush paints a disc of radius 9.5 round its centre.
    const int written = dirt.Blot(64, 64, 1);
    EXPECT_GT(written, 250);
    EXPECT_LT(written, 300);
    EXPECT_TRUE(canvas::IsPainted(*dirt._texture, 64, 64));
    EXPECT_FALSE(canvas::IsPainted(*dirt._texture, 64, 75));
}

TEST_F(Mortar, ShownSequenceAndColliderSwitch) {
    open();
    GameObject* host = e->world().createObject("Promo");
    GameObject* cam = e->world().createObject("Pan");
    auto* promo = host->addComponent<PromoMash>();
    promo->camerda = engine::Ref<GameObject>(cam);
    for (int k = 0; k < 4; ++k) {
        GameObject* o = e->world().createObject("Shown" + std::to_string(k));
        o->setActive(false);
        promo->objs.emplace_back(o);
    }
    promo->Open();
    seconds(0.09);  // two steps of 0.04 s
    EXPECT_EQ(promo->count, 2);
    // About 2.34 s have passed since Open(). The pan takes 4 s, so it stands at 2.09 / 4, about
    // 0.52 of kPanX; all four objects were shown long before.
    seconds(2.25);  // the pan started 0.25 s in: halfway after 2 s
    EXPECT_EQ(promo->count, 4);
    EXPECT_NEAR(cam->transform().localPosition().x, PromoMash::kPanX * (2.34 - 0.25) / 4.0, 0.1);
    // The pan ends 4.25 s after Open(), and this wait brings the clock to about 4.34 s, so the end
    // position must be exact.
    seconds(2.0);
    EXPECT_FLOAT_EQ(cam->transform().localPosition().x, PromoMash::kPanX);

    auto* manager = host->addComponent<MotarManager>();
    auto* wall = at("Mortar/Bowl/Floor")->getComponent<engine::Collider2D>();
    manager->colliders.emplace_back(wall);
    // statusInside is false on a new manager, so this call switches the listed colliders off; with
    // the flag set, the same call switches them on again.
    manager->ControlCollider();
    EXPECT_FALSE(wall->enabled());
    manager->statusInside = true;
    manager->ControlCollider();
    EXPECT_TRUE(wall->enabled());
}

TEST_F(Mortar, AFinishedPoundingDoesNotCarryIntoTheNextVisit) {
    open();
    commit("boldo");
    for (int n = 0; n < 19; ++n) bowl().Pound();
    // canChange is static, so loading the scene again does not clear it by itself. If it stayed
    // false, the first step of the next visit would be ignored.
    ASSERT_FALSE(PorridgeGenerator::canChange);
    open();  // the scene again
    EXPECT_TRUE(PorridgeGenerator::canChange);
    EXPECT_FALSE(bowl().playMod);
    EXPECT_FLOAT_EQ(level(), 0.f);
    EXPECT_EQ(activeStage(), -1);
    commit("boldo");
    bowl().Pound();
    EXPECT_NEAR(level(), 0.02f, 1e-5);
}

}  // namespace
