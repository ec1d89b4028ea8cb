/*
 * Runs the review panel from enable to disable. Enabling picks the language buttons and schedules
 * the gating of the other buttons; each update moves the card's pulse on; disabling gives the
 * buttons back and restores the card's scale. The pulse keeps its progress in `blend_` and its
 * direction in `up_`, while the scale itself is read back from the card every frame.
 */
#include "outreach/review_button_notifi.h"

#include <algorithm>

#include "engine/platform/platform_info.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "outreach/outreach_links.h"
#include "shell/closer_all_colider.h"
#include "shell/hide_all_buttons.h"

namespace tavelle {
namespace {

// The shell's button fader lives on the shell's root object.
HideAllButtons* fader(engine::World& w) {
    engine::GameObject* shell = w.find("Shell");
    return shell ? shell->getComponent<HideAllButtons>() : nullptr;
}

}  // namespace

// `on` is true to give the buttons and colliders back and false to take them away, although the
// called names speak of closing. Without a shell object only the first call applies.
void ReviewButtonNotifi::gate(bool on) {
    CloserAllColider::ColseAllButtonsStatic(on);
    if (HideAllButtons* h = fader(world())) {
        h->CloseAllParantButtons(on);
        h->CloseAllButtons(on);
    }
}

engine::GameObject* ReviewButtonNotifi::pulsing() const { return card ? card.get() : gameObject(); }

void ReviewButtonNotifi::onEnable() {
    const bool russian = OutreachLinks::Language() == "ru_RU";
    if (engine::GameObject* row = buttons.get()) {
        for (const auto& child : row->children()) {
            engine::GameObject* b = child.get();
            const std::string& n = b->name();
            // The children are told apart by object name, so renaming "vk" or "Inst" in the scene
            // would show that button in every language.
            if (n == "vk") b->setActive(russian);
            else if (n == "Inst") b->setActive(!russian);
            else b->setActive(true);
        }
    }
    blend_ = 0.f;
    up_ = true;
    invoke("Close", 0.1, [this] { Close(); });
}

void ReviewButtonNotifi::onDisable() {
    gate(true);
    // onEnable resets the blend but not the scale, so a card left at 1.07 would start its next
    // pulse from there.
    if (engine::GameObject* c = pulsing()) c->transform().setLocalScale({1.f, 1.f, 1.f});
}

void ReviewButtonNotifi::Close() { gate(false); }

void ReviewButtonNotifi::update() {
    // Towards 1.1 and back to 1.0, each half in half a second.
    engine::GameObject* c = pulsing();
    if (!c) return;
    blend_ = std::min(1.f, blend_ + 2.f * static_cast<float>(world().time().deltaTime));
    const float target = up_ ? 1.1f : 1.f;
    const glm::vec3 s = c->transform().localScale();
    // The step starts from the current scale, not from the start of the half, so the motion eases:
    // with 0.1 s frames the blend goes 0.2, 0.4 and x goes 1.0, 1.02, 1.052. At blend 1 it lands
    // exactly on the target.
    const float x = s.x + (target - s.x) * blend_;
    const float y = s.y + (target - s.y) * blend_;
    c->transform().setLocalScale({x, y, s.z + (1.f - s.z) * blend_});
    if (blend_ >= 1.f) {
        blend_ = 0.f;
        up_ = !up_;
    }
}

std::string ReviewButtonNotifi::StorePage() const {
    const engine::PlatformKind kind = engine::currentPlatform();
    // Every platform that is not Apple's gets the Google Play page, desktop systems included.
    const bool apple = kind == engine::PlatformKind::IPhone || kind == engine::PlatformKind::MacOS;
    return apple ? appStore : googlePlay;
}

void ReviewButtonNotifi::Rewiew() {
    gate(true);
    (void)OutreachLinks::Open(StorePage());
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::ReviewButtonNotifi, "ReviewButtonNotifi")
ENGINE_OPERATION(tavelle::ReviewButtonNotifi, "Rewiew", &tavelle::ReviewButtonNotifi::Rewiew)
