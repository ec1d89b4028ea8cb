/*
 * Moves the flight's background pieces and steps through animation frames. Cloud and LeftMooverFon
 * scroll themselves and halt with the flight's `stop` flag, while RepitBackground only corrects a
 * position that something else moves. These three jump back once past a limit; CloudsMoving just
 * drifts on, whatever the flag says. GifAnimation works from a repeating timer instead of update.
 */
#include "minigames/flight/scenery.h"

#include "core/game.h"
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "engine/scene/world.h"
#include "minigames/flight/bild.h"
#include "minigames/flight/camera_borders.h"
#include "minigames/flight/open_succeed_fly_game_panel.h"

namespace tavelle {

namespace {
float frameTime(engine::Component& c) { return static_cast<float>(c.world().time().deltaTime); }
}  // namespace

void Cloud::start() {
    startPosition = gameObject()->transform().position();
    spriteHalfHeight = SpriteHeightOf(*gameObject(), 2.f) / 2.f;
    spriteHeight = SpriteWidthOf(*gameObject(), 3.f);
}

void Cloud::update() {
    MoveLeft::update();
    glm::vec3 p = gameObject()->transform().position();
    // With a start x of 12, a border of 20 and a sprite width of 3, the cloud returns once x is
    // below 12 - 20 - 5 = -13.
    if (p.x >= startPosition.x - CameraBorders::GetBorderX(world()) - (2.f + spriteHeight)) return;
    const float half = CameraBorders::GetBorderY(world()) / 2.f;
    p.x = startPosition.x;
    // With half = 5 and a sprite half height of 1, y is drawn between -4 and 4, so the whole
    // sprite fits. A sprite as tall as the screen or taller leaves no range and is centred at 0.
    p.y = half - spriteHalfHeight > spriteHalfHeight - half
              ? Game::random().rangeFloat(spriteHalfHeight - half, half - spriteHalfHeight)
              : 0.f;
    gameObject()->transform().setPosition(p);
}

// The draw goes into speed_ and leaves `speed` alone, so waking repeatedly doesn't pile up
// offsets.
void CloudsMoving::onEnable() { speed_ = speed + Game::random().rangeFloat(-0.15f, 0.15f); }

void CloudsMoving::update() {
    // A step each frame, so the band drifts slowly instead of being pinned.
    glm::vec3 p = gameObject()->transform().position();
    p.x += frameTime(*this) * 0.01f * speed_;
    gameObject()->transform().setPosition(p);
}

void RepitBackground::start() {
    startPosition = gameObject()->transform().position();
    // A length set in the scene wins; otherwise the sprite's width is measured.
    if (spriteLength <= 0.f) spriteLength = SpriteWidthOf(*gameObject(), 21.6f);
}

void RepitBackground::update() {
    if (gameObject()->transform().position().x < startPosition.x - spriteLength)
        gameObject()->transform().setPosition(startPosition);
}

void LeftMooverFon::update() {
    if (OpenSucceedFlyGamePanel::stop) return;
    glm::vec3 p = gameObject()->transform().position();
    // If either marker is missing, the layer scrolls on without returning.
    if (_lastPos && _startPos && p.x <= _lastPos->transform().position().x)
        p.x = _startPos->transform().position().x;
    p.x -= speedLeft * frameTime(*this);
    gameObject()->transform().setPosition(p);
}

void GifAnimation::onEnable() {
    // `speed` is the interval in seconds, so a larger value is slower; 0 or less becomes 1 second.
    invokeRepeating("Slide", 0.01, speed > 0.f ? speed : 1.0, [this] { UpdateSlide(); });
}

void GifAnimation::UpdateSlide() {
    if (slids.empty()) return;
    for (auto& s : slids)
        if (s) s->setActive(false);
    // `count` can be set from the scene, so it is brought into range before it is used as an
    // index.
    if (count < 0 || count >= static_cast<int>(slids.size())) count = 0;
    if (auto& s = slids[static_cast<size_t>(count)]) s->setActive(true);
    count = (count + 1) % static_cast<int>(slids.size());
}

void GifAnimation::UpdateSlideShleif() {
    if (slids.empty()) return;
    const int n = static_cast<int>(slids.size());
    if (count < 0 || count >= n) count = 0;
    // Adding n keeps the result from going negative: with 3 slides and count 0, the previous one
    // is 2.
    const int previous = (count + n - 1) % n;
    for (int i = 0; i < n; ++i) {
        engine::GameObject* s = slids[static_cast<size_t>(i)].get();
        if (!s) continue;
        s->setActive(i == count || i == previous);
        // Opacity is set both ways, because the slide that is now the trail was at full opacity a
        // step ago.
        if (auto* r = s->getComponent<engine::SpriteRenderer>()) r->color.a = i == count ? 1.f : 0.5f;
    }
    count = (count + 1) % n;
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::Cloud, "Cloud")
ENGINE_COMPONENT(tavelle::CloudsMoving, "CloudsMoving")
ENGINE_COMPONENT(tavelle::RepitBackground, "RepitBackground")
ENGINE_COMPONENT(tavelle::LeftMooverFon, "LeftMooverFon")
ENGINE_COMPONENT(tavelle::GifAnimation, "GifAnimation")
ENGINE_OPERATION(tavelle::GifAnimation, "UpdateSlideShleif", &tavelle::GifAnimation::UpdateSlideShleif)
