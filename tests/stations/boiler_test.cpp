// The double boiler on its shipped scene: feeding the fire and its decay,
// the fire condition, the water boiling away into pulses, a pulse's way
// through the coil to a drop landing in the receiver, the receiver crediting
// the distillate once, the glow sequences, the floating pieces' zones, and a
// second visit starting afresh.
#include <gtest/gtest.h>

#include <cmath>

#include "../game_scene_fixture.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "garden/load_inventar.h"
#include "shell/volume_value.h"
#include "stations/boiler/fire_logic.h"
#include "stations/boiler/last_anim_woter_drop.h"
#include "stations/boiler/last_warm.h"
#include "stations/boiler/warm_animation_circle.h"
#include "stations/boiler/warm_logic.h"
#include "stations/boiler/warm_play_anim.h"
#include "stations/boiler/woter_logic.h"
#include "stations/ingrid_in_mini_games.h"
#include "stations/last_woter.h"

namespace {

using namespace tavelle;
using engine::GameObject;

// The accessors dereference whatever they find, so open() must come first. They look the object up
// on each call, which keeps them valid after the scene has been left and opened again.
struct Boiler : gametest::GameScene {
    Boiler() : GameScene("boiler", "DoubleBoiler") {}

    FireLogic& fire() { return *at("Boiler/Fire")->getComponent<FireLogic>(); }
    WoterLogic& water() { return *at("Boiler/Pot")->getComponent<WoterLogic>(); }
    LastWarm& source() { return *at("Boiler/Coil")->getComponent<LastWarm>(); }
    LastWoter& receiver() { return *at("Boiler/Receiver")->getComponent<LastWoter>(); }
    GameObject* liquid() { return at("Boiler/Receiver/Liquid"); }
    float liquidY() { return liquid()->transform().position().y; }
    void setLiquidY(float y) {
        glm::vec3 p = liquid()->transform().position();
        p.y = y;
        liquid()->transform().setPosition(p);
    }
    // The level lives in two places, the object's height and the static woterPosY that the fire's
    // Press() goes by; both are set so that they stay equal, as Worm() leaves them.
    void setWaterLevel(float y) {
        GameObject* w = at("Boiler/Pot/Water");
        glm::vec3 p = w->transform().position();
        p.y = y;
        w->transform().setPosition(p);
        WoterLogic::woterPosY = y;
    }
    // What the selector head does on a commit in this scene.
    void load(const std::string& raw) {
        at("Boiler/Record")->getComponent<IngridInMiniGames>()->SetParam(raw, "");
        // The key is the ingredient's name with the scene's suffix: "hyssop" gives
        // "hyssopDoubleBoiler", under which the distillate is counted. While it is empty, Press()
        // does not feed the fire.
        receiver().nameFlower = raw + "DoubleBoiler";
    }
    int childrenNamed(const std::string& parent, const std::string& name) {
        int n = 0;
        GameObject* p = at(parent);
        for (size_t k = 0; p && k < p->childCount(); ++k)
            if (p->child(k)->name() == name && !p->child(k)->isPendingDestroy()) ++n;
        return n;
    }
    bool panelShown() { return shown("BoilerCanvas/SucceedPanel/Card"); }
};

TEST_F(Boiler, APressFeedsTheFireOnlyBelowItsLimitWithWaterLeftAndAnIngredientLoaded) {
    open();
    struct Case {
        bool loaded;
        float level, power, after;
    };
    // The limit is 5 and is tested before the press adds 1: 4.8 passes and ends at 5.8, while 5
    // itself is refused. For the water, -2 already counts as used up and -1.999 does not.
    const Case cases[] = {
        {true, -1.f, 0.f, 1.f}, {true, -1.f, 4.8f, 5.8f},  {true, -1.f, 5.8f, 5.8f}, {true, -1.f, 5.f, 5.f},
        {true, -2.f, 0.f, 0.f}, {true, -1.999f, 0.f, 1.f}, {true, -2.5f, 3.f, 3.f},  {false, -1.f, 0.f, 0.f},
    };
    for (const Case& c : cases) {
        receiver().nameFlower = c.loaded ? "hyssopDoubleBoiler" : "";
        WoterLogic::woterPosY = c.level;
        fire().firePower = c.power;
        fire().Press();
        EXPECT_FLOAT_EQ(fire().firePower, c.after) << "level " << c.level << " power " << c.power;
    }
}

TEST_F(Boiler, ThePowerDecaysByAFifthEachStepAndTapsResumeBelowTheLimit) {
    open();
    load("hyssop");
    FireLogic& f = fire();
    f.firePower = 4.8f;
    f.Press();
    EXPECT_FLOAT_EQ(f.firePower, 5.8f);
    for (int k = 0; k < 4; ++k) f.DownPower();
    EXPECT_NEAR(f.firePower, 5.0f, 1e-5);
    f.Press();  // still at the limit
    EXPECT_NEAR(f.firePower, 5.0f, 1e-5);
    // Four steps of 0.2 took 5.8 to 5.0, where the press was refused; the fifth gives 4.8, below
    // the limit, and the next press brings 5.8 again.
    f.DownPower();
    f.Press();
    EXPECT_NEAR(f.firePower, 5.8f, 1e-5);

    // A small fire may end just below zero; the next step puts it out.
    f.firePower = 0.1f;
    // A step subtracts 0.2 from a power above zero without clamping, so 0.1 becomes -0.1; the step
    // that finds it below zero sets exactly 0.
    f.DownPower();
    EXPECT_NEAR(f.firePower, -0.1f, 1e-6);
    f.DownPower();
    EXPECT_EQ(f.firePower, 0.f);

    // In play: 2 power a second, first after half a second.
    f.firePower = 3.f;
    seconds(1.0);
    // Steps of 0.2 come 0.1 s apart from the half second on, about five within this second: 3 - 5
    // * 0.2 = 2. The tolerance of 0.21 allows for one step more or less.
    EXPECT_NEAR(f.firePower, 2.0f, 0.21f);
}

TEST_F(Boiler, TheBoilingSoundFadesInWithTheFlamesAndOutWhenTheyDie) {
    open();
    load("hyssop");
    FireLogic& f = fire();
    engine::AudioSource* boil = f.boilLoop.get();
    ASSERT_NE(boil, nullptr);
    const float effects = prefs.getFloat("VolumeSFX", VolumeValue::VolumeSFX);
    f.limit = 1e6f;  // the flames' size stays put while the power is held
    // At a loss of 2 a second, the 7.2 s below take about 14 from 100000, so the fade-in runs
    // against a practically constant fire.
    f.firePower = 1e5f;
    seconds(0.2);
    EXPECT_FALSE(shown("Boiler/TapHint"));
    EXPECT_TRUE(boil->isPlaying());
    EXPECT_FALSE(f.loopAudio);
    EXPECT_LT(boil->volume, 0.2f * effects + 1e-4f);
    seconds(7.0);
    EXPECT_NEAR(boil->volume, effects, 1e-4);

    f.firePower = 0.f;
    seconds(1.0);
    // courationePlaying marks a fade-out in progress. loopAudio is false while the fire keeps the
    // boil sounding and is true again once the fade-out is under way, before the sound has
    // stopped.
    EXPECT_TRUE(f.courationePlaying);
    EXPECT_TRUE(f.loopAudio);
    seconds(3.0);
    EXPECT_FALSE(boil->isPlaying());
    EXPECT_EQ(boil->volume, 0.f);
    EXPECT_FALSE(f.courationePlaying);

    // Put away in the middle of a fade, the fire leaves nothing half-way.
    f.firePower = 1e5f;
    seconds(3.0);
    f.firePower = 0.f;
    seconds(1.0);
    at("Boiler/Fire")->setActive(false);
    e.frame(1);
    EXPECT_FALSE(boil->isPlaying());
    EXPECT_FALSE(f.courationePlaying);
    EXPECT_TRUE(f.loopAudio);
}

TEST_F(Boiler, TheFireCountsAsBurningWhenNotWeakerThanItsSnapshotOrAtHalfItsLimit) {
    open();
    struct Case {
        float power, snapshot;
        bool burning;
    };
    // With the limit at 5, half is 2.5: that power counts even after a snapshot of 3, while 2
    // after 4 does not. Below half, a growing fire still counts, such as 1 after 0.5. The row with
    // 5 after 0 shows that a snapshot of 0 means not burning, even at full power.
    const Case cases[] = {{3.f, 4.f, true},  {2.f, 4.f, false},   {5.f, 0.f, false}, {4.f, 4.f, true},
                          {1.f, 0.5f, true}, {0.4f, 0.5f, false}, {2.5f, 3.f, true}};
    for (const Case& c : cases) {
        fire().firePower = c.power;
        fire().powerTrans = c.snapshot;
        EXPECT_EQ(fire().GetCondition(), c.burning) << c.power << " after " << c.snapshot;
    }
    // The snapshot follows the power every 0.4 s.
    fire().firePower = 4.f;
    fire().powerTrans = 0.f;
    seconds(0.6);
    EXPECT_GT(fire().powerTrans, 0.f);
}

TEST_F(Boiler, TheWaterBoilsAwayWithThePowerAndEachHundredthSendsOnePulse) {
    open();
    const float start = water().woterStart;
    EXPECT_FLOAT_EQ(WoterLogic::woterPosY, start);
    for (float power : {5.f, 2.f, 0.f}) {
        fire().firePower = power;
        const float before = water().Level();
        water().Worm();
        EXPECT_NEAR(water().Level(), before - power * 0.001f, 1e-6) << power;
        EXPECT_FLOAT_EQ(WoterLogic::woterPosY, water().Level());
        auto* bubbles = at("Boiler/Pot/Bubbles")->getComponent<engine::ParticleSystem>();
        EXPECT_EQ(bubbles->lifetime, power > 0.f ? 1.f : 0.f) << power;
    }

    seconds(2.0);  // the pulse source starts counting 2 s after the scene
    // A dead fire keeps the level where the next line puts it. 0.05 below the start is five
    // hundredths, so CheckPower() finds five pulses due in woterCounter, and warmCounter catches
    // up as they are sent.
    fire().firePower = 0.f;
    setWaterLevel(start - 0.05f);
    source().CheckPower();
    EXPECT_EQ(source().woterCounter, 5);
    e.frame(1);
    EXPECT_LT(source().warmCounter, 5) << "at most one pulse per 0.01 s";
    seconds(0.05);
    EXPECT_EQ(source().warmCounter, 5);
    EXPECT_EQ(childrenNamed("Boiler/Coil", "Pulse(Clone)"), 5);
    seconds(0.5);
    EXPECT_EQ(source().warmCounter, 5) << "no pulse without more water boiled away";
}

TEST_F(Boiler, APulseCrossesTheCoilInAboutTenSecondsAndItsDropRaisesTheReceiver) {
    open();
    load("hyssop");
    seconds(2.0);
    const float before = liquidY();
    setWaterLevel(water().woterStart - 0.01f);
    source().CheckPower();
    seconds(0.05);
    ASSERT_EQ(childrenNamed("Boiler/Coil", "Pulse(Clone)"), 1);
    // The pulse reaches the outlet about 10 s after it left.
    int frames = 3;
    // The count begins at 3 for the 0.05 s already run, which is 3 frames at 60 a second. The cap
    // of 720 frames, 12 s, ends the loop if no spiral appears, and the check after it then fails.
    while (childrenNamed("Boiler/Outlet", "Spiral(Clone)") == 0 && frames < 12 * 60) {
        e.frame(1);
        ++frames;
    }
    EXPECT_NEAR(frames / 60.0, WarmPlayAnim::kCrossingSeconds, 0.5);
    seconds(3.0);
    EXPECT_NEAR(liquidY(), before + 0.015f, 1e-4) << "the drop fell into the jar";
    EXPECT_EQ(e->world().find("Drop(Clone)"), nullptr);
    EXPECT_EQ(childrenNamed("Boiler/Coil", "Pulse(Clone)"), 0);
    // Nothing of the pulse stays lit once it is gone.
    for (auto& s : LastWarm::slicess) EXPECT_NEAR(s->color.a, 0.f, 1e-4) << s->gameObject()->name();
    // The drop took the distillate's colour to the surface.
    const glm::vec4 hyssop = IngridInMiniGames::wotherColor;
    EXPECT_NE(hyssop, glm::vec4(1.f));
    const glm::vec4 surface =
        at("Boiler/Receiver/Liquid/Surface")->getComponent<engine::SpriteRenderer>()->color;
    EXPECT_FLOAT_EQ(surface.r, hyssop.r);
    EXPECT_FLOAT_EQ(surface.b, hyssop.b);
}

TEST_F(Boiler, TheDropThatFillsTheReceiverOnlyRaisesItAndTheNextCreditsOnce) {
    open();
    load("hyssop");
    prefs.setInt("hyssopDoubleBoiler", 2);
    setLiquidY(-6.39f);
    // -6.39 + 0.015 = -6.375, which reaches the full level. Whether the receiver is full is
    // decided before the drop is added, so this drop still raises it and the next one brings the
    // credit, 2 to 3.
    receiver().GetUp(0.015f);
    EXPECT_NEAR(liquidY(), -6.375f, 1e-5);
    EXPECT_EQ(prefs.getInt("hyssopDoubleBoiler"), 2);
    EXPECT_FALSE(panelShown());
    receiver().GetUp(0.015f);
    EXPECT_EQ(prefs.getInt("hyssopDoubleBoiler"), 3);
    EXPECT_NEAR(liquidY(), -6.375f, 1e-5) << "a full receiver rises no more";
    seconds(0.2);
    EXPECT_TRUE(panelShown());
    for (int k = 0; k < 3; ++k) receiver().GetUp(0.015f);
    EXPECT_EQ(prefs.getInt("hyssopDoubleBoiler"), 3) << "credited once per visit";
}

TEST_F(Boiler, OnlyDropsReachTheReceiverAndAFullOneWithNothingLoadedCreditsNothing) {
    open();
    auto* surface = at("Boiler/Receiver/Liquid/Surface")->getComponent<LastAnimWoterDrop>();
    const float before = liquidY();
    GameObject* pebble = e->world().createObject("Pebble");
    // The trigger is called directly, without physics. The surface tells a drop by its object
    // name, the one a clone of the drop carries, so the pebble passes without effect.
    surface->onTriggerEnter2D(*pebble);
    EXPECT_FLOAT_EQ(liquidY(), before);
    GameObject* drop = e->world().createObject("Drop(Clone)");
    surface->onTriggerEnter2D(*drop);
    EXPECT_NEAR(liquidY(), before + 0.015f, 1e-5);
    EXPECT_NE(e->world().find("Splash(Clone)"), nullptr) << "a splash where it landed";
    seconds(0.1);
    EXPECT_EQ(e->world().find("Drop(Clone)"), nullptr) << "the caught drop is removed";
    EXPECT_NE(e->world().find("Pebble"), nullptr);

    // Full, but no ingredient was ever committed: no count under an empty name.
    setLiquidY(-6.3f);
    // -6.3 is above the level of -6.375 at which the receiver was full in the test before, so this
    // drop goes straight to the crediting step.
    receiver().GetUp(0.015f);
    EXPECT_FALSE(prefs.hasKey(""));
    EXPECT_FALSE(panelShown());
}

TEST_F(Boiler, TheGlowStartsWithABurningFireLoopsAndDimsWhenItFails) {
    open();
    auto* glow = at("Boiler/Glow")->getComponent<WarmAnimationCircle>();
    FireLogic& f = fire();
    f.limit = 1e6f;  // keep the decay from mattering: only the snapshot rule decides
    f.repit = 1e3f;
    f.firePower = 3.f;
    f.powerTrans = 3.f;
    // With the decay and the snapshot cancelled, firePower and powerTrans keep the values set by
    // hand: 3 against 3 burns, and 1 against 3 later does not. Left running, the snapshot would
    // follow the power down to 1 and the fire would count as burning again.
    f.cancelInvoke("DownPower");
    f.cancelInvoke("FixingTransPower");
    seconds(2.1);
    EXPECT_TRUE(glow->play);
    EXPECT_TRUE(glow->startRunning());
    // The start sequence takes about 4.5 s, three times 1.5 s, and then hands over to the loop;
    // the two are not to run at once.
    seconds(1.5 * 3 + 0.2);
    EXPECT_TRUE(glow->loopRunning());
    EXPECT_FALSE(glow->startRunning());
    seconds(2.0);
    EXPECT_GT(glow->slicesCircle[0]->color.a + glow->slicesCircle[1]->color.a, 0.5f);

    f.firePower = 1.f;  // weaker than the snapshot, far below half the limit
    seconds(2.1);
    EXPECT_FALSE(glow->play);
    EXPECT_TRUE(glow->stopRunning());
    EXPECT_FALSE(glow->loopRunning());
    seconds(1.5 * 4 + 1.2);
    EXPECT_EQ(glow->count, WarmAnimationCircle::kStopped);
    for (auto* set : {&glow->slicesStart, &glow->slicesCircle, &glow->slicesStop})
        for (auto& r : *set) EXPECT_NEAR(r->color.a, 0.f, 1e-4) << r->gameObject()->name();
}

TEST_F(Boiler, TheZonesOfThePotSteerTheFloatingPieces) {
    open();
    GameObject* p = at("Boiler/Pot/Pieces/Piece0");
    auto& w = *p->getComponent<WarmLogic>();
    auto* body = p->getComponent<engine::Rigidbody2D>();
    auto* circle = p->getComponent<engine::CircleCollider2D>();
    // Set by hand so that zone 3 has a known gravity; for zone 1 the component's own value is
    // compared.
    w.scaleSone3 = 0.7f;
    const std::pair<const char*, float> gravity[] = {
        {"1", w.scaleSone1}, {"3", 0.7f}, {"11", -0.05f}, {"13", 1.f}};
    for (const auto& [zone, g] : gravity) {
        w.Stay(zone);
        EXPECT_FLOAT_EQ(body->gravityScale, g) << zone;
    }
    // Zone 13 came after 11 in the loop, so this also shows that 13 does not give the bounce back.
    EXPECT_EQ(circle->bounciness, 0.f) << "zone 11 takes the bounce out";
    w.Stay("Wall");
    EXPECT_FLOAT_EQ(body->gravityScale, 1.f) << "other names change nothing";
    w.Enter("16");
    EXPECT_GE(p->transform().localPosition().z, 1.2f - 1e-5f);
    EXPECT_LE(p->transform().localPosition().z, 2.2f + 1e-5f);
    // Soaking swells the piece; zone 15 shrinks it back to exactly its size.
    w.Enter("14");
    seconds(5);
    EXPECT_GT(p->transform().localScale().x, 0.4f);
    w.Enter("15");
    seconds(20.2);
    EXPECT_FLOAT_EQ(p->transform().localScale().x, 0.35f);
    EXPECT_FLOAT_EQ(p->transform().localScale().z, 1.f);
    // The circle breathes between 0.45 and 0.6.
    seconds(0.3);
    EXPECT_GE(circle->radius, 0.45f);
    EXPECT_LE(circle->radius, 0.6f);
    // Kept for the end because zone 12 switches the piece off.
    w.Stay("12");
    EXPECT_FALSE(p->activeSelf());
}

TEST_F(Boiler, ASecondVisitStartsWithFreshWaterAnEmptyReceiverAndACreditToGive) {
    open();
    load("hyssop");
    const float waterStart = water().woterStart;
    const float liquidStart = liquidY();
    setWaterLevel(waterStart - 0.5f);
    setLiquidY(-6.3f);
    // -6.3 is already full, so this drop gives the visit's one credit and clears firsAdd.
    receiver().GetUp(0.015f);
    EXPECT_FALSE(LastWoter::firsAdd);
    // firsAdd and woterPosY are static and outlive the scene, so the second visit has to set them
    // afresh. Going through another scene first makes open() a real return to the boiler.
    ASSERT_TRUE(e->scenes().loadSceneNow("Kitchen"));
    e.frame(2);
    open();
    EXPECT_TRUE(LastWoter::firsAdd);
    EXPECT_FLOAT_EQ(WoterLogic::woterPosY, waterStart);
    EXPECT_FLOAT_EQ(liquidY(), liquidStart);
    EXPECT_EQ(receiver().nameFlower, "");
    EXPECT_EQ(fire().firePower, 0.f);
}

}  // namespace
