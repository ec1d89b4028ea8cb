/*
 * Changes the look of the garden by walking lists of objects and sprites set in the scene data,
 * mostly on calls made by operation name. No field records whether the garden is dimmed: the tint
 * is simply overwritten, while the clouds are turned relative to where they stand. The two shadow
 * methods therefore have to be called alternately.
 */
#include "garden/all_plant_light.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "garden/open_proces.h"
#include "shell/closer_all_colider.h"
#include "shell/scene_switcher.h"

namespace tavelle {

void AllPlantLight::describe(engine::TypeBuilder<AllPlantLight>& t) {
    t.field("plantsLight", &AllPlantLight::plantsLight)
        .field("sprites", &AllPlantLight::sprites)
        .field("spritesShadow", &AllPlantLight::spritesShadow)
        .field("clouds", &AllPlantLight::clouds);
}

// The dimmed tint of the garden behind an open selector.
static const glm::vec4 kShadow{0.5188679f, 0.4498028f, 0.4136258f, 1.f};

void AllPlantLight::DiasbelLight() {
    for (auto& l : plantsLight)
        if (l) l->setActive(false);
}

void AllPlantLight::EnableAllPluseSprites() {
    for (auto& s : sprites)
        if (s) s->setEnabled(true);
}

void AllPlantLight::EnableAllShadowSprites() {
    for (auto& s : spritesShadow)
        if (s) s->color = kShadow;
    turnClouds();
}

// Puts back plain white, not a remembered colour, so a sprite in this list can't keep a tint of
// its own.
void AllPlantLight::DisableAllShadowSprites() {
    for (auto& s : spritesShadow)
        if (s) s->color = glm::vec4(1.f);
    turnClouds();
}

// A toggle shared by dimming and undimming: each call takes 180 degrees off x. A cloud at 0 goes
// to -180, and the next call brings it round to its starting pose.
void AllPlantLight::turnClouds() {
    for (auto& c : clouds) {
        if (!c) continue;
        glm::vec3 e = c->transform().localEulerAngles();
        e.x -= 180.f;
        c->transform().setLocalEulerAngles(e);
    }
}

// Only OpenProces::Open depends on c; the other two calls are the same for true and false.
void AllPlantLight::ChangeOpenButtons(bool c) {
    SceneSwitcher::ShowUiButtons(true);
    OpenProces::Open = c;
    CloserAllColider::ClickOn();
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::AllPlantLight, "AllPlantLight")
ENGINE_OPERATION(tavelle::AllPlantLight, "DiasbelLight", &tavelle::AllPlantLight::DiasbelLight)
ENGINE_OPERATION(tavelle::AllPlantLight, "EnableAllPluseSprites",
                 &tavelle::AllPlantLight::EnableAllPluseSprites)
ENGINE_OPERATION(tavelle::AllPlantLight, "EnableAllShadowSprites",
                 &tavelle::AllPlantLight::EnableAllShadowSprites)
ENGINE_OPERATION(tavelle::AllPlantLight, "DisableAllShadowSprites",
                 &tavelle::AllPlantLight::DisableAllShadowSprites)
ENGINE_OPERATION(tavelle::AllPlantLight, "ChangeOpenButtons", &tavelle::AllPlantLight::ChangeOpenButtons)
