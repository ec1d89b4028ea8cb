#pragma once
// The delivery point of the house (the landing deck with the mailbox): a
// tap opens the shared delivery selector over the panorama and switches the
// panorama's other taps off until it closes. While the heroine sleeps its
// touch area is off, like the doors'. Drags pass on to the panorama's
// panning, so the house pans wherever the finger starts.
#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class DeliverySelectorOpen : public engine::Component {
public:
    void onEnable() override;
    void onPointerDown(const engine::PointerEvent& e) override;
    void onDrag(const engine::PointerEvent& e) override;
    void onPointerUp(const engine::PointerEvent& e) override;
    void onPointerClick(const engine::PointerEvent&) override;
    // Opens the selector (what a tap does).
    void Open();

private:
    bool moved_ = false;
    glm::vec2 pressScreen_{0.f};
};

}  // namespace tavelle
