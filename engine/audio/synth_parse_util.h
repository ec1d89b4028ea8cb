#pragma once
// Small helpers for reading sound descriptions from JSON: typed field reads
// that throw SynthParseError with a readable message, and a check against
// misspelt keys (a typo such as "atack" would otherwise be silently ignored
// and make a sound hard to tune).
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/audio/synth_desc.h"

namespace engine::synth_parse {

using Json = nlohmann::json;

struct SynthParseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void fail(const std::string& message);

// Fails when `obj` is not an object or holds a key outside `allowed`.
void checkKeys(const Json& obj, std::string_view what, std::initializer_list<std::string_view> allowed);

// Reads an optional number (keeps `fallback` when absent) within [lo, hi].
double number(const Json& obj, const char* key, double fallback, double lo, double hi);
// Reads a required number within [lo, hi].
double requiredNumber(const Json& obj, const char* key, double lo, double hi);
bool boolean(const Json& obj, const char* key, bool fallback);
// Reads a [lo, hi] pair (or one number meaning lo = hi).
void range(const Json& obj, const char* key, double& lo, double& hi, double min, double max);

// A pitch: a number in Hz or a note name such as "C#5".
double pitch(const Json& value, std::string_view what);

// The synth building blocks shared by effects and instruments.
EnvelopeDesc envelope(const Json& obj);
FilterDesc filter(const Json& obj);
EchoDesc echo(const Json& obj);
// `inInstrument`: pitch comes from the notes played, so freq/notes/scatter are refused.
LayerDesc layer(const Json& obj, bool inInstrument);

}  // namespace engine::synth_parse
