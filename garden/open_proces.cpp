#include "garden/open_proces.h"

#include "core/class_reset.h"
#include "core/game.h"
#include "engine/anim/animator.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "garden/all_plant_light.h"
#include "garden/garden_beds.h"
#include "garden/plant_garden_manager.h"
#include "garden/plent_garden.h"
#include "garden/tutor_step.h"
#include "shell/volume_value.h"

namespace tavelle {

void OpenProces::describe(engine::TypeBuilder<OpenProces>& t) {
    t.field("plant", &OpenProces::plant)
        .field("cond", &OpenProces::cond)
        .field("selector", &OpenProces::selector)
        .field("animator0", &OpenProces::animator0)
        .field("animator1", &OpenProces::animator1)
        .field("a1", &OpenProces::a1)
        .field("a2", &OpenProces::a2)
        .field("lightss", &OpenProces::lightss)
        .field("ground", &OpenProces::ground);
}

void OpenProces::update() { refreshSprite(); }

void OpenProces::refreshSprite() {
    if (!plant) return;
    const int c = PlantGardenManager::GetCondition(plant->nameParam);
    if (c < 0 || c > 2 || static_cast<size_t>(c) >= cond.size()) return;
    if (auto* r = gameObject()->getComponent<engine::SpriteRenderer>()) r->sprite = cond[c];
}

void OpenProces::lateUpdate() {
    // After every update and timer of the frame, before the next frame's
    // touches: an indicator that shows nothing (a free spot's, or one made
    // see-through by a ripe plant) lets the touch through to the planting
    // control under it. Planting closes the selector, which switches the
    // garden's controls back on once there is something to show.
    refreshSprite();
    auto* r = gameObject()->getComponent<engine::SpriteRenderer>();
    if (!r || (r->color.a > 0.f && !r->sprite.empty())) return;
    if (auto* col = gameObject()->getComponent<engine::Collider2D>(); col && col->enabled())
        col->setEnabled(false);
}

void OpenProces::Tap() {
    if (!plant) return;
    const std::string& s = plant->nameParam;
    const bool mushroom = !plant->istGarden;
    const int c = PlantGardenManager::GetCondition(s);
    if (c == garden::kPlanted) {
        VolumeValue::PlaySFXLoopTime("water_loop", 5);
        if (mushroom) garden::WriteStamp(s + "Time", garden::FromNow(garden::kMushroomRegrowthSeconds));
        else garden::WriteStamp(s + "TimerWater", garden::FromNow(garden::kWateringSeconds));
    } else if (c == garden::kWatered) {
        VolumeValue::PlaySFXLoopTime("fertilizer_loop", 15);
        if (mushroom) {
            garden::WriteStamp(s + "Time", garden::FromNow(garden::kMushroomRegrowthSeconds));
            VolumeValue::PlaySFXLoopTime("mushroom_growth_loop", 10);
        } else {
            const bool lesson = TutorStage() == 6;
            garden::WriteStamp(
                s + "TimerFertilize",
                garden::FromNow(lesson ? garden::kTutorialFertilizingSeconds : garden::kFertilizingSeconds));
        }
    } else {
        return;
    }
    plant->StartTimer();
    // The garden lesson waits for the watering and the fertilizing of its
    // spot; the spot holds the lesson's step object.
    AdvanceTutor(plant->tutor6, 6, c == garden::kPlanted ? "Water" : "Fertilize");
}

void OpenProces::Close() {
    Open = false;
    if (a1 && animator0) animator0->play("ButtonsClose");
    else if (a2 && animator1) animator1->play("ButtonsClose");
    a1 = a2 = false;
}

void OpenProces::PlayShadowAndLights() {
    if (lightss) lightss->EnableAllPluseSprites();
    if (ground) ground->color = glm::vec4(1.f);
    if (lightss) lightss->DiasbelLight();
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::OpenProces, "OpenProces")
ENGINE_OPERATION(tavelle::OpenProces, "Tap", &tavelle::OpenProces::Tap)
ENGINE_OPERATION(tavelle::OpenProces, "Close", &tavelle::OpenProces::Close)
ENGINE_OPERATION(tavelle::OpenProces, "PlayShadowAndLights", &tavelle::OpenProces::PlayShadowAndLights)

TAVELLE_CLASS_RESET(tavelle::OpenProces, &tavelle::OpenProces::ResetStatics)
