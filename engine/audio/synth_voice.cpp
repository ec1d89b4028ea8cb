#include "engine/audio/synth_voice.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/sample_buffer.h"

namespace engine {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRate = kAudioSampleRate;
constexpr int kFilterUpdate = 16;  // samples between recomputed filter coefficients

uint64_t mix64(uint64_t z) {
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

// sin(2 pi x) for x in [0, 1) from a table with linear interpolation: far
// cheaper than std::sin and within 1e-6 of it, which matters for long themes.
double sine01(double x) {
    constexpr int kSize = 4096;
    static const std::vector<double> table = [] {
        std::vector<double> t(kSize + 1);
        for (int i = 0; i <= kSize; ++i) t[i] = std::sin(2.0 * kPi * i / kSize);
        return t;
    }();
    double pos = x * kSize;
    int i = static_cast<int>(pos);
    if (i < 0) i = 0;
    if (i >= kSize) i = kSize - 1;
    double frac = pos - i;
    return table[i] + (table[i + 1] - table[i]) * frac;
}

// The decay/release curve: from 1 at x = 0 to 0 at x = 1, fast first like a
// struck or plucked thing, and exactly 0 at the end (no click).
double fall(double x) {
    constexpr double k = 4.0;
    static const double tail = std::exp(-k);
    x = std::clamp(x, 0.0, 1.0);
    return (std::exp(-k * x) - tail) / (1.0 - tail);
}

struct Envelope {
    EnvelopeDesc d;
    double gate;

    // Level while the gate is open (before any release).
    double held(double t) const {
        if (t < d.attack) return t / d.attack;
        t -= d.attack;
        if (t < d.decay) return d.sustain + (1.0 - d.sustain) * fall(t / d.decay);
        return d.sustain;
    }
    double at(double t) const {
        if (t < gate) return held(t);
        if (d.release <= 0.0) return 0.0;
        return held(gate) * fall((t - gate) / d.release);
    }
    // When the voice is silent from then on.
    double end() const {
        double hit = d.attack + d.decay;
        if (d.sustain <= 0.0 && gate >= hit) return hit;
        return gate + d.release;
    }
};

// A biquad (RBJ cookbook forms), direct form I.
struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    void set(FilterType type, double freq, double q) {
        freq = std::clamp(freq, 10.0, kRate * 0.45);
        double w = 2.0 * kPi * freq / kRate;
        double cw = std::cos(w), alpha = std::sin(w) / (2.0 * q);
        double a0 = 1.0 + alpha;
        switch (type) {
            case FilterType::LowPass:
                b0 = (1 - cw) / 2, b1 = 1 - cw, b2 = (1 - cw) / 2;
                break;
            case FilterType::HighPass:
                b0 = (1 + cw) / 2, b1 = -(1 + cw), b2 = (1 + cw) / 2;
                break;
            case FilterType::BandPass:  // peak gain 1 at the centre
                b0 = alpha, b1 = 0, b2 = -alpha;
                break;
        }
        a1 = -2 * cw;
        a2 = 1 - alpha;
        b0 /= a0, b1 /= a0, b2 /= a0, a1 /= a0, a2 /= a0;
    }
    double run(double x) {
        double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        return y;
    }
};

// Removes the step of a square or saw edge (polyBLEP), so high notes do not alias.
double polyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

struct Noise {
    SynthRandom rng;
    NoiseColor color;
    double p0 = 0, p1 = 0, p2 = 0, p3 = 0, p4 = 0, p5 = 0, p6 = 0;  // pink stages
    double brown = 0;

    double next() {
        double w = rng.unit() * 2.0 - 1.0;
        switch (color) {
            case NoiseColor::White:
                return w;
            case NoiseColor::Pink: {  // Paul Kellet's filter, about -3 dB per octave
                p0 = 0.99886 * p0 + w * 0.0555179;
                p1 = 0.99332 * p1 + w * 0.0750759;
                p2 = 0.96900 * p2 + w * 0.1538520;
                p3 = 0.86650 * p3 + w * 0.3104856;
                p4 = 0.55000 * p4 + w * 0.5329522;
                p5 = -0.7616 * p5 - w * 0.0168980;
                double out = p0 + p1 + p2 + p3 + p4 + p5 + p6 + w * 0.5362;
                p6 = w * 0.115926;
                return out * 0.11;
            }
            case NoiseColor::Brown:  // leaky integral of white, about -6 dB per octave
                brown = (brown + 0.02 * w) / 1.02;
                return brown * 3.5;
        }
        return w;
    }
};

}  // namespace

uint64_t SynthRandom::next() {
    state_ += 0x9e3779b97f4a7c15ull;
    return mix64(state_);
}

double layerGate(const LayerDesc& layer) {
    if (layer.length >= 0.0) return layer.length;
    return layer.env.attack + layer.env.decay;
}

void renderVoice(const LayerDesc& layer, const VoiceRequest& req, std::vector<float>& out) {
    Envelope env{layer.env, req.gate};
    double seconds = req.seconds >= 0.0 ? req.seconds : env.end();
    size_t n = static_cast<size_t>(std::max(0.0, std::round(seconds * kRate)));
    out.assign(n, 0.0f);
    if (n == 0) return;

    Noise noise{SynthRandom(req.seed), layer.noise};
    std::vector<Biquad> filters(layer.filters.size());
    double phase = layer.wave == SynthWave::Saw ? 0.5 : 0.0;  // every wave starts at 0
    std::vector<double> partialPhase(layer.partials.size(), 0.0);
    const double base = req.freq;
    // Each partial's own decay, as a level multiplied down every sample.
    std::vector<double> partialLevel, partialFade;
    for (const PartialDesc& pd : layer.partials) {
        partialLevel.push_back(pd.gain);
        partialFade.push_back(pd.decay > 0.0 ? std::exp(-1.0 / (pd.decay * kRate)) : 1.0);
    }
    // The envelope is evaluated every kEnvelopeStep samples and interpolated
    // in between: smooth, and far cheaper than an exp() per sample.
    constexpr size_t kEnvelopeStep = 16;
    double envFrom = 0.0, envTo = env.at(0.0);
    constexpr size_t kPitchStep = 4;
    double freq = base, dt = base / kRate;

    for (size_t i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / kRate;

        // Pitch: slide (linear in semitones) plus vibrato that eases in after
        // its delay, updated every few samples (the phase stays continuous).
        if (i % kPitchStep == 0) {
            double semis = 0.0;
            if (layer.slideTime > 0.0) semis += layer.slideSemitones * std::min(1.0, t / layer.slideTime);
            if (layer.vibratoDepth > 0.0 && t > layer.vibratoDelay) {
                double since = t - layer.vibratoDelay;
                double cycle = layer.vibratoRate * since;
                semis += layer.vibratoDepth * std::min(1.0, since / 0.2) * sine01(cycle - std::floor(cycle));
            }
            freq = semis == 0.0 ? base : base * std::exp2(semis / 12.0);
            dt = freq / kRate;
        }

        double s = 0.0;
        switch (layer.wave) {
            case SynthWave::Sine:
                if (layer.partials.empty()) {
                    s = sine01(phase);
                } else {
                    for (size_t p = 0; p < layer.partials.size(); ++p) {
                        const PartialDesc& pd = layer.partials[p];
                        s += partialLevel[p] * sine01(partialPhase[p]);
                        partialLevel[p] *= partialFade[p];
                        partialPhase[p] += dt * pd.ratio;
                        partialPhase[p] -= std::floor(partialPhase[p]);
                    }
                }
                break;
            case SynthWave::Triangle: {  // starts at 0 and rises, like the sine
                double q = phase + 0.25;
                s = 1.0 - 4.0 * std::abs(q - std::floor(q) - 0.5);
                break;
            }
            case SynthWave::Square: {
                s = phase < layer.duty ? 1.0 : -1.0;
                s += polyBlep(phase, dt);
                double shifted = phase - layer.duty + (phase < layer.duty ? 1.0 : 0.0);
                s -= polyBlep(shifted, dt);
                break;
            }
            case SynthWave::Saw:
                s = 2.0 * phase - 1.0 - polyBlep(phase, dt);
                break;
            case SynthWave::Noise:
                s = noise.next();
                break;
        }
        phase += dt;
        phase -= std::floor(phase);

        // Filters: cut-off from the key, an exponential sweep over the voice and an LFO.
        for (size_t f = 0; f < filters.size(); ++f) {
            const FilterDesc& fd = layer.filters[f];
            if (i % kFilterUpdate == 0) {
                double cutoff = fd.keyTrack ? fd.freq * freq : fd.freq;
                if (fd.sweepTo > 0.0) cutoff *= std::pow(fd.sweepTo / fd.freq, std::min(1.0, t / seconds));
                if (fd.lfo.depth > 0.0)
                    cutoff *= std::exp2(fd.lfo.depth * std::sin(2 * kPi * fd.lfo.rate * t));
                filters[f].set(fd.type, cutoff, fd.q);
            }
            s = filters[f].run(s);
        }

        if (i % kEnvelopeStep == 0) {
            envFrom = envTo;
            envTo = env.at(static_cast<double>(i + kEnvelopeStep) / kRate);
        }
        double amp = req.constant ? 1.0
                                  : envFrom + (envTo - envFrom) * static_cast<double>(i % kEnvelopeStep) /
                                                  kEnvelopeStep;
        if (layer.tremolo.depth > 0.0) {
            double cycle = layer.tremolo.rate * t + 0.25;  // sin at a quarter cycle on = cos
            amp *= 1.0 - layer.tremolo.depth * (0.5 - 0.5 * sine01(cycle - std::floor(cycle)));
        }
        out[i] = static_cast<float>(s * amp);
    }
}

void mixVoice(const std::vector<float>& voice, std::vector<float>& mix, long at, double gain, double pan,
              bool wrap) {
    const long frames = static_cast<long>(mix.size() / 2);
    if (frames == 0) return;
    double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * kPi / 4.0;
    float gl = static_cast<float>(gain * std::cos(angle) * std::sqrt(2.0));
    float gr = static_cast<float>(gain * std::sin(angle) * std::sqrt(2.0));
    for (size_t i = 0; i < voice.size(); ++i) {
        long f = at + static_cast<long>(i);
        if (wrap) {
            f %= frames;
            if (f < 0) f += frames;
        } else if (f < 0 || f >= frames) {
            if (f >= frames) break;
            continue;
        }
        mix[2 * f] += voice[i] * gl;
        mix[2 * f + 1] += voice[i] * gr;
    }
}

}  // namespace engine
