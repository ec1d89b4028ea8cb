/*
 * Runs the privacy policy screen, from deciding whether it is shown to storing the agreement. The
 * flag check drives it: awake and Check set it and call apply to bring the objects into line,
 * update fades the button to match, and Next stores the agreement only while it is true. Refuse
 * shows the hint and shakes the box but leaves both the flag and the store alone.
 */
#include "outreach/politic_confedantional.h"

#include <algorithm>

#include "core/game.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "outreach/outreach_links.h"
#include "shell/refused_tap.h"
#include "shell/volume_value.h"

namespace tavelle {

bool PoliticConfedantional::Accepted() { return Game::prefs().getInt(kAcceptedKey) == 1; }

// A "TuterCheck" of 2 keeps the screen away even when no agreement is stored.
bool PoliticConfedantional::Needed() { return Game::prefs().getInt("TuterCheck") != 2 && !Accepted(); }

void PoliticConfedantional::apply() {
    // click and catcher are opposites: ticking swaps one for the other.
    if (click) click->setActive(check);
    if (catcher) catcher->setActive(!check);
    // Ticking hides the hint, but unticking does not bring it back; only Refuse shows it.
    if (check && hint) hint->setActive(false);
    if (next)
        if (auto* b = next->getComponent<engine::Button>()) b->interactable = check;
}

void PoliticConfedantional::awake() {
    check = false;
    if (hint) hint->setActive(false);
    apply();
    if (screen) screen->setActive(Needed());
}

void PoliticConfedantional::update() {
    // The button fades in when the box is ticked and out when it is not.
    engine::GameObject* o = fade ? fade.get() : next.get();
    if (!o) return;
    const glm::vec4 target{0.1333333f, 0.07450981f, 0.04313726f, check ? 1.f : 0.3f};
    // Each frame covers a deltaTime share of the remaining gap: at 60 frames a second, alpha goes
    // from 0.3 to about 0.74 in the first second. The clamp keeps a frame longer than a second
    // from overshooting the target.
    const float k = std::clamp(static_cast<float>(world().time().deltaTime), 0.f, 1.f);
    // A text label takes precedence over an image; an object with neither is left unchanged.
    if (auto* label = o->getComponent<engine::TextLabel>()) label->color += (target - label->color) * k;
    else if (auto* img = o->getComponent<engine::Image>()) img->color += (target - img->color) * k;
}

void PoliticConfedantional::Click() {
    VolumeValue::PlaySFX("little_click");
    (void)OutreachLinks::Open(url);  // a refusal is logged there
}

void PoliticConfedantional::Check() {
    VolumeValue::PlaySFX("little_click");
    check = !check;
    apply();
}

void PoliticConfedantional::Next() {
    if (!check) return;  // the button is not interactable then; a scripted call changes nothing
    VolumeValue::PlaySFX("little_click");
    // Accepted reads this key, so Needed is false from here on.
    Game::prefs().setInt(kAcceptedKey, 1);
    engine::log("PoliticConfedantional: the player agreed to the privacy policy");
    if (screen) screen->setActive(false);
}

void PoliticConfedantional::Refuse() {
    VolumeValue::PlaySFX("cloud");
    if (hint) hint->setActive(true);
    if (box) RefusedTap::Shake(*box.get(), 14.f);
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::PoliticConfedantional, "PoliticConfedantional")
ENGINE_OPERATION(tavelle::PoliticConfedantional, "Click", &tavelle::PoliticConfedantional::Click)
ENGINE_OPERATION(tavelle::PoliticConfedantional, "Check", &tavelle::PoliticConfedantional::Check)
ENGINE_OPERATION(tavelle::PoliticConfedantional, "Next", &tavelle::PoliticConfedantional::Next)
ENGINE_OPERATION(tavelle::PoliticConfedantional, "Refuse", &tavelle::PoliticConfedantional::Refuse)
