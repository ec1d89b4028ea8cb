/*
 * Draws a label as an image rendered at output resolution and placed back in the element's local
 * units. drawUi builds a request from the label's fields, with sizes scaled to output pixels, and
 * emitUiText fetches the image, aligns it in the box and emits its quads. The canvas scale links
 * the two: request multiplies by it, and placement and shownSize_ divide by it.
 */
#include "engine/ui/text_label.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/render/render_system.h"
#include "engine/render/renderable.h"
#include "engine/scene/game_object.h"

namespace engine {

ENGINE_COMPONENT(TextLabel, "Text")

const TextImage& emitUiText(UiDrawContext& ctx, const TextRequest& req, const UiRect& r,
                            const glm::vec4& color, const glm::vec4& outlineColor, int outlinePx,
                            const GameObject* source) {
    const TextImage& img = ctx.rs.text().get(req);
    if (!img.fill) return img;
    const float inv = 1.f / ctx.scale;
    const float bw = img.blockSize.x * inv, bh = img.blockSize.y * inv;
    float x = r.x, top = r.y + r.h;
    if (req.align.h == HAlign::Center) x = r.x + (r.w - bw) * 0.5f;
    else if (req.align.h == HAlign::Right) x = r.x + r.w - bw;
    // top is the upper edge of the block: with r.y -50, r.h 100 and bh 40 it is 20, so the block
    // spans -20 to 20.
    if (req.align.v == VAlign::Middle) top = r.y + (r.h + bh) * 0.5f;
    else if (req.align.v == VAlign::Bottom) top = r.y + bh;
    // The texture has a margin of (outline + 1) pixels around the block;
    // snap to whole output pixels so glyphs stay crisp.
    const float margin = static_cast<float>(outlinePx + 1) * inv;
    const glm::vec2 snapped = ctx.toScreen({x - margin, top + margin});
    // Rounding has to happen in output pixels, but emitUiQuad takes local units, hence the trip to
    // the screen and back.
    const glm::vec2 fixed = ctx.rect.screenToLocal(glm::round(snapped));
    const UiRect quad{fixed.x, fixed.y - img.size.y * inv, img.size.x * inv, img.size.y * inv};
    // The outline goes first so that the fill covers its inner part.
    if (img.outline && outlineColor.a > 0)
        emitUiQuad(ctx, img.outline, quad, {0, 0, 1, 1}, toColor8(outlineColor), source);
    emitUiQuad(ctx, img.fill, quad, {0, 0, 1, 1}, toColor8(color), source);
    return img;
}

TextRequest TextLabel::request(const UiRect& r, float scale, const std::string& lang) {
    TextRequest req;
    req.text = text;
    req.font = font;
    req.lang = lang;
    req.pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * scale)));
    req.bestFit = bestFit;
    req.minSize = std::max(1, static_cast<int>(std::lround(minSize * scale)));
    // Raised to minSize if needed, so the best-fit range is never reversed.
    req.maxSize = std::max(req.minSize, static_cast<int>(std::lround(maxSize * scale)));
    req.wrap = wrap;
    req.boxWidth = r.w * scale;
    req.boxHeight = r.h * scale;
    // A request is built on each draw, so the flag keeps a bad alignment from being logged every
    // frame.
    if (!parseTextAlign(alignment, req.align) && !warnedAlign_) {
        warnedAlign_ = true;
        log("ui: " + gameObject()->path() + ": unknown text alignment \"" + alignment + "\"");
    }
    req.lineSpacing = lineSpacing;
    // Any positive width keeps at least one pixel: 1 at scale 0.3 would otherwise round to 0 and
    // the outline would vanish.
    req.outline = outlineWidth > 0 ? std::max(1, static_cast<int>(std::lround(outlineWidth * scale))) : 0;
    return req;
}

void TextLabel::drawUi(UiDrawContext& ctx) {
    // An early return leaves shownSize_ at its previous value.
    if (text.empty() || color.a <= 0.f) return;
    const UiRect r = ctx.rect.rect();
    const TextRequest req = request(r, ctx.scale, ctx.rs.language());
    const TextImage& img = emitUiText(ctx, req, r, color, outlineColor, req.outline, gameObject());
    shownSize_ = static_cast<float>(img.pixelSize) / ctx.scale;
}

}  // namespace engine
