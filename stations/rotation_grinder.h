#pragma once
// The grinder's crank. A finger on the handle turns the crank about the
// world origin (the grinder's axis): the crank points where the handle,
// dragged along with the finger, is seen from the origin. Each time the
// crank's pin enters a grinding sector, that sector's frame shows and the
// beans in the hopper shrink a step.
//
//   radius          length the drag vector is shortened to (the angle stays)
//   mOffset         handle position minus the finger's point at the press
//   mZCoord         depth of the handle at the press
//   slid            grinder frames, one per sector (sector n shows frame n - 1)
//   scale           shrink step of the beans per sector entry (0.03)
//   objects         the bean pieces; objects[0] tells when they are used up
//   rotationObject  the crank that turns
//   currentAngle    crank angle in degrees
//   ingridient      the station's record: before a commit the crank does not
//                   turn and says why (optional)
// Class-wide: number (the last sector entered), slids (the frames of the scene).
#include <glm/glm.hpp>

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "stations/ingrid_in_mini_games.h"

namespace tavelle {

class RotationGrinder : public engine::Component {
public:
    float radius = 1.f;
    glm::vec3 mOffset{0.f};
    float mZCoord = 0.f;
    std::vector<engine::Ref<engine::GameObject>> slid;
    float scale = 0.03f;
    std::vector<engine::Ref<engine::GameObject>> objects;
    engine::Ref<engine::GameObject> rotationObject;
    float currentAngle = 0.f;
    engine::Ref<IngridInMiniGames> ingridient;

    static inline int number = 0;
    static inline std::vector<engine::Ref<engine::GameObject>> slids;

    static void describe(engine::TypeBuilder<RotationGrinder>& t);

    // The finger, in world points.
    void Grip(glm::vec3 finger);
    void Turn(glm::vec3 finger);
    void Let();
    // Turns the crank by sliderValue x 360 degrees.
    void RotateWithSlider(float sliderValue);
    // Every bean piece shrinks by `scale`.
    void LowScale();
    // True once objects[0] has shrunk below zero.
    bool Depleted() const;
    // Shows frame n - 1 of the scene's frames (the sector just entered).
    static void ShowFrame(int n);

    void awake() override;
    void onPointerDown(const engine::PointerEvent& e) override { Grip(e.world); }
    void onDrag(const engine::PointerEvent& e) override { Turn(e.world); }
    void onPointerUp(const engine::PointerEvent&) override { Let(); }

    static void ResetStatics();

private:
    void applyAngle();
    bool gripped_ = false;
};

}  // namespace tavelle
