#pragma once
// The root of an interface: its children are laid out in reference pixels
// and drawn over the world. The reference screen is 1080 x 2160 portrait;
// the canvas scales it to the real output by matching width or height (or
// a blend, like 0.5), so elements keep their proportions on any screen.
//
// landscape: this scene wants a landscape layout; on desktop the window is
// turned to landscape while the scene is loaded, and the reference screen
// becomes 2160 x 1080.
#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace engine {

class Canvas : public Component {
public:
    glm::vec2 referenceResolution{1080.f, 2160.f};
    float matchWidthOrHeight = 0.5f;  // 0 = match width, 1 = match height
    int sortOrder = 0;                // canvases with a higher order are drawn over lower ones
    bool landscape = false;

    static void describe(TypeBuilder<Canvas>& t) {
        t.field("referenceResolution", &Canvas::referenceResolution)
            .field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
            .field("sortOrder", &Canvas::sortOrder)
            .field("landscape", &Canvas::landscape);
    }

    // The reference size for this output (turned for landscape).
    glm::vec2 reference(const glm::vec2& output) const;
    // Output pixels per reference pixel for an output of this size.
    float scaleFor(const glm::vec2& output) const;
};

// The scale maths, shared with tests.
float canvasScale(const glm::vec2& output, const glm::vec2& reference, float matchWidthOrHeight);

}  // namespace engine
