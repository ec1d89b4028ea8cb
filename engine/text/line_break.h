#pragma once
// Where a paragraph may be broken into lines, and greedy line filling.
//
// Break opportunities: after spaces (the spaces hang at the line's end and
// do not count toward its width), after a hyphen, and between characters of
// Chinese, Japanese and Korean ideographic text, where a line may break
// almost anywhere. The usual Japanese/Chinese rules keep closing
// punctuation, small kana and the long-vowel mark off the start of a line
// (。、，」』）ー ぁ ッ ...) and opening brackets off its end (「『（ ...).
// "\n" always breaks. A word wider than the line is broken between letters.
#include <functional>
#include <string>
#include <vector>

namespace engine {

struct LineSpan {
    size_t start = 0, end = 0;  // code point range [start, end), trailing spaces and "\n" excluded
    float width = 0.f;
};

// May a line start with `c`? (false for closing punctuation, small kana...)
bool canStartLine(char32_t c);
// May a line end with `c`? (false for opening brackets)
bool canEndLine(char32_t c);
bool isIdeographic(char32_t c);  // CJK ideographs, kana, hangul, CJK punctuation
bool isBreakingSpace(char32_t c);

// Width of text[start, end) in pixels.
using MeasureFn = std::function<float(size_t start, size_t end)>;

// Splits `text` into lines no wider than `maxWidth` (when `wrap`; else only at "\n").
std::vector<LineSpan> breakLines(const std::u32string& text, float maxWidth, bool wrap,
                                 const MeasureFn& measure);

}  // namespace engine
