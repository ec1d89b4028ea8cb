/*
 * Tells a tap from a drag and passes it to the trees under it. Pressing stores the time and place,
 * dragging clears dontMoved, and releasing checks both before setting the flag again for the next
 * press.
 */
#include "garden/trees/click_on_tree.h"

#include "core/game.h"
#include "engine/scene/game_object.h"
#include "garden/trees/tree.h"

namespace tavelle {

void ClickOnTree::describe(engine::TypeBuilder<ClickOnTree>& t) {
    t.field("trees", &ClickOnTree::trees)
        .field("points", &ClickOnTree::points)
        .field("mZCoord", &ClickOnTree::mZCoord)
        .field("dontMoved", &ClickOnTree::dontMoved);
}

bool ClickOnTree::Contains(size_t i, const glm::vec3& p) const {
    // Both corners must exist: with 6 points, tree 2 uses points 4 and 5, while tree 3 would need
    // point 7 and is never hit.
    if (2 * i + 1 >= points.size() || !points[2 * i] || !points[2 * i + 1]) return false;
    const glm::vec3 lt = points[2 * i]->transform().position();
    const glm::vec3 rb = points[2 * i + 1]->transform().position();
    return p.x > lt.x && p.x < rb.x && p.y > rb.y && p.y < lt.y;
}

void ClickOnTree::onPointerDown(const engine::PointerEvent& e) {
    clickTime = Game::now();
    startPos = glm::vec3(e.world.x, e.world.y, mZCoord);
}

void ClickOnTree::onDrag(const engine::PointerEvent& e) {
    const glm::vec2 d = glm::vec2(e.world) - glm::vec2(startPos);
    // The squared distance is compared, so the limit is 0.00001 units. Moving back to the start
    // does not make it a tap again.
    if (glm::dot(d, d) >= 1e-10f) dontMoved = false;
}

void ClickOnTree::onPointerUp(const engine::PointerEvent&) {
    if (dontMoved && Game::now() - clickTime <= kLongestTap)
        for (size_t i = 0; i < trees.size(); ++i)
            if (trees[i] && Contains(i, startPos)) trees[i]->PlayAnim();
    dontMoved = true;
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::ClickOnTree, "ClickOnTree")
