// Reading effect files and music theme files into their descriptions.
#include <cctype>
#include <cmath>
#include <sstream>

#include "engine/audio/synth_desc.h"
#include "engine/audio/synth_parse_util.h"
#include "engine/core/json.h"
#include "engine/core/log.h"

namespace engine {

using namespace synth_parse;

// Bytes are read as unsigned, so a name with non-ASCII letters hashes the same whether or not
// plain char is signed. seedOf falls back on this value, so a change here alters the default seed
// of every effect and theme without a 'seed' key.
uint64_t hashName(std::string_view name) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : name) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

// Counts semitones up from C, builds a MIDI note number and converts it with A4 = 69. "C5" gives
// (5 + 1) * 12 + 0 = 72, three semitones above A4, so 440 * 2^(3/12), about 523.25 Hz. An
// accidental may cross the octave: "Cb4" gives 60 - 1 = 59, the same pitch as "B3". The letter may
// be in either case, but the flat sign must be a small b.
std::optional<double> noteFrequency(std::string_view note) {
    static const int kSemis[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (note.size() < 2) return std::nullopt;
    char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(note[0])));
    if (letter < 'A' || letter > 'G') return std::nullopt;
    int semi = kSemis[letter - 'A'];
    size_t i = 1;
    if (note[i] == '#') semi += 1, ++i;
    else if (note[i] == 'b') semi -= 1, ++i;
    if (i >= note.size()) return std::nullopt;
    bool negative = note[i] == '-';
    if (negative) ++i;
    // Exactly one digit must be left. The length test comes first because for "A-" i already
    // equals the size, and note[i] would lie past the end.
    if (i + 1 != note.size() || !std::isdigit(static_cast<unsigned char>(note[i]))) return std::nullopt;
    int octave = (note[i] - '0') * (negative ? -1 : 1);
    int midi = (octave + 1) * 12 + semi;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// The pointer leads into the instruments vector and holds only until that vector changes. track()
// relies on the null result to refuse an unknown instrument.
const InstrumentDesc* MusicDesc::instrument(std::string_view n) const {
    for (const auto& [name, inst] : instruments)
        if (name == n) return &inst;
    return nullptr;
}

namespace {

void report(std::vector<std::string>* errors, const std::string& line) {
    log(line);
    if (errors) errors->push_back(line);
}

std::optional<Json> parseText(std::string_view bytes, std::string_view file,
                              std::vector<std::string>* errors) {
    // The engine's reader also refuses numbers beyond a double's range and
    // names the line and column.
    JsonError error;
    std::optional<Json> doc = parseJson(bytes, file, &error);
    if (!doc)
        report(errors, std::string(file) + ": broken JSON at line " + std::to_string(error.line) +
                           ", column " + std::to_string(error.column) + ": " + error.message);
    return doc;
}

// The first bad layer ends the whole list. Each level puts its position before the message and
// throws again, which gives for instance "layer 2: filter 1: 'q' is 50, outside 0.1 .. 40".
std::vector<LayerDesc> layers(const Json& obj, bool inInstrument) {
    auto it = obj.find("layers");
    if (it == obj.end() || !it->is_array() || it->empty()) fail("'layers' must be a non-empty list");
    std::vector<LayerDesc> out;
    for (size_t i = 0; i < it->size(); ++i) {
        try {
            out.push_back(layer((*it)[i], inInstrument));
        } catch (const SynthParseError& e) {
            fail("layer " + std::to_string(i + 1) + ": " + e.what());
        }
    }
    return out;
}

uint64_t seedOf(const Json& obj, std::string_view name) {
    auto it = obj.find("seed");
    if (it == obj.end()) return hashName(name);
    // The seed is read as an integer instead of through number(), whose double would lose digits
    // above 2^53.
    if (!it->is_number_unsigned()) fail("'seed' must be a whole number >= 0");
    return it->get<uint64_t>();
}

EffectDesc effect(const Json& obj, const std::string& name) {
    checkKeys(obj, "effect", {"duration", "loop", "peak", "seed", "layers", "echo", "comment"});
    EffectDesc e;
    e.name = name;
    // The text covers the object as written, 'comment' included, so even an edited comment changes
    // it. Defaults filled in below are not part of it: changing one in the code leaves the text,
    // and what is keyed by it, as it was.
    e.canonical = obj.dump();
    e.duration = requiredNumber(obj, "duration", 0.005, 120.0);
    e.loop = boolean(obj, "loop", false);
    e.peak = number(obj, "peak", 0.7, 0.01, 0.9);
    e.seed = seedOf(obj, name);
    e.layers = layers(obj, false);
    if (auto it = obj.find("echo"); it != obj.end()) e.echo = echo(*it);
    if (e.loop && e.duration < 0.5) fail("a loop must last at least 0.5 s");
    return e;
}

// One token of a note list: "E5:1", "C4+E4+G4:2", "r:0.5", optionally "@0.8" for its level.
MusicNote musicNote(const std::string& token) {
    MusicNote n;
    std::string body = token;
    if (size_t at = body.find('@'); at != std::string::npos) {
        try {
            n.gain = std::stod(body.substr(at + 1));
        } catch (...) {
            fail("note '" + token + "': level after '@' is not a number");
        }
        body = body.substr(0, at);
    }
    size_t colon = body.find(':');
    if (colon == std::string::npos) fail("note '" + token + "': expected pitch:beats, e.g. E5:1");
    std::string pitches = body.substr(0, colon);
    try {
        size_t used = 0;
        n.beats = std::stod(body.substr(colon + 1), &used);
        // The number must fill the rest of the token: "2x" uses one character of two and lands in
        // the handler below.
        if (used != body.size() - colon - 1) throw 0;
    } catch (...) {
        fail("note '" + token + "': beats are not a number");
    }
    // Written as a negated comparison so that NaN, which stod accepts as text, is refused too.
    // Beats must be positive because renderMusic advances by them and would never reach the
    // theme's end on a zero.
    if (!(n.beats > 0.0) || n.beats > 64.0) fail("note '" + token + "': beats must be in 0 .. 64");
    // A rest keeps its beats but has no pitches, so it still takes up time in the track.
    if (pitches == "r" || pitches == "-") return n;
    std::stringstream parts(pitches);
    std::string p;
    while (std::getline(parts, p, '+')) {
        auto f = noteFrequency(p);
        if (!f) fail("note '" + token + "': unknown note name '" + p + "'");
        n.freqs.push_back(*f);
    }
    return n;
}

// The theme's instruments must already be read into m, since the name is looked up there.
MusicTrack track(const Json& obj, const MusicDesc& m) {
    checkKeys(obj, "track", {"instrument", "gain", "pan", "legato", "transpose", "notes", "comment"});
    MusicTrack t;
    auto inst = obj.find("instrument");
    if (inst == obj.end() || !inst->is_string()) fail("'instrument' must name an instrument");
    t.instrument = inst->get<std::string>();
    if (!m.instrument(t.instrument)) fail("unknown instrument '" + t.instrument + "'");
    t.gain = number(obj, "gain", 1.0, 0.0, 4.0);
    t.pan = number(obj, "pan", 0.0, -1.0, 1.0);
    t.legato = number(obj, "legato", 0.9, 0.05, 4.0);
    t.transpose = static_cast<int>(number(obj, "transpose", 0, -48, 48));
    auto notes = obj.find("notes");
    if (notes == obj.end()) fail("'notes' is missing");
    std::string text;
    if (notes->is_string()) text = notes->get<std::string>();
    else if (notes->is_array())
        for (const Json& line : *notes) {
            if (!line.is_string()) fail("'notes' lines must be text");
            // The added space keeps the last note of one line from running into the first note of
            // the next.
            text += line.get<std::string>() + " ";
        }
    else fail("'notes' must be text or a list of text lines");
    std::stringstream tokens(text);
    std::string token;
    // A bar line is skipped only when it stands alone between spaces; the beats within a bar are
    // not counted.
    while (tokens >> token)
        if (token != "|") t.notes.push_back(musicNote(token));
    // Also catches text made only of bar lines. renderMusic takes an index modulo the number of
    // notes, so the list may not be empty.
    if (t.notes.empty()) fail("'notes' holds no notes");
    return t;
}

double trackBeats(const MusicTrack& t) {
    double b = 0;
    for (const MusicNote& n : t.notes) b += n.beats;
    return b;
}

}  // namespace

std::vector<EffectDesc> parseEffectFile(std::string_view bytes, std::string_view file,
                                        std::vector<std::string>* errors) {
    std::vector<EffectDesc> out;
    auto doc = parseText(bytes, file, errors);
    if (!doc) return out;
    auto effects = doc->find("effects");
    if (!doc->is_object() || effects == doc->end() || !effects->is_object()) {
        report(errors, std::string(file) + ": expected an object {\"effects\": {name: {...}}}");
        return out;
    }
    for (auto it = effects->begin(); it != effects->end(); ++it) {
        // The handler sits inside the loop, so a bad effect costs only itself and the ones after
        // it are still read.
        try {
            EffectDesc e = effect(it.value(), it.key());
            e.file = file;
            out.push_back(std::move(e));
        } catch (const SynthParseError& err) {
            report(errors, std::string(file) + ": effect '" + it.key() + "': " + err.what());
        }
    }
    return out;
}

// Unlike an effects file, a theme is all or nothing: the first error is reported and ends the
// parse. The order matters, as tracks look up instruments and the length checks need all the
// tracks. 'where' is updated along the way so that the handler at the end can name the section
// that failed.
std::optional<MusicDesc> parseMusicFile(std::string_view bytes, std::string_view name, std::string_view file,
                                        std::vector<std::string>* errors) {
    auto doc = parseText(bytes, file, errors);
    if (!doc) return std::nullopt;
    std::string where = "theme";
    try {
        const Json& obj = *doc;
        checkKeys(obj, "theme",
                  {"tempo", "beats", "peak", "seed", "instruments", "tracks", "echo", "comment"});
        MusicDesc m;
        m.name = name;
        m.file = file;
        m.canonical = obj.dump();
        m.tempo = requiredNumber(obj, "tempo", 20.0, 300.0);
        m.lengthBeats = number(obj, "beats", 0.0, 0.0, 4096.0);
        m.peak = number(obj, "peak", 0.6, 0.01, 0.9);
        m.seed = seedOf(obj, name);
        auto insts = obj.find("instruments");
        if (insts == obj.end() || !insts->is_object() || insts->empty())
            fail("'instruments' must be an object of named instruments");
        for (auto it = insts->begin(); it != insts->end(); ++it) {
            where = "instrument '" + it.key() + "'";
            checkKeys(it.value(), where, {"layers", "comment"});
            m.instruments.emplace_back(it.key(), InstrumentDesc{layers(it.value(), true)});
        }
        auto tracks = obj.find("tracks");
        if (tracks == obj.end() || !tracks->is_array() || tracks->empty()) {
            where = "tracks";
            fail("'tracks' must be a non-empty list");
        }
        double longest = 0;
        for (size_t i = 0; i < tracks->size(); ++i) {
            where = "track " + std::to_string(i + 1);
            m.tracks.push_back(track((*tracks)[i], m));
            longest = std::max(longest, trackBeats(m.tracks.back()));
        }
        where = "theme";
        // A missing or zero 'beats' takes the longest track's length. With tracks of 16 and 8
        // beats the theme lasts 16, and the renderer plays the shorter one twice.
        if (m.lengthBeats <= 0) m.lengthBeats = longest;
        // The small tolerance lets through a track whose sum of fractional beats ends slightly
        // high through rounding.
        for (size_t i = 0; i < m.tracks.size(); ++i)
            if (trackBeats(m.tracks[i]) > m.lengthBeats + 1e-9)
                fail("track " + std::to_string(i + 1) + " lasts " + std::to_string(trackBeats(m.tracks[i])) +
                     " beats, longer than the theme's " + std::to_string(m.lengthBeats));
        if (auto it = obj.find("echo"); it != obj.end()) m.echo = echo(*it);
        // Tested last because it needs the final length: the allowed extremes of 4096 beats at
        // tempo 20 would make 12288 s.
        if (m.seconds() > 600.0) fail("a theme may last at most 600 s");
        return m;
    } catch (const SynthParseError& err) {
        report(errors,
               std::string(file) + ": theme '" + std::string(name) + "': " + where + ": " + err.what());
        return std::nullopt;
    }
}

}  // namespace engine
