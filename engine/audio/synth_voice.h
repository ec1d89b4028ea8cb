#pragma once
// One voice of a layer: an oscillator or noise source with its pitch
// movement, envelope, tremolo and filters, rendered to mono samples.
// Every voice owns its random stream, so a sound renders to the same samples
// every time (and on every thread).
#include <cstdint>
#include <vector>

#include "engine/audio/synth_desc.h"

namespace engine {

// splitmix64: small, fast and fully specified, so renders never depend on a
// standard library's distributions.
class SynthRandom {
public:
    explicit SynthRandom(uint64_t seed) : state_(seed) {}
    uint64_t next();
    double unit() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }  // [0, 1)
    double between(double lo, double hi) { return lo + (hi - lo) * unit(); }

private:
    uint64_t state_;
};

struct VoiceRequest {
    double freq = 440.0;    // the voice's pitch before slide and vibrato
    double gate = 0.0;      // seconds the note is held
    bool constant = false;  // ignore the envelope (the steady body of a loop)
    double seconds = -1.0;  // render exactly this long (constant voices); < 0: until the release ends
    uint64_t seed = 1;
};

// The gate a layer holds when played on its own: its `length`, or its
// attack + decay for a percussive hit.
double layerGate(const LayerDesc& layer);

// Renders the voice into `out` (replacing its content), unpanned, before the
// layer's gain.
void renderVoice(const LayerDesc& layer, const VoiceRequest& request, std::vector<float>& out);

// Adds mono `voice` into interleaved stereo `mix` at frame `at`, with gain
// and equal-power pan. With `wrap` the voice continues at the buffer's start
// (loops); otherwise frames past the end are dropped.
void mixVoice(const std::vector<float>& voice, std::vector<float>& mix, long at, double gain, double pan,
              bool wrap);

}  // namespace engine
