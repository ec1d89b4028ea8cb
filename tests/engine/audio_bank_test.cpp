// The sound bank: the shipped descriptions (every sound the game plays is
// there and measures like what it is), loading errors, and the disk cache.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/audio/audio_device.h"
#include "engine/audio/sound_bank.h"
#include "engine/audio/sound_cache.h"
#include "engine/audio/sound_measure.h"
#include "engine/audio/wav_writer.h"
#include "engine/core/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

const fs::path kAudioData = fs::path(TAVELLE_SOURCE_DIR) / "data" / "Audio";

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Creates the parent folders as needed and replaces an existing file. The stream is a temporary,
// so the file is closed when the function returns.
void writeFile(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary | std::ios::trunc) << text;
}

// A folder of its own under the system's temporary folder, removed afterwards.
struct TempDir {
    fs::path path;
    // The process id keeps parallel test runs apart and the tag keeps folders within one process
    // apart, so two live objects must not share a tag: the second would empty the first one's
    // folder.
    explicit TempDir(const std::string& tag)
        : path(fs::temp_directory_path() / ("tavelle-audio-" + tag + "-" + std::to_string(getpid()))) {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
};

// The shipped bank, rendered once for the whole suite (without a cache, so
// these tests see the renderer's own output).
class ShippedBank : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        bank_ = new SoundBank;
        LogCapture logs;
        loaded_ = bank_->loadDescriptions(kAudioData, "Audio/");
        // Copied into a static because the capture ends with this function; a test reports the
        // lines later.
        loadLog_ = logs.lines();
        bank_->render("");
    }
    static void TearDownTestSuite() { delete bank_; }
    static SoundBank* bank_;
    static bool loaded_;
    static std::vector<std::string> loadLog_;
};
SoundBank* ShippedBank::bank_ = nullptr;
bool ShippedBank::loaded_ = false;
std::vector<std::string> ShippedBank::loadLog_;

TEST_F(ShippedBank, HoldsEverySoundTheGamePlays) {
    ASSERT_TRUE(loaded_);
    EXPECT_EQ(bank_->stats().errors, 0);
    for (const std::string& line : loadLog_) ADD_FAILURE() << line;

    // The names are data: the game's list of required sounds, and its quick sources.
    const std::string text = readFile(kAudioData / "required.json");
    auto required = readNameList(text, "Audio/required.json");
    ASSERT_TRUE(required);
    // at() throws if "quick" is missing, and the test then fails rather than checking a shorter
    // list.
    auto quick = nlohmann::json::parse(text).at("quick").get<std::vector<std::string>>();
    required->insert(required->end(), quick.begin(), quick.end());
    EXPECT_FALSE(required->empty());
    for (const std::string& name : *required) EXPECT_TRUE(bank_->contains(name)) << name;
}

TEST_F(ShippedBank, EverySoundMeasuresLikeItsKind) {
    // Written out for listening: <build>/audio-wav/<name>.wav.
    const fs::path wavDir = fs::path(TAVELLE_BINARY_DIR) / "audio-wav";
    fs::create_directories(wavDir);
    for (const std::string& name : bank_->names()) {
        SCOPED_TRACE(name);
        const SampleBuffer& b = *bank_->find(name);
        EXPECT_TRUE(writeWav(wavDir / (name + ".wav"), b));
        SoundMeasure m = measureSound(b);
        EXPECT_LE(m.peak, 0.9);         // never clips
        EXPECT_GT(m.loudestRms, 0.04);  // clearly audible somewhere
        const bool theme = bank_->music(name) != nullptr;
        // This works in one direction: a sound with such a name has to loop, but a loop may have
        // another name.
        const bool loopName = name.ends_with("_loop") || name == "kitchen";
        if (loopName) {
            EXPECT_TRUE(b.loop);
        }
        // Themes loop too, so they must be picked out before the general loop case, which would
        // hold a 60 second theme to 8 seconds. For the same reason clicks come before the last
        // case: a 0.06 second click is fine there but too short for the general limits.
        if (theme) {
            EXPECT_TRUE(b.loop);
            EXPECT_GE(m.seconds, 50.0);
            EXPECT_LE(m.seconds, 70.0);
        } else if (b.loop) {
            EXPECT_GE(m.seconds, 2.0);
            EXPECT_LE(m.seconds, 8.0);
        } else if (name.find("click") != std::string::npos) {
            EXPECT_GE(m.seconds, 0.05);
            EXPECT_LE(m.seconds, 0.2);
        } else {
            EXPECT_GE(m.seconds, 0.1);
            EXPECT_LE(m.seconds, 2.5);
        }
        if (b.loop) {
            // The join is no larger a step than the sound's own steps around it.
            double near = 0;
            const size_t n = b.frames();
            // Samples are interleaved, so channel c of frame i is at 2 * i + c. For k = 1 the
            // first step compares the last frame with the one before it, the second compares
            // frames 1 and 0. The 199 steps on each side need at least 200 frames; with fewer, the
            // unsigned n - k - 1 would wrap.
            for (size_t k = 1; k < 200; ++k)
                for (int c = 0; c < 2; ++c) {
                    near = std::max(
                        near,
                        std::abs(b.samples[2 * (n - k) + c] - b.samples[2 * (n - k - 1) + c]) / 32768.0);
                    near = std::max(near,
                                    std::abs(b.samples[2 * k + c] - b.samples[2 * (k - 1) + c]) / 32768.0);
                }
            // The bound grows with the sound's own roughness: if the largest nearby step is 0.01,
            // the join may be 0.015 plus two 16-bit steps, about 0.01506. The small addend leaves
            // room for rounding in a nearly silent loop.
            EXPECT_LE(m.seamStep, near * 1.5 + 2.0 / 32768);
        } else {
            EXPECT_LT(m.startLevel, 0.01);
            EXPECT_LT(m.endLevel, 0.01);
        }
    }
}

TEST_F(ShippedBank, ConstellationChimesRise) {
    // One chime per link of a constellation: each a little higher than the one before.
    double previous = 0;
    for (int i = 0; i <= 12; ++i) {
        const SampleBuffer* b = bank_->find("constellation_" + std::to_string(i));
        ASSERT_TRUE(b) << i;
        // The crossing measure stands in for pitch: a higher tone crosses zero more often. The
        // comparison is strict, so two equal neighbours fail as well.
        double brightness = measureSound(*b).crossings;
        EXPECT_GT(brightness, previous) << i;
        previous = brightness;
    }
}

// A small bank in a temporary folder, for the cache and the loading errors.
struct SmallBank {
    TempDir dir{"bank"};
    SmallBank() {
        // Gives three sounds in all: "tick" and "hum loop" from the effects file and one theme
        // from tune.json. The counts in the tests below rest on that.
        writeFile(dir.path / "bank.json", R"({"effects": ["effects/a.json"], "music": ["music/tune.json"]})");
        writeFile(dir.path / "effects/a.json", R"({"effects": {
            "tick": {"duration": 0.1, "layers": [{"wave": "noise", "envelope": {"decay": 0.05}}]},
            "hum loop": {"duration": 1.0, "loop": true, "layers": [{"wave": "sine", "freq": 220}]}}})");
        writeFile(dir.path / "music/tune.json", R"({"tempo": 240, "instruments": {
            "p": {"layers": [{"wave": "triangle", "envelope": {"decay": 0.3}}]}},
            "tracks": [{"instrument": "p", "notes": "C5:1 E5:1 G5:2"}]})");
    }
    // Each call starts from a new bank, so what one call passes on to the next goes through the
    // cache folder, as in a restart of the game.
    SoundBank render(const fs::path& cache) {
        SoundBank bank;
        EXPECT_TRUE(bank.loadDescriptions(dir.path, "Audio/"));
        bank.render(cache, 2);
        return bank;
    }
};

TEST(AudioBankCache, SecondStartRendersNothingAndAChangeRendersOnlyItself) {
    SmallBank small;
    TempDir cache("cache");
    SoundBank first = small.render(cache.path);
    EXPECT_EQ(first.stats().rendered, 3);
    EXPECT_EQ(first.stats().fromCache, 0);

    SoundBank second = small.render(cache.path);
    EXPECT_EQ(second.stats().rendered, 0);
    EXPECT_EQ(second.stats().fromCache, 3);
    for (const std::string& name : first.names()) {
        EXPECT_EQ(second.find(name)->samples, first.find(name)->samples) << name;
        EXPECT_EQ(second.find(name)->loop, first.find(name)->loop) << name;
    }

    // A changed description renders again, and replaces its old entry.
    writeFile(small.dir.path / "effects/a.json", R"({"effects": {
        "tick": {"duration": 0.12, "layers": [{"wave": "noise", "envelope": {"decay": 0.05}}]},
        "hum loop": {"duration": 1.0, "loop": true, "layers": [{"wave": "sine", "freq": 220}]}}})");
    // The file holds two effects, but just "tick" changed, from 0.1 to 0.12 seconds. "hum loop"
    // still comes from the cache, so entries follow the single description and not its file.
    SoundBank third = small.render(cache.path);
    EXPECT_EQ(third.stats().rendered, 1);
    EXPECT_EQ(third.stats().fromCache, 2);
    EXPECT_EQ(third.find("tick")->frames(), size_t(0.12 * kAudioSampleRate));
    int entries = 0;
    // The comparison adds 1 or 0. Three files and not four shows that the entry of the old "tick"
    // is gone.
    for (const auto& e : fs::directory_iterator(cache.path)) entries += e.path().extension() == ".pcm";
    EXPECT_EQ(entries, 3);
}

TEST(AudioBankCache, DamagedEntryIsRenderedAgain) {
    SmallBank small;
    TempDir cache("damaged");
    SoundBank first = small.render(cache.path);
    for (const auto& e : fs::directory_iterator(cache.path))
        if (e.path().filename().string().rfind("tick.", 0) == 0) fs::resize_file(e.path(), 100);
    LogCapture logs;
    SoundBank second = small.render(cache.path);
    EXPECT_EQ(second.stats().rendered, 1);
    EXPECT_TRUE(logs.contains("audio cache: damaged entry tick."));
    // "tick" is made of noise, so this also requires the renderer to produce the same noise each
    // time.
    EXPECT_EQ(second.find("tick")->samples, first.find("tick")->samples);
}

TEST(AudioBankBackground, SoundsAskedForComeFirstAndEachIsHeldOnce) {
    SmallBank small;
    SoundBank bank;
    ASSERT_TRUE(bank.loadDescriptions(small.dir.path, "Audio/"));
    // One worker makes the order predictable; with two, another sound could be ready before "hum
    // loop".
    bank.startRender("", {"hum loop"}, 1);
    const auto hum = bank.waitFor("hum loop");
    ASSERT_NE(hum, nullptr);
    EXPECT_TRUE(hum->loop);
    // An unknown name has to return null rather than wait for a sound that will not come.
    EXPECT_EQ(bank.waitFor("no such sound"), nullptr);
    bank.finishRender();
    EXPECT_TRUE(bank.complete());
    EXPECT_FALSE(bank.rendering());
    size_t cursor = 0;
    // The cursor remembers how far the caller has read: this call returns all three and moves it
    // on, so the next returns nothing.
    const auto ready = bank.readySince(&cursor);
    ASSERT_EQ(ready.size(), 3u);
    EXPECT_EQ(ready[0].first, "hum loop");  // one worker: the sound asked for was made first
    EXPECT_EQ(bank.readySince(&cursor).size(), 0u);

    // The device plays the bank's samples: no second copy.
    AudioDevice device{AudioDeviceOptions{.virtualClock = true}};
    // A temporary made by shared() would be counted here and again below, so the difference is
    // just the device's own reference.
    const long before = bank.shared("tick").use_count();
    bank.loadInto(device);
    EXPECT_EQ(bank.shared("tick").use_count(), before + 1);
    EXPECT_DOUBLE_EQ(device.clipSeconds("tick"), bank.find("tick")->seconds());
}

TEST(AudioBankBackground, AStoppedRenderGoesOnWithWhatIsLeft) {
    SmallBank small;
    SoundBank bank;
    ASSERT_TRUE(bank.loadDescriptions(small.dir.path, "Audio/"));
    bank.startRender("", {"tick"}, 1);
    ASSERT_NE(bank.waitFor("tick"), nullptr);
    bank.stopRender();
    EXPECT_FALSE(bank.rendering());
    // The worker may have gone on to further sounds before it was stopped, so the count is a lower
    // bound.
    EXPECT_GE(bank.names().size(), 1u);
    // Going on: every sound is a clip at once (the missing ones pending),
    // and none is made twice.
    bank.startRender("", {}, 1);
    AudioDevice device{AudioDeviceOptions{.virtualClock = true}};
    bank.loadInto(device);
    EXPECT_EQ(device.clipCount(), 3u);
    bank.finishRender();
    EXPECT_TRUE(bank.complete());
    // The total spans both runs: if one sound was done before the stop, the second run adds two,
    // and a repeat would make it four.
    EXPECT_EQ(bank.stats().rendered, 3);
}

// The workers read the descriptions in place: a description added, or a
// whole bank moved in, while they run must wait for them (under the
// sanitizers the old code read freed descriptions here).
TEST(AudioBankBackground, AddingOrReplacingWaitsForTheWorkers) {
    SmallBank small;
    SoundBank bank;
    ASSERT_TRUE(bank.loadDescriptions(small.dir.path, "Audio/"));
    bank.startRender("", {}, 1);
    std::vector<std::string> errors;
    auto extra = parseEffectFile(
        R"({"effects": {"chime": {"duration": 0.2, "layers": [{"wave": "sine", "freq": 880}]}}})", "x.json",
        &errors);
    ASSERT_EQ(extra.size(), 1u);
    EXPECT_TRUE(bank.addEffect(std::move(extra[0])));
    EXPECT_FALSE(bank.rendering());
    // The new "chime" is described but not yet rendered, and names() lists finished sounds, hence
    // three; the render below makes the fourth.
    EXPECT_EQ(bank.names().size(), 3u);  // the render that ran has finished
    bank.render("", 1);
    EXPECT_TRUE(bank.complete());
    EXPECT_EQ(bank.names().size(), 4u);

    SoundBank other;
    ASSERT_TRUE(other.loadDescriptions(small.dir.path, "Audio/"));
    other.startRender("", {}, 1);
    // The target has a render of its own reading the descriptions that this assignment replaces,
    // so that has to end first.
    other = std::move(bank);
    EXPECT_TRUE(other.complete());
    EXPECT_EQ(other.names().size(), 4u);
}

TEST(AudioBankCache, KeysFollowNameDescriptionAndKind) {
    const std::string key = soundCacheKey("effect", "a", "{}");
    EXPECT_EQ(key.size(), 64u);
    EXPECT_EQ(key, soundCacheKey("effect", "a", "{}"));
    EXPECT_NE(key, soundCacheKey("effect", "b", "{}"));
    EXPECT_NE(key, soundCacheKey("effect", "a", "{\"x\":1}"));
    EXPECT_NE(key, soundCacheKey("music", "a", "{}"));
    // Names that differ only in characters a file name cannot keep get their own entries.
    SoundCache cache("c");
    EXPECT_NE(cache.entryPath("seeds click", key), cache.entryPath("seeds_click", key));
}

TEST(AudioBankLoad, ProblemsAreLoggedWithTheFileAndTheRestLoads) {
    TempDir dir("errors");
    writeFile(
        dir.path / "bank.json",
        R"({"effects": ["effects/one.json", "effects/two.json", "effects/gone.json"], "music": ["music/bad.json"]})");
    writeFile(dir.path / "effects/one.json",
              R"({"effects": {"ping": {"duration": 0.1, "layers": [{"wave": "sine"}]}}})");
    // The second "ping" differs in length and wave, so the length check below can tell which one
    // was kept. "pong" stands after it in the same file and still has to load.
    writeFile(dir.path / "effects/two.json",
              R"({"effects": {"ping": {"duration": 0.2, "layers": [{"wave": "saw"}]},
        "pong": {"duration": 0.1, "layers": [{"wave": "sine"}]}}})");
    writeFile(dir.path / "music/bad.json", R"({"tempo": 90, "instruments": {}, "tracks": []})");
    LogCapture logs;
    SoundBank bank;
    // Single bad entries do not make the load fail; a missing bank.json, further down, does.
    EXPECT_TRUE(bank.loadDescriptions(dir.path, "Audio/"));
    EXPECT_TRUE(
        logs.contains("Audio/effects/two.json: effect 'ping' is already defined in Audio/effects/one.json"));
    EXPECT_TRUE(logs.contains("Audio/effects/gone.json: listed in Audio/bank.json but missing"));
    EXPECT_TRUE(logs.contains("Audio/music/bad.json: theme 'bad': "));
    EXPECT_EQ(bank.stats().errors, 3);
    bank.render("");
    EXPECT_EQ(bank.names(), (std::vector<std::string>{"ping", "pong"}));
    EXPECT_NEAR(bank.find("ping")->seconds(), 0.1, 1e-4);  // the first definition wins

    SoundBank empty;
    EXPECT_FALSE(empty.loadDescriptions(dir.path / "nowhere", "Audio/"));
    EXPECT_TRUE(logs.contains("Audio/bank.json: missing"));
    // A string in place of a list gives no value, which a caller can tell from an empty list.
    EXPECT_FALSE(readNameList(R"({"effects": "ping"})", "Audio/required.json"));
    EXPECT_TRUE(logs.contains("Audio/required.json: 'effects' must be a list of names"));
}

}  // namespace
}  // namespace engine
