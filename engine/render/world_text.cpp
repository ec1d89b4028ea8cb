/*
 * Renders the text to an image at its on-screen pixel size, then draws that image as a quad in the
 * world. The view's pixels per unit converts world sizes to pixels for the request and the image
 * size back to world units for the quad, so the two must use the same factor. The outline and the
 * fill are separate images on the same corners and sort key, with the outline added first.
 */
#include "engine/render/world_text.h"

#include <cmath>

#include "engine/render/render_system.h"
#include "engine/scene/game_object.h"
#include "engine/text/text_cache.h"

namespace engine {

ENGINE_COMPONENT(WorldText, "TextMesh")

void WorldText::drawWorld(WorldDrawContext& ctx) {
    if (text.empty() || color.a <= 0.f) return;
    const float ppu = ctx.view.pixelsPerUnit();
    TextRequest req;
    req.text = text;
    req.font = font;
    req.lang = ctx.rs.language();
    // At 50 pixels per unit a characterSize of 0.4 asks for 20 pixels. The minimum of 1 keeps
    // far-zoomed text from asking for size 0.
    req.pixelSize = std::max(1, static_cast<int>(std::lround(characterSize * ppu)));
    req.wrap = false;
    if (!parseTextAlign(alignment, req.align)) req.align = {HAlign::Center, VAlign::Middle};
    // A width of 0.005 at 50 pixels per unit is 0.25 pixels and would round to nothing, so a
    // positive width gets at least one pixel.
    req.outline = outlineWidth > 0 ? std::max(1, static_cast<int>(std::lround(outlineWidth * ppu))) : 0;
    const TextImage& img = ctx.rs.text().get(req);
    if (!img.fill) return;
    // Quad in local world units, anchored by the alignment.
    const glm::vec2 size = glm::vec2(img.size) / ppu;
    // ax and ay are the shares of the quad to the left of and below the object's origin. With y
    // up, Left and Top on a 2 by 1 quad give x from 0 to 2 and y from -1 to 0, so the text hangs
    // below its anchor.
    const float ax = req.align.h == HAlign::Left ? 0.f : req.align.h == HAlign::Center ? 0.5f : 1.f;
    const float ay = req.align.v == VAlign::Top ? 1.f : req.align.v == VAlign::Middle ? 0.5f : 0.f;
    const float x0 = -ax * size.x, y0 = -ay * size.y;
    const glm::vec2 local[4] = {{x0, y0 + size.y}, {x0 + size.x, y0 + size.y}, {x0 + size.x, y0}, {x0, y0}};
    const glm::vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const glm::mat4 m = transform().localToWorld();
    glm::vec2 screen[4];
    for (int i = 0; i < 4; ++i) {
        const glm::vec4 w = m * glm::vec4(local[i], 0.f, 1.f);
        screen[i] = ctx.view.worldToScreen({w.x, w.y});
    }
    const DrawKey key{0, ctx.rs.sortingLayerIndex(sortingLayer), orderInLayer, transform().position().z};
    auto quad = [&](TextureId tex, const glm::vec4& c) {
        const glm::u8vec4 col = toColor8(c);
        ctx.list.begin(key, tex, -1, gameObject());
        ctx.list.addQuad({screen[0], col, uvs[0]}, {screen[1], col, uvs[1]}, {screen[2], col, uvs[2]},
                         {screen[3], col, uvs[3]});
        ctx.list.end();
    };
    if (img.outline && outlineColor.a > 0) quad(img.outline, outlineColor);
    quad(img.fill, color);
}

}  // namespace engine
