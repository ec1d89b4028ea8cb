/*
 * Turns pieces of a sound's JSON description into layers, filters, envelopes and echoes, refusing
 * whatever is out of place. The object readers first let checkKeys refuse unknown keys, then fetch
 * values through small helpers that apply defaults and ranges. layer() is the largest of them and
 * calls on the others for its nested parts. An error leaves through fail() as an exception, so a
 * caller gets either a finished struct or none, and callers may add the position to the message on
 * its way up.
 */
#include "engine/audio/synth_parse_util.h"

#include <cmath>
#include <cstdio>

namespace engine::synth_parse {

namespace {

// %g drops trailing zeros, so messages show 0.5 and 20000 instead of 0.500000 and 20000.000000.
std::string numberText(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

std::string listText(std::initializer_list<std::string_view> names) {
    std::string out;
    for (std::string_view n : names) {
        if (!out.empty()) out += ", ";
        out += n;
    }
    return out;
}

}  // namespace

// Never returns. The code after a failed check relies on that, and pitch, waveOf and colorOf end
// in a call to it without returning a value.
void fail(const std::string& message) { throw SynthParseError(message); }

// A misspelt key is reported here instead of being silently replaced by its default. The check
// also assures the readers that they hold an object before they look up keys, so it has to come
// first in each of them.
void checkKeys(const Json& obj, std::string_view what, std::initializer_list<std::string_view> allowed) {
    if (!obj.is_object()) fail(std::string(what) + " must be an object");
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        bool known = false;
        for (std::string_view a : allowed) known = known || it.key() == a;
        if (!known)
            fail(std::string(what) + ": unknown key '" + it.key() + "' (expected one of " +
                 listText(allowed) + ")");
    }
}

// The bounds are inclusive and apply only to a value that is present; the fallback is returned as
// given.
double number(const Json& obj, const char* key, double fallback, double lo, double hi) {
    auto it = obj.find(key);
    if (it == obj.end()) return fallback;
    if (!it->is_number()) fail(std::string("'") + key + "' must be a number");
    double v = it->get<double>();
    // NaN compares false with both bounds, so it needs the separate finite test.
    if (!std::isfinite(v) || v < lo || v > hi)
        fail(std::string("'") + key + "' is " + numberText(v) + ", outside " + numberText(lo) + " .. " +
             numberText(hi));
    return v;
}

double requiredNumber(const Json& obj, const char* key, double lo, double hi) {
    if (!obj.contains(key)) fail(std::string("'") + key + "' is missing");
    // The key is known to exist here, so the 0.0 is never used, even where it lies outside the
    // range.
    return number(obj, key, 0.0, lo, hi);
}

bool boolean(const Json& obj, const char* key, bool fallback) {
    auto it = obj.find(key);
    if (it == obj.end()) return fallback;
    if (!it->is_boolean()) fail(std::string("'") + key + "' must be true or false");
    return it->get<bool>();
}

// Without the key, lo and hi keep the caller's values; for a scatter's 'freq' that is 0, meaning
// the layer's own pitch. A single number sets both ends, so 300 becomes 300 .. 300, while [200,
// 800] sets them apart. Equal ends are accepted, reversed ones are not.
void range(const Json& obj, const char* key, double& lo, double& hi, double min, double max) {
    auto it = obj.find(key);
    if (it == obj.end()) return;
    auto check = [&](const Json& v) {
        if (!v.is_number()) fail(std::string("'") + key + "' must be a number or [low, high]");
        double d = v.get<double>();
        if (!std::isfinite(d) || d < min || d > max)
            fail(std::string("'") + key + "' value " + numberText(d) + " is outside " + numberText(min) +
                 " .. " + numberText(max));
        return d;
    };
    if (it->is_array()) {
        if (it->size() != 2) fail(std::string("'") + key + "' must be [low, high]");
        lo = check((*it)[0]);
        hi = check((*it)[1]);
        if (hi < lo) fail(std::string("'") + key + "' has high below low");
    } else {
        lo = hi = check(*it);
    }
}

double pitch(const Json& value, std::string_view what) {
    if (value.is_number()) {
        double v = value.get<double>();
        if (!std::isfinite(v) || v < 1.0 || v > 20000.0)
            fail(std::string(what) + ": pitch " + numberText(v) + " Hz is outside 1 .. 20000");
        return v;
    }
    if (value.is_string()) {
        auto f = noteFrequency(value.get<std::string>());
        if (!f) fail(std::string(what) + ": unknown note name '" + value.get<std::string>() + "'");
        return *f;
    }
    fail(std::string(what) + ": pitch must be Hz or a note name like \"C5\"");
}

EnvelopeDesc envelope(const Json& obj) {
    checkKeys(obj, "envelope", {"attack", "decay", "sustain", "release"});
    EnvelopeDesc e;
    // The fallbacks for attack and release are 0, not the struct's own 0.005 and 0.01. Those
    // remain only in a layer that has no 'envelope' at all.
    e.attack = number(obj, "attack", 0.0, 0.0, 30.0);
    e.decay = number(obj, "decay", 0.0, 0.0, 30.0);
    // The default depends on whether a decay is given: {"decay": 0.3} falls to silence like a
    // struck sound, while an envelope without one holds full level. An explicit 'sustain'
    // overrides both.
    e.sustain = number(obj, "sustain", obj.contains("decay") ? 0.0 : 1.0, 0.0, 1.0);
    e.release = number(obj, "release", 0.0, 0.0, 30.0);
    return e;
}

FilterDesc filter(const Json& obj) {
    checkKeys(obj, "filter", {"type", "freq", "q", "sweep_to", "key_track", "lfo_rate", "lfo_depth"});
    FilterDesc f;
    auto type = obj.find("type");
    if (type == obj.end() || !type->is_string()) fail("filter: 'type' must be lowpass, highpass or bandpass");
    std::string t = type->get<std::string>();
    if (t == "lowpass") f.type = FilterType::LowPass;
    else if (t == "highpass") f.type = FilterType::HighPass;
    else if (t == "bandpass") f.type = FilterType::BandPass;
    else fail("filter: unknown type '" + t + "' (expected lowpass, highpass, bandpass)");
    // Must be read before 'freq', because it decides the unit: with key tracking 2 means twice the
    // voice's pitch, without it 2 would be Hz and below the lower limit of 10.
    f.keyTrack = boolean(obj, "key_track", false);
    f.freq = f.keyTrack ? requiredNumber(obj, "freq", 0.01, 100.0)
                        : requiredNumber(obj, "freq", 10.0, 20000.0);
    f.q = number(obj, "q", 0.707, 0.1, 40.0);
    f.sweepTo = number(obj, "sweep_to", 0.0, 0.0, 20000.0);
    f.lfo.rate = number(obj, "lfo_rate", 0.0, 0.0, 50.0);
    f.lfo.depth = number(obj, "lfo_depth", 0.0, 0.0, 6.0);
    return f;
}

EchoDesc echo(const Json& obj) {
    checkKeys(obj, "echo", {"delay", "feedback", "mix", "ping_pong"});
    EchoDesc e;
    // A delay of 0 stands for no echo in EchoDesc, so an echo that is written out must have a real
    // one.
    e.delay = requiredNumber(obj, "delay", 0.001, 2.0);
    // Kept below 1 so that each repeat is weaker than the last.
    e.feedback = number(obj, "feedback", 0.3, 0.0, 0.95);
    e.mix = number(obj, "mix", 0.3, 0.0, 1.0);
    e.pingPong = boolean(obj, "ping_pong", false);
    return e;
}

namespace {

SynthWave waveOf(const Json& obj) {
    auto it = obj.find("wave");
    if (it == obj.end()) fail("'wave' is missing (sine, triangle, square, saw or noise)");
    if (!it->is_string()) fail("'wave' must be a name");
    std::string w = it->get<std::string>();
    if (w == "sine") return SynthWave::Sine;
    if (w == "triangle") return SynthWave::Triangle;
    if (w == "square") return SynthWave::Square;
    if (w == "saw") return SynthWave::Saw;
    if (w == "noise") return SynthWave::Noise;
    fail("unknown wave '" + w + "' (expected sine, triangle, square, saw, noise)");
}

NoiseColor colorOf(const Json& obj) {
    auto it = obj.find("noise");
    if (it == obj.end()) return NoiseColor::White;
    std::string c = it->is_string() ? it->get<std::string>() : "";
    if (c == "white") return NoiseColor::White;
    if (c == "pink") return NoiseColor::Pink;
    if (c == "brown") return NoiseColor::Brown;
    // A value that is not text has no name to quote, so the message shows it as JSON.
    fail("unknown noise colour '" + (it->is_string() ? c : it->dump()) + "' (expected white, pink, brown)");
}

void readSequence(const Json& arr, LayerDesc& l) {
    if (!arr.is_array() || arr.empty()) fail("'notes' must be a non-empty list");
    for (size_t i = 0; i < arr.size(); ++i) {
        const Json& n = arr[i];
        std::string what = "note " + std::to_string(i + 1);
        checkKeys(n, what, {"pitch", "at", "gain"});
        // Checked before the lookup below, since indexing a const object requires the key to
        // exist.
        if (!n.contains("pitch")) fail(what + ": 'pitch' is missing");
        SeqNote s;
        s.freq = pitch(n["pitch"], what);
        // Notes without 'at' all start at 0 and so sound together as a chord.
        s.at = number(n, "at", 0.0, 0.0, 120.0);
        s.gain = number(n, "gain", 1.0, 0.0, 4.0);
        l.notes.push_back(s);
    }
}

void readScatter(const Json& obj, LayerDesc& l) {
    checkKeys(obj, "scatter", {"count", "from", "to", "freq", "gain", "pan"});
    ScatterDesc& s = l.scatter;
    // The minimum of 1 matters: a count above 0 is how LayerDesc::continuous() and the check at
    // the end of layer() tell that a scatter was given. A fraction is cut off, so 2.7 becomes 2.
    s.count = static_cast<int>(requiredNumber(obj, "count", 1, 2000));
    s.from = number(obj, "from", 0.0, 0.0, 120.0);
    s.to = number(obj, "to", 0.0, 0.0, 120.0);
    range(obj, "freq", s.freqLo, s.freqHi, 1.0, 20000.0);
    range(obj, "gain", s.gainLo, s.gainHi, 0.0, 4.0);
    range(obj, "pan", s.panLo, s.panHi, -1.0, 1.0);
}

}  // namespace

// An instrument's layer may not carry 'freq', 'notes' or 'scatter', because in music the pitch and
// the timing come from the track's notes.
LayerDesc layer(const Json& obj, bool inInstrument) {
    if (inInstrument)
        checkKeys(obj, "layer",
                  {"wave", "noise", "ratio", "duty", "partials", "envelope", "length", "slide", "vibrato",
                   "tremolo", "filters", "gain", "pan", "start", "comment"});
    else
        checkKeys(obj, "layer",
                  {"wave", "noise", "freq", "ratio", "duty", "partials", "envelope", "length", "slide",
                   "vibrato", "tremolo", "filters", "gain", "pan", "start", "notes", "scatter", "comment"});
    LayerDesc l;
    l.wave = waveOf(obj);
    l.noise = colorOf(obj);
    if (obj.contains("noise") && l.wave != SynthWave::Noise) fail("'noise' is only for wave \"noise\"");
    if (obj.contains("freq")) l.freq = pitch(obj["freq"], "freq");
    l.ratio = number(obj, "ratio", 1.0, 0.01, 32.0);
    l.duty = number(obj, "duty", 0.5, 0.05, 0.95);
    if (auto it = obj.find("partials"); it != obj.end()) {
        if (l.wave != SynthWave::Sine) fail("'partials' are only for wave \"sine\"");
        if (!it->is_array() || it->empty()) fail("'partials' must be a non-empty list");
        for (const Json& p : *it) {
            checkKeys(p, "partial", {"ratio", "gain", "decay"});
            // The values fill PartialDesc in the order its fields are declared. All three are
            // doubles, so reordering the struct would swap them without a compile error.
            l.partials.push_back({requiredNumber(p, "ratio", 0.01, 64.0), number(p, "gain", 1.0, 0.0, 4.0),
                                  number(p, "decay", 0.0, 0.0, 30.0)});
        }
    }
    if (auto it = obj.find("envelope"); it != obj.end()) {
        l.env = envelope(*it);
        // Lets later code tell a written envelope from the struct's defaults, which may hold the
        // same numbers.
        l.hasEnvelope = true;
    }
    // The default of -1 marks a length that was not given, for which the gate is attack plus
    // decay.
    l.length = number(obj, "length", -1.0, -1.0, 120.0);
    if (auto it = obj.find("slide"); it != obj.end()) {
        checkKeys(*it, "slide", {"semitones", "time"});
        l.slideSemitones = requiredNumber(*it, "semitones", -96.0, 96.0);
        l.slideTime = requiredNumber(*it, "time", 0.0001, 60.0);
    }
    if (auto it = obj.find("vibrato"); it != obj.end()) {
        checkKeys(*it, "vibrato", {"rate", "depth", "delay"});
        l.vibratoRate = requiredNumber(*it, "rate", 0.0, 40.0);
        l.vibratoDepth = requiredNumber(*it, "depth", 0.0, 12.0);
        l.vibratoDelay = number(*it, "delay", 0.0, 0.0, 30.0);
    }
    if (auto it = obj.find("tremolo"); it != obj.end()) {
        checkKeys(*it, "tremolo", {"rate", "depth"});
        l.tremolo.rate = requiredNumber(*it, "rate", 0.0, 40.0);
        l.tremolo.depth = requiredNumber(*it, "depth", 0.0, 1.0);
    }
    if (auto it = obj.find("filters"); it != obj.end()) {
        if (!it->is_array()) fail("'filters' must be a list");
        for (size_t i = 0; i < it->size(); ++i) {
            try {
                l.filters.push_back(filter((*it)[i]));
            } catch (const SynthParseError& e) {
                fail("filter " + std::to_string(i + 1) + ": " + e.what());
            }
        }
    }
    l.gain = number(obj, "gain", 1.0, 0.0, 8.0);
    l.pan = number(obj, "pan", 0.0, -1.0, 1.0);
    l.start = number(obj, "start", 0.0, 0.0, 120.0);
    if (auto it = obj.find("notes"); it != obj.end()) readSequence(*it, l);
    if (auto it = obj.find("scatter"); it != obj.end()) readScatter(*it, l);
    // Works because readSequence refuses an empty list and readScatter a count below 1, so each
    // leaves a trace in the layer whenever its key was present.
    if (!l.notes.empty() && l.scatter.count > 0) fail("a layer has either 'notes' or 'scatter', not both");
    return l;
}

}  // namespace engine::synth_parse
