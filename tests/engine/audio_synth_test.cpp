// The synthesizer: reading descriptions (and refusing bad ones with a line
// that names the file and the effect), and rendering them deterministically,
// at the requested level, with loops that join without a step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/sound_measure.h"
#include "engine/audio/synth_desc.h"
#include "engine/audio/synth_render.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// Checks the synthesizer in its two stages: JSON text is parsed into effect or theme descriptions,
// and those are rendered into sample buffers. The tests of bad files plant one problem per text
// and look for it in the error lines that the parser adds to a vector. The render tests parse a
// description first, then judge the sound by measuring it (peak, zero crossings, the step at the
// loop's join) or by comparing the samples of two renders. parseOne() wraps a single effect body
// into a whole effect file, so a render test spells out only the effect itself.
EffectDesc parseOne(const std::string& effectJson, const std::string& name = "fx") {
    auto effects = parseEffectFile("{\"effects\": {\"" + name + "\": " + effectJson + "}}", "test.json");
    EXPECT_EQ(effects.size(), 1u) << effectJson;
    // The EXPECT above does not stop the test, so a failed parse must not reach front() on an
    // empty vector; a default description is returned instead.
    return effects.empty() ? EffectDesc{} : effects.front();
}

// Largest neighbour step within `radius` frames on either side of the loop's join.
double stepsNearSeam(const SampleBuffer& b, size_t radius) {
    const size_t n = b.frames();
    double top = 0;
    // Samples are interleaved in left and right pairs, so frame f starts at index 2 * f. Each
    // round compares frames n-k and n-k-1 before the join and k and k-1 after it; the step across
    // the join itself, from n-1 to 0, is left out because this value is what it is judged against.
    // The buffer needs at least `radius` frames, or the unsigned index n-k-1 wraps round.
    for (size_t k = 1; k < radius; ++k)
        for (int c = 0; c < 2; ++c) {
            top = std::max(top,
                           std::abs(b.samples[2 * (n - k) + c] - b.samples[2 * (n - k - 1) + c]) / 32768.0);
            top = std::max(top, std::abs(b.samples[2 * k + c] - b.samples[2 * (k - 1) + c]) / 32768.0);
        }
    return top;
}

// One bad input and a part of the error it must give. For effects `json` is a whole effect object;
// the theme test reuses the type with members to be spliced into a theme object.
struct BadEffect {
    const char* json;
    const char* message;
};

TEST(AudioSynthParse, BadEffectsNameTheFileTheEffectAndTheProblem) {
    const BadEffect cases[] = {
        {R"({"duration": 0.1, "layers": [{"wave": "sinus"}]})", "layer 1: unknown wave 'sinus'"},
        {R"({"duration": 0.1, "layers": [{"wave": "noise", "noise": "purple"}]})",
         "unknown noise colour 'purple'"},
        {R"({"duration": 0.1, "layers": [{"wave": "sine", "envelope": {"atack": 0.1}}]})",
         "unknown key 'atack'"},
        {R"({"layers": [{"wave": "sine"}]})", "'duration' is missing"},
        {R"({"duration": 0.1, "layers": []})", "'layers' must be a non-empty list"},
        {R"({"duration": 0.1, "peak": 1.5, "layers": [{"wave": "sine"}]})", "'peak' is 1.5, outside"},
        {R"({"duration": 0.1, "layers": [{"wave": "sine", "freq": "H4"}]})", "unknown note name 'H4'"},
        {R"({"duration": 0.1, "layers": [{"wave": "sine", "filters": [{"type": "notch", "freq": 100}]}]})",
         "filter 1: filter: unknown type 'notch'"},
        {R"({"duration": 0.1, "layers": [{"wave": "saw", "partials": [{"ratio": 2}]}]})",
         "'partials' are only for wave \"sine\""},
        {R"({"duration": 0.2, "loop": true, "layers": [{"wave": "sine"}]})",
         "a loop must last at least 0.5 s"},
    };
    for (const BadEffect& c : cases) {
        LogCapture logs;
        std::vector<std::string> errors;
        // The good effect comes first and the bad one is pasted in after it; the final "}}" closes
        // the effects list and the file object. The file as a whole stays valid JSON, so the error
        // must come from the effect's contents.
        std::string file = std::string(
                               R"({"effects": {"good": {"duration": 0.1, "layers": [{"wave": "sine"}]},)") +
                           R"("bad": )" + c.json + "}}";
        auto effects = parseEffectFile(file, "Audio/effects/test.json", &errors);
        ASSERT_EQ(effects.size(), 1u) << c.json;  // the good effect survives its neighbour
        EXPECT_EQ(effects[0].name, "good");
        // Exactly one error per case: the good neighbour adds none, and one problem is not
        // reported twice. It is an ASSERT because errors[0] is read next.
        ASSERT_EQ(errors.size(), 1u) << c.json;
        EXPECT_NE(errors[0].find("Audio/effects/test.json: effect 'bad': "), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.message), std::string::npos) << errors[0];
        // The same line goes both to the caller's vector and to the log.
        EXPECT_TRUE(logs.contains(errors[0]));
    }
}

TEST(AudioSynthParse, BrokenJsonAndWrongShapeNameTheFile) {
    // All three calls share this vector. The parser appends and does not clear it, so errors[0] to
    // errors[2] follow the order of the calls.
    std::vector<std::string> errors;
    EXPECT_TRUE(parseEffectFile(R"({"effects": {"a": )", "Audio/effects/cut.json", &errors).empty());
    EXPECT_TRUE(parseEffectFile(R"(["not", "an", "object"])", "Audio/effects/list.json", &errors).empty());
    EXPECT_FALSE(parseMusicFile("{ tempo: 90 }", "theme", "Audio/music/theme.json", &errors));
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("Audio/effects/cut.json: broken JSON"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("Audio/effects/list.json: expected an object"), std::string::npos) << errors[1];
    EXPECT_NE(errors[2].find("Audio/music/theme.json: broken JSON"), std::string::npos) << errors[2];
}

TEST(AudioSynthParse, BadThemesNameTheTrackAndTheNote) {
    const std::string inst = R"("instruments": {"pluck": {"layers": [{"wave": "sine"}]}})";
    // In the last case the notes take 1 + 2 = 3 beats while the theme allows 2, hence "lasts 3.0".
    const BadEffect cases[] = {
        {R"("tracks": [{"instrument": "violin", "notes": "C4:1"}])", "track 1: unknown instrument 'violin'"},
        {R"("tracks": [{"instrument": "pluck", "notes": "C4:1 X9:1"}])",
         "note 'X9:1': unknown note name 'X9'"},
        {R"("tracks": [{"instrument": "pluck", "notes": "C4"}])", "expected pitch:beats"},
        {R"("tracks": [{"instrument": "pluck", "notes": "C4:abc"}])", "beats are not a number"},
        {R"("beats": 2, "tracks": [{"instrument": "pluck", "notes": "C4:1 D4:2"}])", "track 1 lasts 3.0"},
    };
    for (const BadEffect& c : cases) {
        std::vector<std::string> errors;
        // The instrument is valid in each case, so only the spliced tracks can cause the error.
        std::string text = std::string(R"({"tempo": 120, )") + inst + ", " + c.json + "}";
        EXPECT_FALSE(parseMusicFile(text, "theme", "Audio/music/theme.json", &errors)) << c.json;
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("Audio/music/theme.json: theme 'theme': "), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.message), std::string::npos) << errors[0];
    }
}

TEST(AudioSynthParse, NoteNames) {
    // Equal temperament from A4 = 440 Hz: C4 lies 9 semitones lower, 440 * 2^(-9/12) = 261.6256.
    // C#4 and Db4 are two spellings of one pitch, and B-1 shows that the octave may be negative.
    const std::pair<const char*, double> good[] = {{"A4", 440.0},     {"A5", 880.0},     {"C4", 261.6256},
                                                   {"C#4", 277.1826}, {"Db4", 277.1826}, {"B-1", 15.4339}};
    for (auto [name, hz] : good) {
        auto f = noteFrequency(name);
        ASSERT_TRUE(f) << name;
        EXPECT_NEAR(*f, hz, 1e-3) << name;
    }
    // "A" and "A#" lack an octave, H is not a note letter here, and 44 is not accepted as an
    // octave.
    for (const char* bad : {"", "A", "H4", "A#", "C44", "c4x"}) EXPECT_FALSE(noteFrequency(bad)) << bad;
}

TEST(AudioSynthRender, SameDescriptionSameSamplesOtherSeedOtherNoise) {
    // Both layers depend on random numbers, the noise for its samples and the scatter for its
    // events, so equal output shows that the seed alone decides them.
    const std::string fx = R"({"duration": 0.5, "layers": [
        {"wave": "noise", "noise": "pink", "filters": [{"type": "bandpass", "freq": 1500}]},
        {"wave": "sine", "envelope": {"attack": 0.002, "decay": 0.05},
         "scatter": {"count": 12, "freq": [300, 900], "pan": [-1, 1]}}]})";
    EffectDesc a = parseOne(fx);
    SampleBuffer first = renderEffect(a), second = renderEffect(a);
    EXPECT_EQ(first.samples, second.samples);
    EXPECT_EQ(first.frames(), size_t(0.5 * kAudioSampleRate));

    // The copy differs in nothing but its seed, so any change in the samples comes from there.
    EffectDesc other = a;
    other.seed += 1;
    EXPECT_NE(renderEffect(other).samples, first.samples);
}

TEST(AudioSynthRender, ScaledToItsPeakAndOneShotsStartAndEndSilent) {
    EffectDesc e = parseOne(R"({"duration": 0.3, "peak": 0.5, "layers": [
        {"wave": "square", "freq": 220, "envelope": {"attack": 0, "sustain": 1}},
        {"wave": "noise", "gain": 0.5}]})");
    SoundMeasure m = measureSound(renderEffect(e));
    // The two layers are scaled together, not one by one: their mix must reach 0.5, give or take
    // two steps of a 16-bit sample.
    EXPECT_NEAR(m.peak, 0.5, 2.0 / 32768);
    EXPECT_LT(m.startLevel, 0.01);  // the square starts at full level; the edge fade removes the click
    EXPECT_LT(m.endLevel, 0.01);
}

TEST(AudioSynthRender, EnvelopeShapesTheLayer) {
    // A percussive hit is over after attack + decay; a held note lasts its length, then releases.
    EffectDesc hit = parseOne(R"({"duration": 1.0, "layers": [
        {"wave": "sine", "freq": 440, "envelope": {"attack": 0.01, "decay": 0.1}}]})");
    // The note is held for 0.5 s and released over 0.1 s, so it ends at 0.6 s. The hit above has
    // no sustain and ends at 0.01 + 0.1 = 0.11 s.
    EffectDesc held = parseOne(R"({"duration": 1.0, "layers": [
        {"wave": "sine", "freq": 440, "length": 0.5, "envelope": {"attack": 0.01, "sustain": 0.5, "release": 0.1}}]})");
    // Largest left-channel sample from `from` up to but not including `to`, both in seconds, as a
    // fraction of full scale.
    auto levelAt = [](const SampleBuffer& b, double from, double to) {
        double top = 0;
        for (size_t f = size_t(from * kAudioSampleRate); f < size_t(to * kAudioSampleRate); ++f)
            top = std::max(top, std::abs(b.samples[2 * f]) / 32768.0);
        return top;
    };
    SampleBuffer h = renderEffect(hit), s = renderEffect(held);
    EXPECT_GT(levelAt(h, 0.0, 0.05), 0.3);
    // Compared with exactly zero: from 0.12 s, just after the hit's end at 0.11 s, not one sample
    // may be left over.
    EXPECT_EQ(levelAt(h, 0.12, 1.0), 0.0);
    EXPECT_GT(levelAt(s, 0.4, 0.5), 0.3);  // still sounding near the end of its length
    // This window is the last fifth of the release, which runs from 0.5 s to 0.6 s.
    EXPECT_LT(levelAt(s, 0.58, 0.6), levelAt(s, 0.4, 0.5) * 0.2);  // released by then
    EXPECT_EQ(levelAt(s, 0.61, 1.0), 0.0);
}

TEST(AudioSynthRender, FiltersMoveTheBrightness) {
    auto crossings = [](const char* filter) {
        // The argument is pasted between the list's brackets, so it may hold several filters
        // separated by commas, as the band case does.
        std::string layer = std::string(R"({"wave": "noise")") +
                            (*filter ? std::string(", \"filters\": [") + filter + "]" : "") + "}";
        return measureSound(renderEffect(parseOne(R"({"duration": 0.5, "layers": [)" + layer + "]}")))
            .crossings;
    };
    double low = crossings(R"({"type": "lowpass", "freq": 400})");
    double band = crossings(
        R"({"type": "bandpass", "freq": 2000, "q": 4}, {"type": "bandpass", "freq": 2000, "q": 4})");
    double white = crossings("");
    double high = crossings(R"({"type": "highpass", "freq": 8000})");
    EXPECT_LT(low, band);
    EXPECT_LT(band, white);
    EXPECT_LT(white, high);
    // The measure is a rate per second: a 2000 Hz band gives about 2 * 2000 = 4000, although this
    // effect lasts only half a second.
    EXPECT_NEAR(band, 4000, 1000);  // a narrow band crosses zero about twice per cycle
}

TEST(AudioSynthRender, LoopsJoinWithoutAStep) {
    // Noise body, a tone that is not a whole number of cycles long, events
    // ringing over the end and an echo: each could leave a step at the join.
    EffectDesc e = parseOne(R"({"duration": 1.0, "loop": true, "echo": {"delay": 0.13, "feedback": 0.5},
        "layers": [
        {"wave": "noise", "noise": "brown", "filters": [{"type": "lowpass", "freq": 300}]},
        {"wave": "sine", "freq": 333.3, "gain": 0.3},
        {"wave": "sine", "envelope": {"attack": 0.001, "decay": 0.3}, "notes": [{"pitch": 600, "at": 0.95}]},
        {"wave": "triangle", "envelope": {"attack": 0.001, "decay": 0.2}, "scatter": {"count": 20, "freq": [200, 800]}}]})");
    // In 1 s the 333.3 Hz tone makes 333.3 cycles and stops partway through one. The note at 0.95
    // s rings for about 0.3 s, so some 0.25 s of it falls beyond the end.
    SampleBuffer b = renderEffect(e);
    ASSERT_TRUE(b.loop);
    SoundMeasure m = measureSound(b);
    // Noise has steps of its own everywhere, so the join is held to the steps around it rather
    // than to a fixed limit. The two sample steps added on top allow for rounding.
    EXPECT_LE(m.seamStep, stepsNearSeam(b, 200) * 1.5 + 2.0 / 32768) << "seam " << m.seamStep;
    EXPECT_GT(m.startLevel, 0.0);  // a loop is not faded to silence at its ends

    // The measure does see a join that jumps: the same loop cut short at a random point.
    SampleBuffer cut = b;
    // The vector holds two values per frame, so the new size must be even to keep whole frames.
    cut.samples.resize(2 * 30011);
    EXPECT_GT(measureSound(cut).seamStep, stepsNearSeam(cut, 200) * 1.5);
}

TEST(AudioSynthRender, ThemesLastTheirBeatsAndLoop) {
    std::vector<std::string> errors;
    // Each track adds up to 4 beats (the second 2 + 1.5 + 0.5), fewer than the theme's 8. That is
    // accepted, while a track longer than the theme is an error.
    auto m = parseMusicFile(R"({"tempo": 120, "beats": 8, "echo": {"delay": 0.25},
        "instruments": {"pluck": {"layers": [{"wave": "sine", "envelope": {"attack": 0.005, "decay": 1.5}}]}},
        "tracks": [{"instrument": "pluck", "notes": "C5:1 E5:1 G5:1 C6+E6:1"},
                   {"instrument": "pluck", "transpose": -24, "notes": ["C5:2 | r:1.5", "G5:0.5@0.7"]}]})",
                            "t", "t.json", &errors);
    ASSERT_TRUE(m) << (errors.empty() ? "" : errors[0]);
    // 8 beats at 120 a minute last 8 * 60 / 120 = 4 s; the length follows "beats", not the notes.
    EXPECT_DOUBLE_EQ(m->seconds(), 4.0);
    // A chord such as C6+E6 is one note with two frequencies, and a rest is a note with none. The
    // bar sign takes no place in the list, and the strings of a list run on, so G5 is notes[2].
    EXPECT_EQ(m->tracks[0].notes[3].freqs.size(), 2u);
    EXPECT_TRUE(m->tracks[1].notes[1].freqs.empty());
    EXPECT_DOUBLE_EQ(m->tracks[1].notes[2].gain, 0.7);
    SampleBuffer b = renderMusic(*m);
    EXPECT_EQ(b.frames(), size_t(4 * kAudioSampleRate));
    EXPECT_EQ(renderMusic(*m).samples, b.samples);
    SoundMeasure s = measureSound(b);
    // The theme text sets no peak, so 0.6 is the level it gets by default.
    EXPECT_NEAR(s.peak, 0.6, 2.0 / 32768);
    // The last note rings over the end: it continues at the start instead of being cut.
    EXPECT_LE(s.seamStep, stepsNearSeam(b, 200) * 1.5 + 2.0 / 32768);
}

}  // namespace
}  // namespace engine
