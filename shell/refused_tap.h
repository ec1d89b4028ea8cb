#pragma once
// What a tap on something locked does: a gentle sideways shake of what was
// tapped, the soft "cloud" sound and a short line in the alert banner that
// says why. Interface buttons that are not interactable get it through the
// engine's refusal hook (the button's `lockedReason`, or "LockedNotNow");
// world objects call Refuse themselves.
#include <map>
#include <string>

#include <glm/glm.hpp>

namespace engine {
class GameObject;
}

namespace tavelle {

class RefusedTap {
public:
    // The line shown when a locked button names no reason of its own.
    static constexpr const char* kGeneralReason = "LockedNotNow";
    // World units of the shake of a world object.
    static constexpr float kWorldShake = 0.12f;
    static constexpr double kShakeSeconds = 0.36;

    // Shakes `shake` (may be null) and shows the text of `reasonKey`.
    static void Refuse(engine::GameObject* shake, const std::string& reasonKey);
    // The gentle shake alone: `amplitude` in the object's local units.
    static void Shake(engine::GameObject& object, float amplitude);

    static void ResetStatics() { shaking.clear(); }

private:
    // Objects shaking now and their rest positions: a second tap during a
    // shake starts over from the same rest, so repeated taps never drift.
    static inline std::map<const engine::GameObject*, glm::vec3> shaking;
};

}  // namespace tavelle
