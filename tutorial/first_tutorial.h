#pragma once
// The age buttons of the opening story's last slide: each stores its age
// group under "Age" (kept when the lesson resets the save).
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class FirstTutorial : public engine::Component {
public:
    static void describe(engine::TypeBuilder<FirstTutorial>&) {}
    void SetAge(int i);
};

}  // namespace tavelle
