#pragma once
// The tap regions over the residents of a room. A still tap (the pointer
// did not move while pressed) opens the conversation of the resident whose
// region holds the point where the press began. Region i runs from
// points[2i] (left-top corner) to points[2i + 1] (right-bottom corner).
// While pressed, the resident under the finger is drawn a little smaller,
// so the press is felt; overlapping regions open only the first resident
// that may talk, so one tap never opens two conversations.
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class Tubers;

class OpenSpeech : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> points;
    std::vector<engine::Ref<Tubers>> tubers;
    float mZCoord = 0.f;
    glm::vec3 startPos{0.f};
    bool dontMoved = true;

    static constexpr float kPressedScale = 0.94f;

    static void describe(engine::TypeBuilder<OpenSpeech>& t);

    // Whether region i holds p (edges included).
    bool Contains(size_t i, const glm::vec3& p) const;

    void onPointerDown(const engine::PointerEvent& e) override;
    void onDrag(const engine::PointerEvent& e) override;
    void onPointerUp(const engine::PointerEvent& e) override;
    void onDisable() override { release(); }

private:
    void release();
    engine::Ref<engine::GameObject> pressed_;
    glm::vec3 pressedScale_{1.f};
};

}  // namespace tavelle
