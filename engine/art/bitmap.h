#pragma once
// A block of RGBA pixels, 8 bits per channel, straight (not premultiplied)
// alpha, rows top to bottom with no padding. Rasterized art, rendered text
// and screenshots all travel as bitmaps.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // width * height * 4 bytes

    Bitmap() = default;
    Bitmap(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h * 4, 0) {}
    bool empty() const { return width <= 0 || height <= 0; }
    uint8_t* at(int x, int y) { return pixels.data() + (static_cast<size_t>(y) * width + x) * 4; }
    const uint8_t* at(int x, int y) const { return pixels.data() + (static_cast<size_t>(y) * width + x) * 4; }
};

}  // namespace engine
