/*
 * Finds labels whose text is too small or does not fit its box at the current output size.
 * auditInterface() lays out each outermost canvas, visit() walks down from it laying out parents
 * before children, and check() measures each enabled label it meets. The walk works on the live
 * transforms, not on copies, and a redraw is requested at the end. Findings are in reference
 * pixels.
 */
#include "engine/ui/layout_audit.h"

#include <cstdio>

#include "engine/render/render_system.h"
#include "engine/scene/world.h"
#include "engine/text/text_cache.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_pass.h"

namespace engine {
namespace {

// Made anew for each outermost canvas, since the scale belongs to it; out refers to the one list
// shared by all of them.
struct Audit {
    RenderSystem& rs;
    const LayoutAuditOptions& options;
    float scale;
    std::vector<LabelFinding>& out;
    int measured = 0;
};

void check(Audit& a, GameObject& o, TextLabel& label, RectTransform& rt) {
    if (label.text.empty()) return;
    const UiRect r = rt.rect();
    // The text is measured in output pixels, so the results are divided by the canvas scale below.
    const TextRequest req = label.request(r, a.scale, a.rs.language());
    const TextImage img = measureText(a.rs.fonts(), req);
    ++a.measured;
    LabelFinding f;
    f.path = o.path();
    f.text = label.text;
    // The objects' own scale shrinks or grows what is drawn; a panel scaled
    // to almost nothing is popping in and is measured at its full size.
    const glm::mat3& m = rt.toScreen();
    // The length of the y column is output pixels per local unit, and using the length keeps
    // rotation out of it. At canvas scale 0.5, a column of length 0.4 means the objects scale by
    // 0.8.
    float own = glm::length(glm::vec2(m[1][0], m[1][1])) / a.scale;
    if (own < 0.05f) own = 1.f;
    f.glyphSize = static_cast<float>(img.pixelSize) * img.faceAdjust / a.scale * own;
    // The own scale is left out here because it would apply to text and box alike.
    f.block = img.blockSize / a.scale;
    f.box = {r.w, r.h};
    // Sizes are whole output pixels: half a pixel of rounding is no fault.
    f.tooSmall = f.glyphSize + 0.5f / a.scale < a.options.minGlyphSize;
    const float tol = a.options.tolerance;
    f.overflows = f.block.x > f.box.x + tol || f.block.y > f.box.y + tol;
    if (f.tooSmall || f.overflows) a.out.push_back(std::move(f));
}

// Like the interface pass, but through inactive objects too.
void visit(Audit& a, GameObject& o, const UiRect& parentRect, const glm::mat3& parentToScreen) {
    // Returning here skips the children as well.
    if (!a.options.includeHidden && !o.activeSelf()) return;
    RectTransform* rt = o.getComponent<RectTransform>();
    if (!rt) {
        // An object without a transform gets one that fills its parent, so its children still have
        // a rectangle to be laid out in. The component stays on the object after the audit.
        rt = o.addComponent<RectTransform>();
        rt->anchorMin = {0.f, 0.f};
        rt->anchorMax = {1.f, 1.f};
        rt->sizeDelta = {0.f, 0.f};
    }
    rt->layout(parentRect, parentToScreen);
    rt->setCanvasScale(a.scale);
    for (LayoutGroup* g : o.getComponents<LayoutGroup>()) {
        if (!g->enabled()) continue;
        g->arrange(*rt);
        // A group that fits its content gets a second round, so that a size set by the first
        // arrange() reaches the rectangle and the placing of the children.
        if (g->fitContent) {
            rt->layout(parentRect, parentToScreen);
            g->arrange(*rt);
        }
    }
    if (TextLabel* label = o.getComponent<TextLabel>(); label && label->enabled()) check(a, o, *label, *rt);
    for (size_t i = 0; i < o.childCount(); ++i)
        if (GameObject* ch = o.child(i)) visit(a, *ch, rt->rect(), rt->toScreen());
}

}  // namespace

std::vector<LabelFinding> auditInterface(RenderSystem& rs, World& world, const LayoutAuditOptions& options,
                                         int* measured) {
    std::vector<LabelFinding> out;
    const glm::vec2 output(rs.outputSize());
    for (Canvas* c : world.findComponents<Canvas>(true)) {
        bool nested = false;
        for (GameObject* p = c->gameObject()->parent(); p && !nested; p = p->parent())
            nested = p->getComponent<Canvas>() != nullptr;
        // The walk from the outer canvas already passes through nested ones, so starting here too
        // would report their labels twice.
        if (nested) continue;
        GameObject& root = *c->gameObject();
        const CanvasRoot laid = layOutCanvasRoot(*c, output);
        const float scale = laid.scale;
        const UiRect& full = laid.full;
        const glm::mat3& toScreen = laid.toScreen;
        Audit a{rs, options, scale, out};
        for (size_t i = 0; i < root.childCount(); ++i)
            if (GameObject* ch = root.child(i)) visit(a, *ch, full, toScreen);
        // The count is added to the caller's value, not set, so it should start at a known number.
        if (measured) *measured += a.measured;
    }
    rs.requestRedraw();
    return out;
}

std::string describeFinding(const LabelFinding& f, const LayoutAuditOptions& options) {
    char buf[160];
    std::string s;
    if (f.tooSmall) {
        std::snprintf(buf, sizeof buf, "small %.1f px (minimum %.0f)", f.glyphSize, options.minGlyphSize);
        s += buf;
    }
    if (f.overflows) {
        // The comma appears only after a size finding, as in "small 14.0 px (minimum 20), overflow
        // 320x40 in 300x40".
        std::snprintf(buf, sizeof buf, "%soverflow %.0fx%.0f in %.0fx%.0f", s.empty() ? "" : ", ", f.block.x,
                      f.block.y, f.box.x, f.box.y);
        s += buf;
    }
    return s;
}

}  // namespace engine
