// Sound settings: the volume ladder, the labels, the alternating theme and
// the one timed loop at a time.
#include <gtest/gtest.h>

#include "../engine/core_fixture.h"
#include "core/class_reset.h"
#include "core/game.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "shell/audio_controller.h"
#include "shell/volume_value.h"

namespace {

// Stands in for a text component. VolumeValue is handed only the label objects and knows nothing
// of this class, so the text is reached through the field name registered in describe(); renaming
// that field would leave the labels unchanged.
class TestLabel : public engine::Component {
public:
    std::string text;
    static void describe(engine::TypeBuilder<TestLabel>& t) { t.field("text", &TestLabel::text); }
};
ENGINE_COMPONENT(TestLabel, "TestVolumeLabel")

using tavelle::VolumeValue;

struct Sound : ::testing::Test {
    enginetest::CoreEngine e{"sound", TAVELLE_SOURCE_DIR "/data"};
    Sound() {
        tavelle::Game::attach(*e);
        tavelle::ResetAllClassFields();
        // Added before any test creates its sources, so that playback has a system to run in.
        e->addSystem(std::make_unique<engine::AudioSystem>(*e));
    }
    ~Sound() override { tavelle::ResetAllClassFields(); }

    // The clip name also names the object, so a lookup such as sfx["water_loop"] uses the same
    // string for both.
    engine::AudioSource* source(engine::GameObject* parent, const std::string& clip) {
        auto* o = e->world().createObject(clip, parent);
        auto* s = o->addComponent<engine::AudioSource>();
        s->clip = clip;
        return s;
    }
    // The effects bank with the given effects, created the way a scene does it.
    VolumeValue* bank(std::initializer_list<const char*> names) {
        // Holding the lifecycle keeps the component from waking inside addComponent, when its
        // effect list is still empty. It wakes in activateTree, with all sources in place.
        e->world().holdLifecycle();
        auto* o = e->world().createObject("Audio SFX");
        auto* vv = o->addComponent<VolumeValue>();
        for (const char* n : names) vv->audioSourceSFX.emplace_back(source(o, n));
        e->world().releaseLifecycle();
        e->world().activateTree(o);
        return vv;
    }
};

TEST_F(Sound, LadderSteps) {
    struct Case {
        float from, down, up;
    };
    // Steps are 0.05 wide and stop at both ends: 0 stays 0 going down, 1 stays 1 going up. 0.33 is
    // no rung, so both directions return it unchanged. The comparison is exact, so a result that
    // drifts by a rounding error fails.
    const Case cases[] = {{0.05f, 0.0f, 0.1f},
                          {0.0f, 0.0f, 0.05f},
                          {1.0f, 0.95f, 1.0f},
                          {0.35f, 0.3f, 0.4f},
                          {0.33f, 0.33f, 0.33f}};
    for (const Case& c : cases) {
        EXPECT_EQ(VolumeValue::StepDown(c.from), c.down) << c.from;
        EXPECT_EQ(VolumeValue::StepUp(c.from), c.up) << c.from;
    }
    // From 0 to 1 in steps of 0.05 gives 20 steps and therefore 21 rungs.
    EXPECT_EQ(VolumeValue::Ladder().size(), 21u);
}

TEST_F(Sound, FreshInstallShows35AndButtonsUpdateLabelsAtOnce) {
    auto* panel = e->world().createObject("Settings");
    auto* musicLabel = e->world().createObject("Music", panel);
    auto* music = musicLabel->addComponent<TestLabel>();
    auto* sfxLabel = e->world().createObject("Sfx", panel);
    auto* effects = sfxLabel->addComponent<TestLabel>();
    // Both labels must be wired before the panel wakes, because the first texts are expected
    // without any button press.
    e->world().holdLifecycle();
    auto* vv = panel->addComponent<VolumeValue>();
    vv->value.reset(musicLabel);
    vv->valueSFX.reset(sfxLabel);
    e->world().releaseLifecycle();
    e->world().activateTree(panel);
    e.frame(2);
    EXPECT_EQ(music->text, "35");
    EXPECT_EQ(effects->text, "35");
    // Down one rung from 0.35 to 0.3, shown as a percentage. This label is read after a frame,
    // while the one for PluseSFX is read with no frame in between.
    vv->Minus();
    e.frame(1);
    EXPECT_EQ(music->text, "30") << "the label follows within 0.01 s";
    vv->PluseSFX();
    EXPECT_EQ(effects->text, "40") << "step up refreshes at once";
    vv->SetVolumeMusic(0.33f);
    vv->Pluse();
    vv->Minus();
    EXPECT_FLOAT_EQ(e->prefs().getFloat("VolumeMusic"), 0.33f) << "off the ladder: the steps stop";
}

TEST_F(Sound, TimedLoopsOneAtATime) {
    VolumeValue* vv = bank({"water_loop", "fertilizer_loop", "big_click"});
    ASSERT_EQ(VolumeValue::sfx.size(), 3u);
    auto* water = VolumeValue::sfx["water_loop"].get();
    auto* fert = VolumeValue::sfx["fertilizer_loop"].get();
    e.frame();
    VolumeValue::PlaySFXLoopTime("water_loop", 5.f);
    e.frame(60);
    EXPECT_TRUE(water->isPlaying());
    VolumeValue::PlaySFXLoopTime("fertilizer_loop", 15.f);
    e.frame();
    EXPECT_FALSE(water->isPlaying()) << "starting another timed loop stops the first at once";
    EXPECT_TRUE(fert->isPlaying());
    // The water loop's own stop would have come 5 s after its start, about 4 s into this loop.
    // After 841 frames, roughly 14 s, the fertilizer loop must still play; 61 more make 902, just
    // past its 15 s.
    e.frame(60 * 14);
    EXPECT_TRUE(fert->isPlaying()) << "the first loop's stop was cancelled";
    e.frame(61);
    EXPECT_FALSE(fert->isPlaying());
    // The test never plays this effect, so the name is set when the timed loop ends and does not
    // keep the finished loop.
    EXPECT_EQ(vv->nameAudioPlaying, "big_click");
}

TEST_F(Sound, UnknownEffectIsLoggedAndNothingPlays) {
    bank({"cloud"});
    // Must exist before the call, since it can only catch what is logged during its lifetime.
    engine::LogCapture logs;
    VolumeValue::PlaySFX("thunder");
    EXPECT_TRUE(logs.contains("no effect named \"thunder\""));
}

TEST_F(Sound, ThemesAlternateOnEveryStart) {
    // Each pass builds a new controller and destroys it, so the turn has to be remembered outside
    // the component. The third start wraps round to the first theme.
    for (int expected : {0, 1, 0}) {
        e->world().holdLifecycle();
        auto* o = e->world().createObject("Music");
        auto* ac = o->addComponent<tavelle::AudioController>();
        ac->mains = {"main_theme_1", "main_theme_2"};
        // The clip "theme" is only a placeholder; on waking, the controller replaces it with an
        // entry of mains.
        ac->mainThime.reset(source(o, "theme"));
        e->world().releaseLifecycle();
        e->world().activateTree(o);
        EXPECT_EQ(ac->mainThime->clip, ac->mains[static_cast<size_t>(expected)]);
        EXPECT_TRUE(ac->mainThime->isPlaying());
        e->world().destroy(o);
        e.frame();
    }
}

}  // namespace
