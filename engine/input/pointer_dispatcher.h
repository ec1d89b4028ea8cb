#pragma once
// One pointer (the mouse, or the first finger of a touch) turned into
// pointer events on scene objects. Interface elements that take touches
// come first and block what is behind them; otherwise the front-most 2D
// collider under the pointer is the target (see PhysicsSystem::overlapPoint).
//
//   down    onPointerDown on the target under the pointer (it becomes the press target)
//   up      onPointerUp on the press target, then onPointerClick when the
//           object under the pointer is exactly the press target
//   frame   onDrag on the press target every frame while held, from the
//           frame after the press until the release
//   scroll  a press on an interface element inside a scroll view (a
//           component with takesChildDrags()) that moves more than
//           kScrollSlop window pixels becomes the scroll view's drag: the
//           element is released without a click, and the scroll view gets
//           onDrag every frame and onPointerUp at the release
//   hover   onPointerExit / onPointerEnter whenever the object under the
//           pointer changes (also when objects move under a still pointer);
//           a touch that lifts leaves, so its object gets an exit
//
// Hooks go to every active and enabled component of the target object.
// Press and hover targets are weak references: a target destroyed mid-press
// simply gets no more events.
#include <functional>
#include <glm/glm.hpp>

#include "engine/scene/events.h"
#include "engine/scene/ref.h"

namespace engine {

class GameObject;
class UiHitTester;

struct PointerHit {
    GameObject* object = nullptr;
    glm::vec3 world{0.f};  // the world point under the pointer (hit or not)
    bool ui = false;       // the object is an interface element
};

class PointerDispatcher {
public:
    using Picker = std::function<PointerHit(glm::vec2 screen)>;
    explicit PointerDispatcher(Picker picker) : picker_(std::move(picker)) {}

    void setUi(UiHitTester* ui) { ui_ = ui; }

    void down(glm::vec2 screen);
    void move(glm::vec2 screen);
    void up(glm::vec2 screen);
    // The pointer went away (a touch lifted, the mouse left the window).
    void leave();
    // Once per frame, after the frame's input: hover refresh and drag.
    void frame();

    bool held() const { return held_; }
    bool present() const { return present_; }
    glm::vec2 position() const { return position_; }
    GameObject* pressTarget() const { return press_.get(); }
    GameObject* hoverTarget() const { return hover_.get(); }
    bool scrolling() const { return scrolling_; }

private:
    PointerEvent makeEvent(const PointerHit& hit, glm::vec2 delta) const;
    void updateHover(const PointerHit& hit);
    static GameObject* scrollViewAround(GameObject* o);

    Picker picker_;
    UiHitTester* ui_ = nullptr;
    bool held_ = false;
    bool present_ = false;
    bool pressedThisFrame_ = false;
    bool pressUi_ = false;
    glm::vec2 position_{0.f};
    glm::vec2 pressScreen_{0.f};
    glm::vec2 lastDrag_{0.f};
    Ref<GameObject> press_;
    Ref<GameObject> hover_;
    Ref<GameObject> scroller_;  // the scroll view around a pressed element
    bool scrolling_ = false;    // the press became the scroll view's drag
};

inline constexpr float kScrollSlop = 10.f;

// Calls `fn` on every active and enabled component of `o` (a snapshot, so
// hooks may add or remove components safely).
void forEachEnabledComponent(GameObject& o, const std::function<void(class Component&)>& fn);

}  // namespace engine
