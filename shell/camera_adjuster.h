#pragma once
// Fits the main camera's height to the scene's backdrop: the objects tagged
// `targetTag` ("Cover") with a renderer span the visible height. With no
// such object the camera is left as it is.
//
// keepWidth: on screens narrower than the 1080 x 2160 reference (20:9 and
// longer phones) the camera keeps the reference screen's width in view
// instead, so nothing at the sides is cut; the backdrop grows about the
// camera to cover the taller view.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class CameraAdjuster : public engine::Component {
public:
    std::string targetTag = "Cover";
    bool keepWidth = false;

    static void describe(engine::TypeBuilder<CameraAdjuster>& t) {
        t.field("targetTag", &CameraAdjuster::targetTag).field("keepWidth", &CameraAdjuster::keepWidth);
    }
    void start() override;
};

}  // namespace tavelle
