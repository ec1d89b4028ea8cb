/*
 * Loads a preset's pieces into the bowl in two steps. SetIngrid copies the preset's count and
 * radii, hides surplus pieces and drops piece 0; after kCopiesDelay, dropCopies sets up the whole
 * set around the place piece 0 has reached and hands the preset to the porridge generator. Pieces
 * are this object's existing children, reused for each preset, so setUpPiece has to overwrite
 * whatever an earlier one left: colliders, picture, pose and motion.
 */
#include "stations/mortar/ingridient_logoc.h"

#include "core/game.h"
#include "engine/core/log.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "stations/mortar/buttons_of_selestor.h"
#include "stations/mortar/porridge_generator.h"

namespace tavelle {

void IngridientLogoc::describe(engine::TypeBuilder<IngridientLogoc>& t) {
    t.field("porridgeGenerator", &IngridientLogoc::porridgeGenerator)
        .field("outsideRadius", &IngridientLogoc::outsideRadius)
        .field("insideRadius", &IngridientLogoc::insideRadius)
        .field("countDublicate", &IngridientLogoc::countDublicate)
        .field("ingridColliders", &IngridientLogoc::ingridColliders)
        .field("selestor", &IngridientLogoc::selestor);
}

void IngridientLogoc::SetIngrid(const std::string& sprite, const glm::vec4& color, glm::vec3 position,
                                ButtonsOfSelestor* preset) {
    const std::string where = "IngridientLogoc " + gameObject()->path();
    if (!preset) {
        engine::log(where + ": no preset; no pieces");
        return;
    }
    selestor = engine::Ref<ButtonsOfSelestor>(preset);
    countDublicate = preset->GetCountDublicate();
    insideRadius = preset->GetInsideRadius();
    outsideRadius = preset->GetOutsideRadius();
    if (gameObject()->childCount() == 0) {
        engine::log(where + ": no piece objects");
        return;
    }
    if (static_cast<size_t>(countDublicate) > gameObject()->childCount())
        engine::log(where + ": the preset has " + std::to_string(countDublicate) +
                    " pieces but the bowl holds " + std::to_string(gameObject()->childCount()));
    // Pieces of an earlier preset beyond this one's count leave the bowl.
    for (size_t k = 1; k < gameObject()->childCount(); ++k)
        if (k >= static_cast<size_t>(countDublicate)) gameObject()->child(k)->setActive(false);
    // Depth comes from piece 0, not from the caller. If piece 0 lies at z = 2.0, it drops at 1.9,
    // and dropCopies adds the 0.1 back.
    position.z = gameObject()->child(0)->transform().position().z - 0.1f;
    setUpPiece(0, sprite, color, position);
    // A second commit within the delay replaces the pending drop, so the copies are dropped once,
    // for the latest preset.
    cancelInvoke("copies");
    invoke("copies", kCopiesDelay, [this] { dropCopies(); });
}

void IngridientLogoc::setUpPiece(size_t index, const std::string& sprite, const glm::vec4& color,
                                 glm::vec3 position) {
    engine::GameObject* piece = gameObject()->child(index);
    if (!piece) return;
    auto* circle = piece->getComponent<engine::CircleCollider2D>();
    auto* outline = piece->getComponent<engine::PolygonCollider2D>();
    // One outer collider is meant to be active: a nonzero radius selects the circle, zero the
    // polygon outline taken from `ingridColliders`.
    if (outsideRadius != 0.f) {
        if (circle) {
            circle->radius = outsideRadius;
            circle->setEnabled(true);
        }
        if (outline) outline->setEnabled(false);
    } else {
        engine::PolygonCollider2D* source = ingridColliders
                                                ? ingridColliders->getComponent<engine::PolygonCollider2D>()
                                                : nullptr;
        // The circle is turned off only once an outline is in place, so a piece lacking one does
        // not lose its collider here.
        if (outline && source) {
            outline->points = source->points;
            outline->setEnabled(true);
            if (circle) circle->setEnabled(false);
        } else {
            engine::log("IngridientLogoc " + gameObject()->path() + ": no piece outline; piece " +
                        std::to_string(index) + " keeps its circle");
        }
    }
    // The inner circle sits on the piece's own first child and is resized in both cases.
    if (engine::GameObject* inner = piece->child(0))
        if (auto* c = inner->getComponent<engine::CircleCollider2D>()) c->radius = insideRadius;
    if (auto* r = piece->getComponent<engine::SpriteRenderer>()) {
        r->sprite = sprite;
        r->color = color;
    }
    piece->transform().setLocalEulerAngles({0.f, 0.f, 0.f});
    piece->transform().setPosition(position);
    // A reused piece may still be moving; its old speed would carry it away from the new position.
    if (auto* body = piece->getComponent<engine::Rigidbody2D>()) {
        body->setVelocity({0.f, 0.f});
        body->setAngularVelocity(0.f);
    }
    piece->setActive(true);
}

void IngridientLogoc::dropCopies() {
    engine::GameObject* first = gameObject()->child(0);
    if (!first) return;
    auto* r0 = first->getComponent<engine::SpriteRenderer>();
    const std::string sprite = r0 ? r0->sprite : std::string();
    const glm::vec4 color = r0 ? r0->color : glm::vec4(1.f);
    // Read once before the loop, because piece 0 is moved as well; otherwise its random shift
    // would be added to all the others.
    const glm::vec3 at = first->transform().position();
    // Limited by the objects available: a count of 5 with 3 children sets up 3 pieces.
    const size_t n = std::min(static_cast<size_t>(std::max(countDublicate, 0)), gameObject()->childCount());
    for (size_t k = 0; k < n; ++k) {
        // The sideways shift keeps the pieces from starting on exactly the same spot; height is
        // the same for all.
        const float dx = Game::random().rangeFloat(-kSpread, kSpread);
        setUpPiece(k, sprite, color, at + glm::vec3(dx, 0.f, 0.1f));
    }
    // The generator gets the preset last, when all the pieces have been set up.
    if (porridgeGenerator && selestor) porridgeGenerator->ColorShift(selestor.get());
    else
        engine::log("IngridientLogoc " + gameObject()->path() +
                    ": no porridge generator; pounding not armed");
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::IngridientLogoc, "IngridientLogoc")
