#pragma once
// The list of language buttons of the settings screen; the first child of
// each is its highlight frame. When created it hides every frame but the
// first button's; UpdateInfo hides them all.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class LangsInfoLoader : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> objs;

    static void describe(engine::TypeBuilder<LangsInfoLoader>& t) { t.field("objs", &LangsInfoLoader::objs); }

    void awake() override;
    void UpdateInfo();
};

}  // namespace tavelle
