/*
 * Draws one slot from two saved keys, the herb and its condition. awake() turns the parallel lists
 * into lookups by herb, and GetTime() reads the keys and sets the picture and the two buttons.
 * Nothing here watches the keys, so whoever changes them has to call GetTime() afterwards,
 * directly or through the registered operation.
 */
#include "stations/drying_get_time.h"

#include "core/game.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "stations/shell_third_button.h"

namespace tavelle {

void DryingGetTime::awake() {
    spritesFlowers.clear();
    spritesDriyedFlowers.clear();
    // Stops at the shorter of names and sprites; a herb without a dried picture is entered in the
    // fresh table only.
    for (size_t i = 0; i < sprites.size() && i < names.size(); ++i) {
        spritesFlowers[names[i]] = sprites[i];
        if (i < spritesDriyed.size()) spritesDriyedFlowers[names[i]] = spritesDriyed[i];
    }
}

void DryingGetTime::onEnable() { ShowThirdShellButton(false); }
void DryingGetTime::onDisable() { ShowThirdShellButton(true); }

void DryingGetTime::GetTime() {
    auto& prefs = Game::prefs();
    const std::string herb = prefs.getString(namePluse, "Null");
    auto show = [](engine::Ref<engine::GameObject>& o, bool on) {
        if (o) o->setActive(on);
    };
    if (herb == "Null") {
        show(Pluse, true);
        show(GetToInvetar, false);
        if (spriteFlower) spriteFlower->sprite.clear();
        return;
    }
    const int cond = prefs.getInt(namePluse + "Condition");
    // Returns before anything is touched, which is what leaves the old display standing.
    if (cond != 0 && cond != 1) return;
    const auto& table = cond == 0 ? spritesFlowers : spritesDriyedFlowers;
    auto it = table.find(herb);
    if (spriteFlower) {
        if (it != table.end()) {
            spriteFlower->sprite = it->second;
        } else {
            engine::log("DryingGetTime " + gameObject()->path() + ": no " + (cond ? "dried" : "fresh") +
                        " picture for \"" + herb + "\" in " + namePluse);
            spriteFlower->sprite.clear();
        }
    }
    show(Pluse, false);
    // Set even if the picture was not found, so a dried herb can still be collected.
    show(GetToInvetar, cond == 1);
}

// Writes the keys only; the slot looks unchanged until GetTime() runs.
void DryingGetTime::Reload() {
    Game::prefs().setString(namePluse, "Null");
    Game::prefs().setInt(namePluse + "Condition", 0);
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::DryingGetTime, "DryingGetTime")
ENGINE_OPERATION(tavelle::DryingGetTime, "GetTime", &tavelle::DryingGetTime::GetTime)
