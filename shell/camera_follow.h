#pragma once
// Drag panning of the home panorama. The panorama follows the finger
// sideways; a step that would carry the view past the bounds is undone in
// the same frame (the panorama goes back to its last position inside).
#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "engine/time/routine.h"

namespace tavelle {

class CameraFollow : public engine::Component {
public:
    engine::Ref<engine::GameObject> GOnject;  // the panned panorama
    glm::vec3 ActualPosition{0.f};
    glm::vec3 startPosMouse{0.f}, PressPosition{0.f}, mOffset{0.f};
    float mZCoord = 0.f;
    bool dontMoove = false;
    bool checkCoursor = false;

    static inline bool check = false;
    static inline float leftX = 0.f;
    static void ResetStatics() {
        check = false;
        leftX = 0.f;
    }

    static void describe(engine::TypeBuilder<CameraFollow>& t) {
        t.field("GOnject", &CameraFollow::GOnject)
            .field("dontMoove", &CameraFollow::dontMoove)
            .field("checkCoursor", &CameraFollow::checkCoursor);
    }

    void start() override;
    void onEnable() override { check = true; }
    void onDisable() override { check = false; }
    void onPointerDown(const engine::PointerEvent& e) override;
    void onDrag(const engine::PointerEvent& e) override;
    void onPointerUp(const engine::PointerEvent& e) override;
    void update() override;
    void StartAnim();

private:
    engine::GameObject* panorama() const;
    engine::Routine glide();
};

}  // namespace tavelle
