#pragma once
// A finger that shows what to do. Without `itsSelector` it only breathes:
// its image's colour swings from `sColor` to `lColor` and back, each way
// over 1/0.75 s with a squared progress. With `itsSelector` it shows a drag
// (the seed selector's cards are dragged): it rests at its place at scale
// 0.8 for 1/1.2 s, presses down to scale 0.5 for 0.1 s, then over 1/0.6 s
// slides to its place mirrored in y (x, -y) with a squared progress while
// it grows back to 0.8 and fades from `sColor` to `lColor`; then again.
#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class FingerShow : public engine::Component {
public:
    bool itsSelector = false;
    glm::vec4 sColor{1.f, 1.f, 1.f, 0.6f};
    glm::vec4 lColor{1.f, 1.f, 1.f, 0.2f};

    static void describe(engine::TypeBuilder<FingerShow>& t) {
        t.field("itsSelector", &FingerShow::itsSelector)
            .field("sColor", &FingerShow::sColor)
            .field("lColor", &FingerShow::lColor);
    }

    // The look `seconds` after the finger appeared: where it is as a share
    // of the way from its place to the mirrored place (0 .. 1), its scale
    // and its colour.
    struct Pose {
        float along = 0.f;
        float scale = 1.f;
        glm::vec4 color{1.f};
    };
    Pose PoseAt(double seconds) const;

    void awake() override;
    void onEnable() override;
    void update() override;

private:
    glm::vec2 home_{0.f};
    glm::vec3 scale_{1.f};
    double elapsed_ = 0.0;
    void apply(const Pose& p);
};

}  // namespace tavelle
