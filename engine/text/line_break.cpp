#include "engine/text/line_break.h"

#include <algorithm>

namespace engine {
namespace {

// Characters that must not begin a line (kinsoku shori, simplified set
// shared by Japanese and Chinese).
constexpr std::u32string_view kNoStart =
    U"、。，．・：；？！ー‐゠–〜～」』）］｝〉》〕】〙〗〟’”ゝゞヽヾ々〻"
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ"
    U",.!?:;)]}%…‥";
// Characters that must not end a line.
constexpr std::u32string_view kNoEnd = U"「『（［｛〈《〔【〘〖〝‘“([{";

}  // namespace

bool canStartLine(char32_t c) { return kNoStart.find(c) == std::u32string_view::npos; }
bool canEndLine(char32_t c) { return kNoEnd.find(c) == std::u32string_view::npos; }

bool isIdeographic(char32_t c) {
    return (c >= 0x2E80 && c <= 0x2FFF) ||  // CJK radicals
           (c >= 0x3000 && c <= 0x30FF) ||  // CJK punctuation, hiragana, katakana
           (c >= 0x3100 && c <= 0x31FF) ||  // bopomofo, katakana extensions
           (c >= 0x3400 && c <= 0x4DBF) ||  // ideographs extension A
           (c >= 0x4E00 && c <= 0x9FFF) ||  // unified ideographs
           (c >= 0xAC00 && c <= 0xD7AF) ||  // hangul syllables
           (c >= 0xF900 && c <= 0xFAFF) ||  // compatibility ideographs
           (c >= 0xFF00 && c <= 0xFFEF) ||  // full-width forms
           (c >= 0x20000 && c <= 0x2FFFF);
}

bool isBreakingSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

namespace {

// True when a line may break between text[i-1] and text[i].
bool breakBefore(const std::u32string& t, size_t i) {
    if (i == 0 || i >= t.size()) return false;
    const char32_t a = t[i - 1], b = t[i];
    if (isBreakingSpace(b)) return false;  // spaces stay with the preceding line
    if (!canStartLine(b) || !canEndLine(a)) return false;
    if (isBreakingSpace(a)) return true;
    if (a == U'-' || a == 0x2010) return true;
    // Korean breaks at spaces like Latin; other CJK text anywhere.
    auto anywhere = [](char32_t c) { return isIdeographic(c) && !(c >= 0xAC00 && c <= 0xD7AF); };
    return anywhere(a) || anywhere(b);
}

}  // namespace

std::vector<LineSpan> breakLines(const std::u32string& text, float maxWidth, bool wrap,
                                 const MeasureFn& measure) {
    std::vector<LineSpan> lines;
    auto trimmedEnd = [&](size_t s, size_t e) {
        while (e > s && isBreakingSpace(text[e - 1])) --e;
        return e;
    };
    auto push = [&](size_t s, size_t e) {
        const size_t te = trimmedEnd(s, e);
        lines.push_back({s, te, te > s ? measure(s, te) : 0.f});
    };
    size_t paraStart = 0;
    while (paraStart <= text.size()) {
        size_t paraEnd = text.find(U'\n', paraStart);
        if (paraEnd == std::u32string::npos) paraEnd = text.size();
        size_t lineStart = paraStart;
        while (wrap && lineStart < paraEnd) {
            // Skip spaces at the start of a wrapped line (not of a paragraph).
            if (lineStart != paraStart)
                while (lineStart < paraEnd && isBreakingSpace(text[lineStart])) ++lineStart;
            if (lineStart >= paraEnd) break;
            if (measure(lineStart, trimmedEnd(lineStart, paraEnd)) <= maxWidth) break;
            // The furthest break opportunity that still fits.
            size_t best = 0;
            for (size_t i = lineStart + 1; i < paraEnd; ++i) {
                if (!breakBefore(text, i)) continue;
                if (measure(lineStart, trimmedEnd(lineStart, i)) <= maxWidth) best = i;
                else break;
            }
            if (best == 0) {
                // No opportunity fits: break the word between letters, at
                // least one character per line so the loop always advances.
                size_t i = lineStart + 1;
                while (i < paraEnd && measure(lineStart, i + 1) <= maxWidth) ++i;
                // Even then no line starts with closing punctuation or a small kana.
                while (i < paraEnd && !canStartLine(text[i])) ++i;
                best = i;
            }
            push(lineStart, best);
            lineStart = best;
        }
        if (lineStart < paraEnd || lineStart == paraStart) push(lineStart, paraEnd);
        if (paraEnd >= text.size()) break;
        paraStart = paraEnd + 1;
    }
    return lines;
}

}  // namespace engine
