/*
 * Lays out and draws the interface in one walk over each canvas's tree. drawInterface picks the
 * outermost canvases, sorts them and sets up each root, then visit goes down the children, passing
 * on the parent's rectangle, matrix and clip index. Each element is laid out, arranged and drawn
 * before its children, so they see final values and land on top. The walk also fills the render
 * system's list of hit targets, in the same order as the drawing.
 */
#include "engine/ui/ui_pass.h"

#include <algorithm>
#include <cmath>

#include "engine/render/render_system.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/ui_graphic.h"

namespace engine {
namespace {

// What stays the same for a whole canvas; the rectangle, matrix and clip change at each level and
// are passed to visit separately.
struct Pass {
    RenderSystem& rs;
    DrawList& list;
    DrawKey key;
    float scale;
};

void visit(Pass& pass, GameObject& o, const UiRect& parentRect, const glm::mat3& parentToScreen,
           const RectTransform* parentRt, int clip) {
    // Skips the whole subtree, whose elements keep the results of their last layout.
    if (!o.activeSelf()) return;
    RectTransform* rt = o.getComponent<RectTransform>();
    if (!rt) {
        // An element without a RectTransform fills its parent.
        rt = o.addComponent<RectTransform>();
        rt->anchorMin = {0.f, 0.f};
        rt->anchorMax = {1.f, 1.f};
        rt->sizeDelta = {0.f, 0.f};
    }
    rt->layout(parentRect, parentToScreen);
    rt->setCanvasScale(pass.scale);
    (void)parentRt;

    // Runs after layout, since arrange reads this element's rectangle, and before the children are
    // visited, since it writes their anchors and positions.
    for (LayoutGroup* g : o.getComponents<LayoutGroup>()) {
        if (!g->enabled()) continue;
        g->arrange(*rt);
        if (g->fitContent) {
            // The group resized this element: lay it out again, then its children.
            rt->layout(parentRect, parentToScreen);
            // The first call placed the children by the old size. If a row's width goes from 100
            // to 320, a centred block has to be placed again inside the 320.
            g->arrange(*rt);
        }
    }

    UiDrawContext ctx{pass.rs, pass.list, *rt, pass.key, clip, pass.scale, 1.f};
    bool target = false;
    for (auto& c : o.components()) {
        if (c->isDestroyed() || !c->enabled()) continue;
        if (auto* g = dynamic_cast<UiGraphic*>(c.get())) {
            g->drawUi(ctx);
            target = target || g->isRaycastTarget();
        }
    }
    // One entry per object, however many of its graphics take touches. It is appended in draw
    // order, so a later entry lies over an earlier one.
    if (target) {
        UiHitTarget hit;
        hit.object = &o;
        hit.alive = o.aliveToken();
        rt->screenCorners(hit.corners);
        if (clip >= 0) hit.clip = pass.list.clips()[static_cast<size_t>(clip)];
        pass.rs.hitTargets().push_back(hit);
    }

    // The object's own graphics and hit area above used the outer clip; its Mask narrows only what
    // is below it.
    int childClip = clip;
    if (Mask* m = o.getComponent<Mask>(); m && m->enabled()) {
        const glm::vec4 b = rt->screenBounds();
        // Rounded outwards so that partly covered pixels stay visible: a left edge of 10.4 and a
        // right edge of 30.6 give x 10 and width 21.
        ClipRect r{static_cast<int>(std::floor(b.x)), static_cast<int>(std::floor(b.y)),
                   static_cast<int>(std::ceil(b.x + b.z)) - static_cast<int>(std::floor(b.x)),
                   static_cast<int>(std::ceil(b.y + b.w)) - static_cast<int>(std::floor(b.y))};
        if (clip >= 0) {
            // Nested masks clip to the intersection.
            const ClipRect p = pass.list.clips()[static_cast<size_t>(clip)];
            const int x0 = std::max(r.x, p.x), y0 = std::max(r.y, p.y);
            const int x1 = std::min(r.x + r.w, p.x + p.w), y1 = std::min(r.y + r.h, p.y + p.h);
            // Spans 0 to 100 and 80 to 200 leave x 80 and width 20. Rectangles that do not meet
            // get size 0 instead of a negative one.
            r = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
        }
        childClip = pass.list.addClip(r);
    }
    // Children may be added or removed by layout; iterate by index.
    for (size_t i = 0; i < o.childCount(); ++i)
        if (GameObject* ch = o.child(i)) visit(pass, *ch, rt->rect(), rt->toScreen(), rt, childClip);
}

}  // namespace

void drawInterface(RenderSystem& rs, World& world, DrawList& list) {
    std::vector<Canvas*> canvases;
    for (Canvas* c : world.findComponents<Canvas>()) {
        if (!c->enabled()) continue;
        // A canvas inside another canvas is drawn as part of it.
        bool nested = false;
        // The walk counts disabled canvases too, so a canvas below one is not made a root.
        for (GameObject* p = c->gameObject()->parent(); p && !nested; p = p->parent())
            nested = p->getComponent<Canvas>() != nullptr;
        if (!nested) canvases.push_back(c);
    }
    // Lower sortOrder is drawn first and ends up underneath. The stable sort keeps canvases with
    // equal values in the order they were found.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    const glm::vec2 out(rs.outputSize());
    int passIndex = 1;
    for (Canvas* c : canvases) {
        GameObject& root = *c->gameObject();
        const CanvasRoot laid = layOutCanvasRoot(*c, out);
        const float scale = laid.scale;
        const UiRect& full = laid.full;
        const glm::mat3& toScreen = laid.toScreen;
        RectTransform* rt = laid.rect;
        // The pass number grows with each canvas, so quads of different canvases never share a
        // key.
        Pass pass{rs, list, DrawKey{passIndex++, 0, 0, 0.f}, scale};
        UiDrawContext ctx{rs, list, *rt, pass.key, -1, scale, 1.f};
        // The root is drawn here and not through visit, which would replace its full-canvas
        // rectangle with one computed from its anchors.
        for (auto& comp : root.components())
            if (auto* g = dynamic_cast<UiGraphic*>(comp.get()); g && comp->enabled()) g->drawUi(ctx);
        for (size_t i = 0; i < root.childCount(); ++i)
            if (GameObject* ch = root.child(i)) visit(pass, *ch, full, toScreen, rt, -1);
    }
}

void emitUiQuad(UiDrawContext& ctx, TextureId texture, const UiRect& r, const glm::vec4& uv,
                const glm::u8vec4& color, const GameObject* source) {
    // Local y points up: the top edge is y + h and takes v0.
    const glm::vec2 tl = ctx.toScreen({r.x, r.y + r.h});
    // Each corner is transformed by itself, so a rotated or scaled element gives a correctly
    // turned quad and not just its bounds.
    const glm::vec2 tr = ctx.toScreen({r.x + r.w, r.y + r.h});
    const glm::vec2 br = ctx.toScreen({r.x + r.w, r.y});
    const glm::vec2 bl = ctx.toScreen({r.x, r.y});
    ctx.list.begin(ctx.key, texture, ctx.clip, source);
    ctx.list.addQuad({tl, color, {uv.x, uv.y}}, {tr, color, {uv.z, uv.y}}, {br, color, {uv.z, uv.w}},
                     {bl, color, {uv.x, uv.w}});
    ctx.list.end();
}

CanvasRoot layOutCanvasRoot(Canvas& canvas, glm::vec2 output) {
    CanvasRoot r;
    r.scale = canvas.scaleFor(output);
    // Dividing by the scale gives the canvas size in reference pixels: an output of 540 x 1080 at
    // scale 0.5 is 1080 x 2160.
    r.full = UiRect{0.f, 0.f, output.x / r.scale, output.y / r.scale};
    // Canvas units (y up) -> output pixels (y down).
    r.toScreen[0] = glm::vec3(r.scale, 0.f, 0.f);
    // Flips y: at scale 0.5 and an output height of 1080, canvas y 0 maps to 1080, the bottom row,
    // and y 2160 maps to 0.
    r.toScreen[1] = glm::vec3(0.f, -r.scale, 0.f);
    r.toScreen[2] = glm::vec3(0.f, output.y, 1.f);
    GameObject& root = *canvas.gameObject();
    r.rect = root.getComponent<RectTransform>();
    if (!r.rect) r.rect = root.addComponent<RectTransform>();
    // Set directly, so the root's own anchors, size and transform have no effect on the canvas.
    r.rect->setComputed(r.full, r.toScreen);
    r.rect->setCanvasScale(r.scale);
    return r;
}

}  // namespace engine
