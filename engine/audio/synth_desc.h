#pragma once
// The parameter sets that describe synthesized sounds, as read from the
// JSON files of the sound bank (see docs/sound.md for the file format).
//
// An effect is a few layers mixed together. A layer is one voice (an
// oscillator or a noise source shaped by an envelope, filters, a pitch slide
// and vibrato), played once, once per note of a short sequence (chimes) or
// at scattered random moments (bubbles, crackles). A music theme reuses the
// same layers as instruments and plays them from note lists.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class SynthWave { Sine, Triangle, Square, Saw, Noise };
enum class NoiseColor { White, Pink, Brown };
enum class FilterType { LowPass, HighPass, BandPass };

// Attack/decay/sustain/release. The gate is the layer's `length` (or the
// note's length in music); release starts when the gate closes.
struct EnvelopeDesc {
    double attack = 0.005;
    double decay = 0.0;
    double sustain = 1.0;  // level held after the decay, 0 .. 1
    double release = 0.01;
};

// A low LFO that moves a value: rate in Hz, depth in the value's unit.
struct LfoDesc {
    double rate = 0.0;
    double depth = 0.0;
};

struct FilterDesc {
    FilterType type = FilterType::LowPass;
    double freq = 1000.0;  // Hz, or a multiple of the voice's pitch when keyTrack
    double q = 0.707;
    double sweepTo = 0.0;  // when > 0: the cut-off glides (exponentially) to this over the voice
    bool keyTrack = false;
    LfoDesc lfo;  // depth in octaves
};

// An extra sine above the fundamental (bells, plucks): frequency ratio, level
// and its own decay time constant (0: follows the envelope only).
struct PartialDesc {
    double ratio = 1.0;
    double gain = 1.0;
    double decay = 0.0;
};

// One note of a layer's sequence: pitch in Hz, start time, level.
struct SeqNote {
    double freq = 440.0;
    double at = 0.0;
    double gain = 1.0;
};

// Random repetitions of the layer: `count` voices at uniform random times in
// [from, to) (to <= 0: the effect's end), pitch log-uniform in freq, level and
// pan uniform in their ranges.
struct ScatterDesc {
    int count = 0;
    double from = 0.0, to = 0.0;
    double freqLo = 0.0, freqHi = 0.0;  // 0: the layer's own freq
    double gainLo = 1.0, gainHi = 1.0;
    double panLo = 0.0, panHi = 0.0;
};

struct LayerDesc {
    SynthWave wave = SynthWave::Sine;
    NoiseColor noise = NoiseColor::White;
    double freq = 440.0;  // Hz for effects
    double ratio = 1.0;   // multiple of the note's pitch in sequences and music
    double duty = 0.5;    // square pulse width
    std::vector<PartialDesc> partials;
    EnvelopeDesc env;
    bool hasEnvelope = false;
    double length = -1.0;  // gate in seconds; < 0: attack + decay (a percussive hit)
    double slideSemitones = 0.0, slideTime = 0.0;
    double vibratoRate = 0.0, vibratoDepth = 0.0, vibratoDelay = 0.0;  // depth in semitones
    LfoDesc tremolo;                                                   // depth 0 .. 1 of amplitude
    std::vector<FilterDesc> filters;
    double gain = 1.0;
    double pan = 0.0;    // -1 left .. 1 right
    double start = 0.0;  // seconds from the effect's start
    std::vector<SeqNote> notes;
    ScatterDesc scatter;

    bool continuous() const { return notes.empty() && scatter.count == 0; }
};

struct EchoDesc {
    double delay = 0.0;  // seconds; 0: no echo
    double feedback = 0.3;
    double mix = 0.3;
    bool pingPong = false;
};

struct EffectDesc {
    std::string name;
    std::string file;       // where it was read from (for messages)
    std::string canonical;  // the description as canonical JSON text (cache key)
    double duration = 0.0;
    bool loop = false;
    double peak = 0.7;  // the rendered sound is scaled to this peak level
    uint64_t seed = 0;
    std::vector<LayerDesc> layers;
    EchoDesc echo;
};

// A music theme: instruments are layer sets; tracks play notes on them.
struct MusicNote {
    std::vector<double> freqs;  // empty: a rest; several: a chord
    double beats = 1.0;
    double gain = 1.0;
};

struct MusicTrack {
    std::string instrument;
    double gain = 1.0;
    double pan = 0.0;
    double legato = 0.9;  // gate = legato x the note's length
    int transpose = 0;    // semitones
    std::vector<MusicNote> notes;
};

struct InstrumentDesc {
    std::vector<LayerDesc> layers;
};

struct MusicDesc {
    std::string name;
    std::string file;
    std::string canonical;
    double tempo = 90.0;       // beats per minute
    double lengthBeats = 0.0;  // the loop's length
    double peak = 0.6;
    uint64_t seed = 0;
    std::vector<std::pair<std::string, InstrumentDesc>> instruments;
    std::vector<MusicTrack> tracks;
    EchoDesc echo;

    double seconds() const { return lengthBeats * 60.0 / tempo; }
    const InstrumentDesc* instrument(std::string_view name) const;
};

// Parses every effect of an effects file ({"effects": {name: {...}}}).
// Effects with errors are left out; each error is logged as one line naming
// the file and the effect, and appended to `errors` when given.
std::vector<EffectDesc> parseEffectFile(std::string_view bytes, std::string_view file,
                                        std::vector<std::string>* errors = nullptr);

// Parses one music theme file; the theme is named `name` (the file's stem).
[[nodiscard]] std::optional<MusicDesc> parseMusicFile(std::string_view bytes, std::string_view name,
                                                      std::string_view file,
                                                      std::vector<std::string>* errors = nullptr);

// "A4" = 440 Hz; accepts C..B, '#' or 'b', octave -1..9. nullopt otherwise.
std::optional<double> noteFrequency(std::string_view note);

// A stable 64-bit hash of a name (FNV-1a), the default seed of its noise.
uint64_t hashName(std::string_view name);

}  // namespace engine
