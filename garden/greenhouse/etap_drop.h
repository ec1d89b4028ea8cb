#pragma once
// Tap targets of a bed's vegetable. Etap2Drop, on the growing vegetable:
// a tap pulls it out once it is ripe, and says why not while it grows.
// Etap3Drop, on the pulled-out vegetable: its trigger (`Get`) puts it away,
// which the bed does once per pull-out however often it is reached.
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class LoadInfoAboutBedGreenhouse;

class Etap2Drop : public engine::Component {
public:
    engine::Ref<LoadInfoAboutBedGreenhouse> bed;
    static void describe(engine::TypeBuilder<Etap2Drop>& t);
    void onPointerClick(const engine::PointerEvent&) override;
};

class Etap3Drop : public engine::Component {
public:
    engine::Ref<LoadInfoAboutBedGreenhouse> bed;
    static void describe(engine::TypeBuilder<Etap3Drop>& t);
    void Get();
    void onPointerClick(const engine::PointerEvent&) override { Get(); }
};

}  // namespace tavelle
