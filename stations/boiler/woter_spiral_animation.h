#pragma once
// The little swirl of distillate at the coil's outlet: its frames, tinted
// with the liquid colour, show one after another every 0.1 s; after the
// last one a drop of the same colour falls and the swirl is removed.
//
//   slidss  the frames (renderers, one shown at a time)
//   drop    the drop prototype (an inactive object named "Drop")
//   number  the next frame
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/registry.h"

namespace tavelle {

class WoterSpiralAnimation : public engine::Component {
public:
    std::vector<engine::Ref<engine::SpriteRenderer>> slidss;
    engine::Ref<engine::GameObject> drop;
    int number = 0;

    static void describe(engine::TypeBuilder<WoterSpiralAnimation>& t) {
        t.field("slidss", &WoterSpiralAnimation::slidss)
            .field("drop", &WoterSpiralAnimation::drop)
            .field("number", &WoterSpiralAnimation::number);
    }

    void start() override;
    // Shows frame `number` alone and moves on; past the last, lets the drop go.
    void NextFrame();

private:
    void release();
};

}  // namespace tavelle
