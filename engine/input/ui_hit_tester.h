#pragma once
// What the input system needs from the interface: which element that takes
// touches is front-most at a window point, where an element is on screen,
// and the button feedback. The renderer provides the real one; tests use fakes.
#include <glm/glm.hpp>
#include <optional>

namespace engine {

class GameObject;

struct ScreenRect {
    glm::vec2 min{0.f};  // top-left, window pixels
    glm::vec2 max{0.f};  // bottom-right
    glm::vec2 center() const { return (min + max) * 0.5f; }
    bool contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

class UiHitTester {
public:
    virtual ~UiHitTester() = default;
    // The front-most interface element at `screen` that takes touches, or null.
    virtual GameObject* hitTest(glm::vec2 screen) const = 0;
    // The element's rectangle on screen, when it has one.
    virtual std::optional<ScreenRect> screenRect(const GameObject& element) const = 0;
    // Buttons: shown pressed while the pointer holds them; press() on a click.
    virtual void setPressed(GameObject& element, bool pressed) {}
    virtual void click(GameObject& element) {}
    // World objects (a 2D collider) are shown pressed too while held.
    virtual void setWorldPressed(GameObject& object, bool pressed) {}
};

}  // namespace engine
