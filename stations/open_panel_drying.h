#pragma once
// The drying panel's pull handle: a tap slides the painting panel in over
// the rack (or back out). It does not move while a slot's ingredient sheet
// is open; each slide-out ends with a clean canvas and a new picture.
//
//   quad           the panel that slides (to world (0, 0) when open)
//   arrow          the handle's arrow, turned -180 degrees while open
//   paint          the canvas on the panel
//   button         the handle's image
//   boxCollider2D  the handle's own collider
//   istOpen        the panel is open
//   collider2Ds    the rack's tap targets, off while the panel is open
//   startPos       the panel's resting place, taken at scene start
#include <glm/glm.hpp>

#include <string>
#include <vector>

#include "engine/physics/collider2d.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "engine/time/routine.h"
#include "engine/ui/image.h"

namespace tavelle {

class Paint;

class OpenPanelDrying : public engine::Component {
public:
    engine::Ref<engine::GameObject> quad;
    engine::Ref<engine::GameObject> arrow;
    engine::Ref<Paint> paint;
    engine::Ref<engine::Image> button;
    engine::Ref<engine::Collider2D> boxCollider2D;
    bool istOpen = false;
    std::vector<engine::Ref<engine::Collider2D>> collider2Ds;
    glm::vec3 startPos{0.f};

    static void describe(engine::TypeBuilder<OpenPanelDrying>& t);

    void OpenOrClose();
    // True when no drying slot holds a herb.
    static bool AllSlotsEmpty();
    // True while the panel is sliding.
    bool Moving() const { return moving_; }

    void awake() override;
    void onPointerClick(const engine::PointerEvent&) override { OpenOrClose(); }

private:
    engine::Routine slide(glm::vec3 target, float arrowZ, bool reloadAtEnd);
    void handleTakesTouches(bool on);
    static void Refuse(const std::string& key);
    bool moving_ = false;
};

}  // namespace tavelle
