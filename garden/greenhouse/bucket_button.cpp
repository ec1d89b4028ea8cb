/*
 * Starts a bed's watering on a tap and shows or hides the pouring bucket. StartAnimation() only
 * plays the sound and starts the bed's timer; the bucket itself changes through OnAnimation() and
 * OffAnimator().
 */
#include "garden/greenhouse/bucket_button.h"

#include "engine/anim/animator.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "garden/greenhouse/load_info_about_bed_greenhouse.h"
#include "shell/volume_value.h"

namespace tavelle {

void BucketButton::describe(engine::TypeBuilder<BucketButton>& t) {
    t.field("bed", &BucketButton::bed).field("anim", &BucketButton::anim);
}

void BucketButton::StartAnimation() {
    VolumeValue::PlaySFXLoopTime("water_loop", 1.5f);
    if (bed) bed->StartTimer();
}

void BucketButton::OnAnimation() {
    if (!anim) return;
    // Shown before its animator is told to play; OffAnimator() goes the other way round, "Stop"
    // first and hiding last.
    anim->setActive(true);
    if (auto* a = anim->getComponent<engine::Animator>()) a->play("watering");
}

void BucketButton::OffAnimator() {
    if (!anim) return;
    if (auto* a = anim->getComponent<engine::Animator>()) a->play("Stop");
    anim->setActive(false);
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::BucketButton, "BucketButton")
ENGINE_OPERATION(tavelle::BucketButton, "StartAnimation", &tavelle::BucketButton::StartAnimation)
ENGINE_OPERATION(tavelle::BucketButton, "OnAnimation", &tavelle::BucketButton::OnAnimation)
ENGINE_OPERATION(tavelle::BucketButton, "OffAnimator", &tavelle::BucketButton::OffAnimator)
