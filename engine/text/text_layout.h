#pragma once
// Laying out a label's text: lines (wrapped and at "\n"), font runs and
// best-fit sizing. Measuring goes through TextMetrics so the rules can be
// tested with made-up metrics; FontMetrics measures with real fonts.
#include <string>
#include <vector>

#include "engine/text/line_break.h"
#include "engine/text/text_runs.h"

namespace engine {

class FontCatalog;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };
struct TextAlign {
    HAlign h = HAlign::Left;
    VAlign v = VAlign::Top;
};
// "upper-left", "MiddleCenter", "lower_right", "center" ...; unknown: false.
bool parseTextAlign(const std::string& s, TextAlign& out);

class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    virtual float measure(const std::u32string& text, size_t start, size_t end, int pixelSize) = 0;
    virtual float lineHeight(int pixelSize) = 0;
};

// The lines of `text` at `pixelSize`.
std::vector<LineSpan> layoutLines(TextMetrics& m, const std::u32string& text, int pixelSize, bool wrap,
                                  float maxWidth);

// The largest size in [minSize, maxSize] at which the text fits in
// width x height (wrapped when `wrap`); minSize when nothing fits.
int bestFitSize(TextMetrics& m, const std::u32string& text, float width, float height, int minSize,
                int maxSize, bool wrap, float lineSpacing);

// Real metrics: runs through a chain of font files of the catalog.
class FontMetrics : public TextMetrics {
public:
    FontMetrics(FontCatalog& catalog, std::vector<std::string> chainFiles)
        : catalog_(catalog), files_(std::move(chainFiles)) {}
    float measure(const std::u32string& text, size_t start, size_t end, int pixelSize) override;
    float lineHeight(int pixelSize) override;
    std::vector<TextRun> runs(const std::u32string& text, size_t start, size_t end);
    // The file that draws a run: its own, or for characters no font has,
    // the first file of the chain that loads.
    const std::string& fileOf(const TextRun& run);
    const std::vector<std::string>& files() const { return files_; }
    FontCatalog& catalog() { return catalog_; }

private:
    FontCatalog& catalog_;
    std::vector<std::string> files_;
    std::string fallback_;
    bool fallbackFound_ = false;
};

}  // namespace engine
