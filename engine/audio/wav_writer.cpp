/*
 * Writes a 44-byte RIFF header and then the samples, putting out each number byte by byte, lowest
 * byte first, so the host's byte order does not matter.
 */
#include "engine/audio/wav_writer.h"

#include <cstdint>
#include <fstream>

#include "engine/core/log.h"

namespace engine {

namespace {

void put32(std::ofstream& out, uint32_t v) {
    char b[4] = {char(v & 255), char((v >> 8) & 255), char((v >> 16) & 255), char((v >> 24) & 255)};
    out.write(b, 4);
}

void put16(std::ofstream& out, uint16_t v) {
    char b[2] = {char(v & 255), char((v >> 8) & 255)};
    out.write(b, 2);
}

}  // namespace

bool writeWav(const std::filesystem::path& path, const SampleBuffer& buffer) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    const uint32_t dataBytes = static_cast<uint32_t>(buffer.samples.size() * 2);
    out.write("RIFF", 4);
    // Counts the bytes after this field: 36 more of header plus the samples, so 100 bytes of
    // samples give 136.
    put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, kAudioChannels);
    put32(out, kAudioSampleRate);
    put32(out, kAudioSampleRate * kAudioChannels * 2);
    put16(out, kAudioChannels * 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, dataBytes);
    for (int16_t s : buffer.samples) put16(out, static_cast<uint16_t>(s));
    // A failed open leaves the stream in a failed state where the writes above do nothing, so it
    // is caught here.
    if (!out) {
        logFailure("audio: could not write " + path.string());
        return false;
    }
    return true;
}

}  // namespace engine
