#pragma once
// The lesson's spotlight: a shade over the whole screen with one hole in
// it. The hole is the `hole` element (its centre and size on the lesson's
// canvas, times its scale); the shade is laid around it every frame as four
// panels (above, below, left and right of the hole's box) and a soft ring
// over the box whose clear middle is the hole itself. The panels take every
// touch, so only a tap inside the hole reaches what lies under it; four
// small invisible catchers fill the ring's corners, which are shaded too.
//
// A tap on the shade changes nothing in the scene: the hint (`finger`,
// when it is pointing) points into the hole again, the ring pulses once and
// the alert banner says why (`reason`).
//
//   hole                       the spotlight's box (RectTransform)
//   top, bottom, left, right   the shade's panels (Images, raycast targets)
//   ring                       the soft rim over the hole's box
//   corners                    four catchers for the ring's shaded corners
//   finger                     the pointing hint (shown while `pointing`)
//   pointing                   the hole asks for a tap (the finger shows)
//   reason                     the text key the banner shows for a tap on the shade
#include <array>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "engine/ui/rect_transform.h"

namespace tavelle {

class MaskNewLogic : public engine::Component {
public:
    engine::Ref<engine::GameObject> hole;
    engine::Ref<engine::GameObject> top;
    engine::Ref<engine::GameObject> bottom;
    engine::Ref<engine::GameObject> left;
    engine::Ref<engine::GameObject> right;
    engine::Ref<engine::GameObject> ring;
    std::vector<engine::Ref<engine::GameObject>> corners;
    engine::Ref<engine::GameObject> finger;
    bool pointing = false;
    std::string reason = "LessonTapInLight";

    static void describe(engine::TypeBuilder<MaskNewLogic>& t) {
        t.field("hole", &MaskNewLogic::hole)
            .field("top", &MaskNewLogic::top)
            .field("bottom", &MaskNewLogic::bottom)
            .field("left", &MaskNewLogic::left)
            .field("right", &MaskNewLogic::right)
            .field("ring", &MaskNewLogic::ring)
            .field("corners", &MaskNewLogic::corners)
            .field("finger", &MaskNewLogic::finger)
            .field("pointing", &MaskNewLogic::pointing)
            .field("reason", &MaskNewLogic::reason);
    }

    // The pieces of the shade round a hole of `size` centred at `centre`
    // (canvas units, the shade's centre at 0, 0).
    struct Pieces {
        engine::UiRect top, bottom, left, right, ring;
        std::array<engine::UiRect, 4> corners;
    };
    static Pieces Around(glm::vec2 centre, glm::vec2 size);
    // The hole's box as its element says (centre, size); a hidden or missing
    // hole is a box of no size far below the screen, so the shade is whole.
    static void HoleBox(const engine::GameObject* hole, glm::vec2& centre, glm::vec2& size);

    // A tap on the shade.
    void TapOutside();
    int refusals() const { return refusals_; }

    void lateUpdate() override;

private:
    int refusals_ = 0;
    void place(engine::GameObject* o, const engine::UiRect& r);
};

}  // namespace tavelle
