#pragma once
// Writes a rendered sound as a 16-bit stereo PCM WAV file, for listening to
// and measuring sounds outside the game.
#include <filesystem>

#include "engine/audio/sample_buffer.h"

namespace engine {

// Returns false (and logs) when the file cannot be written.
bool writeWav(const std::filesystem::path& path, const SampleBuffer& buffer);

}  // namespace engine
