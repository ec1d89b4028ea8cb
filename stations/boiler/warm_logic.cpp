/*
 * Steers a physics body through numbered trigger zones. A zone's name is read as a number: some
 * numbers act once on entry, through Enter, and others for as long as the contact lasts, through
 * Stay. The zones change its gravity, push it, resize and tint it, or switch it off. The slow
 * resizing runs as a single routine held in soak_, while the steady sideways push is applied in
 * fixedUpdate.
 */
#include "stations/boiler/warm_logic.h"

#include <algorithm>

#include "core/game.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "ui_anim/math_anim_function.h"

namespace tavelle {

namespace {
constexpr double kSoakSeconds = 20.0;
// The zone's number, 0 for a zone of another name.
int zoneNumber(const std::string& name) {
    // Only one or two digits pass, so std::stoi cannot fail or overflow: "07" gives 7, while "123"
    // and "Zone1" give 0.
    if (name.empty() || name.size() > 2 ||
        !std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return 0;
    return std::stoi(name);
}
}  // namespace

void WarmLogic::describe(engine::TypeBuilder<WarmLogic>& t) {
    t.field("scaleSone1", &WarmLogic::scaleSone1)
        .field("scaleSone2", &WarmLogic::scaleSone2)
        .field("scaleSone3", &WarmLogic::scaleSone3)
        .field("scaleSone4", &WarmLogic::scaleSone4)
        .field("scaleSone5", &WarmLogic::scaleSone5)
        .field("scaleSone6", &WarmLogic::scaleSone6)
        .field("scaleSone7", &WarmLogic::scaleSone7)
        .field("scaleSone8", &WarmLogic::scaleSone8)
        .field("scaleSone9", &WarmLogic::scaleSone9)
        .field("scaleSone10", &WarmLogic::scaleSone10)
        .field("poverRight", &WarmLogic::poverRight)
        .field("colorWeed", &WarmLogic::colorWeed)
        .field("rd", &WarmLogic::rd)
        .field("circle", &WarmLogic::circle);
}

float WarmLogic::ZoneGravity(int n) const {
    const float scales[] = {scaleSone1, scaleSone2, scaleSone3, scaleSone4, scaleSone5,
                            scaleSone6, scaleSone7, scaleSone8, scaleSone9, scaleSone10};
    return n >= 1 && n <= 10 ? scales[n - 1] : 1.f;
}

void WarmLogic::start() {
    // The collider's radius changes at random every 0.2 s.
    invokeRepeating("Breathe", 0.01, 0.2, [this] {
        if (circle) circle->radius = Game::random().rangeFloat(0.45f, 0.6f);
    });
}

void WarmLogic::push(glm::vec2 force) {
    if (rd) rd->addForce(force);
}

void WarmLogic::fixedUpdate() {
    // The force is added again on every physics step until zone 11 is left.
    if (lifting_) push({poverRight, 0.f});
}

void WarmLogic::onTriggerEnter2D(engine::GameObject& zone) {
    Enter(zone.name());
    // Applies the lasting effects already on entry, without waiting for the first stay callback.
    Stay(zone.name());
}

void WarmLogic::onTriggerStay2D(engine::GameObject& zone) { Stay(zone.name()); }

void WarmLogic::onTriggerExit2D(engine::GameObject& zone) {
    if (zone.name() == "11") lifting_ = false;
}

void WarmLogic::Stay(const std::string& zone) {
    const int n = zoneNumber(zone);
    if (n >= 1 && n <= 10) {
        if (rd) rd->gravityScale = ZoneGravity(n);
    } else if (n == 11) {
        if (circle) circle->bounciness = 0.f;
        lifting_ = true;
        // A small negative scale turns gravity round, so the body drifts upward.
        if (rd) rd->gravityScale = -0.05f;
    } else if (n == 12) {
        gameObject()->setActive(false);
    } else if (n == 13) {
        if (rd) rd->gravityScale = 1.f;
    }
}

void WarmLogic::Enter(const std::string& zone) {
    const int n = zoneNumber(zone);
    if (n == 14) {
        // The old routine must end first, or two of them would pull the scale toward different
        // sizes.
        stopRoutine(soak_);
        soak_ = startRoutine(grow({1.4f, 1.4f, 4.f}, colorWeed, true));
    } else if (n == 15) {
        // A single push, twice the force that zone 11 applies per physics step.
        push({2 * poverRight, 0.f});
        stopRoutine(soak_);
        // Shrinking starts from whatever size the body has reached; tint is false, so the zero
        // colour is not used.
        soak_ = startRoutine(grow({0.35f, 0.35f, 1.f}, glm::vec4(0.f), false));
    } else if (n == 16) {
        glm::vec3 p = transform().localPosition();
        // Spreads the bodies in depth, between 1.2 and 2.2.
        p.z = 1.7f + Game::random().rangeFloat(-0.5f, 0.5f);
        transform().setLocalPosition(p);
    } else if (n == 17) {
        // Left or right with equal chance, at a strength of 100 to 200.
        const float side = Game::random().rangeFloat(100.f, 200.f);
        push({Game::random().value01() < 0.5f ? -side : side, 0.f});
    }
}

engine::Routine WarmLogic::grow(glm::vec3 toScale, glm::vec4 toColor, bool tint) {
    auto* r = gameObject()->getComponent<engine::SpriteRenderer>();
    for (double t = 0;;) {
        t = std::min(1.0, t + world().time().deltaTime / kSoakSeconds);
        const float k = MathAnimFunction::EasingInverseSquare(static_cast<float>(t));
        const glm::vec3 s = transform().localScale();
        // Each frame covers a share k of the distance still left, not of the whole: from 1 toward
        // 1.4 with k = 0.25, the scale goes to 1.1, then 1.175.
        transform().setLocalScale(s + (toScale - s) * k);
        // A body without a renderer still changes size.
        if (tint && r) r->color += (toColor - r->color) * k;
        if (t >= 1.0) break;
        co_await engine::nextFrame();
    }
    if (!tint) transform().setLocalScale(toScale);
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::WarmLogic, "WarmLogic")
