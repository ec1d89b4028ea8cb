#pragma once
// A rendered sound: interleaved 16-bit stereo samples at 44.1 kHz, the one
// format the synthesizer produces, the cache stores and the device plays.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

inline constexpr int kAudioSampleRate = 44100;
inline constexpr int kAudioChannels = 2;

struct SampleBuffer {
    std::vector<int16_t> samples;  // left, right, left, right, ...
    bool loop = false;             // rendered so that its end runs seamlessly into its start

    size_t frames() const { return samples.size() / kAudioChannels; }
    double seconds() const { return static_cast<double>(frames()) / kAudioSampleRate; }
};

}  // namespace engine
