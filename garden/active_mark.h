#pragma once
// The in-use mark of an inventory card slot: set while the slot holds an
// ingredient, so a row's visibility check knows which slots to bring back.
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class ActiveMark : public engine::Component {
public:
    bool active = false;
    static void describe(engine::TypeBuilder<ActiveMark>& t) { t.field("active", &ActiveMark::active); }
};

}  // namespace tavelle
