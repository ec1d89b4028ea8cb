/*
 * Lays out a text request, draws it into white bitmaps and keeps the result as textures.
 * layOutText serves both public functions: measureText stops it once the sizes are known, and
 * renderText lets it go on to draw the fill and outline. TextCache::get looks a request up by its
 * key and, on a miss, renders it and uploads the bitmaps. The cache owns those textures: endFrame
 * advances the frame count and frees entries left idle too long, and clear frees them all.
 */
#include "engine/text/text_cache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/text/font_catalog.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

// Draws a white-glyph surface (ARGB8888) into `dst` at (x, y), alpha over.
void blitAlpha(const SDL_Surface* s, Bitmap& dst, int x0, int y0) {
    // Pixels that fall outside dst are clipped. Rows are found through pitch, which may be larger
    // than the width in bytes.
    for (int y = 0; y < s->h; ++y) {
        const int dy = y0 + y;
        if (dy < 0 || dy >= dst.height) continue;
        const uint32_t* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) +
                                                                static_cast<size_t>(y) * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            const int dx = x0 + x;
            if (dx < 0 || dx >= dst.width) continue;
            const uint32_t a = row[x] >> 24;
            if (!a) continue;
            uint8_t* p = dst.at(dx, dy);
            p[0] = p[1] = p[2] = 255;
            // Colour stays white, so only alpha is combined: 128 over 128 gives 128 + 128 * 127 /
            // 255 = 191. The sum cannot pass 255.
            p[3] = static_cast<uint8_t>(a + p[3] * (255 - a) / 255);
        }
    }
}

}  // namespace

// Two requests with equal keys share one cached image, so a new field that changes the drawing has
// to be added here. The '\x1f' separators keep neighbouring fields from running together. Box
// sizes are rounded to whole pixels and line spacing to hundredths.
std::string TextRequest::key() const {
    std::string k = text;
    k += '\x1f' + font + '\x1f' + lang + '\x1f' + std::to_string(pixelSize) + '\x1f' + (bestFit ? "b" : "-") +
         std::to_string(minSize) + ":" + std::to_string(maxSize) + (wrap ? "w" : "-") + '\x1f' +
         std::to_string(std::lround(boxWidth)) + "x" + std::to_string(std::lround(boxHeight)) + '\x1f' +
         std::to_string(static_cast<int>(align.h)) + std::to_string(static_cast<int>(align.v)) + '\x1f' +
         std::to_string(std::lround(lineSpacing * 100)) + '\x1f' + std::to_string(outline);
    return k;
}

namespace {

TextBitmaps layOutText(FontCatalog& fonts, const TextRequest& req, bool draw) {
    TextBitmaps out;
    FontMetrics metrics(fonts, fonts.chainFiles(req.font, req.lang));
    const std::u32string text = decodeUtf8(req.text);
    // The font asset's size adjustment scales the best-fit range: the range
    // the localization narrows for the CJK languages' asset.
    const float adjust = fonts.sizeAdjust(req.font.empty() ? fonts.defaultFont() : req.font);
    auto scaled = [adjust](int size) {
        return std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * adjust)));
    };
    int px = std::max(1, req.pixelSize);
    // Best fit works on the box minus the outline margin.
    const float boxW = std::max(1.f, req.boxWidth - 2.f * req.outline);
    const float boxH = std::max(1.f, req.boxHeight - 2.f * req.outline);
    // Only the best-fit range is scaled by the asset's factor; a fixed pixelSize is used as given.
    // With 1.375 a minimum of 10 becomes 14. The inner max keeps the upper bound from falling
    // below the lower one.
    if (req.bestFit)
        px = bestFitSize(metrics, text, boxW, boxH, scaled(req.minSize),
                         std::max(scaled(req.minSize), scaled(req.maxSize)), req.wrap, req.lineSpacing);
    const auto lines = layoutLines(metrics, text, px, req.wrap, boxW);
    const float lineH = metrics.lineHeight(px);
    float blockW = 0;
    for (auto& l : lines) blockW = std::max(blockW, l.width);
    // The last line counts at full height and the others at the spaced distance: 3 lines of height
    // 20 with spacing 1.5 take 20 * (1.5 * 2 + 1) = 80.
    const float blockH = lineH * (req.lineSpacing * static_cast<float>(lines.size() - 1) + 1.f);
    const int o = std::max(0, req.outline);
    // Leaves room for the outline plus one pixel on both sides, matching the o + 1 offset used
    // when drawing. A block 100.2 wide with outline 3 gives 101 + 6 + 2 = 109.
    const int w = static_cast<int>(std::ceil(blockW)) + 2 * o + 2;
    const int h = static_cast<int>(std::ceil(blockH)) + 2 * o + 2;
    out.info.pixelSize = px;
    out.info.lineCount = static_cast<int>(lines.size());
    out.info.lineHeight = lineH;
    out.info.blockSize = {blockW, blockH};
    out.info.size = {w, h};
    // The face factor comes from the first run that has a font and does not begin with a space.
    for (const TextRun& r : metrics.runs(text, 0, text.size()))
        if (r.font >= 0 && text[r.start] != U' ') {
            out.info.faceAdjust = fonts.sizeAdjust(metrics.fileOf(r));
            break;
        }
    // info is complete by this point, so measuring and drawing report the same numbers. Text with
    // no width returns empty bitmaps.
    if (!draw || text.empty() || blockW <= 0) return out;
    out.fill = Bitmap(w, h);
    if (o > 0) out.outline = Bitmap(w, h);

    // Runs of one line share a baseline: the primary font's ascent.
    TTF_Font* primary = nullptr;
    for (auto& f : metrics.files())
        if ((primary = fonts.open(f, px))) break;
    const int baseline = primary ? TTF_FontAscent(primary) : px;
    const SDL_Color white{255, 255, 255, 255};
    for (size_t li = 0; li < lines.size(); ++li) {
        const LineSpan& line = lines[li];
        float x = 0;
        // Lines are aligned within the widest line, not within the box: in a block 100 wide, a
        // line of 60 starts at 20 when centred and at 40 when right-aligned.
        if (req.align.h == HAlign::Center) x = (blockW - line.width) * 0.5f;
        else if (req.align.h == HAlign::Right) x = blockW - line.width;
        const int top = static_cast<int>(std::lround(static_cast<float>(li) * lineH * req.lineSpacing));
        for (const TextRun& r : metrics.runs(text, line.start, line.end)) {
            const std::string& file = metrics.fileOf(r);
            TTF_Font* font = fonts.open(file, px);
            if (!font) continue;
            const std::string s = encodeUtf8(std::u32string_view(text).substr(r.start, r.end - r.start));
            int rw = 0, rh = 0;
            TTF_SizeUTF8(font, s.c_str(), &rw, &rh);
            const int gx = static_cast<int>(std::lround(x)) + o + 1;
            // A fallback face with a smaller ascent is moved down to meet the shared baseline:
            // baseline 30 and ascent 24 give 6 pixels.
            const int gy = top + (baseline - TTF_FontAscent(font)) + o + 1;
            if (SDL_Surface* surf = TTF_RenderUTF8_Blended(font, s.c_str(), white)) {
                blitAlpha(surf, out.fill, gx, gy);
                SDL_FreeSurface(surf);
            }
            if (o > 0)
                if (TTF_Font* of = fonts.open(file, px, o))
                    if (SDL_Surface* surf = TTF_RenderUTF8_Blended(of, s.c_str(), white)) {
                        // The outlined surface reaches o pixels further out than the plain one, so
                        // it starts o earlier on both axes to stay centred on the fill.
                        blitAlpha(surf, out.outline, gx - o, gy - o);
                        SDL_FreeSurface(surf);
                    }
            x += static_cast<float>(rw);
        }
    }
    return out;
}

}  // namespace

TextBitmaps renderText(FontCatalog& fonts, const TextRequest& req) { return layOutText(fonts, req, true); }

TextImage measureText(FontCatalog& fonts, const TextRequest& req) {
    return layOutText(fonts, req, false).info;
}

// The reference points into the cache and is good only until endFrame drops the entry or clear
// runs. Text that draws nothing is cached too, without textures, so it is not laid out again.
const TextImage& TextCache::get(const TextRequest& request) {
    const std::string k = request.key();
    auto it = entries_.find(k);
    if (it != entries_.end()) {
        it->second.lastUsed = frame_;
        return it->second.image;
    }
    ++renders_;
    TextBitmaps b = renderText(fonts_, request);
    Entry e;
    e.image = b.info;
    if (!b.fill.empty())
        e.image.fill = renderer_.createTexture(b.fill.width, b.fill.height, b.fill.pixels.data());
    if (!b.outline.empty())
        e.image.outline = renderer_.createTexture(b.outline.width, b.outline.height, b.outline.pixels.data());
    e.lastUsed = frame_;
    return entries_.emplace(k, e).first->second.image;
}

void TextCache::endFrame(int maxIdleFrames) {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // With maxIdleFrames 2, an entry last used in frame 10 survives the steps to 11 and 12 and
        // is freed at 13. With 0, even an entry used in the frame just ended is freed.
        if (frame_ - it->second.lastUsed > static_cast<uint64_t>(maxIdleFrames)) {
            if (it->second.image.fill) renderer_.destroyTexture(it->second.image.fill);
            if (it->second.image.outline) renderer_.destroyTexture(it->second.image.outline);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextCache::clear() {
    for (auto& [k, e] : entries_) {
        if (e.image.fill) renderer_.destroyTexture(e.image.fill);
        if (e.image.outline) renderer_.destroyTexture(e.image.outline);
    }
    entries_.clear();
}

}  // namespace engine
