/*
 * Slides the seed selector in and out and starts the wait when the served spot is watered or
 * fertilized. PrintEvent() sets sizes and starting places, then NextAnim() notes those places in
 * comeBack1 to comeBack3 and starts the opening. CloseAnim() and Reload() glide back to the noted
 * places, so they need a NextAnim() before them. Each method that starts a routine stops the
 * running ones first, so two glides never pull on the same objects.
 */
#include "garden/garden_selector_scaler.h"

#include <algorithm>

#include "core/pool_objects.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "engine/scene/world.h"
#include "garden/all_plant_light.h"
#include "garden/button_selector_controller.h"
#include "garden/card_in_selector_garden_controller.h"
#include "garden/garden_beds.h"
#include "garden/locations_colliders.h"
#include "garden/plant_in_garden.h"
#include "garden/plent_garden.h"
#include "garden/set_pos_types.h"
#include "garden/ui_place.h"
#include "shell/ui_buttons_controller.h"
#include "shell/volume_value.h"
#include "ui_anim/math_anim_function.h"

namespace tavelle {

namespace {
// The width of the reference screen the selector was laid out on.
constexpr float kReferenceWidth = 1080.f;
}  // namespace

using ui_place::Position;
using ui_place::SetPosition;

void GardenSelectorScaler::describe(engine::TypeBuilder<GardenSelectorScaler>& t) {
    using G = GardenSelectorScaler;
    t.field("gPanel", &G::gPanel)
        .field("gObject", &G::gObject)
        .field("image", &G::image)
        .field("Buttons0", &G::Buttons0)
        .field("Buttons1", &G::Buttons1)
        .field("locationsColliders", &G::locationsColliders)
        .field("_plentGarden", &G::_plentGarden)
        .field("PIG", &G::PIG)
        .field("comeBack1", &G::comeBack1)
        .field("comeBack2", &G::comeBack2)
        .field("comeBack3", &G::comeBack3);
}

engine::GameObject* GardenSelectorScaler::cardArea() const { return gPanel ? gPanel->child(0) : nullptr; }
engine::GameObject* GardenSelectorScaler::content() const { return gObject ? gObject->child(0) : nullptr; }

void GardenSelectorScaler::PrintEvent() {
    // A glide still running would move the three objects away from the places set below.
    stopAllRoutines();
    // Close() and closing() enable both again; a new way out of the panel must do the same.
    if (PoolObjects::uiButton) PoolObjects::uiButton->Disable();
    if (locationsColliders) locationsColliders->Disable();
    const float w = ui_place::ScreenWidth(gameObject());
    // A width of 1080 gives a panel of 1020 and a strip of 950; 864 gives 804 and 734, with the
    // board at 804 too.
    ui_place::SetSize(gPanel.get(), {w - 60.f, 350.f});
    ui_place::SetSize(gObject.get(), {w - 130.f, 350.f});
    // The board follows the panel, so on narrow screens (20:9) it stays
    // inside the screen like the strip it frames.
    if (image) ui_place::SetSize(image.get(), {std::min(1020.f, w - 60.f), 380.f});
    if (image) {
        glm::vec3 p = Position(image.get());
        // Half the panel in whole pixels (the odd pixel dropped), then the margin.
        const int half = static_cast<int>(w - 60.f) / 2;
        // A width of 865 gives 805 / 2 = 402, so x = 432.
        p.x = static_cast<float>(half + 30);
        SetPosition(image.get(), p);
    }
    SetPosition(gObject.get(), {0.f, 0.f, 0.f});
    // This x reaches opening() through comeBack3 and decides where the content stops: 1080 - 984 -
    // 214 = -118.
    SetPosition(content(), {-984.f, -25.f, 0.f});
}

void GardenSelectorScaler::NextAnim() {
    // Must run while the objects stand at their starting places: wherever they are now becomes the
    // target of the closing and reloading glides.
    comeBack1 = Position(image.get());
    comeBack2 = Position(gObject.get());
    comeBack3 = Position(content());
    if (auto* area = cardArea()) area->setActive(true);
    if (PIG && PIG->setPosTypes) PIG->setPosTypes->SetPos();
    stopAllRoutines();
    startRoutine(opening());
}

// At a width of 1080, half is 510: the board goes to x = -411.7 and the strip to -445.
engine::Routine GardenSelectorScaler::opening() {
    const float w = ui_place::ScreenWidth(gameObject());
    const int halfPixels = static_cast<int>(w - 60.f) / 2;  // whole pixels, as in PrintEvent()
    const float half = static_cast<float>(halfPixels);
    // The content lies inside the strip, which already follows the screen:
    // its stop is the same on every screen, the first card just inside the
    // strip's left edge (following the screen width too cut it on 20:9).
    co_await glide({-half + 98.3f, 0.f, 0.f}, {65.f - half, 0.f, 0.f},
                   {kReferenceWidth + comeBack3.x - 214.f, -25.f, 0.f}, 0.5f, true);
}

void GardenSelectorScaler::CloseAnim() {
    stopAllRoutines();
    startRoutine(closing());
}

engine::Routine GardenSelectorScaler::closing() {
    if (PoolObjects::uiButton) PoolObjects::uiButton->Enable();
    if (locationsColliders) locationsColliders->Enable();
    co_await glide(comeBack1, comeBack2, comeBack3, 0.5f, true);
}

// Lasts about 1 / rate seconds: 0.5 takes 2 s, 2 takes half a second. Each step is a fraction of
// the distance left, not of the whole way, so the path between start and target varies with the
// frame rate.
engine::Routine GardenSelectorScaler::glide(glm::vec3 imageTo, glm::vec3 stripTo, glm::vec3 contentTo,
                                            float rate, bool contentEased) {
    // Each frame every object moves the eased fraction of the way left to
    // its target (the content the plain fraction when not eased); at the
    // end all three are placed exactly.
    for (float t = 0.f;;) {
        t += static_cast<float>(world().time().deltaTime) * rate;
        // Tested before moving, so a long frame that carries t past 1 goes straight to the exact
        // placing.
        if (t >= 1.f) break;
        const float e = MathAnimFunction::EasingInverseSquare(t);
        SetPosition(image.get(), Position(image.get()) + (imageTo - Position(image.get())) * e);
        SetPosition(gObject.get(), Position(gObject.get()) + (stripTo - Position(gObject.get())) * e);
        SetPosition(content(),
                    Position(content()) + (contentTo - Position(content())) * (contentEased ? e : t));
        co_await engine::nextFrame();
    }
    SetPosition(image.get(), imageTo);
    SetPosition(gObject.get(), stripTo);
    SetPosition(content(), contentTo);
}

// Stops any glide where it is instead of running closing(), so the controls that PrintEvent()
// disabled must be enabled here as well.
void GardenSelectorScaler::Close() {
    if (auto* area = cardArea()) area->setActive(false);
    stopAllRoutines();
    if (PoolObjects::uiButton) PoolObjects::uiButton->Enable();
    if (locationsColliders) locationsColliders->Enable();
    if (PIG) {
        PIG->CLOSESESE();
        PIG->Close();
    }
    VolumeValue::PlaySFX("close_paper");
    if (PIG) PIG->SetIsOPen(false);
}

void GardenSelectorScaler::Reload(CardInSelectorGardenController* card, SetPosTypes* setPos,
                                  const std::string& name, PlentGarden* plentGarden) {
    _plentGarden.reset(plentGarden);
    // The loop spares the first two children and the last: of six it hides 2, 3 and 4. Adding to k
    // instead of subtracting from the count keeps an empty area from wrapping an unsigned bound.
    if (auto* area = cardArea()) {
        area->setActive(false);
        for (size_t k = 2; k + 1 < area->childCount(); ++k) area->child(k)->setActive(false);
    }
    // The previous group's columns go with the card area.
    if (card) card->Close();
    stopAllRoutines();
    // The routine goes on in later frames, when the caller's string may be gone, so it takes its
    // own copy of the name.
    startRoutine(reload(engine::Ref<CardInSelectorGardenController>(card), engine::Ref<SetPosTypes>(setPos),
                        name, engine::Ref<PlentGarden>(plentGarden)));
}

engine::Routine GardenSelectorScaler::reload(engine::Ref<CardInSelectorGardenController> card,
                                             engine::Ref<SetPosTypes> setPos, std::string name,
                                             engine::Ref<PlentGarden> plentGarden) {
    // The objects end exactly on the noted places, so NextAnim() below notes the same values
    // again.
    co_await glide(comeBack1, comeBack2, comeBack3, 2.f, false);
    if (auto* area = cardArea()) area->setActive(true);
    NextAnim();  // stops this routine: everything after it runs before the return
    if (card) card->Select(name, plentGarden.get());
    if (setPos) setPos->SetPos();
}

void GardenSelectorScaler::Water() {
    if (!_plentGarden) return;
    // The stamp is stored before the calls on the spot, so that they find the new wait. The loop's
    // 5 equals kWateringSeconds; change them together.
    VolumeValue::PlaySFXLoopTime("water_loop", 5);
    garden::WriteStamp(_plentGarden->nameParam + "TimerWater", garden::FromNow(garden::kWateringSeconds));
    _plentGarden->GetCondition();
    _plentGarden->StartTimer();
}

void GardenSelectorScaler::Fertilize() {
    if (!_plentGarden) return;
    VolumeValue::PlaySFXLoopTime("fertilizer_loop", 15);
    garden::WriteStamp(_plentGarden->nameParam + "TimerFertilize",
                       garden::FromNow(garden::kFertilizingSeconds));
    _plentGarden->GetCondition();
    _plentGarden->StartTimer();
}

// Unlike Close(), does not itself hide the card area, stop routines or enable the disabled
// controls.
void GardenSelectorScaler::CloseActions() {
    if (Buttons0)
        if (auto* b = Buttons0->getComponent<ButtonSelectorController>()) b->Close();
    if (PIG) {
        PIG->Close();
        PIG->SetIsOPen(false);
    }
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::GardenSelectorScaler, "GardenSelectorScaler")
ENGINE_OPERATION(tavelle::GardenSelectorScaler, "NextAnim", &tavelle::GardenSelectorScaler::NextAnim)
ENGINE_OPERATION(tavelle::GardenSelectorScaler, "PrintEvent", &tavelle::GardenSelectorScaler::PrintEvent)
ENGINE_OPERATION(tavelle::GardenSelectorScaler, "Close", &tavelle::GardenSelectorScaler::Close)
ENGINE_OPERATION(tavelle::GardenSelectorScaler, "CloseAnim", &tavelle::GardenSelectorScaler::CloseAnim)
ENGINE_OPERATION(tavelle::GardenSelectorScaler, "Water", &tavelle::GardenSelectorScaler::Water)
ENGINE_OPERATION(tavelle::GardenSelectorScaler, "Fertilize", &tavelle::GardenSelectorScaler::Fertilize)
ENGINE_OPERATION(tavelle::GardenSelectorScaler, "CloseActions", &tavelle::GardenSelectorScaler::CloseActions)
