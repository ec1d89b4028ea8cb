/*
 * Draws an interface picture by turning its state into one tinted triangle mesh for the draw list.
 * drawUi() settles the tint first, then the texture (painted, sprite or none), then the mesh for
 * the image type, and leaves early wherever nothing would show. Whole quads pass through
 * clipToOutput() on the way, and a missing sprite is handed to drawUiPlaceholder() instead.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/visual_targets.h"
#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_store.h"
#include "engine/render/writable_texture.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image_geometry.h"
#include "engine/ui/mask.h"
#include "engine/ui/text_label.h"

namespace engine {

ENGINE_COMPONENT(Image, "Image")

// Tweens and animators reach an image's tint and picture through these.
namespace {
// The lambda runs once during static initialisation, which registers the adapters; the constant
// exists only to trigger it.
const bool kVisualAdapters = [] {
    addColorAdapter<Image>([](Image& i) { return i.color; },
                           [](Image& i, const glm::vec4& c) { i.color = c; });
    // This writes the base sprite, so while an override is set the change stays unseen until the
    // override is cleared.
    addSpriteAdapter<Image>([](Image& i, const std::string& n) { i.sprite = n; });
    return true;
}();
}  // namespace

void Image::listSprites(std::vector<std::string>& out) const {
    if (!sprite.empty()) out.push_back(sprite);
}

// Measures the base sprite, not an override. The size stays as it was when there is no sprite,
// render system or RectTransform.
void Image::setNativeSize() {
    if (sprite.empty()) return;
    Engine* e = engine();
    RenderSystem* rs = e ? e->system<RenderSystem>() : nullptr;
    auto* rt = getComponent<RectTransform>();
    if (!rs || !rt) return;
    rt->sizeDelta = rs->sprites().get(sprite, gameObject()->path()).size;
}

void drawUiPlaceholder(UiDrawContext& ctx, const UiRect& r, const std::string& name,
                       const GameObject* source) {
    emitUiQuad(ctx, ctx.rs.sprites().placeholderTexture(), r, {0.f, 0.f, 1.f, 1.f}, {255, 255, 255, 255},
               source);
    TextRequest req;
    req.text = name;
    req.font = "DejaVuSans-Bold";
    req.lang = "en";
    // The name takes 22% of the height, capped at 28 reference pixels, then goes to output pixels
    // with a floor of 10. A height of 200 at scale 0.5 gives 44, capped to 28, so 14; best fit may
    // shrink that down to 8.
    req.pixelSize = std::max(10, static_cast<int>(std::min(r.h * 0.22f, 28.f) * ctx.scale));
    req.wrap = true;
    req.boxWidth = r.w * ctx.scale;
    req.boxHeight = r.h * ctx.scale;
    req.align = {HAlign::Center, VAlign::Middle};
    req.bestFit = true;
    req.minSize = 8;
    req.maxSize = req.pixelSize;
    emitUiText(ctx, req, r, {0.15f, 0.f, 0.15f, 1.f}, {1.f, 1.f, 1.f, 1.f}, 0, source);
}

namespace {

// Cuts an unrotated quad that reaches far beyond the output down to the
// visible part (texture coordinates follow). Huge quads, like an iris
// scaled up to uncover the screen, otherwise overflow the software
// renderer's triangle setup and smear. False when nothing is visible.
bool clipToOutput(UiDrawContext& ctx, UiRect& r, glm::vec4& uv) {
    // glm matrices are indexed by column first, so these two entries are the cross terms between x
    // and y, which stay near zero while the axes line up with the output.
    const glm::mat3& m = ctx.rect.toScreen();
    if (std::fabs(m[0][1]) > 1e-4f || std::fabs(m[1][0]) > 1e-4f) return true;  // rotated: leave it
    const glm::vec2 out(ctx.rs.outputSize());
    // The visible area is widened by 4 output pixels on each side, so the edges made by cutting
    // fall outside the screen.
    const glm::vec2 a = ctx.rect.screenToLocal({-4.f, -4.f});
    const glm::vec2 b = ctx.rect.screenToLocal(out + 4.f);
    // The mapping may flip an axis, so the two corners are sorted before they serve as bounds.
    const glm::vec2 lo = glm::min(a, b), hi = glm::max(a, b);
    if (r.x >= lo.x && r.y >= lo.y && r.x + r.w <= hi.x && r.y + r.h <= hi.y) return true;  // inside
    const float x0 = std::max(r.x, lo.x), x1 = std::min(r.x + r.w, hi.x);
    const float y0 = std::max(r.y, lo.y), y1 = std::min(r.y + r.h, hi.y);
    if (x1 <= x0 || y1 <= y0) return false;
    // uv: u0, v0 at the top edge (y + h), u1, v1 at the bottom edge (y).
    const float du = uv.z - uv.x, dv = uv.w - uv.y;
    // Each cut edge takes the texture coordinate it had in the full quad. With r.x = -100, r.w =
    // 400 and visible x from 0 to 200, u runs from 0.25 to 0.75. The divisions are sound because a
    // zero width or height has already returned above.
    const glm::vec4 cut{uv.x + du * (x0 - r.x) / r.w, uv.y + dv * ((r.y + r.h) - y1) / r.h,
                        uv.x + du * (x1 - r.x) / r.w, uv.y + dv * ((r.y + r.h) - y0) / r.h};
    uv = cut;
    r = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

}  // namespace

void Image::drawUi(UiDrawContext& ctx) {
    // A mask that hides its graphic suppresses only this drawing.
    if (auto* m = getComponent<Mask>(); m && m->enabled() && !m->showMaskGraphic) return;
    const glm::vec4 c = color * tint_;
    if (c.a <= 0.f) return;
    const glm::u8vec4 col = toColor8(c);
    UiRect r = ctx.rect.rect();
    TextureId tex = 0;
    glm::vec2 spriteSize{r.w, r.h};
    glm::vec4 border{0.f};
    const std::string& name = shownSprite();
    // A painted texture wins over any sprite and has no border, so "sliced" then draws as a whole
    // quad. With neither, tex stays 0 and the rectangle is plain colour.
    if (texture_) {
        tex = texture_->upload(ctx.rs.renderer());
        spriteSize = {static_cast<float>(texture_->width()), static_cast<float>(texture_->height())};
    } else if (!name.empty()) {
        const Sprite& s = ctx.rs.sprites().get(name, gameObject()->path());
        // The placeholder covers the whole rectangle and ignores tint, fill and aspect.
        if (s.placeholder) {
            drawUiPlaceholder(ctx, r, name, gameObject());
            return;
        }
        tex = s.texture;
        spriteSize = s.size;
        border = s.border;
    }
    ImageMesh mesh;
    if (type == "filled") {
        const FillMethod m = fillMethod == "vertical"                              ? FillMethod::Vertical
                             : fillMethod == "radial" || fillMethod == "radial360" ? FillMethod::Radial360
                                                                                   : FillMethod::Horizontal;
        mesh = filledMesh(r, m, fillAmount, fillOrigin, fillClockwise);
    } else if (type == "sliced" && (border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0)) {
        // Borders become fractions of the sprite size: 20 on a sprite 100 wide is 0.2.
        const glm::vec4 uvBorder{border.x / spriteSize.x, border.y / spriteSize.y, border.z / spriteSize.x,
                                 border.w / spriteSize.y};
        mesh = slicedMesh(r, border, uvBorder);
    } else {
        if (preserveAspect && spriteSize.x > 0 && spriteSize.y > 0 && r.w > 0 && r.h > 0) {
            // The smaller ratio fits both sides. A 200 x 100 sprite in a 100 x 100 rectangle gets
            // k = 0.5, so it is drawn 100 x 50 and moved up 25 to stay centred.
            const float k = std::min(r.w / spriteSize.x, r.h / spriteSize.y);
            const float w = spriteSize.x * k, h = spriteSize.y * k;
            r = {r.x + (r.w - w) * 0.5f, r.y + (r.h - h) * 0.5f, w, h};
        }
        glm::vec4 uv{0.f, 0.f, 1.f, 1.f};
        if (!clipToOutput(ctx, r, uv)) return;
        mesh.addQuad(r, uv);
    }
    // A fill amount of 0 ends here, before a batch is opened.
    if (mesh.indices.empty()) return;
    ctx.list.begin(ctx.key, tex, ctx.clip, gameObject());
    if (texture_) ctx.list.setRevision(texture_->version());
    // Whole output pixels: neighbouring pieces of a 9-slice then share exact
    // edges, and the software renderer leaves no hairline gaps between them.
    for (const ImageVertex& v : mesh.vertices)
        ctx.list.addVertex({glm::round(ctx.toScreen(v.pos)), col, v.uv});
    for (int i : mesh.indices) ctx.list.addIndex(static_cast<uint32_t>(i));
    ctx.list.end();
}

}  // namespace engine
