#pragma once
// The shell's top buttons: shows and hides them, makes them pressable or
// not, keeps the frame rate request, and after a scene starts asks the
// visitors' bell to show the visitor of the current story step.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class UiButtonsController : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> buttons;
    engine::Ref<engine::GameObject> vizitors;  // the visitors' bell

    static void describe(engine::TypeBuilder<UiButtonsController>& t) {
        t.field("buttons", &UiButtonsController::buttons).field("vizitors", &UiButtonsController::vizitors);
    }

    void On();
    void Off();
    void Enable();
    void Disable();

    void onEnable() override;
    void update() override;
};

}  // namespace tavelle
