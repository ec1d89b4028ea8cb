#pragma once
// The count board of the trees: four labels, one per kind of nut and cone,
// showing "= " and what was gathered of that kind during the visit. The
// board of the open scene is reachable class-wide.
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class BordCountControl : public engine::Component {
public:
    engine::Ref<engine::GameObject> n1, n2, n3, n4;

    // The board of the open scene; cleared when it goes and at every start.
    static inline engine::Ref<BordCountControl> board;

    static void describe(engine::TypeBuilder<BordCountControl>& t) {
        t.field("n1", &BordCountControl::n1)
            .field("n2", &BordCountControl::n2)
            .field("n3", &BordCountControl::n3)
            .field("n4", &BordCountControl::n4);
    }

    void UpdateCount(int c1, int c2, int c3, int c4);
    // On the board of the open scene, if there is one.
    static void Show(int c1, int c2, int c3, int c4);

    void awake() override;
    void onDestroy() override;
    static void ResetStatics() { board.reset(); }
};

}  // namespace tavelle
