#pragma once
// The pie box. Thrown, it leaves the heroine's hand and grows to its size;
// caught, it flies a Catmull-Rom arc through a point above the middle of
// its way into the chimney and shrinks away; missed, it drops to the bottom
// edge. Then it waits in the hand again. One box: a throw while it flies
// shows no second one.
//
//   duration         flight time in seconds
//   yOffset          the arc's extra height
//   minScale         seconds the box takes to grow; maxScale its size
//   parentTransform  where it waits between throws
#include "engine/render/sprite_renderer.h"
#include "engine/scene/registry.h"

namespace tavelle {

class Package : public engine::Component {
public:
    float duration = 0.6f;
    glm::vec3 landTarget{0.f};
    bool isCaught = false;
    float yOffset = 0.5f;
    float minScale = 0.2f;
    float maxScale = 0.5f;
    engine::Ref<engine::GameObject> parentTransform;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;

    static void describe(engine::TypeBuilder<Package>& t) {
        t.field("duration", &Package::duration)
            .field("yOffset", &Package::yOffset)
            .field("minScale", &Package::minScale)
            .field("maxScale", &Package::maxScale)
            .field("parentTransform", &Package::parentTransform)
            .field("spriteRenderer", &Package::spriteRenderer);
    }

    // Activates the box (its flight starts); a box already flying goes on.
    void Throw();
    void onEnable() override;
    // Back in the hand, hidden.
    void ReturnToPool();
    bool flying() const { return gameObject()->activeSelf(); }

    // The arc's middle point between `start` and `land`.
    static glm::vec3 MiddlePoint(const glm::vec3& start, const glm::vec3& land, float yOffset);
};

}  // namespace tavelle
