/*
 * Keeps two things in one folder: raster files named by digest and size, and a text index that
 * maps an SVG's path to its digest and native size. Index calls work on a copy in memory, shared
 * by the RasterCache objects with the same folder string and guarded by its mutex. That copy is
 * read from disk on first use and goes back only through saveIndex. load and store work on the
 * raster files directly, without that mutex. With an empty folder, lookups find nothing and writes
 * do nothing.
 */
#include "engine/art/raster_cache.h"

#include <SDL.h>
#include <openssl/evp.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <thread>
#include <unordered_map>

#include <unistd.h>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr char kMagic[4] = {'T', 'V', 'R', '1'};
constexpr const char* kIndexName = "svg-index.tsv";

// The index of one cache folder, shared by every RasterCache of the process.
struct FileIndex {
    // Guards the fields below. loadIndex takes no lock itself, so its caller must already hold
    // this one.
    std::mutex mutex;
    bool loaded = false;
    // Set when memory holds something the file lacks, and cleared only after a successful rename,
    // so a failed save is tried again at the next saveIndex.
    bool dirty = false;
    std::unordered_map<std::string, RasterCache::FileEntry> files;
};

// The static lock covers only finding or making the slot. Slots are never erased and each
// FileIndex lives on the heap, so the returned reference outlasts the lock.
FileIndex& indexFor(const std::string& dir) {
    static std::mutex mutex;
    static std::unordered_map<std::string, std::unique_ptr<FileIndex>> indexes;
    std::lock_guard lock(mutex);
    auto& slot = indexes[dir];
    if (!slot) slot = std::make_unique<FileIndex>();
    return *slot;
}

// Reads the index file once; a damaged line is skipped (that file is simply
// looked at again).
void loadIndex(const std::string& dir, FileIndex& index) {
    if (index.loaded) return;
    // Set before reading, so a missing index file is not looked for again at each lookup.
    index.loaded = true;
    std::ifstream in(dir + "/" + kIndexName);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string path;
        RasterCache::FileEntry e;
        // The path runs to the first tab and may hold spaces; the fields after it are split at
        // whitespace.
        if (!std::getline(fields, path, '\t')) continue;
        if (!(fields >> e.size >> e.mtime >> e.digest >> e.nativeSize.x >> e.nativeSize.y)) continue;
        if (e.digest.size() != 64 || !(e.nativeSize.x > 0.f) || !(e.nativeSize.y > 0.f)) continue;
        index.files[path] = e;
    }
}

}  // namespace

std::string RasterCache::digestOf(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &len, EVP_sha256(), nullptr);
    static const char* hex = "0123456789abcdef";
    std::string key;
    for (unsigned int i = 0; i < len; ++i) {
        // The high four bits come first: byte 0x3f becomes "3f".
        key += hex[digest[i] >> 4];
        key += hex[digest[i] & 15];
    }
    return key;
}

std::string RasterCache::keyForDigest(const std::string& digest, int width, int height) {
    return digest + "_" + std::to_string(width) + "x" + std::to_string(height);
}

std::string RasterCache::keyFor(std::string_view bytes, int width, int height) {
    return keyForDigest(digestOf(bytes), width, height);
}

std::optional<RasterCache::FileEntry> RasterCache::lookupFile(const std::string& path, uint64_t size,
                                                              int64_t mtime) const {
    if (dir_.empty()) return std::nullopt;
    FileIndex& index = indexFor(dir_);
    std::lock_guard lock(index.mutex);
    loadIndex(dir_, index);
    auto it = index.files.find(path);
    // The time must be equal, not just newer, so a file replaced by an older copy also counts as
    // changed.
    if (it == index.files.end() || it->second.size != size || it->second.mtime != mtime) return std::nullopt;
    return it->second;
}

// The entry comes back with its stored time, which may be the old one; the caller has to pass a
// refreshed entry to rememberFile to replace it.
std::optional<RasterCache::FileEntry> RasterCache::lookupDigest(const std::string& path,
                                                                const std::string& digest) const {
    if (dir_.empty()) return std::nullopt;
    FileIndex& index = indexFor(dir_);
    std::lock_guard lock(index.mutex);
    loadIndex(dir_, index);
    auto it = index.files.find(path);
    if (it == index.files.end() || it->second.digest != digest) return std::nullopt;
    return it->second;
}

void RasterCache::rememberFile(const std::string& path, const FileEntry& entry) const {
    // A tab or newline in the path would break the index's format of one tab-separated line per
    // file, so such a path is not remembered.
    if (dir_.empty() || path.find_first_of("\t\n") != std::string::npos) return;
    FileIndex& index = indexFor(dir_);
    std::lock_guard lock(index.mutex);
    loadIndex(dir_, index);
    auto& slot = index.files[path];
    // An identical entry leaves dirty alone, so a run that learns nothing new does not rewrite the
    // index.
    if (slot.size == entry.size && slot.mtime == entry.mtime && slot.digest == entry.digest &&
        slot.nativeSize == entry.nativeSize)
        return;
    slot = entry;
    index.dirty = true;
}

void RasterCache::saveIndex() const {
    if (dir_.empty()) return;
    FileIndex& index = indexFor(dir_);
    std::lock_guard lock(index.mutex);
    if (!index.dirty) return;
    std::error_code ec;
    std::filesystem::create_directories(dir_, ec);
    const std::string path = dir_ + "/" + kIndexName;
    const std::string tmp = path + ".tmp" + std::to_string(getpid());
    {
        std::ofstream out(tmp);
        if (!out) {
            logFailure("art: cannot write the raster cache's index in " + dir_);
            return;
        }
        // Nine significant digits bring a float back as the same value, so nativeSize still
        // compares equal in rememberFile after a reload.
        out.precision(9);
        for (const auto& [file, e] : index.files)
            out << file << '\t' << e.size << ' ' << e.mtime << ' ' << e.digest << ' ' << e.nativeSize.x << ' '
                << e.nativeSize.y << '\n';
        if (!out) {
            out.close();
            std::remove(tmp.c_str());
            return;
        }
    }
    std::filesystem::rename(tmp, path, ec);
    if (ec) std::remove(tmp.c_str());
    else index.dirty = false;
}

std::string RasterCache::pathFor(const std::string& key) const { return dir_ + "/" + key + ".rgba"; }

std::optional<Bitmap> RasterCache::load(const std::string& key) const {
    if (dir_.empty()) return std::nullopt;
    std::ifstream in(pathFor(key), std::ios::binary);
    if (!in) return std::nullopt;
    char magic[4];
    uint32_t w = 0, h = 0;
    in.read(magic, 4);
    // The sizes are raw 32-bit values in the machine's own byte order, as store writes them; with
    // the magic they make a 12-byte header before the pixels.
    in.read(reinterpret_cast<char*>(&w), 4);
    in.read(reinterpret_cast<char*>(&h), 4);
    // The limit is checked before the bitmap is allocated, so a damaged header can ask for at most
    // 16384 * 16384 * 4 bytes, which is 1 GiB.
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
    // The counter gives each call in this process its own temporary name, so two threads storing
    // the same key do not write into one file.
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
    // The variable is used as it stands, so setting it to nothing gives an empty folder, which
    // turns the cache off.
    if (const char* env = std::getenv("TAVELLE_ART_CACHE")) return env;
    char* base = SDL_GetPrefPath("Tavelle", "Tavelle");
    if (!base) return "";
    // SDL's path already ends with a separator. SDL also allocated the string, so it is copied
    // here and then released with SDL_free.
    std::string dir = std::string(base) + "art-cache";
    SDL_free(base);
    return dir;
}

}  // namespace engine
