// The AudioSource component, played through the audio system of a headless
// engine: sounds follow the engine's simulated frames.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core_fixture.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/scene/registry.h"

namespace engine {
namespace {

// Checks that an AudioSource starts, pauses, loops and stops as its fields and its game object
// say, using a bank of two sounds: pop, which lasts 0.5 s, and hum, which lasts 1 s. The fixture
// writes that bank into the engine's temporary data folder before it adds the audio system, and
// source() builds one speaker object around a clip. The tests step simulated frames of 1/60 s and
// look at the source's state between them.
struct AudioEngine : enginetest::CoreEngine {
    AudioSystem* audio = nullptr;
    AudioEngine() : CoreEngine("audio-source") {
        setenv("TAVELLE_SOUND_CACHE", "", 1);  // no cache for these small banks
        write("Audio/bank.json", R"({"effects": ["fx.json"]})");
        write("Audio/fx.json", R"({"effects": {
            "pop": {"duration": 0.5, "layers": [{"wave": "sine", "envelope": {"decay": 0.4}}]},
            "hum": {"duration": 1.0, "loop": true, "layers": [{"wave": "sine", "freq": 110}]}}})");
        audio = engine->addSystem(std::make_unique<AudioSystem>(*engine));
    }
    AudioSource* source(const char* clip, bool loop, bool playOnAwake) {
        GameObject* o = engine->world().createObject(std::string("Speaker ") + clip);
        o->setActive(false);  // fields are set before the object wakes, as a scene file does
        auto* s = o->addComponent<AudioSource>();
        s->clip = clip;
        s->loop = loop;
        s->playOnAwake = playOnAwake;
        o->setActive(true);
        return s;
    }
};

TEST(AudioSource, PlaysByTheEnginesFramesAndLoopsUntilDisabled) {
    AudioEngine e;
    EXPECT_TRUE(e.audio->device().isVirtual());
    EXPECT_TRUE(e.audio->device().hasClip("pop"));

    AudioSource* pop = e.source("pop", false, true);
    EXPECT_TRUE(pop->isPlaying());
    e.frame(27);  // 0.45 s
    EXPECT_TRUE(pop->isPlaying());
    // 33 frames in all make 0.55 s, past pop's 0.5 s.
    e.frame(6);
    EXPECT_FALSE(pop->isPlaying());

    AudioSource* hum = e.source("hum", true, true);
    // 300 frames are 5 s, five times hum's length, so only looping keeps it playing.
    e.frame(300);
    EXPECT_TRUE(hum->isPlaying());
    hum->pause();
    EXPECT_TRUE(hum->isPaused());
    hum->resume();
    EXPECT_TRUE(hum->isPlaying());
    hum->gameObject()->setActive(false);
    EXPECT_FALSE(hum->isPlaying());
    hum->gameObject()->setActive(true);  // plays again on activation
    EXPECT_TRUE(hum->isPlaying());
    // The source is still playing when its object is destroyed; the frame after it runs the engine
    // once more with that sound's owner gone.
    e->world().destroy(hum->gameObject());
    e.frame();
}

TEST(AudioSource, FieldsAreReadAtPlayAndBadNamesAreLogged) {
    AudioEngine e;
    AudioSource* s = e.source("pop", false, false);
    EXPECT_FALSE(s->isPlaying());  // not playOnAwake
    s->setClip("hum");
    s->setLoop(true);
    s->setVolume(3.0f);
    EXPECT_FLOAT_EQ(s->volume, 1.0f);
    s->play();
    // 120 frames are 2 s, longer than either sound, so the source plays on only because it loops.
    e.frame(120);
    EXPECT_TRUE(s->isPlaying());
    s->stop();
    EXPECT_FALSE(s->isPlaying());

    LogCapture logs;
    s->setClip("no_such_sound");
    s->play();
    EXPECT_FALSE(s->isPlaying());
    // The object keeps the name source() built from its first clip, so the line says 'Speaker pop'
    // although the clip has changed since.
    EXPECT_TRUE(logs.contains("AudioSource on 'Speaker pop': no sound named 'no_such_sound'"));
}

TEST(AudioSource, RegisteredWithItsFields) {
    const ComponentType* type = ComponentRegistry::instance().find("AudioSource");
    ASSERT_TRUE(type);
    for (const char* field : {"clip", "loop", "volume", "playOnAwake"})
        EXPECT_TRUE(type->field(field)) << field;
}

}  // namespace
}  // namespace engine
