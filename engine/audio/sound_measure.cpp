/*
 * Reduces a rendered sound to a few figures: one pass over the frames gathers level, steps and
 * sign changes, a second slides a short window along to find the loudest stretch, and the end
 * compares the first and last frames.
 */
#include "engine/audio/sound_measure.h"

#include <algorithm>
#include <cmath>

namespace engine {

SoundMeasure measureSound(const SampleBuffer& b) {
    SoundMeasure m;
    const size_t frames = b.frames();
    m.seconds = b.seconds();
    // An empty sound leaves the other fields at zero; going on would divide by zero and make
    // frames - 1 wrap around.
    if (frames == 0) return m;
    auto at = [&](size_t f, int c) { return b.samples[f * kAudioChannels + c] / 32768.0; };

    double sum = 0.0, stepSum = 0.0;
    size_t crossings = 0;
    for (size_t f = 0; f < frames; ++f) {
        for (int c = 0; c < kAudioChannels; ++c) {
            double v = at(f, c);
            m.peak = std::max(m.peak, std::abs(v));
            sum += v * v;
            if (f > 0) {
                double prev = at(f - 1, c);
                double step = std::abs(v - prev);
                m.maxStep = std::max(m.maxStep, step);
                stepSum += step;
                // Only the first channel is counted, and zero counts as positive, so a fall from
                // 0.1 to 0.0 is no crossing.
                if (c == 0 && ((prev < 0.0) != (v < 0.0))) ++crossings;
            }
        }
    }
    m.rms = std::sqrt(sum / double(frames * kAudioChannels));
    if (frames > 1) m.meanStep = stepSum / double((frames - 1) * kAudioChannels);
    m.crossings = double(crossings) / m.seconds;

    const size_t window = std::max<size_t>(1, std::min(frames, size_t(kAudioSampleRate / 20)));
    double win = 0.0;
    for (size_t f = 0; f < frames; ++f) {
        for (int c = 0; c < kAudioChannels; ++c) win += at(f, c) * at(f, c);
        if (f >= window)
            for (int c = 0; c < kAudioChannels; ++c) win -= at(f - window, c) * at(f - window, c);
        // Nothing is measured until the window is full. Subtracting old frames can leave win a
        // hair below zero through rounding, so it is clamped before the root.
        if (f + 1 >= window)
            m.loudestRms = std::max(m.loudestRms, std::sqrt(std::max(0.0, win) / (window * 2.0)));
    }
    for (int c = 0; c < kAudioChannels; ++c) {
        m.seamStep = std::max(m.seamStep, std::abs(at(0, c) - at(frames - 1, c)));
        m.startLevel = std::max(m.startLevel, std::abs(at(0, c)));
        m.endLevel = std::max(m.endLevel, std::abs(at(frames - 1, c)));
    }
    return m;
}

}  // namespace engine
