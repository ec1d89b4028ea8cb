/*
 * Turns the fall of the water level into glowing pulses. One timer works out how many pulses are
 * due in total, and a faster one sends them singly until warmCounter catches up with woterCounter.
 * Both counters survive a disable, so pulses already sent are not repeated.
 */
#include "stations/boiler/last_warm.h"

#include <cmath>

#include "core/class_reset.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "stations/boiler/woter_logic.h"
#include "stations/shell_third_button.h"

namespace tavelle {

void LastWarm::ResetStatics() { slicess.clear(); }

void LastWarm::awake() { slicess = slices; }

void LastWarm::start() {
    started_ = true;
    startTimers();
}

void LastWarm::onEnable() {
    ShowThirdShellButton(false);
    if (started_) startTimers();
}

void LastWarm::onDisable() { ShowThirdShellButton(true); }

void LastWarm::startTimers() {
    cancelInvoke();
    invokeRepeating("CheckPower", 2.0, 1.0, [this] { CheckPower(); });
    invokeRepeating("CheckDrop", 2.0, 0.01, [this] { CheckDrop(); });
}

void LastWarm::CheckPower() {
    if (!woterLogic) return;
    // A small tolerance keeps a fall of exactly n hundredths from reading
    // as n - 1 after float rounding of the level.
    const float fallen = (woterLogic->woterStart - woterLogic->Level()) / kWaterPerPulse;
    woterCounter = static_cast<int>(fallen + 1e-3f);
}

void LastWarm::CheckDrop() {
    // If the water rises again the due count drops, and nothing is sent until it passes the number
    // already sent.
    if (warmCounter >= woterCounter) return;
    // Counted before the prototype test, so a missing prototype logs once per due pulse, not on
    // every tick.
    ++warmCounter;
    if (!pref) {
        engine::log("LastWarm on " + gameObject()->path() + ": no pulse prototype; the pulse is not shown");
        return;
    }
    engine::GameObject* pulse = world().instantiate(*pref, gameObject());
    pulse->setActive(true);
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::LastWarm, "LastWarm")
TAVELLE_CLASS_RESET(tavelle::LastWarm, &tavelle::LastWarm::ResetStatics)
