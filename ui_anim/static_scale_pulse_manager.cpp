/*
 * Drives the scale of all listed objects from one shared clock, so they pulse in step whenever
 * they were added. The first instance to awake claims _instance, and the static list operations go
 * through it. Objects leaving the list through those operations are set to scale 1, not to the
 * scale they had before.
 */
#include "ui_anim/static_scale_pulse_manager.h"

#include <algorithm>
#include <cmath>

#include "core/class_reset.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace tavelle {

void StaticScalePulseManager::ResetStatics() { _instance = {}; }

float StaticScalePulseManager::Wave(double seconds, float speed) {
    // The phase runs from 0 to 2 and the wave peaks at 1. At speed 0.75 and 2 seconds the phase is
    // 1.5 and the wave 0.5, which gives scale 1.1 for a multiplier of 1.2.
    const double phase = std::fmod(seconds * static_cast<double>(speed), 2.0);
    return static_cast<float>(1.0 - std::abs(phase - 1.0));
}

void StaticScalePulseManager::awake() {
    if (_instance && _instance.get() != this) {
        engine::log("StaticScalePulseManager on " + gameObject()->path() +
                    ": one already runs; this one goes");
        world().destroy(gameObject());
        return;
    }
    _instance = engine::Ref<StaticScalePulseManager>(this);
    world().dontDestroyOnLoad(gameObject());
}

void StaticScalePulseManager::onDestroy() {
    // A duplicate being destroyed must not clear the reference to the running manager.
    if (_instance.get() == this) _instance = {};
}

void StaticScalePulseManager::update() {
    // Keeps an instance that does not hold _instance from scaling anything.
    if (_instance.get() != this) return;
    elapsed_ += world().time().deltaTime;
    const float p = Wave(elapsed_, pulseSpeed);
    const float s = 1.f + (scaleMultiplier - 1.f) * p;
    for (auto& o : pulsingObjects)
        if (o) o->transform().setLocalScale({s, s, s});
}

void StaticScalePulseManager::AddObjectToPulse(engine::GameObject* obj) {
    if (!_instance || !obj) return;
    auto& list = _instance->pulsingObjects;
    // A second entry would keep the object pulsing after RemoveObjectFromPulse, which erases just
    // one.
    if (std::any_of(list.begin(), list.end(), [obj](const auto& r) { return r.get() == obj; })) return;
    list.emplace_back(obj);
}

void StaticScalePulseManager::RemoveObjectFromPulse(engine::GameObject* obj) {
    if (!_instance || !obj) return;
    auto& list = _instance->pulsingObjects;
    auto it = std::find_if(list.begin(), list.end(), [obj](const auto& r) { return r.get() == obj; });
    if (it == list.end()) return;
    list.erase(it);
    obj->transform().setLocalScale({1.f, 1.f, 1.f});
}

void StaticScalePulseManager::RemoveAllObjectFromPulse() {
    if (!_instance) return;
    auto& list = _instance->pulsingObjects;
    while (!list.empty()) {
        // Objects that went with their scene are simply dropped.
        if (engine::GameObject* o = list.back().get()) o->transform().setLocalScale({1.f, 1.f, 1.f});
        list.pop_back();
    }
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::StaticScalePulseManager, "StaticScalePulseManager")
TAVELLE_CLASS_RESET(tavelle::StaticScalePulseManager, &tavelle::StaticScalePulseManager::ResetStatics)
