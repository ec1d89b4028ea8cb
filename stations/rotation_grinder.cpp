/*
 * Turns finger movement into a crank angle and keeps the bean pieces and sector frames that the
 * grinding sectors drive. Grip decides whether a drag counts and records the handle's offset, Turn
 * derives the angle from it, and Let ends the drag and the grinding sound. The sectors call
 * LowScale, Depleted and ShowFrame from outside; ShowFrame is static and works on the frame list
 * that awake shares.
 */
#include "stations/rotation_grinder.h"

#include <cmath>

#include "core/class_reset.h"
#include "core/pool_objects.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "shell/alert_tablo.h"
#include "shell/volume_value.h"
#include "stations/station_sound.h"

namespace tavelle {

void RotationGrinder::describe(engine::TypeBuilder<RotationGrinder>& t) {
    t.field("radius", &RotationGrinder::radius)
        .field("slid", &RotationGrinder::slid)
        .field("scale", &RotationGrinder::scale)
        .field("objects", &RotationGrinder::objects)
        .field("rotationObject", &RotationGrinder::rotationObject)
        .field("currentAngle", &RotationGrinder::currentAngle)
        .field("ingridient", &RotationGrinder::ingridient);
}

void RotationGrinder::ResetStatics() {
    number = 0;
    slids.clear();
}

void RotationGrinder::awake() {
    slids = slid;
    // Starts from the angle set in the scene, so RotateWithSlider adds to what is on screen.
    if (rotationObject) currentAngle = rotationObject->transform().localEulerAngles().z;
}

// A missing record allows turning; a record with an empty nameFlower refuses it until the next
// press.
void RotationGrinder::Grip(glm::vec3 finger) {
    // Nothing to grind yet: the crank stays put and says why.
    gripped_ = !ingridient || !ingridient->nameFlower.empty();
    if (!gripped_) {
        VolumeValue::PlaySFX("cloud");
        if (PoolObjects::alertTablo) PoolObjects::alertTablo->Show("GrinderNeedsIngredient");
        return;
    }
    const glm::vec3 p = transform().position();
    mZCoord = p.z;
    // The finger is moved to the handle's depth, so the offset has no z part.
    finger.z = mZCoord;
    mOffset = p - finger;
}

void RotationGrinder::Turn(glm::vec3 finger) {
    if (!gripped_) return;
    finger.z = mZCoord;
    glm::vec2 v(finger.x + mOffset.x, finger.y + mOffset.y);
    const float len2 = v.x * v.x + v.y * v.y;
    // Shortening keeps the direction: with radius 1, (3, 4) becomes (0.6, 0.8), and both give
    // about 53.1 degrees.
    if (len2 > radius * radius && len2 > 0.f) v *= radius / std::sqrt(len2);
    // The origin itself has no direction, so the crank keeps its angle.
    if (v.x == 0.f && v.y == 0.f) return;
    currentAngle = std::atan2(v.y, v.x) * 57.29578f;
    applyAngle();
}

void RotationGrinder::Let() {
    gripped_ = false;
    StopStationSound("grinder");
}

void RotationGrinder::RotateWithSlider(float sliderValue) {
    currentAngle += sliderValue * 360.f;
    applyAngle();
}

void RotationGrinder::applyAngle() {
    if (rotationObject) rotationObject->transform().setLocalEulerAngles({0.f, 0.f, currentAngle});
}

void RotationGrinder::LowScale() {
    for (auto& o : objects) {
        if (!o) continue;
        const glm::vec3 s = o->transform().localScale();
        o->transform().setLocalScale(s - glm::vec3(scale));
    }
}

bool RotationGrinder::Depleted() const {
    // Takes the first piece as the measure for all: from scale 1 in steps of 0.03 it is 0.01 after
    // 33 steps and below zero after 34.
    return !objects.empty() && objects[0] && objects[0]->transform().localScale().x < 0.f;
}

void RotationGrinder::ShowFrame(int n) {
    // Hiding every frame first means a number out of range leaves none showing.
    for (auto& f : slids)
        if (f) f->setActive(false);
    if (n >= 1 && static_cast<size_t>(n) <= slids.size() && slids[static_cast<size_t>(n - 1)])
        slids[static_cast<size_t>(n - 1)]->setActive(true);
}

}  // namespace tavelle

TAVELLE_CLASS_RESET(RotationGrinder, &tavelle::RotationGrinder::ResetStatics)
ENGINE_COMPONENT(tavelle::RotationGrinder, "RotationGrinder")
ENGINE_OPERATION(tavelle::RotationGrinder, "LowScale", &tavelle::RotationGrinder::LowScale)
ENGINE_OPERATION(tavelle::RotationGrinder, "RotateWithSlider", &tavelle::RotationGrinder::RotateWithSlider)
