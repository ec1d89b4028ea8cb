/*
 * Turns places in the scene into the units of a canvas element. A world point goes through the
 * camera to screen units, then to output pixels, then into the element's local space; boxes are
 * mapped by two opposite corners. ObjectBox tries the target's rectangle, its collider and its
 * sprite in that order, and the first one present decides. The outputs are to be used only when
 * the result is true.
 */
#include "tutorial/spot_placement.h"

#include "core/game.h"
#include "engine/app/engine.h"
#include "engine/input/input_system.h"
#include "engine/physics/collider2d.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprite_store.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"

namespace tavelle::spot {
namespace {

// Output pixels (the renderer's, y down) to the element's local units.
bool PixelsToCanvas(const engine::GameObject& canvasElement, glm::vec2 px, glm::vec2& out) {
    const auto* rt = canvasElement.getComponent<engine::RectTransform>();
    if (!rt || !rt->laidOut()) return false;
    out = rt->screenToLocal(px);
    return true;
}

// Output pixels per screen unit; without a render system the two are taken as equal.
float PixelRatio() {
    auto* rs = Game::engine().system<engine::RenderSystem>();
    return rs ? rs->pixelRatio() : 1.f;
}

}  // namespace

bool WorldToCanvas(const engine::GameObject& canvasElement, glm::vec3 world, glm::vec2& out) {
    // The same mapping as the touches', so the light lies where taps land.
    auto* input = Game::engine().system<engine::InputSystem>();
    if (!input) return false;
    return PixelsToCanvas(canvasElement, input->worldToScreen(world) * PixelRatio(), out);
}

bool WorldBoxToCanvas(const engine::GameObject& canvasElement, glm::vec3 world, glm::vec2 size,
                      glm::vec2& centre, glm::vec2& canvasSize) {
    glm::vec2 a, b;
    const glm::vec3 half(size * 0.5f, 0.f);
    if (!WorldToCanvas(canvasElement, world - half, a) || !WorldToCanvas(canvasElement, world + half, b))
        return false;
    centre = (a + b) * 0.5f;
    // The absolute value keeps the size positive whichever way the axes run: corners mapped to 40
    // and -60 give a size of 100 and a centre of -10.
    canvasSize = glm::abs(b - a);
    return true;
}

bool ObjectBox(const engine::GameObject& canvasElement, const engine::GameObject& target, glm::vec2& centre,
               glm::vec2& size) {
    if (const auto* rt = target.getComponent<engine::RectTransform>(); rt && rt->laidOut()) {
        // The bounds hold a corner in x and y and the extent in z and w, so the opposite corner is
        // their sum.
        const glm::vec4 b = rt->screenBounds();
        glm::vec2 a, c;
        if (!PixelsToCanvas(canvasElement, {b.x, b.y}, a) ||
            !PixelsToCanvas(canvasElement, {b.x + b.z, b.y + b.w}, c))
            return false;
        centre = (a + c) * 0.5f;
        size = glm::abs(c - a);
        return true;
    }
    if (const auto* col = target.getComponent<engine::Collider2D>()) {
        glm::vec2 lo, hi;
        col->worldShape().bounds(lo, hi);
        return WorldBoxToCanvas(canvasElement, glm::vec3((lo + hi) * 0.5f, target.transform().position().z),
                                hi - lo, centre, size);
    }
    // A picture of the world without a collider: its sprite's box.
    const auto* r = target.getComponent<engine::SpriteRenderer>();
    auto* rs = Game::engine().system<engine::RenderSystem>();
    if (!r || !rs || r->sprite.empty()) return false;
    const engine::Sprite& s = rs->sprites().get(r->sprite, target.path());
    if (s.pixelsPerUnit <= 0.f) return false;
    const glm::vec3 scale = target.transform().lossyScale();
    // A 200 pixel wide sprite at 100 pixels per unit and a scale of -1.5 is 3 units wide; without
    // the absolute value a mirrored object would give a negative box.
    const glm::vec2 box = s.size / s.pixelsPerUnit * glm::abs(glm::vec2(scale));
    const glm::vec3 p = target.transform().position();
    // The pivot (from the bottom-left corner) sits at the object's position.
    const glm::vec2 mid{p.x + (0.5f - s.pivot.x) * box.x, p.y + (0.5f - s.pivot.y) * box.y};
    return WorldBoxToCanvas(canvasElement, glm::vec3(mid, p.z), box, centre, size);
}

}  // namespace tavelle::spot
