#pragma once
// The moves of one lesson step: the guide's picture and the speech panel
// slide to the step's places, and the spotlight's hole goes onto the step's
// object (or closes when the step names none), each over 0.5 s with the
// inverse-square easing. The hole follows its object every frame, a little
// larger than the object, so it stays on it while the scene moves.
#include <glm/glm.hpp>

#include "engine/scene/ref.h"

namespace engine {
class GameObject;
}

namespace tavelle {

class LessonMoves {
public:
    struct Targets {
        engine::GameObject* guide = nullptr;
        engine::GameObject* panel = nullptr;
        engine::GameObject* hole = nullptr;
    };
    // Starts the moves of a step. `guideTo`, `panelTo` are null to stay;
    // `spot` is null for a closed spotlight.
    void Step(const Targets& t, const glm::vec3* guideTo, const glm::vec3* panelTo, engine::GameObject* spot);
    // One frame of the moves.
    void Tick(float dt);
    // The spotlight closes (the part is over).
    void Close();
    bool moving() const { return progress_ < 1.f; }

    // The hole is this much larger than its object, so the object's edge
    // stays in the light.
    static constexpr float kMargin = 1.2f;
    static constexpr float kSeconds = 0.5f;

private:
    engine::Ref<engine::GameObject> guide_, panel_, hole_, spot_;
    glm::vec2 guideFrom_{0.f}, guideTo_{0.f}, panelFrom_{0.f}, panelTo_{0.f};
    bool moveGuide_ = false, movePanel_ = false;
    glm::vec2 holeFrom_{0.f}, holeSizeFrom_{0.f};
    float progress_ = 1.f;
    void placeHole(float k);
};

}  // namespace tavelle
