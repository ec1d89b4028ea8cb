#pragma once
// Shows or hides a panel from a button binding (the settings panel, the
// language screen...). An empty target acts on its own object.
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class ShowHide : public engine::Component {
public:
    engine::Ref<engine::GameObject> target;
    static void describe(engine::TypeBuilder<ShowHide>& t) { t.field("target", &ShowHide::target); }
    void Show();
    void Hide();
    void Toggle();

private:
    engine::GameObject* object() const { return target ? target.get() : gameObject(); }
};

}  // namespace tavelle
