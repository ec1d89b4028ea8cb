/*
 * Writes a Bitmap to a PNG file and reads one back, using an SDL surface as the bridge to
 * SDL_image. Failures are returned, with a message when the caller passes an error string.
 */
#include "engine/render/screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <filesystem>

namespace engine {

bool savePng(const Bitmap& b, const std::string& path, std::string* error) {
    if (b.empty()) {
        if (error) *error = "empty image";
        return false;
    }
    std::error_code ec;
    const auto parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    // The surface borrows the bitmap's pixels without copying, so the bitmap must outlive it;
    // freeing the surface leaves them alone.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(b.pixels.data()), b.width,
                                                        b.height, 32, b.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        if (error) *error = SDL_GetError();
        return false;
    }
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok && error) *error = IMG_GetError();
    SDL_FreeSurface(s);
    return ok;
}

std::optional<Bitmap> loadPng(const std::string& path, std::string* error) {
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) {
        if (error) *error = IMG_GetError();
        return std::nullopt;
    }
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!c) {
        if (error) *error = SDL_GetError();
        return std::nullopt;
    }
    Bitmap b(c->w, c->h);
    // Copied row by row because a surface's pitch can be larger than width * 4, while each copy
    // takes just the pixel bytes.
    for (int y = 0; y < c->h; ++y)
        std::memcpy(b.at(0, y), static_cast<uint8_t*>(c->pixels) + static_cast<size_t>(y) * c->pitch,
                    static_cast<size_t>(c->w) * 4);
    SDL_FreeSurface(c);
    return b;
}

}  // namespace engine
