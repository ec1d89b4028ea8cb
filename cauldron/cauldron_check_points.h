#pragma once
// On each constellation object (whose children are its stars): the
// completion test after every star release. When the drawn link ends of all
// its stars add up to every link end of the constellation, the brewed
// potion is credited.
//
//   count     drawn link ends of all stars, as of the last check
//   manager   the scene's PointsCauldronManager, which credits the potion
#include "engine/scene/registry.h"

namespace tavelle {

class PointsCauldronManager;

class CauldronCheckPoints : public engine::Component {
public:
    int count = 0;
    engine::Ref<PointsCauldronManager> manager;

    static void describe(engine::TypeBuilder<CauldronCheckPoints>& t) {
        t.field("count", &CauldronCheckPoints::count).field("manager", &CauldronCheckPoints::manager);
    }

    void Check();
};

}  // namespace tavelle
