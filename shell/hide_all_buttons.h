#pragma once
// Fades every "Button"-tagged image in or out over 1 s, and shows or hides
// the visible group (first child) of every "ParantButton"-tagged object.
#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "engine/time/routine.h"

namespace tavelle {

class HideAllButtons : public engine::Component {
public:
    bool _sw = true;  // the last requested visibility of the button groups

    void CloseAllButtons(bool sw);
    void CloseAllParantButtons(bool sw);

private:
    engine::Routine fade(bool show);
};

}  // namespace tavelle
