/*
 * Collects SDL events and scripted calls into one queue of pointer actions, which beginFrame()
 * replays into the PointerDispatcher. The dispatcher calls back into pick() to learn what lies at
 * a point, and pick() uses the current screen mapping, then the interface, then the physics
 * system. After the queue comes the dispatcher's own frame step, and last the back handlers, so
 * these see the results of the pointer input. Tilt takes no part in this queue: events write it at
 * once.
 */
#include "engine/input/input_system.h"

#include <algorithm>

#include "engine/app/engine.h"
#include "engine/app/install_systems.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_system.h"

namespace engine {

// The picker captures this, so the object must stay at its address while the dispatcher is in use.
// It runs only when input is dispatched, by which time the members declared after dispatcher_
// exist.
InputSystem::InputSystem(Engine& engine)
    : engine_(engine),
      dispatcher_([this](glm::vec2 s) { return pick(s); }),
      windowSize_(static_cast<float>(engine.config().width), static_cast<float>(engine.config().height)) {
    fallback_ = std::make_unique<FixedScreenMapping>(windowSize_);
    if (!engine.headless() && engine.config().openWindow) openSensor();
}

InputSystem::~InputSystem() {
    // The sensor is closed before its subsystem shuts down. sensorSubsystem_ is set only after a
    // successful init, so the quit matches an init.
    if (sensor_) SDL_SensorClose(sensor_);
    if (sensorSubsystem_) SDL_QuitSubSystem(SDL_INIT_SENSOR);
}

void InputSystem::openSensor() {
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
    sensorSubsystem_ = true;
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        if (SDL_SensorGetDeviceType(i) != SDL_SENSOR_ACCEL) continue;
        // An accelerometer that fails to open is passed over for the next one.
        sensor_ = SDL_SensorOpen(i);
        if (sensor_) break;
    }
}

void InputSystem::setUiHitTester(std::shared_ptr<UiHitTester> ui) {
    // ui_ keeps the tester alive for the raw pointer the dispatcher holds, so the two must change
    // together.
    ui_ = std::move(ui);
    dispatcher_.setUi(ui_.get());
}

const ScreenMapping& InputSystem::mapping() const {
    if (mapping_) return *mapping_;
    return *fallback_;
}

glm::vec3 InputSystem::screenToWorld(glm::vec2 screen) const { return mapping().screenToWorld(screen); }
glm::vec2 InputSystem::worldToScreen(glm::vec3 world) const { return mapping().worldToScreen(world); }

PointerHit InputSystem::pick(glm::vec2 screen) const {
    PointerHit hit;
    // Set before any hit test, so even a miss reports its world point.
    hit.world = screenToWorld(screen);
    if (ui_) {
        if (GameObject* o = ui_->hitTest(screen)) {
            hit.object = o;
            hit.ui = true;
            return hit;
        }
    }
    if (PhysicsSystem* physics = engine_.system<PhysicsSystem>())
        if (Collider2D* c = physics->overlapPoint(glm::vec2(hit.world))) hit.object = c->gameObject();
    return hit;
}

std::optional<glm::vec2> InputSystem::screenPointOf(const GameObject& o) const {
    // A world object is touched through its collider (its sprite may be larger).
    for (Collider2D* c : o.getComponents<Collider2D>())
        if (c->isActiveAndEnabled())
            return worldToScreen(glm::vec3(c->worldCenter(), o.transform().position().z));
    if (ui_)
        if (auto rect = ui_->screenRect(o)) return rect->center();
    return std::nullopt;
}

void InputSystem::pointerDown(glm::vec2 s) { queue_.push_back({Action::Down, s}); }
void InputSystem::pointerMove(glm::vec2 s) { queue_.push_back({Action::Move, s}); }
void InputSystem::pointerUp(glm::vec2 s) { queue_.push_back({Action::Up, s}); }
void InputSystem::pointerLeave() { queue_.push_back({Action::Leave, {}}); }

// SDL reports finger positions as fractions of the window, unlike the mouse's pixels, so they are
// scaled here: x = 0.25 in a window 800 wide gives 200. windowSize_ serves when the window is
// unknown or reports no area.
glm::vec2 InputSystem::fingerToWindow(const SDL_TouchFingerEvent& f) const {
    glm::vec2 size = windowSize_;
    if (SDL_Window* w = SDL_GetWindowFromID(f.windowID)) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(w, &ww, &wh);
        if (ww > 0 && wh > 0) size = glm::vec2(ww, wh);
    }
    return {f.x * size.x, f.y * size.y};
}

void InputSystem::handleEvent(const SDL_Event& ev) {
    switch (ev.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches arrive as finger events; their mouse copies would double every tap.
            if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT) return;
            if (ev.type == SDL_MOUSEBUTTONDOWN) pointerDown({float(ev.button.x), float(ev.button.y)});
            else pointerUp({float(ev.button.x), float(ev.button.y)});
            break;
        case SDL_MOUSEMOTION:
            if (ev.motion.which == SDL_TOUCH_MOUSEID) return;
            pointerMove({float(ev.motion.x), float(ev.motion.y)});
            break;
        case SDL_WINDOWEVENT:
            // Ignored during a touch, whose own release queues the leave.
            if (ev.window.event == SDL_WINDOWEVENT_LEAVE && !fingerDown_) pointerLeave();
            if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                windowSize_ = glm::vec2(ev.window.data1, ev.window.data2);
            break;
        case SDL_KEYDOWN:
            // Esc on a desktop, the back key on a phone.
            if (!ev.key.repeat && (ev.key.keysym.sym == SDLK_ESCAPE || ev.key.keysym.sym == SDLK_AC_BACK))
                backKey();
            // Without an accelerometer the arrow keys tilt the device, a tenth of g a press.
            if (!sensor_ && ev.key.keysym.sym == SDLK_LEFT) tilt_ = std::clamp(tilt_ - 0.1f, -1.f, 1.f);
            // Key repeat counts here, unlike for the back key, so a held arrow goes on tilting
            // until the clamp stops it: 0.95 becomes 1, not 1.05.
            if (!sensor_ && ev.key.keysym.sym == SDLK_RIGHT) tilt_ = std::clamp(tilt_ + 0.1f, -1.f, 1.f);
            break;
        case SDL_MOUSEWHEEL:
            // ... and so does the mouse wheel, a tenth of g a notch.
            if (!sensor_) tilt_ = std::clamp(tilt_ + 0.1f * float(ev.wheel.x - ev.wheel.y), -1.f, 1.f);
            break;
        case SDL_FINGERDOWN:
            // Touch copies of mouse events (SDL_HINT_MOUSE_TOUCH_EVENTS) would double clicks.
            if (ev.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
            if (fingerDown_) return;  // only the first finger is the pointer
            fingerDown_ = true;
            finger_ = ev.tfinger.fingerId;
            pointerDown(fingerToWindow(ev.tfinger));
            break;
        case SDL_FINGERMOTION:
            if (fingerDown_ && ev.tfinger.fingerId == finger_) pointerMove(fingerToWindow(ev.tfinger));
            break;
        case SDL_FINGERUP:
            if (!fingerDown_ || ev.tfinger.fingerId != finger_) return;
            fingerDown_ = false;
            // Queued ahead of the leave, because up() refreshes the hover from its own hit and
            // would otherwise bring back what the leave had cleared.
            pointerUp(fingerToWindow(ev.tfinger));
            pointerLeave();  // a lifted finger hovers over nothing
            break;
        // SDL gives acceleration in metres per second squared, so 4.9 becomes about 0.5 g.
        // Readings of other sensors are skipped by instance id.
        case SDL_SENSORUPDATE:
            if (sensor_ && ev.sensor.which == SDL_SensorGetInstanceID(sensor_))
                tilt_ = ev.sensor.data[0] / SDL_STANDARD_GRAVITY;
            break;
        default:
            break;
    }
}

void InputSystem::beginFrame() {
    std::vector<Queued> actions;
    // Hooks run below may queue new input; taking the queue first leaves that for the next frame
    // and keeps the loop's vector unchanged.
    actions.swap(queue_);
    for (const Queued& q : actions) {
        switch (q.action) {
            case Action::Down:
                dispatcher_.down(q.screen);
                break;
            case Action::Move:
                dispatcher_.move(q.screen);
                break;
            case Action::Up:
                dispatcher_.up(q.screen);
                break;
            case Action::Leave:
                dispatcher_.leave();
                break;
        }
    }
    dispatcher_.frame();
    if (backQueued_ > 0) {
        const int n = backQueued_;
        // Cleared before the handlers run, so a backKey() call from one of them counts for the
        // next frame.
        backQueued_ = 0;
        // A copy: a handler may add or remove handlers.
        auto handlers = backHandlers_;
        for (int i = 0; i < n; ++i)
            for (auto& [id, fn] : handlers)
                if (fn) fn();
    }
}

int InputSystem::addBackHandler(std::function<void()> fn) {
    backHandlers_.emplace_back(nextBackId_, std::move(fn));
    return nextBackId_++;
}

void InputSystem::removeBackHandler(int id) {
    std::erase_if(backHandlers_, [id](auto& h) { return h.first == id; });
}

}  // namespace engine

ENGINE_SYSTEM(100, "input", [](engine::Engine& e) { e.addSystem(std::make_unique<engine::InputSystem>(e)); })
