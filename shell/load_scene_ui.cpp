#include "shell/load_scene_ui.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "engine/scene/world.h"
#include "shell/scene_switcher.h"
#include "shell/volume_value.h"

namespace tavelle {
namespace {

float clamp01(double t) { return static_cast<float>(std::clamp(t, 0.0, 1.0)); }
// The root makes early steps large: t = 0.25 already gives 0.5.
float rootStep(double t) { return std::min(1.f, static_cast<float>(std::sqrt(std::max(0.0, t)))); }

}  // namespace

void LoadSceneUI::describe(engine::TypeBuilder<LoadSceneUI>& t) {
    t.field("Circle", &LoadSceneUI::Circle)
        .field("Main", &LoadSceneUI::Main)
        .field("sceneSwitcher", &LoadSceneUI::sceneSwitcher);
}

void LoadSceneUI::setMainScale(float s) {
    if (Main) Main->gameObject()->transform().setLocalScale(glm::vec3(s));
}

float LoadSceneUI::mainScale() const { return Main ? Main->gameObject()->transform().localScale().x : 40.f; }

void LoadSceneUI::setPhase(Phase p) {
    phase_ = p;
    // The cover blocks touches while the old scene is still there or the new
    // one is not yet: a tap then would reach a scene the player is leaving.
    if (Circle) Circle->raycastTarget = p == Phase::Closing || p == Phase::Loading;
    // Open, the ring lies far outside the screen and its hole covers it all:
    // it would cost a screen of transparent pixels every frame for nothing.
    if (Main) Main->setEnabled(p != Phase::Idle);
}

void LoadSceneUI::start() { setPhase(phase_); }

void LoadSceneUI::SetOn(const std::string& nameScene) {
    engine::log("nameScene: " + nameScene);
    VolumeValue::PlaySFX("wind");
    stopAllRoutines();
    // At once, not when the routine first runs: the very next frame's touches
    // already meet the cover.
    setPhase(Phase::Closing);
    startRoutine(closeAndLoad(nameScene));
}

void LoadSceneUI::SetOff() {
    stopAllRoutines();
    setPhase(Phase::Opening);
    startRoutine(open());
}

void LoadSceneUI::onDisable() {
    // Its routines end with the object; the cover must not stay in the way.
    setPhase(Phase::Idle);
}

engine::Routine LoadSceneUI::closeAndLoad(std::string name) {
    setPhase(Phase::Closing);
    // Closing, part 1: the iris shrinks fast while the cover turns white.
    double t = 0;
    for (;;) {
        t += 64.0 * world().time().deltaTime;
        if (t >= 1.0) break;
        setMainScale(40.f - 39.98f * rootStep(t));
        if (Circle) {
            glm::vec4 c = Circle->color;
            const float k = clamp01(t);
            Circle->color = c + (glm::vec4(1.f) - c) * k;
        }
        co_await engine::nextFrame();
    }
    if (Circle) Circle->color = glm::vec4(1.f);
    // Closing, part 2: the iris closes to a dot.
    t = 0;
    for (;;) {
        t += 8.0 * world().time().deltaTime;
        if (t >= 1.0) break;
        const float s = mainScale();
        setMainScale(s + (0.02f - s) * rootStep(t));
        co_await engine::nextFrame();
    }
    setMainScale(0.02f);
    // Loading behind the closed iris.
    setPhase(Phase::Loading);
    std::shared_ptr<engine::SceneLoad> load = sceneSwitcher ? sceneSwitcher->LoadScene(name) : nullptr;
    if (!load) {
        engine::log("LoadSceneUI: cannot load \"" + name + "\"");
    } else {
        auto loaded = [load] { return load->isDone(); };  // named: see engine/time/routine.h
        co_await engine::waitUntil(loaded);
        // A scene that failed to load leaves the current one in place; open
        // the iris on it rather than leave the player behind a white screen.
        if (load->failed()) engine::log("LoadSceneUI: \"" + name + "\" did not load; staying");
    }
    co_await open();
}

engine::Routine LoadSceneUI::open() {
    setPhase(Phase::Opening);
    if (sceneSwitcher) sceneSwitcher->UpdateButt();
    double t = 0;
    for (;;) {
        t += 0.25 * world().time().deltaTime;
        if (t >= 1.0) break;
        const float s = mainScale();
        setMainScale(s + (40.f - s) * rootStep(t));
        if (Circle) {
            glm::vec4 c = Circle->color;
            const float k = clamp01(t);
            const glm::vec4 target(1.f, 1.f, 1.f, 0.f);
            Circle->color = c + (target - c) * k;
        }
        co_await engine::nextFrame();
    }
    setMainScale(400.f);
    if (Circle) Circle->color = glm::vec4(1.f, 1.f, 1.f, 0.f);
    setPhase(Phase::Idle);
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::LoadSceneUI, "LoadSceneUI")
ENGINE_OPERATION(tavelle::LoadSceneUI, "SetOn", &tavelle::LoadSceneUI::SetOn)
ENGINE_OPERATION(tavelle::LoadSceneUI, "SetOff", &tavelle::LoadSceneUI::SetOff)
