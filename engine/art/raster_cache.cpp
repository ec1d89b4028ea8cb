#include "engine/art/raster_cache.h"

#include <SDL.h>
#include <openssl/evp.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr char kMagic[4] = {'T', 'V', 'R', '1'};

}  // namespace

std::string RasterCache::keyFor(std::string_view bytes, int width, int height) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &len, EVP_sha256(), nullptr);
    static const char* hex = "0123456789abcdef";
    std::string key;
    for (unsigned int i = 0; i < len; ++i) {
        key += hex[digest[i] >> 4];
        key += hex[digest[i] & 15];
    }
    return key + "_" + std::to_string(width) + "x" + std::to_string(height);
}

std::string RasterCache::pathFor(const std::string& key) const { return dir_ + "/" + key + ".rgba"; }

std::optional<Bitmap> RasterCache::load(const std::string& key) const {
    if (dir_.empty()) return std::nullopt;
    std::ifstream in(pathFor(key), std::ios::binary);
    if (!in) return std::nullopt;
    char magic[4];
    uint32_t w = 0, h = 0;
    in.read(magic, 4);
    in.read(reinterpret_cast<char*>(&w), 4);
    in.read(reinterpret_cast<char*>(&h), 4);
    if (!in || std::memcmp(magic, kMagic, 4) != 0 || w == 0 || h == 0 || w > 16384 || h > 16384)
        return std::nullopt;
    Bitmap b(static_cast<int>(w), static_cast<int>(h));
    in.read(reinterpret_cast<char*>(b.pixels.data()), static_cast<std::streamsize>(b.pixels.size()));
    if (in.gcount() != static_cast<std::streamsize>(b.pixels.size())) return std::nullopt;  // truncated
    return b;
}

bool RasterCache::store(const std::string& key, const Bitmap& b) const {
    if (dir_.empty() || b.empty()) return false;
    std::error_code ec;
    std::filesystem::create_directories(dir_, ec);
    static std::atomic<unsigned> counter{0};
    const std::string tmp = pathFor(key) + ".tmp" +
                            std::to_string(std::hash<std::thread::id>()(std::this_thread::get_id())) + "_" +
                            std::to_string(counter++);
    {
        std::ofstream out(tmp, std::ios::binary);
        if (!out) {
            logFailure("art: cannot write the raster cache in " + dir_);
            return false;
        }
        const uint32_t w = static_cast<uint32_t>(b.width), h = static_cast<uint32_t>(b.height);
        out.write(kMagic, 4);
        out.write(reinterpret_cast<const char*>(&w), 4);
        out.write(reinterpret_cast<const char*>(&h), 4);
        out.write(reinterpret_cast<const char*>(b.pixels.data()),
                  static_cast<std::streamsize>(b.pixels.size()));
        if (!out) {
            out.close();
            std::remove(tmp.c_str());
            return false;
        }
    }
    std::filesystem::rename(tmp, pathFor(key), ec);
    if (ec) std::remove(tmp.c_str());
    return !ec;
}

std::string RasterCache::defaultDir() {
    if (const char* env = std::getenv("TAVELLE_ART_CACHE")) return env;
    char* base = SDL_GetPrefPath("Tavelle", "Tavelle");
    if (!base) return "";
    std::string dir = std::string(base) + "art-cache";
    SDL_free(base);
    return dir;
}

}  // namespace engine
