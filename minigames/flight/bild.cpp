/*
 * Carries one house from its entry point until it is far past the left edge. start records that
 * entry point and registers the house with the catch zone and the controller, so the house must
 * already be placed by then. update moves it first, then asks for the next house before destroying
 * this one.
 */
#include "minigames/flight/bild.h"

#include <cmath>

#include "core/game.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprite_store.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "minigames/flight/bild_spawner.h"
#include "minigames/flight/camera_borders.h"
#include "minigames/flight/catch_zone.h"
#include "minigames/flight/character_controller.h"

namespace tavelle {

void Bild::describe(engine::TypeBuilder<Bild>& t) {
    describeBase(t);
    t.field("nameBuild", &Bild::nameBuild)
        .field("catchZone", &Bild::catchZone)
        .field("characterController", &Bild::characterController)
        .field("spawner", &Bild::spawner);
}

namespace {
// Pixels over pixels per unit, times world scale: 360 px at 100 per unit and scale 1 give 3.6. The
// fallback is returned as it is, without the scale.
glm::vec2 spriteSizeOf(engine::GameObject& o, glm::vec2 fallback) {
    auto* r = o.getComponent<engine::SpriteRenderer>();
    if (!r || r->sprite.empty() || !Game::attached()) return fallback;
    auto* rs = Game::engine().system<engine::RenderSystem>();
    if (!rs) return fallback;
    const engine::Sprite& s = rs->sprites().get(r->sprite, o.path());
    if (s.pixelsPerUnit <= 0.f) return fallback;
    const glm::vec3 scale = o.transform().lossyScale();
    return {s.size.x / s.pixelsPerUnit * scale.x, s.size.y / s.pixelsPerUnit * scale.y};
}
}  // namespace

float SpriteHeightOf(engine::GameObject& o, float fallback) {
    return spriteSizeOf(o, {fallback, fallback}).y;
}
float SpriteWidthOf(engine::GameObject& o, float fallback) { return spriteSizeOf(o, {fallback, fallback}).x; }

void Bild::start() {
    startPosition = gameObject()->transform().position();
    spriteWidth = SpriteHeightOf(*gameObject(), 3.6f);
    if (characterController) characterController->bild = this;
    if (catchZone) catchZone->bild = this;
}

bool Bild::InView() {
    const float x = gameObject()->transform().position().x;
    const float width = SpriteWidthOf(*gameObject(), 3.6f);
    return std::abs(x) < CameraBorders::GetBorderX(world()) / 2.f + width / 2.f;
}

void Bild::update() {
    MoveLeft::update();
    if (leaving_) return;
    const float x = gameObject()->transform().position().x;
    // Measured from the entry point, not the screen edge: entering at x = 15 with a view 21.6 wide
    // and spriteWidth 3.6, the house goes below 15 - 21.6 - 15.6 = -22.2.
    if (x >= startPosition.x - CameraBorders::GetBorderX(world()) - (2.f + spriteWidth + 10.f)) return;
    // Set first, so a further update cannot request a second house.
    leaving_ = true;
    if (spawner) spawner->SpawnBild();
    world().destroy(gameObject());
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::Bild, "Bild")
