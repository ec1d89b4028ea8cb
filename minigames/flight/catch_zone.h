#pragma once
// The catch zone under the flight line: it lights its arrow while a house's
// chimney is inside. A throw with a chimney of a house still waiting
// delivers: the pie leaves the stock, the order closes, 60 coins go to the
// day's earnings, a box icon goes and the box flies into the chimney. Any
// other throw drops the box and changes nothing stored.
//
//   catchArrow      the arrow that lights up
//   package         the pie box (one object, reused)
//   spawner, _deliveryBoxes
//   bild            the house in the scene now (set by the house)
//   canIsCatch      a chimney is inside; chimney: its house's name
#include <string>

#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/registry.h"
#include "minigames/flight/throw_notice.h"

namespace tavelle {

class Package;
class BildSpawner;
class DeliveryBoxes;
class Bild;
class ThrowNotice;

class CatchZone : public engine::Component {
public:
    static constexpr int kCoinsPerPie = 60;
    static constexpr float kDimAlpha = 11.f / 255.f;

    engine::Ref<engine::SpriteRenderer> catchArrow;
    engine::Ref<Package> package;
    engine::Ref<engine::Collider2D> collider2D;
    engine::Ref<BildSpawner> spawner;
    engine::Ref<DeliveryBoxes> _deliveryBoxes;
    engine::Ref<Bild> bild;
    engine::Ref<ThrowNotice> notice;
    bool canIsCatch = false;
    std::string chimney;
    float moveLeft = 0.f;

    static void describe(engine::TypeBuilder<CatchZone>& t);

    void start() override;
    void onTriggerEnter2D(engine::GameObject& other) override;
    void onTriggerExit2D(engine::GameObject& other) override;

    // A throw: delivers when a waiting house's chimney is inside, else drops
    // the box. Returns whether it delivered.
    // No house in sight: nothing is thrown and the notice says so.
    bool TryCatchTarget();
    void CatchTarget();
    void NotCaughtTarget();
    // Closes the orders of `nameCharacter`: stock - 1, "||", +60 earnings.
    static void DelitePie(const std::string& nameCharacter);
    // Where the chimney will be when the box arrives.
    glm::vec3 GetTargetPosition() const;

private:
    void light(bool on);
};

}  // namespace tavelle
