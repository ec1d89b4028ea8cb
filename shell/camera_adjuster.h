#pragma once
// Fits the main camera's height to the scene's backdrop: the objects tagged
// `targetTag` ("Cover") with a renderer span the visible height. With no
// such object the camera is left as it is.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class CameraAdjuster : public engine::Component {
public:
    std::string targetTag = "Cover";

    static void describe(engine::TypeBuilder<CameraAdjuster>& t) {
        t.field("targetTag", &CameraAdjuster::targetTag);
    }
    void start() override;
};

}  // namespace tavelle
