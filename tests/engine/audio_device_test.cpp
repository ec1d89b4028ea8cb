// The audio device: voices answer by simulated time in virtual mode, and the
// real mode with the dummy driver (or no device at all) never fails.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/audio_device.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// The frame count is cut to a whole number before it is multiplied by the channels, so the buffer
// holds complete frames. Zeros are enough, since the tests ask about time and not sound.
SampleBuffer silence(double seconds, bool loop = false) {
    SampleBuffer b;
    b.samples.assign(static_cast<size_t>(seconds * kAudioSampleRate) * kAudioChannels, 0);
    b.loop = loop;
    return b;
}

class VirtualDevice : public ::testing::Test {
protected:
    void SetUp() override {
        device.open();
        ASSERT_TRUE(device.loadClip("pop", silence(1.0)));
        ASSERT_TRUE(device.loadClip("hum", silence(0.5, true)));
    }
    // With the virtual clock, time passes through advance(), so a test decides exactly when a
    // sound ends. Built anew for each test.
    AudioDevice device{AudioDeviceOptions{.virtualClock = true}};
};

TEST_F(VirtualDevice, OneShotPlaysForItsLengthOfSimulatedTime) {
    EXPECT_TRUE(device.isVirtual());
    EXPECT_DOUBLE_EQ(device.clipSeconds("pop"), 1.0);
    SoundVoice v = device.createVoice();
    ASSERT_TRUE(v.setClip("pop"));
    EXPECT_FALSE(v.isPlaying());
    v.play();
    EXPECT_TRUE(v.isPlaying());
    device.advance(0.99);
    EXPECT_TRUE(v.isPlaying());
    // 0.99 + 0.02 = 1.01 seconds, just past the clip's one second.
    device.advance(0.02);
    EXPECT_FALSE(v.isPlaying());

    v.play();  // from the start again
    device.advance(0.5);
    v.play();
    // Without the restart the position would be 0.5 + 0.9 = 1.4 seconds and the sound over.
    device.advance(0.9);
    EXPECT_TRUE(v.isPlaying());
    v.stop();
    EXPECT_FALSE(v.isPlaying());
}

TEST_F(VirtualDevice, LoopKeepsPlayingUntilStoppedAndTheFlagIsTakenAtPlay) {
    SoundVoice v = device.createVoice();
    v.setClip("hum");
    v.setLoop(true);
    v.play();
    device.advance(100.0);
    EXPECT_TRUE(v.isPlaying());
    v.setLoop(false);  // the running sound keeps looping
    device.advance(10.0);
    EXPECT_TRUE(v.isPlaying());
    v.play();  // now it plays once
    // The clip's own loop flag is true, yet the voice stops after 0.5 seconds: the flag set on the
    // voice decides.
    device.advance(0.6);
    EXPECT_FALSE(v.isPlaying());
}

TEST_F(VirtualDevice, PauseKeepsThePosition) {
    SoundVoice v = device.createVoice();
    v.setClip("pop");
    v.play();
    device.advance(0.3);
    v.pause();
    EXPECT_FALSE(v.isPlaying());
    EXPECT_TRUE(v.isPaused());
    // Paused time does not count: 0.3 + 0.65 = 0.95 is still inside the clip, and another 0.1 goes
    // past its end.
    device.advance(5.0);
    v.resume();
    EXPECT_TRUE(v.isPlaying());
    device.advance(0.65);
    EXPECT_TRUE(v.isPlaying());
    device.advance(0.1);
    EXPECT_FALSE(v.isPlaying());
    v.resume();  // nothing to resume once it has ended
    EXPECT_FALSE(v.isPlaying());
}

TEST_F(VirtualDevice, VolumesClampAndMusicHasItsOwn) {
    SoundVoice v = device.createVoice();
    v.setVolume(1.7f);
    EXPECT_FLOAT_EQ(v.volume(), 1.0f);
    v.setVolume(-0.2f);
    EXPECT_FLOAT_EQ(v.volume(), 0.0f);
    device.setEffectsVolume(0.35f);
    device.setMusicVolume(2.0f);
    EXPECT_FLOAT_EQ(device.effectsVolume(), 0.35f);
    EXPECT_FLOAT_EQ(device.musicVolume(), 1.0f);

    SoundVoice& music = device.music();
    music.setClip("hum");
    music.setLoop(true);
    music.play();
    v.setClip("pop");
    v.play();
    // Two seconds outlast the one second "pop", while the music voice, which belongs to the
    // device, goes on looping.
    device.advance(2.0);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_FALSE(v.isPlaying());
}

TEST_F(VirtualDevice, UnknownClipsAndLostDevicesDoNothing) {
    LogCapture logs;
    SoundVoice v = device.createVoice();
    EXPECT_FALSE(v.setClip("no_such_sound"));
    EXPECT_TRUE(logs.contains("audio: unknown clip 'no_such_sound'"));
    v.play();
    EXPECT_FALSE(v.isPlaying());

    SoundVoice detached;
    detached.play();
    EXPECT_FALSE(detached.isPlaying());

    // A replaced clip stops the voices playing the old one.
    v.setClip("pop");
    v.play();
    ASSERT_TRUE(device.loadClip("pop", silence(2.0)));
    EXPECT_FALSE(v.isPlaying());
    // The voice keeps its choice of clip, so play() without another setClip() gets the new
    // samples: at 1.5 seconds the old clip would have ended, the new one of 2 seconds has not.
    v.play();
    device.advance(1.5);
    EXPECT_TRUE(v.isPlaying());

    // Declared outside the block so that it outlives its device. The device has to detach its
    // voices when destroyed, or the calls below would reach a device that is gone.
    SoundVoice survivor;
    {
        AudioDevice shortLived(AudioDeviceOptions{.virtualClock = true});
        shortLived.open();
        ASSERT_TRUE(shortLived.loadClip("pop", silence(1.0)));
        survivor = shortLived.createVoice();
        survivor.setClip("pop");
        survivor.play();
        EXPECT_TRUE(survivor.isPlaying());
    }
    EXPECT_FALSE(survivor.attached());
    EXPECT_FALSE(survivor.isPlaying());
    survivor.stop();
}

TEST_F(VirtualDevice, PendingClipsAreSilentUntilTheirSamplesArriveAndLoopsStartThen) {
    device.addPendingClip("theme");
    device.addPendingClip("chime");
    EXPECT_TRUE(device.clipPending("theme"));
    EXPECT_FALSE(device.clipPending("pop"));
    SoundVoice theme = device.createVoice(), chime = device.createVoice();
    ASSERT_TRUE(theme.setClip("theme"));
    ASSERT_TRUE(chime.setClip("chime"));
    theme.setLoop(true);
    theme.play();  // a loop waits, and counts as playing
    chime.play();  // a one-shot not ready is simply not heard
    EXPECT_TRUE(theme.isPlaying());
    EXPECT_FALSE(chime.isPlaying());
    device.advance(0.4);

    const auto samples = std::make_shared<const SampleBuffer>(silence(0.25, true));
    ASSERT_TRUE(device.loadClip("theme", samples));
    ASSERT_TRUE(device.loadClip("chime", samples));
    EXPECT_FALSE(device.clipPending("theme"));
    EXPECT_DOUBLE_EQ(device.clipSeconds("theme"), 0.25);
    // The caller holds one reference and the two clips at least one each, so three or more.
    EXPECT_GT(samples.use_count(), 2);  // the device plays the caller's samples, not a copy
    device.advance(1.0);
    EXPECT_TRUE(theme.isPlaying());  // started on arrival, looping
    // The chime asked for before its samples came is dropped, not played late; it takes a fresh
    // play().
    EXPECT_FALSE(chime.isPlaying());
    chime.play();
    EXPECT_TRUE(chime.isPlaying());
}

TEST_F(VirtualDevice, AWaiterMakesAPendingClipPlayAtOnce) {
    std::vector<std::string> asked;
    // Called when a pending clip is played, with the clip's name; what it returns is kept as the
    // clip's samples, which is why the name is recorded once for two plays.
    device.setSampleWaiter([&asked](const std::string& name) {
        asked.push_back(name);
        return std::make_shared<const SampleBuffer>(silence(0.5));
    });
    device.addPendingClip("late");
    SoundVoice v = device.createVoice();
    ASSERT_TRUE(v.setClip("late"));
    v.play();
    EXPECT_TRUE(v.isPlaying());
    device.advance(0.6);
    EXPECT_FALSE(v.isPlaying());
    v.play();  // filled once: not asked again
    EXPECT_EQ(asked, std::vector<std::string>{"late"});
}

TEST(AudioDeviceReal, DummyDriverOpensAndPlaysLogically) {
    // SDL reads the variable when its audio starts, so it has to be set before open().
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    LogCapture logs;
    AudioDevice device;
    device.open();
    EXPECT_TRUE(device.isOpen());
    ASSERT_EQ(logs.lines().size(), 1u);  // one line, whatever happened
    EXPECT_NE(logs.lines()[0].find("audio: "), std::string::npos);
    EXPECT_EQ(AudioDevice::current(), &device);
    // Long enough not to run out on the real clock between the checks.
    ASSERT_TRUE(device.loadClip("long", silence(30.0)));
    SoundVoice v = device.createVoice();
    v.setClip("long");
    v.setVolume(0.5f);
    v.play();
    EXPECT_TRUE(v.isPlaying());
    v.pause();
    EXPECT_FALSE(v.isPlaying());
    v.resume();
    EXPECT_TRUE(v.isPlaying());
    v.stop();
    EXPECT_FALSE(v.isPlaying());

    // More voices than channels: the mixer grows instead of dropping sounds.
    std::vector<SoundVoice> many;
    for (int i = 0; i < 40; ++i) {
        many.push_back(device.createVoice());
        many.back().setClip("long");
        many.back().play();
    }
    for (SoundVoice& m : many) EXPECT_TRUE(m.isPlaying());
    // The voice objects outlive the open device; closing it has to leave them stopped.
    device.close();
    EXPECT_FALSE(many[0].isPlaying());
}

TEST(AudioDeviceReal, NoDeviceFallsBackToSilentVirtualPlayback) {
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    LogCapture logs;
    AudioDevice device;
    device.open();
    // Put back at once, as the environment is shared by the whole process and a later open() would
    // pick up the unknown driver.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_TRUE(device.isOpen());
    EXPECT_TRUE(device.isVirtual());
    EXPECT_TRUE(logs.contains("audio: no audio device ("));
    ASSERT_TRUE(device.loadClip("pop", silence(1.0)));
    SoundVoice v = device.createVoice();
    v.setClip("pop");
    v.play();
    EXPECT_TRUE(v.isPlaying());
    // The fallback runs on the simulated clock: 1.5 seconds go past the one second clip.
    device.advance(1.5);
    EXPECT_FALSE(v.isPlaying());
}

}  // namespace
}  // namespace engine
