#pragma once
// Plays the sound source on its object when something enters its trigger
// or hits its collider (a ball landing in a basket, a cone on the ground).
//
//   onTrigger / onCollision   which contacts play it (both by default)
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace engine {

class SoundOnContact2D : public Component {
public:
    bool onTrigger = true;
    bool onCollision = true;

    static void describe(TypeBuilder<SoundOnContact2D>& t) {
        t.field("onTrigger", &SoundOnContact2D::onTrigger)
            .field("onCollision", &SoundOnContact2D::onCollision);
    }

    void onTriggerEnter2D(GameObject& other) override;
    void onCollisionEnter2D(const Collision2D& c) override;

private:
    void play();
};

}  // namespace engine
