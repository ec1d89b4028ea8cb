#pragma once
// Splitting text into runs by font. SDL_ttf renders one font at a time and
// has no fallback of its own, so each language has a chain of fonts (the
// label's font first, then fonts with wider coverage); every character goes
// to the first font of the chain that has a glyph for it. Spaces and
// combining marks stay in the run they follow, so a run breaks only where
// the font has to change.
#include <functional>
#include <string>
#include <vector>

namespace engine {

struct TextRun {
    size_t start = 0, end = 0;  // code points [start, end)
    int font = 0;               // index in the chain; -1: no font has these characters
};

using HasGlyphFn = std::function<bool(int font, char32_t c)>;

std::vector<TextRun> splitRuns(const std::u32string& text, size_t start, size_t end, int fontCount,
                               const HasGlyphFn& hasGlyph);

// The index of the first font that has `c`, or -1.
int fontFor(char32_t c, int fontCount, const HasGlyphFn& hasGlyph);

}  // namespace engine
