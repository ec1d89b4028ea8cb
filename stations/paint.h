#pragma once
// The drying panel's canvas: the player paints over the outline of a
// picture with a finger; when strictly more than 80 % of the picture's
// check points are covered, every filled drying slot turns dried and the
// panel slides away (which clears the canvas and picks a new picture).
//
//   _textureSize      side of the square canvas in texels (128)
//   _textureWrapMod   "Clamp" or "Repeat": texels outside the canvas
//   _filterMode       "Linear" or "Nearest": how the canvas is drawn
//   _material         the renderer that shows the canvas
//   canvasUnits       side of the shown canvas in world units
//   colors            the paint palette; the last colour is never drawn
//   _collider         the touch surface; ray hits give texture coordinates
//   _brushSize        brush diameter in texels (10)
//   points            check points per picture, parallel to arts
//   art, arts         the renderer of the picture to paint over, the pictures
//   panel             the drying panel
//   dryingGetTimes    the five slots
//   faviconOnLitleTable  small copy of the current picture
//   id                index of the current picture
//   countPoint        hits counted by the last check
//   itsRadey          the last check succeeded
//   drawColor         current paint colour
//   lastX, lastY      last painted texel
#include <glm/glm.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/writable_texture.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "engine/ui/image.h"

namespace tavelle {

class DryingGetTime;
class HeadIconInSelector;
class OpenPanelDrying;
class PointsDraw;

class Paint : public engine::Component {
public:
    int _textureSize = 128;
    std::string _textureWrapMod = "Clamp";
    std::string _filterMode = "Linear";
    engine::Ref<engine::SpriteRenderer> _material;
    float canvasUnits = 6.f;
    std::vector<glm::vec4> colors;
    engine::Ref<engine::Collider2D> _collider;
    int _brushSize = 10;
    std::vector<engine::Ref<PointsDraw>> points;
    engine::Ref<engine::SpriteRenderer> art;
    std::vector<std::string> arts;
    engine::Ref<OpenPanelDrying> panel;
    std::vector<engine::Ref<DryingGetTime>> dryingGetTimes;
    engine::Ref<HeadIconInSelector> head;
    engine::Ref<engine::Image> faviconOnLitleTable;
    int id = 0;
    int countPoint = 0;
    bool itsRadey = false;
    glm::vec4 drawColor{0.f};
    float lastX = 0.f, lastY = 0.f;

    static void describe(engine::TypeBuilder<Paint>& t);

    // Clears the canvas and shows a picture chosen by the game's random source.
    void ReloadArt();
    // Counts the covered check points of the current picture; on success
    // dries every slot and slides the panel out.
    void CheckPers();

    // The finger, by texture coordinates of the ray hit (none: the ray missed).
    void PressAt(std::optional<glm::vec2> uv);
    void DragAt(std::optional<glm::vec2> uv);
    void Release();

    const std::shared_ptr<engine::WritableTexture>& texture() const { return _texture; }
    // The check points of the current picture (empty when it has none).
    const std::vector<glm::vec2>& CurrentPoints() const;

    void awake() override;
    void start() override;
    void onPointerDown(const engine::PointerEvent& e) override;
    void onDrag(const engine::PointerEvent& e) override;
    void onPointerUp(const engine::PointerEvent& e) override;

private:
    std::optional<glm::vec2> hitAt(glm::vec2 screen) const;
    void setUpCanvas();
    std::shared_ptr<engine::WritableTexture> _texture;
    bool pressed_ = false;
};

}  // namespace tavelle
