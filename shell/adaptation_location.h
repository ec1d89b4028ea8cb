#pragma once
// Publishes the panorama's bounds object and places the two view-edge
// markers (children of the camera's first child) at the screen's edges.
// Bounds children: 0 and 1 limit the panorama's position; 2 (left) and 1
// (right) limit the view edges.
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class AdaptationLocation : public engine::Component {
public:
    engine::Ref<engine::GameObject> anchor;
    static inline engine::Ref<engine::GameObject> staticAnchor;
    static void ResetStatics() { staticAnchor = {}; }

    static void describe(engine::TypeBuilder<AdaptationLocation>& t) {
        t.field("anchor", &AdaptationLocation::anchor);
    }
    void onEnable() override;
    // Width over height of the screen.
    static float ScreenAspect();
};

}  // namespace tavelle
