/*
 * Keeps rendered sounds on disk, one file per sound, named after the sound and a hash of what it
 * was made from. load() checks an entry against its header and treats a damaged one as a miss, so
 * the caller renders again. store() writes a temporary file, renames it into place and then
 * removes older entries of the same sound. Both do nothing when the cache is not enabled.
 */
#include "engine/audio/sound_cache.h"

#include <openssl/evp.h>

#include <atomic>
#include <cctype>
#include <cstring>
#include <fstream>
#include <random>
#include <thread>

#include "engine/audio/synth_render.h"
#include "engine/core/log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr char kMagic[8] = {'T', 'V', 'S', 'N', 'D', '0', '1', '\n'};
// 8 bytes of magic and two 4-byte numbers; the samples follow directly.
constexpr size_t kHeader = 16;  // magic, frame count, flags

// File names keep letters, digits, '_' and '-'; anything else becomes ~XX,
// so "seeds click" and "seeds_click" never share an entry.
std::string fileStem(std::string_view name) {
    static const char* hex = "0123456789abcdef";
    std::string out;
    // A space (0x20) gives "seeds~20click". '~' is itself escaped, so two names cannot meet in one
    // stem, and so are '/' and '.': the stem stays inside the folder and has no dot, which the
    // clean-up in store() relies on.
    for (unsigned char c : name) {
        if (std::isalnum(c) || c == '_' || c == '-') out += static_cast<char>(c);
        else out += {'~', hex[c >> 4], hex[c & 15]};
    }
    return out;
}

}  // namespace

std::string soundCacheKey(std::string_view kind, std::string_view name, std::string_view canonical) {
    std::string text;
    // The renderer's version is part of the hash, so raising it makes every older entry a miss.
    // The line breaks keep neighbouring parts from running together.
    text.append(kSynthRendererVersion).append("\n").append(kind).append("\n").append(name).append("\n");
    text.append(canonical);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    EVP_Digest(text.data(), text.size(), digest, &len, EVP_sha256(), nullptr);
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < len; ++i) out += {hex[digest[i] >> 4], hex[digest[i] & 15]};
    return out;
}

SoundCache::SoundCache(fs::path folder) : folder_(std::move(folder)) {}

fs::path SoundCache::entryPath(std::string_view name, std::string_view key) const {
    // Only the first 24 of the key's 64 hex digits go into the file name.
    return folder_ / (fileStem(name) + "." + std::string(key.substr(0, 24)) + ".pcm");
}

std::optional<SampleBuffer> SoundCache::load(std::string_view name, std::string_view key) const {
    if (!enabled()) return std::nullopt;
    fs::path path = entryPath(name, key);
    std::error_code ec;
    auto size = fs::file_size(path, ec);
    if (ec) return std::nullopt;  // not cached yet
    std::ifstream in(path, std::ios::binary);
    char header[kHeader] = {};
    in.read(header, kHeader);
    uint32_t frames = 0, flags = 0;
    std::memcpy(&frames, header + 8, 4);
    std::memcpy(&flags, header + 12, 4);
    // A file shorter than the header fails the read. The size must match exactly: 44100 frames
    // need 16 + 176400 = 176416 bytes. Checking it before the resize keeps a damaged frame count
    // from asking for gigabytes, and the 64-bit product cannot overflow.
    if (!in || std::memcmp(header, kMagic, 8) != 0 || size != kHeader + uint64_t(frames) * 4) {
        logFailure("audio cache: damaged entry " + path.filename().string() + " for '" + std::string(name) +
                   "', rendering it again");
        return std::nullopt;
    }
    SampleBuffer buffer;
    buffer.loop = (flags & 1u) != 0;
    buffer.samples.resize(size_t(frames) * kAudioChannels);
    in.read(reinterpret_cast<char*>(buffer.samples.data()), std::streamsize(buffer.samples.size() * 2));
    if (!in) {
        logFailure("audio cache: could not read " + path.filename().string() + ", rendering it again");
        return std::nullopt;
    }
    return buffer;
}

bool SoundCache::store(std::string_view name, std::string_view key, const SampleBuffer& buffer) const {
    if (!enabled()) return false;
    std::error_code ec;
    fs::create_directories(folder_, ec);
    fs::path path = entryPath(name, key);
    // A name unique to this process, thread and call, so parallel writers
    // never share a temporary file: several game or test processes may
    // fill one cache folder at once, and thread ids repeat across processes.
    static std::atomic<unsigned> counter{0};
    static const unsigned process = std::random_device{}();
    fs::path temp = path;
    temp += ".tmp" + std::to_string(process) + "-" +
            std::to_string(std::hash<std::thread::id>{}(std::this_thread::get_id()) % 100000) + "-" +
            std::to_string(counter++);
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        uint32_t frames = static_cast<uint32_t>(buffer.frames()), flags = buffer.loop ? 1u : 0u;
        out.write(kMagic, 8);
        out.write(reinterpret_cast<const char*>(&frames), 4);
        out.write(reinterpret_cast<const char*>(&flags), 4);
        out.write(reinterpret_cast<const char*>(buffer.samples.data()),
                  std::streamsize(buffer.samples.size() * 2));
        if (!out) {
            logFailure("audio cache: could not write " + temp.string());
            fs::remove(temp, ec);
            return false;
        }
    }
    // The final name appears only now, so load() does not meet an entry that is still being
    // written.
    fs::rename(temp, path, ec);
    if (ec) {
        // Logged before the removal, which overwrites ec.
        logFailure("audio cache: could not store " + path.string() + ": " + ec.message());
        fs::remove(temp, ec);
        return false;
    }
    // Older renders of this name are never read again.
    const std::string prefix = fileStem(name) + ".";
    for (const auto& entry : fs::directory_iterator(folder_, ec)) {
        std::string file = entry.path().filename().string();
        // The stem and key hold no dots, so the next dot after the prefix must be that of ".pcm",
        // 4 characters from the end. Temporary files of other writers have another extension and
        // are left alone.
        if (file.rfind(prefix, 0) == 0 && entry.path().extension() == ".pcm" && entry.path() != path &&
            file.find('.', prefix.size()) == file.size() - 4)
            fs::remove(entry.path(), ec);
    }
    return true;
}

}  // namespace engine
