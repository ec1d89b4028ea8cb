#pragma once
// On an interface button that opens a tour or a panel: the first time the
// button appears (its name + "FirstInTutorial" still 0) it stores 1 and
// presses itself once, so its tour opens by itself the first time only.
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class CheckFirsEnterIntutorial : public engine::Component {
public:
    static void describe(engine::TypeBuilder<CheckFirsEnterIntutorial>&) {}
    void start() override;
};

}  // namespace tavelle
