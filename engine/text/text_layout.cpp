/*
 * Reads alignment names, breaks a label's text into lines and searches for the largest pixel size
 * that fits a box. Line breaking and best fit reach fonts through TextMetrics alone, and each size
 * tried lays the whole text out again. FontMetrics supplies the real numbers: it splits a span
 * into font runs, opens each run's file at the requested size and adds up the widths SDL_ttf
 * reports. The file used for characters without a font is looked up once and then kept.
 */
#include "engine/text/text_layout.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/text/font_catalog.h"
#include "engine/text/line_break.h"
#include "engine/text/utf8.h"

namespace engine {

// Lowercases the name, drops separators, then eats a vertical word and a horizontal word from the
// front. "upper-left" becomes "upperleft", then Top with "left" remaining, then Left. "top" alone
// gives Top and Center. An empty name or leftover letters return false and leave `out` untouched.
bool parseTextAlign(const std::string& s, TextAlign& out) {
    std::string k;
    for (char c : s)
        if (c != '-' && c != '_' && c != ' ')
            k += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    TextAlign a;
    std::string rest = k;
    // Consumes the word when `rest` starts with it, so a failed try changes nothing and the next
    // word can be tried.
    auto take = [&rest](const char* p) {
        const std::string w(p);
        if (rest.rfind(w, 0) == 0) {
            rest = rest.substr(w.size());
            return true;
        }
        return false;
    };
    // "middle" and "center" are words of their own and also the defaults:
    // their branches repeat others on purpose.
    if (take("upper") || take("top")) a.v = VAlign::Top;
    else if (take("middle")) a.v = VAlign::Middle;  // NOLINT(bugprone-branch-clone)
    else if (take("lower") || take("bottom")) a.v = VAlign::Bottom;
    else a.v = VAlign::Middle;
    if (take("left")) a.h = HAlign::Left;
    else if (take("center") || take("centre")) a.h = HAlign::Center;  // NOLINT(bugprone-branch-clone)
    else if (take("right")) a.h = HAlign::Right;
    else if (rest.empty() && k != "") a.h = HAlign::Center;
    else return false;
    if (!rest.empty()) return false;
    out = a;
    return true;
}

std::vector<LineSpan> layoutLines(TextMetrics& m, const std::u32string& text, int pixelSize, bool wrap,
                                  float maxWidth) {
    return breakLines(text, maxWidth, wrap,
                      [&](size_t s, size_t e) { return m.measure(text, s, e, pixelSize); });
}

int bestFitSize(TextMetrics& m, const std::u32string& text, float width, float height, int minSize,
                int maxSize, bool wrap, float lineSpacing) {
    minSize = std::max(1, minSize);
    maxSize = std::max(minSize, maxSize);
    // A word cut between two letters reads as two words: a size that needs
    // such a cut does not fit while a smaller one can keep the word whole
    // (at the smallest size the cut stays, so the text still shows).
    auto cutsAWord = [&](const std::vector<LineSpan>& lines) {
        for (size_t i = 1; i < lines.size(); ++i) {
            const size_t at = lines[i].start;
            // A word can be split only where a line starts exactly at the previous line's end; a
            // gap means characters between them were left out of both.
            if (at == 0 || at != lines[i - 1].end || at >= text.size()) continue;
            const char32_t before = text[at - 1], after = text[at];
            if (isBreakingSpace(before) || isBreakingSpace(after)) continue;
            if (isIdeographic(before) || isIdeographic(after)) continue;
            // Breaking after a hyphen, slash or dash is normal and does not count as a cut.
            if (before == U'-' || before == U'/' || before == U'\u2010' || before == U'\u2013' ||
                before == U'\u2014')
                continue;
            return true;
        }
        return false;
    };
    auto fits = [&](int px) {
        auto lines = layoutLines(m, text, px, wrap, width);
        // The first line counts in full and each further one adds lineSpacing: 3 lines of height
        // 20 at spacing 1.5 need 20 * (1.5 * 2 + 1) = 80. The 0.01 slack below absorbs float
        // rounding.
        const float h = m.lineHeight(px) * (lineSpacing * static_cast<float>(lines.size() - 1) + 1.f);
        if (h > height + 0.01f) return false;
        for (auto& l : lines)
            if (l.width > width + 0.01f) return false;
        return !wrap || !cutsAWord(lines);
    };
    // Fitting is monotonic in the size: binary search for the largest that fits.
    int lo = minSize, hi = maxSize, best = minSize;
    // With sizes 10 to 40 the first try is 25; if it fits, 26 to 40 remain and 33 is next. `best`
    // changes only on a fit, so minSize is returned when every try fails.
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        if (fits(mid)) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return best;
}

std::vector<TextRun> FontMetrics::runs(const std::u32string& text, size_t start, size_t end) {
    return splitRuns(text, start, end, static_cast<int>(files_.size()), [this](int f, char32_t c) {
        return catalog_.hasGlyph(files_[static_cast<size_t>(f)], c);
    });
}

const std::string& FontMetrics::fileOf(const TextRun& run) {
    if (run.font >= 0) return files_[static_cast<size_t>(run.font)];
    if (!fallbackFound_) {
        fallback_ = catalog_.firstLoadable(files_, "");
        fallbackFound_ = true;
    }
    return fallback_;
}

// Each run is measured separately, so there is no kerning across a font change. A run whose font
// does not open, or that SDL_ttf cannot measure, adds no width.
float FontMetrics::measure(const std::u32string& text, size_t start, size_t end, int pixelSize) {
    float w = 0;
    for (const TextRun& r : runs(text, start, end)) {
        TTF_Font* font = catalog_.open(fileOf(r), pixelSize);
        if (!font) continue;
        int rw = 0, rh = 0;
        const std::string s = encodeUtf8(std::u32string_view(text).substr(r.start, r.end - r.start));
        if (TTF_SizeUTF8(font, s.c_str(), &rw, &rh) == 0) w += static_cast<float>(rw);
    }
    return w;
}

// Uses the first file of the chain that opens, even if the text is drawn by a later one; with
// none, the pixel size itself stands in.
float FontMetrics::lineHeight(int pixelSize) {
    for (auto& f : files_)
        if (TTF_Font* font = catalog_.open(f, pixelSize)) return static_cast<float>(TTF_FontLineSkip(font));
    return static_cast<float>(pixelSize);
}

}  // namespace engine
