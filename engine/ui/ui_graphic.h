#pragma once
// What interface components implement to be drawn inside a canvas. The
// interface pass lays out each canvas's tree, then calls drawUi on the
// graphics of every active object in tree order (parents before children,
// earlier siblings first), so later objects are drawn over earlier ones.
#include <glm/glm.hpp>

#include "engine/render/draw_list.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class RenderSystem;

struct UiDrawContext {
    RenderSystem& rs;
    DrawList& list;
    const RectTransform& rect;  // the element being drawn (laid out this frame)
    DrawKey key;                // the canvas's pass
    int clip = -1;              // clip rectangle of the enclosing masks
    float scale = 1.f;          // output pixels per reference pixel
    float alpha = 1.f;          // group alpha (reserved for fades)

    glm::vec2 toScreen(const glm::vec2& local) const { return rect.localToScreen(local); }
};

class UiGraphic {
public:
    virtual ~UiGraphic() = default;
    virtual void drawUi(UiDrawContext& ctx) = 0;
    // True when the element takes touches (hit testing).
    virtual bool isRaycastTarget() const { return false; }
};

// Emits a textured quad for the local rectangle `r` with texture
// coordinates `uv` (u0, v0, u1, v1; v0 at the top edge).
void emitUiQuad(UiDrawContext& ctx, TextureId texture, const UiRect& r, const glm::vec4& uv,
                const glm::u8vec4& color, const GameObject* source);

}  // namespace engine
