#pragma once
// A door: its object's name is the scene it opens. A world door has a 2D
// collider and opens on a tap; an interface door is a button. Doors stay
// shut while the sleep runs.
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class OpenScene : public engine::Component {
public:
    void onEnable() override;
    void awake() override;
    void onPointerClick(const engine::PointerEvent&) override;
    // Opens the door's scene (also what its button does).
    void Load();
    void LoadScene(const std::string& name);

private:
    int listener_ = -1;
};

}  // namespace tavelle
