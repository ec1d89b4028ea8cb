/*
 * Ties the water to the fire: a repeating 0.1 s step reads the fire's power, sets the bubbles'
 * speed from it and lowers the surface object. The class-wide height is seeded in awake(), before
 * the first step, and rewritten by each step that has a surface to move.
 */
#include "stations/boiler/woter_logic.h"

#include "core/class_reset.h"
#include "engine/scene/game_object.h"
#include "stations/boiler/fire_logic.h"

namespace tavelle {

void WoterLogic::ResetStatics() { woterPosY = 0.f; }

void WoterLogic::awake() {
    // The level is known before any press can read it.
    woterStart = Level();
    woterPosY = woterStart;
}

void WoterLogic::start() {
    started_ = true;
    invokeRepeating("Worm", 0.01, 0.1, [this] { Worm(); });
}

void WoterLogic::onEnable() {
    // The first enabling comes before start() and must not schedule; later ones restart the step
    // only if none is running.
    if (started_ && !isInvoking("Worm")) invokeRepeating("Worm", 0.01, 0.1, [this] { Worm(); });
}

float WoterLogic::Level() const { return woter ? woter->transform().position().y : woterPosY; }

void WoterLogic::Worm() {
    const float power = fire ? fire->firePower : 0.f;
    const float limit = fire ? fire->limit : 1.f;
    for (auto& p : particls) {
        if (!p) continue;
        // Power 5, limit 10 and maxSpeed 2 give speed 1; a limit of 0 gives 0 instead of a
        // division by zero.
        float speed = limit != 0.f ? power * maxSpeed / limit : 0.f;
        if (speed <= 0.1f) {
            p->simulationSpeed = 0.1f;
            p->lifetime = 0.f;
        } else {
            p->simulationSpeed = speed;
            p->lifetime = 1.f;
        }
    }
    if (!woter) return;
    glm::vec3 pos = woter->transform().position();
    pos.y += power * -kBoilPerPower;
    woter->transform().setPosition(pos);
    woterPosY = pos.y;
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::WoterLogic, "WoterLogic")
TAVELLE_CLASS_RESET(tavelle::WoterLogic, &tavelle::WoterLogic::ResetStatics)
