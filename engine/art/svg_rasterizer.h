#pragma once
// SVG art to pixels through librsvg and cairo. Art files are plain SVG:
// shapes, gradients, clip paths, masks and filters; they never contain
// <text> (fonts differ between machines) or <image> (no embedded bitmaps).
#include <optional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/art/bitmap.h"

namespace engine {

// The document's own size (its width and height attributes, else its
// viewBox) in reference pixels; nullopt when the file does not parse.
std::optional<glm::vec2> svgNativeSize(std::string_view bytes, std::string* error = nullptr);

// Rasterizes the whole document scaled to exactly `width` x `height` pixels.
// On failure returns nullopt and describes the problem in `error`.
// Safe to call from several threads at once (each call has its own handle).
std::optional<Bitmap> rasterizeSvg(std::string_view bytes, int width, int height,
                                   std::string* error = nullptr);

// Names of forbidden elements used by an art file ("text", "image"); empty when clean.
std::string svgForbiddenElement(std::string_view bytes);

}  // namespace engine
