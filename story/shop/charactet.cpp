/*
 * Keeps one shop visitor's data and shades, lifts and fades the figure that stands in its place. A
 * press darkens the figure, and a click climbs two parents, from touch area to figure to place,
 * where the Charactet hands its name, conversation and id to the speech panel. MoveBack undoes the
 * lift from startPos, so it depends on an earlier OpenSpeech. Taps are ignored while the fade
 * runs.
 */
#include "story/shop/charactet.h"

#include "core/pool_objects.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "engine/scene/world.h"
#include "story/shop/charactor_manager.h"
#include "story/shop/speech_panel.h"
#include "ui_anim/math_anim_function.h"

namespace tavelle {

void Charactet::SetInfo(const std::string& sprite, const std::string& name, const std::string& speech,
                        const std::string& potion, const std::string& potionPrice) {
    if (spriteRenderer) {
        spriteRenderer->sprite = sprite;
        // Back to full alpha, because an earlier fade leaves the sprite transparent.
        spriteRenderer->color = glm::vec4(1.f);
    }
    characterName = name;
    speechID = speech;
    namePotion = potion;
    price = potionPrice;
}

void Charactet::OpenSpeech() {
    engine::GameObject* body = figure();
    if (!body || fading_) return;
    SpeechPanel* panel = PoolObjects::speechPanel.get();
    if (!panel) {
        engine::logFailure("shop: no speech panel is registered for " + characterName);
        return;
    }
    // Taken before the lift, since MoveBack returns the figure to exactly this position.
    startPos = body->transform().localPosition();
    panel->Open(characterName, speechID, id);
    // While speaking the figure stands higher, above the panel.
    if (CharactorManager* manager = panel->charactorManager.get()) {
        // An id outside the list leaves the figure at its standing height.
        if (id >= 0 && id < static_cast<int>(manager->charactersPositionUp.size())) {
            glm::vec3 p = startPos;
            p.y = manager->charactersPositionUp[static_cast<size_t>(id)].y;
            body->transform().setLocalPosition(p);
        }
    }
}

void Charactet::MoveBack() {
    if (engine::GameObject* body = figure()) body->transform().setLocalPosition(startPos);
}

void Charactet::Disapere() {
    // A second call during a fade is dropped, so two routines never write the colour together.
    if (fading_) return;
    fading_ = true;
    startRoutine(fade());
}

engine::Routine Charactet::fade() {
    engine::SpriteRenderer* r = spriteRenderer.get();
    const glm::vec4 from = r ? r->color : glm::vec4(1.f);
    const glm::vec4 to(1.f, 1.f, 1.f, 0.f);
    for (double t = 0; t < kFadeSeconds;) {
        co_await engine::nextFrame();
        t += world().time().deltaTime;
        const float k = MathAnimFunction::EasingInverseSquare(
            static_cast<float>(std::min(t / kFadeSeconds, 1.0)));
        // Tested again after every wait, as the renderer may be gone by then.
        if (spriteRenderer) spriteRenderer->color = from + (to - from) * k;
    }
    fading_ = false;
    gameObject()->setActive(false);
}

void VisitorFigure::shade(bool pressed) {
    // The shade multiplies the colour, so each state may be applied only once: 0.8 on press, then
    // 1.25 on release, brings it back to 1. This lets release, click and disable all call it
    // freely.
    if (pressed == shaded_) return;
    engine::GameObject* body = gameObject()->parent();
    auto* sprite = body ? body->getComponent<engine::SpriteRenderer>() : nullptr;
    if (!sprite) return;
    shaded_ = pressed;
    const float k = pressed ? kPressedShade : 1.f / kPressedShade;
    sprite->color = glm::vec4(glm::vec3(sprite->color) * k, sprite->color.a);
}

void VisitorFigure::onPointerClick(const engine::PointerEvent&) {
    shade(false);
    engine::GameObject* body = gameObject()->parent();
    if (engine::GameObject* place = body ? body->parent() : nullptr)
        if (auto* visitor = place->getComponent<Charactet>()) visitor->OpenSpeech();
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::Charactet, "Charactet")
ENGINE_COMPONENT(tavelle::VisitorFigure, "VisitorFigure")
ENGINE_OPERATION(tavelle::Charactet, "OpenSpeech", &tavelle::Charactet::OpenSpeech)
ENGINE_OPERATION(tavelle::Charactet, "Disapere", &tavelle::Charactet::Disapere)
