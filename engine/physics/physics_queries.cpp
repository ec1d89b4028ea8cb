// Point queries against the colliders, from their world shapes (so a
// collider added this frame is found before the next physics step).
#include <algorithm>
#include <unordered_map>

#include "engine/app/engine.h"
#include "engine/physics/physics_system.h"
#include "engine/scene/game_object.h"

namespace engine {

std::vector<Collider2D*> PhysicsSystem::overlapPointAll(glm::vec2 worldPoint) const {
    std::vector<Collider2D*> hits;
    for (auto& rec : colliders_) {
        Collider2D* c = rec->collider.get();
        // Removed records stay in the list until the next sync, so they have to be filtered out
        // here.
        if (rec->removed || !c || !c->isActiveAndEnabled() || c->gameObject()->isPendingDestroy()) continue;
        if (c->overlapPoint(worldPoint)) hits.push_back(c);
    }
    // The order only matters between hits, so the walk over the whole scene is saved for two or
    // more.
    if (hits.size() < 2) return hits;
    // Tree order: later objects are drawn over earlier ones.
    std::unordered_map<const GameObject*, size_t> order;
    size_t n = 0;
    engine_.world().forEachObject([&](GameObject& o) { order[&o] = n++; });
    std::stable_sort(hits.begin(), hits.end(), [&](Collider2D* a, Collider2D* b) {
        // The smaller z comes first, and at equal z the object later in the tree. Two colliders of
        // one object compare as equal, and the stable sort keeps them in registration order.
        const float za = a->gameObject()->transform().position().z;
        const float zb = b->gameObject()->transform().position().z;
        if (za != zb) return za < zb;
        return order[a->gameObject()] > order[b->gameObject()];
    });
    return hits;
}

Collider2D* PhysicsSystem::overlapPoint(glm::vec2 worldPoint) const {
    auto hits = overlapPointAll(worldPoint);
    return hits.empty() ? nullptr : hits.front();
}

// Given a collider, this tests that one alone, even if others lie in front of it. Without one,
// only the frontmost hit is tried: if it has no texture coordinate at the point, the result is
// empty and colliders behind it are not considered.
std::optional<RaycastHit2D> PhysicsSystem::raycast(glm::vec2 worldPoint, const Collider2D* only) const {
    const Collider2D* c = only;
    if (c) {
        if (!c->isActiveAndEnabled() || !c->overlapPoint(worldPoint)) return std::nullopt;
    } else {
        c = overlapPoint(worldPoint);
        if (!c) return std::nullopt;
    }
    auto uv = c->textureCoord(worldPoint);
    if (!uv) return std::nullopt;
    RaycastHit2D hit;
    hit.collider = const_cast<Collider2D*>(c);
    hit.object = c->gameObject();
    hit.point = worldPoint;
    hit.textureCoord = *uv;
    return hit;
}

}  // namespace engine
