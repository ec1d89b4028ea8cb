// Effects: layers mixed into one stereo buffer, with loops made seamless.
//
// A looping effect must run from its last sample into its first without a
// step. Two things make that so:
//  - layers played at moments (sequences, scattered events) are mixed
//    circularly: a tail that runs past the end continues at the start;
//  - the steady body of a loop (continuous layers) is rendered a little
//    longer than the loop, and the part past the end is crossfaded over the
//    start, so the last sample is followed by exactly what the body would
//    have played next. It also starts after a short pre-roll so filters have
//    settled.
#include "engine/audio/synth_render.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/synth_voice.h"

namespace engine {

namespace {

constexpr double kRate = kAudioSampleRate;
constexpr double kPi = 3.14159265358979323846;

long framesOf(double seconds) { return static_cast<long>(std::lround(seconds * kRate)); }

uint64_t streamSeed(uint64_t seed, uint64_t index) {
    SynthRandom r(seed ^ (index * 0x9e3779b97f4a7c15ull + 0x632be59bd9b4e019ull));
    return r.next();
}

// The steady body of a looping effect, folded to exactly `frames` samples.
std::vector<float> loopBody(const LayerDesc& layer, long frames, uint64_t seed) {
    const long preroll = framesOf(0.3);
    const long fade = std::min(framesOf(0.5), frames / 3);
    VoiceRequest req;
    req.freq = layer.freq * layer.ratio;
    req.constant = true;
    req.seconds = static_cast<double>(preroll + frames + fade) / kRate;
    req.seed = seed;
    std::vector<float> raw;
    renderVoice(layer, req, raw);

    // Noise is uncorrelated across the seam: equal-power fade keeps its level.
    // Tones are correlated: a linear fade keeps theirs.
    const bool equalPower = layer.wave == SynthWave::Noise;
    std::vector<float> body(static_cast<size_t>(frames));
    for (long i = 0; i < frames; ++i) {
        double v = raw[static_cast<size_t>(preroll + i)];
        if (i < fade) {
            double w = static_cast<double>(i) / fade;
            double in = equalPower ? std::sin(w * kPi / 2) : w;
            double out = equalPower ? std::cos(w * kPi / 2) : 1.0 - w;
            v = v * in + raw[static_cast<size_t>(preroll + frames + i)] * out;
        }
        body[static_cast<size_t>(i)] = static_cast<float>(v);
    }
    return body;
}

void renderLayer(const EffectDesc& e, const LayerDesc& l, uint64_t seed, std::vector<float>& mix) {
    const long frames = static_cast<long>(mix.size() / 2);
    SynthRandom rng(seed);
    std::vector<float> voice;

    if (l.continuous()) {
        if (e.loop) {
            mixVoice(loopBody(l, frames, rng.next()), mix, framesOf(l.start), l.gain, l.pan, true);
            return;
        }
        VoiceRequest req;
        req.freq = l.freq * l.ratio;
        // Without its own length, a sustaining layer is held to the effect's end.
        req.gate = (l.length >= 0 || l.env.sustain <= 0.0) ? layerGate(l)
                                                           : std::max(0.0, e.duration - l.start);
        req.seed = rng.next();
        renderVoice(l, req, voice);
        mixVoice(voice, mix, framesOf(l.start), l.gain, l.pan, false);
        return;
    }

    if (!l.notes.empty()) {
        for (const SeqNote& n : l.notes) {
            VoiceRequest req;
            req.freq = n.freq * l.ratio;
            req.gate = layerGate(l);
            req.seed = rng.next();
            renderVoice(l, req, voice);
            mixVoice(voice, mix, framesOf(l.start + n.at), l.gain * n.gain, l.pan, e.loop);
        }
        return;
    }

    const ScatterDesc& s = l.scatter;
    const double to = s.to > 0.0 ? s.to : e.duration;
    for (int k = 0; k < s.count; ++k) {
        double at = rng.between(s.from, std::max(s.from, to));
        double freq = l.freq;
        if (s.freqLo > 0.0) freq = std::exp(rng.between(std::log(s.freqLo), std::log(s.freqHi)));
        double gain = rng.between(s.gainLo, s.gainHi);
        double pan = l.pan + rng.between(s.panLo, s.panHi);
        VoiceRequest req;
        req.freq = freq * l.ratio;
        req.gate = layerGate(l);
        req.seed = rng.next();
        renderVoice(l, req, voice);
        mixVoice(voice, mix, framesOf(l.start + at), l.gain * gain, pan, e.loop);
    }
}

}  // namespace

namespace synth_detail {

void applyEcho(std::vector<float>& mix, const EchoDesc& echo, bool circular) {
    if (echo.delay <= 0.0) return;
    const long frames = static_cast<long>(mix.size() / 2);
    const long d = std::max(1L, framesOf(echo.delay));
    if (frames == 0) return;
    std::vector<float> line(static_cast<size_t>(2 * d), 0.0f);
    const std::vector<float> dry = mix;
    const float fb = static_cast<float>(echo.feedback), wet = static_cast<float>(echo.mix);
    long idx = 0;
    // A loop is run twice: the first pass only fills the delay line with the
    // loop's end, so the echoes heard at the start are those of the end.
    const int passes = circular ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        for (long f = 0; f < frames; ++f) {
            float dl = line[2 * idx], dr = line[2 * idx + 1];
            float inL = dry[2 * f], inR = dry[2 * f + 1];
            if (echo.pingPong) {  // the echo alternates sides
                line[2 * idx] = 0.5f * (inL + inR) + fb * dr;
                line[2 * idx + 1] = fb * dl;
            } else {
                line[2 * idx] = inL + fb * dl;
                line[2 * idx + 1] = inR + fb * dr;
            }
            if (pass == passes - 1) {
                mix[2 * f] = inL + wet * dl;
                mix[2 * f + 1] = inR + wet * dr;
            }
            idx = (idx + 1) % d;
        }
    }
}

SampleBuffer finish(const std::vector<float>& mix, double peak, bool loop) {
    float top = 0.0f;
    for (float v : mix) top = std::max(top, std::abs(v));
    const double scale = top > 1e-9f ? peak / top : 0.0;
    SampleBuffer out;
    out.loop = loop;
    out.samples.resize(mix.size());
    for (size_t i = 0; i < mix.size(); ++i) {
        double v = std::clamp(mix[i] * scale, -1.0, 1.0);
        out.samples[i] = static_cast<int16_t>(std::lround(v * 32767.0));
    }
    return out;
}

}  // namespace synth_detail

SampleBuffer renderEffect(const EffectDesc& e) {
    const long frames = std::max(1L, framesOf(e.duration));
    std::vector<float> mix(static_cast<size_t>(2 * frames), 0.0f);
    for (size_t i = 0; i < e.layers.size(); ++i) renderLayer(e, e.layers[i], streamSeed(e.seed, i + 1), mix);
    synth_detail::applyEcho(mix, e.echo, e.loop);

    if (!e.loop) {
        // A one-shot starts and ends at silence, whatever its layers do at the edges.
        const long edgeIn = std::min(frames / 4, framesOf(0.001));
        const long edgeOut = std::min(frames / 4, framesOf(0.004));
        for (long f = 0; f < edgeIn; ++f) {
            float w = static_cast<float>(f) / edgeIn;
            mix[2 * f] *= w, mix[2 * f + 1] *= w;
        }
        for (long k = 0; k < edgeOut; ++k) {
            long f = frames - 1 - k;
            float w = static_cast<float>(k) / edgeOut;
            mix[2 * f] *= w, mix[2 * f + 1] *= w;
        }
    }
    return synth_detail::finish(mix, e.peak, e.loop);
}

}  // namespace engine
