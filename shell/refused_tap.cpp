/*
 * Answers a tap on something locked with a sound, a banner line and, for world objects, a sideways
 * shake. World objects come in through Refuse, while interface buttons reach sayWhy through a hook
 * installed during static initialization. Shake keeps each rest position in the shared map until
 * its tween ends, so the tween and later calls measure from the same place.
 */
#include "shell/refused_tap.h"

#include <cmath>
#include <numbers>

#include "core/class_reset.h"
#include "core/pool_objects.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/button.h"
#include "shell/alert_tablo.h"
#include "shell/volume_value.h"

namespace tavelle {
namespace {

void sayWhy(const std::string& reasonKey) {
    VolumeValue::PlaySFX("cloud");
    if (AlertTablo* alert = PoolObjects::alertTablo.get()) alert->Show(reasonKey);
    else engine::log("refused tap: no alert banner to say \"" + reasonKey + "\"");
}

// Every interface button of the game says why it refuses a click (the
// engine's button has already shaken itself).
[[maybe_unused]] const bool kButtonRefusals = (engine::Button::setRefusalHook([](engine::Button& b) {
                                                   sayWhy(b.lockedReason.empty() ? RefusedTap::kGeneralReason
                                                                                 : b.lockedReason);
                                               }),
                                               true);

}  // namespace

void RefusedTap::Shake(engine::GameObject& object, float amplitude) {
    // try_emplace leaves an existing entry alone, so a call in mid-shake gets the stored rest
    // position and not the displaced one.
    const glm::vec3 rest = shaking.try_emplace(&object, object.transform().localPosition()).first->second;
    const engine::GameObject* key = &object;
    engine::Ref<engine::GameObject> ref(&object);
    engine::TweenSettings s;
    s.owner = &shaking;
    s.target = &object;
    s.duration = kShakeSeconds;
    s.begin = [ref, key, rest, amplitude]() -> std::function<void(float)> {
        return [ref, key, rest, amplitude](float t) {
            engine::GameObject* o = ref.get();
            // The object is gone; its address served only as a key, and is erased so that a new
            // object at that address can't inherit the old rest.
            if (!o) {
                shaking.erase(key);
                return;
            }
            // Three full swings that fade to nothing: with amplitude 0.12, t = 1/12 gives 0.12 * 1
            // * 11/12 = 0.11.
            const float dx = amplitude * std::sin(t * 6.f * std::numbers::pi_v<float>) * (1.f - t);
            const auto it = shaking.find(key);
            // The captured rest stands in when the entry was already erased or cleared by
            // ResetStatics.
            const glm::vec3 base = it != shaking.end() ? it->second : rest;
            o->transform().setLocalPosition(base + glm::vec3(t >= 1.f ? 0.f : dx, 0.f, 0.f));
            if (t >= 1.f) shaking.erase(key);
        };
    };
    engine::tweens(object).add(std::move(s));
}

void RefusedTap::Refuse(engine::GameObject* shake, const std::string& reasonKey) {
    if (shake) Shake(*shake, kWorldShake);
    sayWhy(reasonKey);
}

}  // namespace tavelle

TAVELLE_CLASS_RESET(tavelle::RefusedTap, &tavelle::RefusedTap::ResetStatics)
