/*
 * Maps pointer positions to a number in a range and shows it by moving the anchors of the fill and
 * handle elements. A press or drag is converted to output pixels, then to a value, and goes
 * through setValue, which clamps, updates the anchors and calls the listeners. Drawing refreshes
 * the anchors again, so a value written directly to the field also shows.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/app/engine.h"
#include "engine/render/render_system.h"
#include "engine/scene/game_object.h"

namespace engine {

ENGINE_COMPONENT(Slider, "Slider")

int Slider::addListener(Handler fn) {
    handlers_.emplace_back(nextId_, std::move(fn));
    return nextId_++;
}

void Slider::removeListener(int id) {
    std::erase_if(handlers_, [id](auto& h) { return h.first == id; });
}

float Slider::clampValue(float v) const {
    // Sorting the limits allows minValue above maxValue; std::clamp requires them in order.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    return v;
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0.f;
    // A reversed range works too: from 10 to 0, a value of 2.5 gives -7.5 / -10 = 0.75.
    return std::clamp((value - minValue) / (maxValue - minValue), 0.f, 1.f);
}

void Slider::setValueWithoutNotify(float v) {
    value = clampValue(v);
    updateVisuals();
}

void Slider::setValue(float v) {
    const float old = value;
    setValueWithoutNotify(v);
    // Compared after clamping, so dragging on past an end does not notify again.
    if (value == old) return;
    // Iterating over a copy lets a handler add or remove listeners; one removed meanwhile still
    // runs this time.
    auto handlers = handlers_;
    for (auto& [id, fn] : handlers)
        if (fn) fn(value);
}

void Slider::updateVisuals() {
    const float t = normalizedValue();
    if (RectTransform* f = fillRect.get()) {
        f->anchorMin.x = 0.f;
        f->anchorMax.x = t;
    }
    if (RectTransform* h = handleRect.get()) h->anchorMin.x = h->anchorMax.x = t;
}

float Slider::valueAtScreen(const glm::vec2& px) const {
    const RectTransform* rt = getComponent<RectTransform>();
    // Without a usable layout the current value is returned, so a press does not make it jump.
    if (!rt || !rt->laidOut() || rt->rect().w <= 0) return value;
    const glm::vec2 local = rt->screenToLocal(px);
    const float t = std::clamp((local.x - rt->rect().x) / rt->rect().w, 0.f, 1.f);
    return minValue + (maxValue - minValue) * t;
}

glm::vec2 Slider::toPixels(const glm::vec2& p) const {
    Engine* e = engine();
    RenderSystem* rs = e ? e->system<RenderSystem>() : nullptr;
    return p * (rs ? rs->pixelRatio() : 1.f);
}

void Slider::onPointerDown(const PointerEvent& e) {
    if (interactable) setValue(valueAtScreen(toPixels(e.screen)));
}

void Slider::onDrag(const PointerEvent& e) {
    if (interactable) setValue(valueAtScreen(toPixels(e.screen)));
}

void Slider::drawUi(UiDrawContext&) { updateVisuals(); }

}  // namespace engine
