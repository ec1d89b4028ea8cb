/*
 * Turns each knock of the pestle into progress: the pieces shrink, the porridge rises, and its
 * height decides the stage. ColorShift must arm the pounding with a preset unless playMod is
 * already set, and a finished stage clears canChange, after which knocks are ignored. canChange is
 * shared by the class and is also what MortarHandlerOn reads to know the pounding is over. The
 * state in constant makes each knock count for more than the one before.
 */
#include "stations/mortar/porridge_generator.h"

#include "core/class_reset.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "shell/volume_value.h"
#include "stations/mortar/buttons_of_selestor.h"
#include "stations/mortar/mortat_handle_texture_generator.h"
#include "stations/mortar/scele_spice_morter_logic.h"
#include "stations/station_sound.h"

namespace tavelle {

void PorridgeGenerator::describe(engine::TypeBuilder<PorridgeGenerator>& t) {
    t.field("grasIngrid", &PorridgeGenerator::grasIngrid)
        .field("speed", &PorridgeGenerator::speed)
        .field("constant", &PorridgeGenerator::constant)
        .field("countA", &PorridgeGenerator::countA)
        .field("countB", &PorridgeGenerator::countB)
        .field("selestor", &PorridgeGenerator::selestor)
        .field("playMod", &PorridgeGenerator::playMod)
        .field("counter", &PorridgeGenerator::counter)
        .field("morterLogic", &PorridgeGenerator::morterLogic)
        .field("numberSprite", &PorridgeGenerator::numberSprite)
        .field("playPES", &PorridgeGenerator::playPES)
        .field("dirt", &PorridgeGenerator::dirt);
}

void PorridgeGenerator::ResetStatics() { canChange = true; }

void PorridgeGenerator::awake() { canChange = true; }

// A null preset leaves the present state untouched. constant and countB are not reset here.
void PorridgeGenerator::ColorShift(ButtonsOfSelestor* preset) {
    if (!preset) return;
    selestor = engine::Ref<ButtonsOfSelestor>(preset);
    counter = preset->GetScale();
    playMod = true;
}

void PorridgeGenerator::onTriggerEnter2D(engine::GameObject& other) {
    // The pestle is known by its object name alone, so renaming that object stops the counting.
    if (other.name() == "MortarHandle") Pound();
}

// Each upper bound belongs to its own stage: 0.48 is still stage 0. A height of 1.0 gives stage 3
// and 1.25 gives stage 4, both with picture 3. A picture of -1 keeps the last one.
PorridgeGenerator::Stage PorridgeGenerator::StageOf(float y) {
    if (y <= 0.48f) return {0, 0, false, false};
    if (y <= 0.74f) return {1, 1, false, false};
    if (y <= 0.88f) return {2, 2, false, false};
    if (y <= 1.19f) return {3, 3, false, false};
    if (y <= 1.32f) return {4, 3, false, false};
    if (y <= 1.58f) return {5, 4, false, false};
    if (y <= 1.8f) return {6, -1, false, false};
    if (y <= 1.98f) return {7, -1, true, false};
    // A pounding fast enough to jump past 1.98 still ends here, and the
    // porridge stops rising.
    return {7, -1, true, true};
}

void PorridgeGenerator::Pound() {
    if (!canChange || !playMod) return;

    if (playPES == 3) playPES = 1;
    ++playPES;
    // A knock during a sound still moves playPES on but starts no new sound.
    if (!StationSoundPlaying("pestle_1") && !StationSoundPlaying("pestle_2") &&
        !StationSoundPlaying("pestle_3"))
        VolumeValue::PlaySFX("pestle_" + std::to_string(playPES));

    // The step itself grows: with speed 1 and constant at 0, three knocks raise the porridge by
    // 0.01, 0.02 and 0.03, 0.06 in all.
    constant += speed * 0.01f;
    const float c = constant * counter;
    // The square makes the pieces shrink slowly at first: constant 0.2 and counter 2 give c 0.4
    // and a scale of 0.84, so the gauge receives 0.16.
    const float shrink = 1.f - c * c;
    for (auto& piece : grasIngrid)
        if (piece) piece->transform().setLocalScale({shrink, shrink, 1.f});
    if (morterLogic) {
        const float first = !grasIngrid.empty() && grasIngrid[0] ? grasIngrid[0]->transform().localScale().x
                                                                 : 1.f;
        morterLogic->UpdateArrow(1.f - first, kGaugeMax);
    }
    if (dirt) dirt->SetDirt();

    // The height is read before this knock's rise, so a stage shows one knock after its height is
    // reached.
    engine::GameObject* porridge = gameObject()->child(0);
    const float level = porridge ? porridge->transform().localPosition().y : 0.f;
    const Stage s = StageOf(level);
    countA = s.stage;
    if (s.picture >= 0) numberSprite = s.picture;
    if (s.finished) canChange = false;
    // Must come before the rise below, which then adds nothing. Between 1.8 and 1.98 constant is
    // kept, so the finishing knock still lifts the porridge once.
    if (s.stop) constant = 0.f;

    if (porridge) {
        glm::vec3 p = porridge->transform().position();
        p.y += constant;
        porridge->transform().setPosition(p);
    }

    // countB holds the highest stage shown, so pictures change once per stage. Stages can be
    // skipped: a rise from 0.7 to 0.9 goes from 1 straight to 3.
    if (countA > countB) {
        countB = countA;
        if (selestor && selestor->StersCount() >= numberSprite) {
            const std::string& picture = selestor->GetSteps()[static_cast<size_t>(numberSprite)];
            for (auto& piece : grasIngrid)
                if (piece)
                    if (auto* r = piece->getComponent<engine::SpriteRenderer>()) r->sprite = picture;
        }
        if (porridge)
            for (size_t k = 0; k < porridge->childCount(); ++k)
                porridge->child(k)->setActive(static_cast<int>(k) == countB);
    }
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::PorridgeGenerator, "PorridgeGenerator")
TAVELLE_CLASS_RESET(tavelle::PorridgeGenerator, &tavelle::PorridgeGenerator::ResetStatics)
