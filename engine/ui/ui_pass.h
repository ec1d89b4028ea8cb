#pragma once
// The interface pass: lays out and draws every canvas of the world over the
// world pass, in canvas sort order, and records touch targets for hit testing.
#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include "engine/ui/rect_transform.h"

namespace engine {

class Canvas;
class RenderSystem;
class World;
class DrawList;

void drawInterface(RenderSystem& rs, World& world, DrawList& list);

// The root of a top-level canvas laid out over an output of `output` pixels:
// its scale, its full rectangle in canvas units and canvas units (y up) to
// output pixels (y down). Shared by the drawing pass and the layout audit.
struct CanvasRoot {
    float scale = 1.f;
    UiRect full;
    glm::mat3 toScreen{1.f};
    RectTransform* rect = nullptr;
};
CanvasRoot layOutCanvasRoot(Canvas& canvas, glm::vec2 output);

}  // namespace engine
