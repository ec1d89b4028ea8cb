#pragma once
// The need indicator over a planted spot: a water drop while the plant
// waits for water, a fertilizer sack while it waits for fertilizer. Its tap
// starts the watering or the fertilizing (a mushroom's regrowth). Made
// see-through by a ripe plant it keeps that look for the rest of the visit.
// While it shows nothing it takes no touch: the garden's controls are
// switched back on together when a panel closes, so it switches its own
// collider off again.
//
//   plant       the spot
//   cond        pictures for conditions 0, 1 and 2
//   selector    the seed selector
//   animator0, animator1   the action buttons' animations (flags a1, a2)
//   lightss     the garden's highlights and shadows
//   ground      the ground picture, made opaque white again
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

namespace tavelle {

class AllPlantLight;
class PlentGarden;

class OpenProces : public engine::Component {
public:
    engine::Ref<PlentGarden> plant;
    std::vector<std::string> cond;
    engine::Ref<engine::GameObject> selector;
    engine::Ref<engine::Animator> animator0;
    engine::Ref<engine::Animator> animator1;
    bool a1 = false;
    bool a2 = false;
    engine::Ref<AllPlantLight> lightss;
    engine::Ref<engine::SpriteRenderer> ground;

    // True while the action buttons are open.
    static inline bool Open = false;

    static void describe(engine::TypeBuilder<OpenProces>& t);

    // What a tap does.
    void Tap();
    void Close();
    void PlayShadowAndLights();

    void update() override;
    void lateUpdate() override;
    void onPointerClick(const engine::PointerEvent&) override { Tap(); }
    static void ResetStatics() { Open = false; }

private:
    // The picture of the spot's condition (0, 1, 2); a ripe spot keeps its own.
    void refreshSprite();
};

}  // namespace tavelle
