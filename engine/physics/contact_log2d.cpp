/*
 * Turns each physics callback into a counter increment and, except for stays with logging off, one
 * log line naming both objects.
 */
#include "engine/physics/contact_log2d.h"

#include <cmath>
#include <cstdio>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {
void line(const GameObject& self, const char* what, const GameObject& other) {
    log("contact: " + self.name() + " " + what + " " + other.name());
}
}  // namespace

void ContactLog2D::onTriggerEnter2D(GameObject& other) {
    ++triggerEnters;
    line(*gameObject(), "entered trigger", other);
}

void ContactLog2D::onTriggerStay2D(GameObject& other) {
    // Counted before the switch is checked, so the total is right even when stays are not logged.
    ++triggerStays;
    if (logStays) line(*gameObject(), "stays in trigger", other);
}

void ContactLog2D::onTriggerExit2D(GameObject& other) {
    ++triggerExits;
    line(*gameObject(), "left trigger", other);
}

void ContactLog2D::onCollisionEnter2D(const Collision2D& c) {
    ++collisionEnters;
    char speed[48];
    // Speed is the length of the relative velocity: (3, 4) prints as 5.00. snprintf cuts the text
    // to the buffer if it is longer.
    std::snprintf(speed, sizeof speed, " at %.2f units/s",
                  std::hypot(c.relativeVelocity.x, c.relativeVelocity.y));
    log("contact: " + gameObject()->name() + " hit " + c.other->name() + speed);
}

void ContactLog2D::onCollisionExit2D(const Collision2D& c) {
    ++collisionExits;
    line(*gameObject(), "parted from", *c.other);
}

}  // namespace engine

ENGINE_COMPONENT(engine::ContactLog2D, "ContactLog2D")
