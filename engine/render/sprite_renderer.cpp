/*
 * Draws a sprite component as one textured quad. The picture comes from the component's own
 * painted texture if it has one, otherwise from the sprite store by name; its size and pivot give
 * four local corners, which go through the object's matrix and the camera view to screen positions
 * and into the draw list under a sorting key. A sprite the store could not supply gets a second
 * quad with its name on top.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/anim/visual_targets.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_store.h"
#include "engine/render/writable_texture.h"
#include "engine/scene/game_object.h"
#include "engine/text/text_cache.h"

namespace engine {

ENGINE_COMPONENT(SpriteRenderer, "SpriteRenderer")

// Tweens and animators reach a sprite's tint and picture through these.
namespace {
// Initialising this namespace-scope constant runs the registrations, so no start-up code has to
// call them.
const bool kVisualAdapters = [] {
    addColorAdapter<SpriteRenderer>([](SpriteRenderer& s) { return s.color; },
                                    [](SpriteRenderer& s, const glm::vec4& c) { s.color = c; });
    addSpriteAdapter<SpriteRenderer>([](SpriteRenderer& s, const std::string& n) { s.sprite = n; });
    return true;
}();
}  // namespace

void spriteLocalCorners(const glm::vec2& size, const glm::vec2& pivot, bool flipX, bool flipY,
                        glm::vec2 out[4]) {
    // The pivot becomes the local origin. Size {2, 1} with pivot {0.25, 0.5} gives x from -0.5 to
    // 1.5 and y from -0.5 to 0.5.
    float x0 = -pivot.x * size.x, x1 = (1.f - pivot.x) * size.x;
    float y0 = -pivot.y * size.y, y1 = (1.f - pivot.y) * size.y;
    // Mirroring about the pivot: the texture's left edge goes to the right.
    if (flipX) {
        // Only the signs change, so x0 may now be greater than x1. In the example the left edge
        // moves to 0.5 and the right edge to -1.5, while the corner order, and with it the texture
        // coordinates, stays the same.
        x0 = -x0;
        x1 = -x1;
    }
    if (flipY) {
        y0 = -y0;
        y1 = -y1;
    }
    out[0] = {x0, y1};
    out[1] = {x1, y1};
    out[2] = {x1, y0};
    out[3] = {x0, y0};
}

void SpriteRenderer::drawWorld(WorldDrawContext& ctx) {
    // Returning here also keeps an invisible sprite from being uploaded, rasterized or logged as
    // missing.
    if (color.a <= 0.f || (!texture_ && sprite.empty())) return;
    TextureId tex = 0;
    glm::vec2 size{1.f};
    glm::vec2 pivot{0.5f};
    bool placeholder = false;
    if (texture_) {
        tex = texture_->upload(ctx.rs.renderer());
        // A 200 x 100 texture at 100 pixels per unit covers 2 x 1 world units.
        size = glm::vec2(texture_->width(), texture_->height()) / texturePpu_;
    } else {
        // The first request for a sprite that was not preloaded rasterizes it here, in the middle
        // of drawing.
        const Sprite& s = ctx.rs.worldSprites().get(sprite, gameObject()->path());
        tex = s.texture;
        size = s.size / s.pixelsPerUnit;
        pivot = s.pivot;
        placeholder = s.placeholder;
    }
    glm::vec2 local[4];
    spriteLocalCorners(size, pivot, flipX, flipY, local);
    const glm::mat4 m = transform().localToWorld();
    const glm::u8vec4 col = toColor8(color);
    // Paired by index with the corners: v = 0 belongs to the top edge, since the bitmap's first
    // row is the top.
    const glm::vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        // The w of 1 lets the matrix apply its translation. The resulting z is dropped; depth
        // enters only through the sorting key.
        const glm::vec4 w = m * glm::vec4(local[i], 0.f, 1.f);
        v[i] = {ctx.view.worldToScreen({w.x, w.y}), col, uvs[i]};
    }
    const DrawKey key{0, ctx.rs.sortingLayerIndex(sortingLayer), orderInLayer, transform().position().z};
    ctx.list.begin(key, tex, -1, gameObject());
    // Repainting keeps the texture id, so the version is what tells the old content from the new.
    if (texture_) ctx.list.setRevision(texture_->version());
    ctx.list.addQuad(v[0], v[1], v[2], v[3]);
    ctx.list.end();
    if (placeholder) {
        // The missing sprite's name over the placeholder.
        TextRequest req;
        req.text = sprite;
        req.font = "DejaVuSans-Bold";
        req.pixelSize = 14;
        req.wrap = false;
        const TextImage& img = ctx.rs.text().get(req);
        if (img.fill) {
            // Opposite corners average to the quad's centre under any rotation or flip. The label
            // itself is laid out in screen pixels and does not turn or scale with the object.
            const glm::vec2 c = (v[0].position + v[2].position) * 0.5f;
            const glm::vec2 h = glm::vec2(img.size) * 0.5f;
            const glm::u8vec4 ink{40, 0, 40, 255};
            ctx.list.begin(key, img.fill, -1, gameObject());
            ctx.list.addQuad({c + glm::vec2(-h.x, -h.y), ink, {0, 0}},
                             {c + glm::vec2(h.x, -h.y), ink, {1, 0}}, {c + glm::vec2(h.x, h.y), ink, {1, 1}},
                             {c + glm::vec2(-h.x, h.y), ink, {0, 1}});
            ctx.list.end();
        }
    }
}

}  // namespace engine
