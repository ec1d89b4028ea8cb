#pragma once
// The input system (install order 100): the pointer and the device tilt.
//
// Mouse and touch become one pointer. The left mouse button presses; of a
// touch only the first finger counts (further fingers are ignored until it
// lifts), and SDL's synthetic mouse events for touches are dropped, so one
// tap is one action. All pointer input of a frame, real or scripted, is
// applied at the start of the next frame in arrival order, then hover and
// drag events follow (see PointerDispatcher).
//
// Tilt: the device's sideways acceleration in units of g (about -1 .. 1;
// 0 on desktop), from the accelerometer when there is one, else from the
// arrow keys and the mouse wheel (a tenth of g a press or notch), or set by hand
// (scripts: `tilt X`).
#include <SDL.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/app/system.h"
#include "engine/input/pointer_dispatcher.h"
#include "engine/input/screen_mapping.h"
#include "engine/input/ui_hit_tester.h"

namespace engine {

class Engine;
class GameObject;

class InputSystem : public System {
public:
    explicit InputSystem(Engine& engine);
    ~InputSystem() override;

    void handleEvent(const SDL_Event& ev) override;
    void beginFrame() override;

    // Pointer input in window pixels, applied at the start of the next frame.
    void pointerDown(glm::vec2 screen);
    void pointerMove(glm::vec2 screen);
    void pointerUp(glm::vec2 screen);
    void pointerLeave();

    // What a pointer at `screen` would hit now.
    PointerHit pick(glm::vec2 screen) const;
    // The centre of an object's active collider, else of its interface rectangle, on screen.
    std::optional<glm::vec2> screenPointOf(const GameObject& o) const;
    glm::vec3 screenToWorld(glm::vec2 screen) const;
    glm::vec2 worldToScreen(glm::vec3 world) const;

    // Overrides for the camera and the interface (tests, or until the
    // renderer provides them). Null restores the default.
    void setScreenMapping(std::shared_ptr<ScreenMapping> mapping) { mapping_ = std::move(mapping); }
    void setUiHitTester(std::shared_ptr<UiHitTester> ui);
    UiHitTester* uiHitTester() const { return ui_.get(); }

    const PointerDispatcher& pointer() const { return dispatcher_; }
    glm::vec2 windowSize() const { return windowSize_; }

    // The back key (Esc, or a phone's back key), handled at the start of
    // the next frame, after that frame's pointer input. Handlers run in the
    // order they were added.
    void backKey() { ++backQueued_; }
    int addBackHandler(std::function<void()> fn);
    void removeBackHandler(int id);

    float tilt() const { return tilt_; }
    void setTilt(float gUnits) { tilt_ = gUnits; }

private:
    enum class Action { Down, Move, Up, Leave };
    struct Queued {
        Action action;
        glm::vec2 screen;
    };
    const ScreenMapping& mapping() const;
    glm::vec2 fingerToWindow(const SDL_TouchFingerEvent& f) const;
    void openSensor();

    Engine& engine_;
    PointerDispatcher dispatcher_;
    std::vector<Queued> queue_;
    std::shared_ptr<ScreenMapping> mapping_;
    std::unique_ptr<FixedScreenMapping> fallback_;
    std::shared_ptr<UiHitTester> ui_;
    glm::vec2 windowSize_;
    bool fingerDown_ = false;
    SDL_FingerID finger_ = 0;
    SDL_Sensor* sensor_ = nullptr;
    bool sensorSubsystem_ = false;
    float tilt_ = 0.f;
    int backQueued_ = 0;
    std::vector<std::pair<int, std::function<void()>>> backHandlers_;
    int nextBackId_ = 1;
};

}  // namespace engine
