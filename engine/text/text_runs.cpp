/*
 * Assigns each character of a span to a font index and merges neighbours with the same index into
 * runs that cover the span without gaps.
 */
#include "engine/text/text_runs.h"

namespace engine {
namespace {

// Characters that take the font of what comes before them.
bool isFollower(char32_t c) {
    return c == U' ' || c == 0xA0 || c == 0x200D || c == 0x200C || c == 0xFE0F ||
           (c >= 0x0300 && c <= 0x036F);  // combining diacritics
}

}  // namespace

int fontFor(char32_t c, int fontCount, const HasGlyphFn& hasGlyph) {
    for (int f = 0; f < fontCount; ++f)
        if (hasGlyph(f, c)) return f;
    return -1;
}

std::vector<TextRun> splitRuns(const std::u32string& text, size_t start, size_t end, int fontCount,
                               const HasGlyphFn& hasGlyph) {
    std::vector<TextRun> runs;
    for (size_t i = start; i < end; ++i) {
        const char32_t c = text[i];
        int f;
        // A follower stays only if the run's font can draw it, or the run has no font at all. If
        // fonts 0 and 1 both have a space, one that follows a font 1 letter stays in font 1
        // instead of starting a new run.
        if (!runs.empty() && isFollower(c) && (runs.back().font < 0 || hasGlyph(runs.back().font, c)))
            f = runs.back().font;
        else f = fontFor(c, fontCount, hasGlyph);
        if (!runs.empty() && runs.back().font == f) runs.back().end = i + 1;
        else runs.push_back({i, i + 1, f});
    }
    return runs;
}

}  // namespace engine
