/*
 * Paints an opaque card pixel by pixel, with the frame taking precedence over the diagonal
 * stripes; a card under 7 pixels in either direction is all frame.
 */
#include "engine/art/placeholder.h"

namespace engine {

Bitmap makePlaceholderBitmap(int width, int height) {
    Bitmap b(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint8_t* p = b.at(x, y);
            const bool frame = x < 3 || y < 3 || x >= width - 3 || y >= height - 3;
            // Integer division makes bands of 8 along x + y: sums 0 to 7 are striped, 8 to 15
            // pale, 16 to 23 striped again.
            const bool stripe = ((x + y) / 8) % 2 == 0;
            if (frame) {
                p[0] = 60;
                p[1] = 0;
                p[2] = 60;
            } else if (stripe) {
                p[0] = 255;
                p[1] = 0;
                p[2] = 200;
            } else {
                p[0] = 255;
                p[1] = 230;
                p[2] = 250;
            }
            p[3] = 255;
        }
    }
    return b;
}

}  // namespace engine
