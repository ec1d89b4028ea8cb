#pragma once
// A door: its object's name is the scene it opens. A world door has a 2D
// collider and opens on a tap; an interface door is a button. Doors stay
// shut while the sleep runs.
#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class OpenScene : public engine::Component {
public:
    void onEnable() override;
    void awake() override;
    void onPointerClick(const engine::PointerEvent&) override;
    // A door on the panorama passes drags on to the panning, so the house
    // pans wherever the finger starts; a press that moved opens nothing.
    void onPointerDown(const engine::PointerEvent& e) override;
    void onDrag(const engine::PointerEvent& e) override;
    void onPointerUp(const engine::PointerEvent& e) override;
    // Opens the door's scene (also what its button does).
    void Load();
    void LoadScene(const std::string& name);

private:
    int listener_ = -1;
    bool moved_ = false;
    glm::vec2 pressScreen_{0.f};
};

}  // namespace tavelle
