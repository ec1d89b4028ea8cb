/*
 * Paints and reads texels of a canvas through one pair of rules: coordinates are wrapped first,
 * then the row is flipped. StampDisc() and FillGap() turn the colour into bytes once and share the
 * same disc stamper, FillGap() by recursion on midpoints. PointHit(), CountHits() and EnoughHits()
 * build on IsPainted() to judge the finished drawing.
 */
#include "stations/drawing_canvas.h"

#include <algorithm>
#include <cmath>

namespace tavelle::canvas {
namespace {

int wrapCoord(const engine::WritableTexture& t, int v, int size) {
    // The second modulo handles negative coordinates: for v = -1 and size 8, -1 % 8 is -1, plus 8
    // is 7, the last column.
    if (t.wrap() == engine::WrapMode::Repeat) return ((v % size) + size) % size;
    return std::clamp(v, 0, size - 1);
}

// Rounds to the nearest byte, so 0.5 becomes 128, while 0.001 becomes 0 and no longer counts as
// paint for IsPainted().
uint8_t toByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

void putBytes(engine::WritableTexture& t, int x, int y, const uint8_t rgba[4]) {
    const int w = t.width(), h = t.height();
    const int cx = wrapCoord(t, x, w);
    const int row = h - 1 - wrapCoord(t, y, h);
    uint8_t* p = t.data() + (static_cast<size_t>(row) * w + cx) * 4;
    p[0] = rgba[0];
    p[1] = rgba[1];
    p[2] = rgba[2];
    p[3] = rgba[3];
}

void stampBytes(engine::WritableTexture& t, int x, int y, int brushSize, const uint8_t rgba[4],
                int& written) {
    const int a = brushSize / 2;
    // For brushSize 8, a is 4 and r2 is 12.25: a cell 3 away along an axis (9) is painted, one 4
    // away (16) is not.
    const double r2 = (a - 0.5) * (a - 0.5);
    for (int i = 0; i < brushSize; ++i)
        for (int j = 0; j < brushSize; ++j) {
            const double dj = j - a, di = i - a;
            if (dj * dj + di * di < r2) {
                putBytes(t, x + j - a, y + i - a, rgba);
                // Counts writes, not distinct texels: cells clamped onto the same edge texel are
                // counted again.
                ++written;
            }
        }
}

int fill(engine::WritableTexture& t, glm::vec2 a, glm::vec2 b, int brushSize, const uint8_t rgba[4],
         int depth) {
    // Integer division: a brush of 10 gives 2, and a brush below 4 gives 0, where the shrinking
    // test below is what ends the splitting.
    const int stepPixels = brushSize / 4;  // whole pixels
    const float step = static_cast<float>(stepPixels);
    // Subdivision halves the distance each level; 32 levels cover any canvas.
    if (glm::distance(a, b) <= step || depth > 32) return 0;
    const glm::vec2 m(static_cast<float>(static_cast<int>((a.x + b.x) / 2.f)),
                      static_cast<float>(static_cast<int>((a.y + b.y) / 2.f)));
    // Needed only by the stamper's signature; the result of this function is the number of stamps.
    int written = 0;
    stampBytes(t, static_cast<int>(m.x), static_cast<int>(m.y), brushSize, rgba, written);
    const glm::vec2 at(static_cast<float>(static_cast<int>(a.x)), static_cast<float>(static_cast<int>(a.y)));
    const glm::vec2 bt(static_cast<float>(static_cast<int>(b.x)), static_cast<float>(static_cast<int>(b.y)));
    // The midpoint is truncated, so near the end a half can stop shrinking;
    // a half no shorter than the whole is not split again.
    const float whole = glm::distance(a, b);
    // Example with step 0, a = (0,0) and b = (1,0): m truncates to (0,0), the first half has
    // length 0 and returns 0, the second is still 1 long and is skipped, so the result is 1.
    int stamps = 1;
    if (glm::distance(at, m) < whole) stamps += fill(t, at, m, brushSize, rgba, depth + 1);
    if (glm::distance(m, bt) < whole) stamps += fill(t, m, bt, brushSize, rgba, depth + 1);
    return stamps;
}

}  // namespace

void PutTexel(engine::WritableTexture& t, int x, int y, const glm::vec4& c) {
    const uint8_t rgba[4] = {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)};
    putBytes(t, x, y, rgba);
}

bool IsPainted(const engine::WritableTexture& t, int x, int y) {
    const int w = t.width(), h = t.height();
    const uint8_t* p = t.bitmap().at(wrapCoord(t, x, w), h - 1 - wrapCoord(t, y, h));
    return p[0] || p[1] || p[2] || p[3];
}

int StampDisc(engine::WritableTexture& t, int x, int y, int brushSize, const glm::vec4& c) {
    const uint8_t rgba[4] = {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)};
    int written = 0;
    stampBytes(t, x, y, brushSize, rgba, written);
    return written;
}

int FillGap(engine::WritableTexture& t, glm::vec2 a, glm::vec2 b, int brushSize, const glm::vec4& c) {
    const uint8_t rgba[4] = {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)};
    return fill(t, a, b, brushSize, rgba, 0);
}

bool PointHit(const engine::WritableTexture& t, glm::vec2 point) {
    // The same offset goes to x and y, hence the diagonal. The point itself comes first, and
    // probes beyond an edge follow the wrap mode.
    static const int kOffsets[] = {0, 10, -10, 20, -20, 30, -30, 40, -40};
    const int px = static_cast<int>(point.x), py = static_cast<int>(point.y);
    for (int d : kOffsets)
        if (IsPainted(t, px + d, py + d)) return true;
    return false;
}

int CountHits(const engine::WritableTexture& t, const std::vector<glm::vec2>& points) {
    int hits = 0;
    for (const glm::vec2& p : points)
        if (PointHit(t, p)) ++hits;
    return hits;
}

bool EnoughHits(size_t pointCount, int hits) {
    // With 10 points 8 hits fail (8 < 8) and 9 pass.
    return static_cast<double>(pointCount) * 0.8 < static_cast<double>(hits);
}

}  // namespace tavelle::canvas
