#pragma once
// Rendering descriptions to sample buffers. Pure functions of the
// description: the same description always gives the same samples.
#include <string_view>
#include <vector>

#include "engine/audio/sample_buffer.h"
#include "engine/audio/synth_desc.h"

namespace engine {

// Bumped whenever a change to the renderer changes its output, so cached
// renders of the previous version are not reused.
inline constexpr std::string_view kSynthRendererVersion = "synth-4";

SampleBuffer renderEffect(const EffectDesc& effect);
SampleBuffer renderMusic(const MusicDesc& music);

// Shared final steps (also used by the music renderer).
namespace synth_detail {
// Applies a stereo echo in place. With `circular` the buffer is treated as
// one period of a loop: the echoes of its end continue at its start.
void applyEcho(std::vector<float>& mix, const EchoDesc& echo, bool circular);
// Scales to `peak` and converts to 16-bit.
SampleBuffer finish(const std::vector<float>& mix, double peak, bool loop);
}  // namespace synth_detail

}  // namespace engine
