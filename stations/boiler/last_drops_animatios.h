#pragma once
// A splash where a drop meets the receiver's liquid: it plays one of the
// eight drop sounds, runs its frames (tinted with the liquid colour) one
// every 0.05 s, and is removed after the last.
//
//   slidss  the frames (renderers, one shown at a time)
//   number  the next frame
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/registry.h"

namespace tavelle {

class LastDropsAnimatios : public engine::Component {
public:
    std::vector<engine::Ref<engine::SpriteRenderer>> slidss;
    int number = 0;

    // Where a splash sits: this far above the surface and at this x and z.
    static constexpr float kX = 3.176f, kAbove = 0.76f, kZ = -2.27f;
    // The drop sounds are quiet: at most this volume.
    static constexpr float kDropVolume = 0.11f;

    static void describe(engine::TypeBuilder<LastDropsAnimatios>& t) {
        t.field("slidss", &LastDropsAnimatios::slidss).field("number", &LastDropsAnimatios::number);
    }

    void start() override;
    void NextFrame();
};

}  // namespace tavelle
