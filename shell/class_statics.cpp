/*
 * Puts class-wide state, which outlives the components that use it, back to its starting values in
 * one call. Many classes do this through their own ResetStatics, while those with one or two
 * public fields are assigned here directly. Fields of live component instances are not touched.
 */
#include "shell/class_statics.h"

#include "core/dream_controller.h"
#include "core/game_manager.h"
#include "core/money_controller.h"
#include "garden/card_in_selector_garden.h"
#include "garden/card_in_selector_garden_controller.h"
#include "garden/open_proces.h"
#include "garden/plant_garden_manager.h"
#include "garden/plant_in_garden.h"
#include "garden/universal_big_card_garden.h"
#include "shell/adaptation_location.h"
#include "shell/camera_follow.h"
#include "shell/ignor_collaider_on_button.h"
#include "shell/items_sontrolller.h"
#include "shell/open_game.h"
#include "shell/pool_objects.h"
#include "shell/rotation_in_game_turn.h"
#include "shell/scene_switcher.h"
#include "shell/volume_value.h"
#include "story/letter_manager.h"
#include "story/load_story.h"

namespace tavelle {

void ResetClassStatics() {
    PoolObjects::ResetStatics();
    SceneSwitcher::ResetStatics();
    VolumeValue::ResetStatics();
    IgnorCollaiderOnButton::ResetStatics();
    LoadStory::ResetStatics();
    MoneyController::ResetStatics();
    GameManager::ResetStatics();
    DreamController::ResetStatics();
    LetterManager::ResetStatics();
    ItemsSontrolller::ResetStatics();
    AdaptationLocation::staticAnchor = {};
    // Both values repeat the in-class initializers of CameraFollow, so a changed default has to be
    // changed here as well. A CameraFollow that is already enabled gets no notice; its onEnable is
    // what raises check again.
    CameraFollow::check = false;
    CameraFollow::leftX = 0.f;
    RotationInGameTurn::current = Orientation::Portrait;
    OpenGame::SendNewCicle = nullptr;
    PlantGardenManager::ResetStatics();
    OpenProces::ResetStatics();
    PlantInGarden::ResetStatics();
    CardInSelectorGardenController::ResetStatics();
    CardInSelectorGarden::ResetStatics();
    UniversalBigCardGarden::ResetStatics();
}

}  // namespace tavelle
