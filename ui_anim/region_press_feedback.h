#pragma once
// Press feedback for tappable regions of one picture (the kitchen's
// stations): while a finger is down inside region i, its prop shrinks a
// little and its glow shows; both come back on release or once the press
// moves. Region i lies between corner markers 2i (left-top) and 2i+1
// (right-bottom), the same markers the regions' opener uses.
//
//   points        corner markers, two per region
//   props         per region: the object that shrinks (may be unset)
//   glows         per region: the object shown while pressed (may be unset)
//   pressedScale  the prop's scale factor while pressed (0.94)
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/registry.h"

namespace tavelle {

class RegionPressFeedback : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> points;
    std::vector<engine::Ref<engine::GameObject>> props;
    std::vector<engine::Ref<engine::GameObject>> glows;
    float pressedScale = 0.94f;

    static void describe(engine::TypeBuilder<RegionPressFeedback>& t) {
        t.field("points", &RegionPressFeedback::points)
            .field("props", &RegionPressFeedback::props)
            .field("glows", &RegionPressFeedback::glows)
            .field("pressedScale", &RegionPressFeedback::pressedScale);
    }

    // The region under world point `p`, or -1.
    int RegionAt(const glm::vec3& p) const;
    // The region shown as pressed now, or -1.
    int pressed() const { return pressed_; }

    void onPointerDown(const engine::PointerEvent& e) override;
    void onDrag(const engine::PointerEvent& e) override;
    void onPointerUp(const engine::PointerEvent& e) override;
    void onDisable() override;

private:
    void show(int region);
    void release();
    int pressed_ = -1;
    glm::vec3 propScale_{1.f};
    glm::vec3 start_{0.f};
};

}  // namespace tavelle
