#pragma once
// A value between minValue and maxValue set by dragging along the
// element. The fill rectangle's right anchor and the handle's anchors
// follow the value (left to right). Dragging uses the pointer hooks: a
// press or drag sets the value under the pointer.
//
//   value, minValue, maxValue, wholeNumbers
//   fillRect     the element stretched from the left to the value
//   handleRect   the knob placed at the value
//   interactable
#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_graphic.h"

namespace engine {

class Slider : public Component, public UiGraphic {
public:
    float value = 0.f;
    float minValue = 0.f;
    float maxValue = 1.f;
    bool wholeNumbers = false;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    bool interactable = true;

    static void describe(TypeBuilder<Slider>& t) {
        t.field("value", &Slider::value)
            .field("minValue", &Slider::minValue)
            .field("maxValue", &Slider::maxValue)
            .field("wholeNumbers", &Slider::wholeNumbers)
            .field("fillRect", &Slider::fillRect)
            .field("handleRect", &Slider::handleRect)
            .field("interactable", &Slider::interactable);
    }

    using Handler = std::function<void(float)>;
    int addListener(Handler fn);
    void removeListener(int id);

    // Sets the value (clamped, rounded for whole numbers); handlers run when it changed.
    void setValue(float v);
    // Sets the value without running the handlers.
    void setValueWithoutNotify(float v);
    float normalizedValue() const;
    // The value under a point in output pixels (the last drawn layout).
    float valueAtScreen(const glm::vec2& screenPx) const;

    void awake() override { updateVisuals(); }
    void onPointerDown(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override;
    void drawUi(UiDrawContext& ctx) override;
    bool isRaycastTarget() const override { return interactable; }

private:
    float clampValue(float v) const;
    void updateVisuals();
    glm::vec2 toPixels(const glm::vec2& windowPoint) const;

    std::vector<std::pair<int, Handler>> handlers_;
    int nextId_ = 1;
};

}  // namespace engine
