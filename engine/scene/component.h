#pragma once
// Base class of everything attached to a GameObject.
//
// Lifecycle, as the world calls it:
//   awake()        once, when the object is first active in the hierarchy
//                  (for a loaded scene: after the whole scene is built and
//                  its references are resolved)
//   onEnable()     each time the component becomes active and enabled
//   start()        once, before its first update()
//   fixedUpdate()  every physics step (0.02 s), before update()
//   update()       every frame
//   (timers and routines run here, after all updates)
//   lateUpdate()   every frame, after timers and routines
//   onDisable()    each time it stops being active and enabled
//   onDestroy()    once, when destroyed (only if awake() ran)
// Timers and routines of a component stop when its object becomes inactive
// or is destroyed; disabling only the component leaves them running.
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/events.h"
#include "engine/scene/ref.h"
#include "engine/time/routine.h"
#include "engine/time/scheduler.h"

namespace engine {

class Engine;
class GameObject;
class Transform;
class World;

class Component {
public:
    Component() : alive_(makeAliveToken()) {}
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject* gameObject() const { return owner_; }
    Transform& transform() const;
    World& world() const;
    // The engine that runs this component's world (null in bare-world tests).
    Engine* engine() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const;
    bool isDestroyed() const { return destroyed_; }

    // Registered type name ("" for types not in the registry).
    const std::string& typeName() const;
    const AliveToken& aliveToken() const { return alive_; }

    template <class T>
    T* getComponent() const;

    // Lifecycle hooks.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void fixedUpdate() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    // Pointer hooks: called on components of the object under the pointer.
    virtual void onPointerDown(const PointerEvent&) {}
    virtual void onPointerUp(const PointerEvent&) {}
    virtual void onPointerClick(const PointerEvent&) {}  // press and release on this object
    virtual void onDrag(const PointerEvent&) {}          // every frame while held after a press here
    // True for scroll views: a press on an interface element inside this
    // object's subtree that moves beyond a few pixels becomes this object's
    // drag (the element's press is cancelled and it gets no click).
    virtual bool takesChildDrags() const { return false; }
    virtual void onPointerEnter(const PointerEvent&) {}
    virtual void onPointerExit(const PointerEvent&) {}

    // Physics hooks, delivered after each physics step.
    virtual void onTriggerEnter2D(GameObject& other) {}
    virtual void onTriggerStay2D(GameObject& other) {}
    virtual void onTriggerExit2D(GameObject& other) {}
    virtual void onCollisionEnter2D(const Collision2D&) {}
    virtual void onCollisionExit2D(const Collision2D&) {}

    // Timed calls by name.
    void invoke(std::string name, double delay, std::function<void()> fn);
    void invokeRepeating(std::string name, double delay, double interval, std::function<void()> fn);
    void cancelInvoke(std::string_view name);
    void cancelInvoke();
    bool isInvoking(std::string_view name) const;

    // Resumable routines.
    RoutineId startRoutine(Routine routine);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();

private:
    friend class GameObject;
    friend class World;
    friend struct WorldTestAccess;  // tests that break the tree on purpose

    GameObject* owner_ = nullptr;
    AliveToken alive_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;
    bool started_ = false;
    bool startPending_ = false;
    bool destroyed_ = false;
};

}  // namespace engine
// Component::getComponent<T> is defined in game_object.h.
