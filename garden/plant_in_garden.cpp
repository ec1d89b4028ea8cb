/*
 * Opens and closes the seed selector for one garden spot. OpenSelector registers this component
 * and its plant with gardenSelector, fills the cards, and then either reloads an open selector for
 * another plant group, slides the panel in for a free spot, or shows the action buttons for a
 * planted or watered one. isOpen and nameFlowers are static, so the spots share them. Closing is
 * divided among SetIsOPen for that shared state, CLOSESESE for the panel and Close for the lights
 * and controls; none of the three calls another.
 */
#include "garden/plant_in_garden.h"

#include "core/class_reset.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "garden/all_plant_light.h"
#include "garden/button_selector_controller.h"
#include "garden/card_in_selector_garden.h"
#include "garden/card_in_selector_garden_controller.h"
#include "garden/garden_beds.h"
#include "garden/garden_selector_scaler.h"
#include "garden/open_proces.h"
#include "garden/plant_garden_manager.h"
#include "garden/plent_garden.h"
#include "garden/set_pos_types.h"
#include "garden/tutor_step.h"
#include "garden/ui_place.h"
#include "shell/closer_all_colider.h"
#include "shell/scene_switcher.h"
#include "shell/volume_value.h"

namespace tavelle {
namespace {

// The big selector slides linearly over 2/3 s and is then placed exactly.
engine::Routine slide(engine::World& world, engine::Ref<engine::GameObject> selector, glm::vec3 from,
                      glm::vec3 to, std::function<void()> done) {
    // t is the fraction of the way: at 0.1 s per frame it grows by 0.15, and the seventh step
    // reaches 1.05 and leaves the loop before a point beyond the target is set. If the selector
    // goes away meanwhile the loop ends too, and done is still called.
    for (double t = 0;;) {
        t += world.time().deltaTime * 1.5;
        if (t >= 1.0 || !selector) break;
        ui_place::SetPosition(selector.get(), from + (to - from) * static_cast<float>(t));
        co_await engine::nextFrame();
    }
    if (selector) ui_place::SetPosition(selector.get(), to);
    if (done) done();
}

}  // namespace

void PlantInGarden::describe(engine::TypeBuilder<PlantInGarden>& t) {
    using P = PlantInGarden;
    t.field("nameFlower", &P::nameFlower)
        .field("plant", &P::plant)
        .field("cards", &P::cards)
        .field("gardenSelector", &P::gardenSelector)
        .field("Selector", &P::Selector)
        .field("Blure", &P::Blure)
        .field("TutorButton", &P::TutorButton)
        .field("buttonsAnim", &P::buttonsAnim)
        .field("lightss", &P::lightss)
        .field("ground", &P::ground)
        .field("setPosTypes", &P::setPosTypes)
        .field("plantGardenManager", &P::plantGardenManager)
        .field("itMashroom", &P::itMashroom)
        .field("itsGarden", &P::itsGarden)
        .field("tutor6", &P::tutor6);
}

void PlantInGarden::ResetStatics() {
    isOpen = false;
    // The same false -Wrestrict of g++ 12 as in SetIsOPen.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
    nameFlowers = "0";
#pragma GCC diagnostic pop
}

void PlantInGarden::awake() {
    // Must be read while the panel is still at rest, since it is both the start of the opening
    // slide and the target of the closing one.
    if (Selector) selectorStart_ = ui_place::Position(Selector.get());
}

void PlantInGarden::update() {
    auto* own = gameObject()->getComponent<engine::SpriteRenderer>();
    if (!own || !plant) return;
    // The spot being served hides its own sprite, while other free spots keep theirs. PIG tells
    // them apart, because isOpen alone is shared.
    const bool served = isOpen && gardenSelector && gardenSelector->PIG.get() == this;
    const bool free = PlantGardenManager::GetCondition(plant->nameParam) == garden::kFree;
    if (own->enabled() != (free && !served)) own->setEnabled(free && !served);
}

void PlantInGarden::OpenSelector() {
    AdvanceTutor(tutor6, 6, "OpenSelector");
    VolumeValue::PlaySFX("seeds click");
    SceneSwitcher::ShowUiButtons(false);
    if (gardenSelector) {
        gardenSelector->_plentGarden = plant;
        gardenSelector->PIG.reset(this);
    }
    if (lightss) {
        lightss->EnableAllPluseSprites();
        lightss->EnableAllShadowSprites();
        lightss->DiasbelLight();
    }
    if (ground) ground->color = glm::vec4(1.f);
    if (auto* own = gameObject()->getComponent<engine::SpriteRenderer>()) own->setEnabled(false);
    if (itsGarden && plant) plant->StartAnimation();
    if (cards) cards->Select(nameFlower, plant.get());
    if (setPosTypes) setPosTypes->SetPos();
    VolumeValue::PlaySFX("open_paper");
    // "Herbs11" counts as "Herbs" when groups are compared, so going between the two does not
    // cause a reload; cards->Select still gets the unchanged nameFlower.
    const std::string group = nameFlower == "Herbs11" ? "Herbs" : nameFlower;
    if (!itMashroom && itsGarden && OpenProces::Open) {
        if (buttonsAnim) buttonsAnim->Close();
        OpenProces::Open = false;
    }
    // Without a plant the spot is treated as free, so the panel can still open.
    const int condition = plant ? PlantGardenManager::GetCondition(plant->nameParam) : garden::kFree;
    // Only a different group reloads. A call for the same group while the selector is open goes
    // through the other branch, like a first opening.
    if (isOpen && nameFlowers != group) {
        nameFlowers = group;
        // The cards are selected a second time after half a second; the lambda reads nameFlower,
        // plant and cards when it runs, not now.
        invoke("ReloadSelect", 0.5, [this] {
            if (cards) cards->Select(nameFlower, plant.get());
            if (setPosTypes) setPosTypes->SetPos();
        });
        if (gardenSelector) gardenSelector->Reload(cards.get(), setPosTypes.get(), nameFlower, plant.get());
    } else {
        engine::log("seed selector opens for " + nameFlower + (plant ? " at " + plant->nameParam : ""));
        nameFlowers = group;
        isOpen = true;
        if (condition == garden::kFree) {
            if (gardenSelector) {
                gardenSelector->PrintEvent();
                gardenSelector->NextAnim();
            }
            if (TutorButton) TutorButton->setActive(false);
            // The callback captures its own references instead of this, since the slide runs on
            // gardenSelector and not on this component. Each reference is tested again when the
            // slide ends.
            engine::Ref<CardInSelectorGardenController> controller = cards;
            engine::Ref<engine::GameObject> blur = Blure;
            auto opened = [controller, blur] {
                // The panel can be closed once it is in place.
                if (controller && !controller->cards.empty() && controller->cards[0])
                    if (auto* first = controller->cards[0]->child(0))
                        if (auto* card = first->getComponent<CardInSelectorGarden>(); card && card->close)
                            if (auto* b = card->close->getComponent<engine::Button>()) b->interactable = true;
                if (blur) blur->setActive(true);
            };
            if (gardenSelector && Selector)
                gardenSelector->startRoutine(
                    slide(world(), Selector, selectorStart_, glm::vec3(0.f), opened));
        } else if (itsGarden && !itMashroom &&
                   (condition == garden::kPlanted || condition == garden::kWatered)) {
            // A planted spot offers the action that it needs.
            if (buttonsAnim) buttonsAnim->LetsOpen(condition);
            // This flag makes a later OpenSelector on a garden spot close the action buttons
            // first, and Close passes it to the lights.
            OpenProces::Open = true;
        }
    }
    CloserAllColider::ClickOff();
}

void PlantInGarden::SetIsOPen(bool b) {
    isOpen = b;
    // g++ 12 reports a false overlap (-Wrestrict) in the inlined string copy of
    // this short assignment (a known fault of that compiler); the copy is sound.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
    if (!b) nameFlowers = "0";
#pragma GCC diagnostic pop
}

void PlantInGarden::CLOSESESE() {
    if (Blure) Blure->setActive(false);
    if (TutorButton) TutorButton->setActive(true);
    if (!Selector || !gardenSelector) return;
    const glm::vec3 from = ui_place::Position(Selector.get());
    // The equality is exact, which relies on slide ending with the target itself rather than a
    // computed fraction.
    if (from == selectorStart_) return;  // already out (the action buttons alone were open)
    gardenSelector->startRoutine(slide(world(), Selector, glm::vec3(0.f), selectorStart_, nullptr));
}

void PlantInGarden::Close() {
    if (plant && PlantGardenManager::GetCondition(plant->nameParam) == garden::kFree)
        plant->DisableAllLigth();
    // With lightss set, this method makes no direct call to bring back the UI buttons and clicks
    // that OpenSelector switched off; it only tells lightss whether the action buttons are open.
    // Without lightss it restores both itself.
    if (lightss) {
        lightss->DisableAllShadowSprites();
        lightss->ChangeOpenButtons(OpenProces::Open);
    } else {
        SceneSwitcher::ShowUiButtons(true);
        CloserAllColider::ClickOn();
    }
    if (plantGardenManager) plantGardenManager->EnableButtons();
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::PlantInGarden, "PlantInGarden")
ENGINE_OPERATION(tavelle::PlantInGarden, "OpenSelector", &tavelle::PlantInGarden::OpenSelector)
ENGINE_OPERATION(tavelle::PlantInGarden, "SetIsOPen", &tavelle::PlantInGarden::SetIsOPen)
ENGINE_OPERATION(tavelle::PlantInGarden, "CLOSESESE", &tavelle::PlantInGarden::CLOSESESE)
ENGINE_OPERATION(tavelle::PlantInGarden, "Close", &tavelle::PlantInGarden::Close)

TAVELLE_CLASS_RESET(tavelle::PlantInGarden, &tavelle::PlantInGarden::ResetStatics)
