#pragma once
// The object that carries it survives every scene change (the shell objects).
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class TagNotDestroed : public engine::Component {
public:
    void awake() override;
};

// Hides the quick potions-book button while its object is active.
class HideFastBook : public engine::Component {
public:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace tavelle
