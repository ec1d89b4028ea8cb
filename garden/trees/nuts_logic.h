#pragma once
// One nut or cone on a tree. Its object's name is the ingredient identifier,
// optionally followed by "." and a suffix ("Pine.2"); the part before the
// first "." is what is counted. It hangs from its bunch (its parent), which
// sways with the device's tilt, until its bunch falls; a fallen one that
// the basket touches flies into the basket and into the inventory.
//
// The gathered mark: the store key of the full object name holds the day
// cycle ("CountDayCicle") it was gathered in, so it stays away for the rest
// of that day cycle and hangs again after the next sleep.
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "engine/time/routine.h"

namespace tavelle {

class NutsLogic : public engine::Component {
public:
    float force = 1.f;
    bool isPlay = true;
    glm::vec3 startPos{0.f};

    // Gathered during this visit, by kind: n1 "Muscat" and "Cypresses",
    // n2 "Acorn" and "Pine", n3 "Cocoa" and "Yew", n4 "Tamarind" and "Agatis".
    static inline int n1 = 0, n2 = 0, n3 = 0, n4 = 0;

    static void describe(engine::TypeBuilder<NutsLogic>& t) {
        t.field("force", &NutsLogic::force)
            .field("isPlay", &NutsLogic::isPlay)
            .field("startPos", &NutsLogic::startPos);
    }

    // The identifier an object name counts: the part before the first ".".
    static std::string Identifier(const std::string& objectName);
    // 1..4 for the eight nut and cone identifiers, 0 for anything else.
    static int Kind(const std::string& identifier);
    // The day cycle now, as the marks are written and compared.
    static int DayCycle();
    // The bunch's lean for a sideways tilt: 36 degrees a g, the tilt
    // rounded to a tenth (ties to even).
    static float LeanDegrees(float tilt);

    bool Gathered() const { return gathered_; }
    void AnimTup();
    // Falls: stops hanging, leaves its bunch and becomes a dynamic body.
    void Stop();
    void GoInBox(engine::GameObject* lastPoint);
    void setInventar();

    void awake() override;
    void onEnable() override;
    void fixedUpdate() override;
    void onDisable() override;
    void onCollisionEnter2D(const engine::Collision2D&) override;
    static void ResetStatics() { n1 = n2 = n3 = n4 = 0; }

private:
    // Counts it: the inventory, the visit's counter of its kind, the board.
    void credit();
    void moveParent(float dx);
    engine::Routine fly(engine::Ref<engine::GameObject> basket);
    bool gathered_ = false;
    bool flying_ = false;  // on its way into the basket, not yet counted
};

}  // namespace tavelle
