#pragma once
// One coloured circle of the pie game. A tap opens a one-second catch window;
// while it is open, a falling vegetable of the circle's kind that passes
// through the circle is caught: the circle tells its listener (the spawner)
// and the vegetable disappears. A vegetable of another kind is let through.
// Taps while the window is open do not lengthen it. An open window shows:
// the circle swells a little until it closes.
//
//   spawnPoint  where vegetables for this circle appear
//   type        the vegetable this circle wants (a VegetablesType number)
//   isCollided  the catch window is open
//   radius      how close (world units) a vegetable's centre must come
//   spawner     the spawner whose falling vegetables it watches
//   picture     the circle's sprite (its colour)
//   hint        the wanted vegetable, drawn faintly inside the circle
#include <functional>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/registry.h"
#include "engine/time/routine.h"
#include "minigames/bake/pie_table.h"

namespace tavelle {

class VegetablesSpawner;
class Vegetables;

class CircleZone : public engine::Component {
public:
    static constexpr double kWindowSeconds = 1.0;

    engine::Ref<engine::GameObject> spawnPoint;
    int type = 0;
    bool isCollided = false;
    float radius = 0.9f;
    engine::Ref<VegetablesSpawner> spawner;
    engine::Ref<engine::SpriteRenderer> picture;
    engine::Ref<engine::SpriteRenderer> hint;
    std::function<void(CircleZone&)> OnDisableSpawnPoint;

    static void describe(engine::TypeBuilder<CircleZone>& t) {
        t.field("spawnPoint", &CircleZone::spawnPoint)
            .field("type", &CircleZone::type)
            .field("isCollided", &CircleZone::isCollided)
            .field("radius", &CircleZone::radius)
            .field("spawner", &CircleZone::spawner)
            .field("picture", &CircleZone::picture)
            .field("hint", &CircleZone::hint);
    }

    void OnButtonClick();
    void onPointerClick(const engine::PointerEvent&) override;
    // Catches `v` when the window is open and it is of this circle's kind.
    bool TryCatch(Vegetables& v);
    bool windowRunning() const { return windowRunning_; }
    // A falling vegetable of this circle's kind is inside the circle and not
    // yet past its centre, so a tap now still catches it.
    bool HasVegetableInReach() const;

    void update() override;
    void onDisable() override;

private:
    engine::Routine window();
    engine::RoutineId window_ = 0;
    bool windowRunning_ = false;
};

}  // namespace tavelle
