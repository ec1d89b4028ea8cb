#pragma once
// One glowing pulse crossing the coil. It lights the coil's slices one
// after another (each fade takes 10 / N s for N slices, so a pulse needs
// about 10 s whatever the coil's length), letting the slice behind it go
// dark; on a few turns the glow reaches ahead onto the neighbouring turn.
// At the outlet it starts the outlet spiral and is removed 1 s later.
//
//   slices           the coil's renderers (LastWarm's shared list)
//   spiralAnimation  the outlet spiral prototype (inactive scene object)
//   count            the slice being lit
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/registry.h"
#include "stations/boiler/slice_fades.h"

namespace tavelle {

class WarmPlayAnim : public engine::Component {
public:
    std::vector<engine::Ref<engine::SpriteRenderer>> slices;
    engine::Ref<engine::GameObject> spiralAnimation;
    int count = 0;

    // Seconds a pulse takes through the whole coil.
    static constexpr double kCrossingSeconds = 10.0;

    static void describe(engine::TypeBuilder<WarmPlayAnim>& t) {
        t.field("spiralAnimation", &WarmPlayAnim::spiralAnimation).field("count", &WarmPlayAnim::count);
    }

    void start() override;
    // Lights slice `count` (or, past the last one, arrives at the outlet).
    void Step();
    bool arrived() const { return arrived_; }

private:
    engine::SpriteRenderer* slice(int k) const;
    void arrive();
    SliceFades fades_{*this};
    bool arrived_ = false;
};

}  // namespace tavelle
