/*
 * Turns paths relative to the data root into whole files held in memory. Both read and exists pass
 * the path through isSafeRelativePath before fullPath joins it to the root, since fullPath itself
 * checks nothing. Nothing is cached, so each call opens the file again.
 */
#include "engine/core/data_folder.h"

#include <SDL.h>

#include "engine/core/log.h"

namespace engine {
namespace {

std::string_view stripLeadingSlash(std::string_view p) {
    while (!p.empty() && p.front() == '/') p.remove_prefix(1);
    return p;
}

}  // namespace

bool isSafeRelativePath(std::string_view p) {
    p = stripLeadingSlash(p);
    if (p.empty() || p.find('\\') != std::string_view::npos || p.find(':') != std::string_view::npos)
        return false;
    // Whole segments are compared, so "a/../b" is refused while "a..b" passes.
    size_t start = 0;
    while (start <= p.size()) {
        size_t end = p.find('/', start);
        if (end == std::string_view::npos) end = p.size();
        if (p.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

std::string DataFolder::fullPath(std::string_view relPath) const {
    std::string out = root_;
    if (!out.empty() && out.back() != '/') out += '/';
    out += stripLeadingSlash(relPath);
    return out;
}

std::optional<std::string> DataFolder::read(std::string_view relPath) const {
    if (!isSafeRelativePath(relPath)) {
        log("data: refused path outside the data folder: \"" + std::string(relPath) + "\"");
        return std::nullopt;
    }
    const std::string path = fullPath(relPath);
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) {
        logFailure("data: cannot open " + path + ": " + SDL_GetError());
        return std::nullopt;
    }
    std::string bytes;
    const Sint64 size = SDL_RWsize(rw);
    // An empty file also takes the chunk loop, reads nothing and comes back as an empty string, so
    // nullopt means only a refused path or a failed open.
    if (size > 0) {
        bytes.resize(static_cast<size_t>(size));
        const size_t got = SDL_RWread(rw, bytes.data(), 1, bytes.size());
        bytes.resize(got);
    } else {
        // Size unknown (some package readers): read in chunks.
        char buf[65536];
        size_t got;
        while ((got = SDL_RWread(rw, buf, 1, sizeof buf)) > 0) bytes.append(buf, got);
    }
    SDL_RWclose(rw);
    return bytes;
}

bool DataFolder::exists(std::string_view relPath) const {
    if (!isSafeRelativePath(relPath)) return false;
    SDL_RWops* rw = SDL_RWFromFile(fullPath(relPath).c_str(), "rb");
    if (!rw) return false;
    SDL_RWclose(rw);
    return true;
}

std::string DataFolder::defaultRoot() {
    // SDL's base path ends with a separator, so "data" is appended directly. When it is null, the
    // root is relative to the working directory. The caller owns the returned buffer, hence the
    // SDL_free.
    char* base = SDL_GetBasePath();
    std::string root = base ? std::string(base) + "data" : std::string("data");
    SDL_free(base);
    return root;
}

}  // namespace engine
