/*
 * Ties a visitor's name to a picture and the bell to the shop. awake() joins the two lists into a
 * lookup, ShowCharacter() takes the picture from it before showing the bell, and GoToShop() passes
 * its guards before it records the destination and hands it to the load UI.
 */
#include "shell/bell_vizitors_logic.h"

#include "core/game.h"
#include "core/pool_objects.h"
#include "core/store_conventions.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "engine/ui/image.h"
#include "shell/load_scene_ui.h"
#include "shell/refused_tap.h"
#include "shell/scene_switcher.h"
#include "shell/volume_value.h"

namespace tavelle {

void BellVizitorsLogic::awake() {
    namesFaces.clear();
    // Pairing stops at the shorter list: three names and two faces give two entries. A repeated
    // name keeps its last face.
    for (size_t i = 0; i < names.size() && i < face.size(); ++i) namesFaces[names[i]] = face[i];
}

void BellVizitorsLogic::ShowCharacter(const std::string& name) {
    if (!bells) return;
    if (Game::prefs().getInt("CharacterInShopLisenedBells") == 1) {
        bells->setActive(false);
        return;
    }
    auto it = namesFaces.find(name);
    if (it == namesFaces.end()) {
        // An unknown name is only logged; the bell still appears, with the picture it had before.
        engine::logFailure("bell: no face for visitor \"" + name + "\"");
    } else if (favicone) {
        if (auto* image = favicone->getComponent<engine::Image>()) image->sprite = it->second;
    }
    bells->setActive(true);
}

void BellVizitorsLogic::GoToShop() {
    if (SceneSwitcher::curentSceneName == "Shop" || !PoolObjects::loadSceneUI) return;
    // Like the doors: no leaving while the night runs or a lesson leads the way.
    if (!TickStamp::isPast("DreamCTimer") || Game::prefs().getInt("TutorStart") < 18) {
        // With "TutorStart" at 17 this refuses even when the timer is past; from 18 on the timer
        // alone decides.
        RefusedTap::Refuse(bells.get(), RefusedTap::kGeneralReason);
        return;
    }
    VolumeValue::PlaySFX("click_door");
    SceneSwitcher::SetLastScene("Shop");
    PoolObjects::loadSceneUI->SetOn("Shop");
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::BellVizitorsLogic, "BellVizitorsLogic")
ENGINE_OPERATION(tavelle::BellVizitorsLogic, "ShowCharacter", &tavelle::BellVizitorsLogic::ShowCharacter)
ENGINE_OPERATION(tavelle::BellVizitorsLogic, "GoToShop", &tavelle::BellVizitorsLogic::GoToShop)
