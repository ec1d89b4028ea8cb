#pragma once
// A pointing finger that breathes while it is shown: its scale swings from
// (start - 0.1) to (start + 0.1) on every axis and back, one second each
// way with the inverse-square easing.
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class PushFinger : public engine::Component {
public:
    static void describe(engine::TypeBuilder<PushFinger>&) {}
    // The scale `seconds` after the swing began, from the start scale.
    static glm::vec3 ScaleAt(glm::vec3 start, double seconds);

    void awake() override;
    void onEnable() override;
    void update() override;

private:
    glm::vec3 start_{1.f};
    double elapsed_ = 0.0;
};

}  // namespace tavelle
