#pragma once
// Writes the physics callbacks its object receives to the log, and counts
// them: handy for trying out scenes and for headless checks.
//   "contact: Ball entered trigger Zone", "contact: Ball hit Ground", ...
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace engine {

class ContactLog2D : public Component {
public:
    bool logStays = false;  // trigger stays come every step; off by default

    static void describe(TypeBuilder<ContactLog2D>& t) { t.field("logStays", &ContactLog2D::logStays); }

    int triggerEnters = 0, triggerStays = 0, triggerExits = 0;
    int collisionEnters = 0, collisionExits = 0;

    void onTriggerEnter2D(GameObject& other) override;
    void onTriggerStay2D(GameObject& other) override;
    void onTriggerExit2D(GameObject& other) override;
    void onCollisionEnter2D(const Collision2D& c) override;
    void onCollisionExit2D(const Collision2D& c) override;
};

}  // namespace engine
