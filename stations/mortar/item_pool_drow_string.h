#pragma once
// The mortar's preset ring, on its centre button: the preset buttons sit
// round the board and pop in (ring open) or shrink away (ring closed).
// Closing the ring with a preset on the board puts that preset's pieces
// into the bowl; so does opening it on a commit.
//
//   tablo              the board
//   objects            the ring's buttons (the first one is placed on the
//                      centre at start)
//   scaleObjects       each button's scale in the open ring
//   mainButton         the centre button
//   buttonsOfSelestor  the preset last picked
//   open               the ring is open
//   isIn               the next touch of the centre opens the ring
//   taped              the last ring animation has finished
//   count              touches of the centre since the last release
#include <map>
#include <vector>

#include "engine/scene/registry.h"
#include "engine/time/routine.h"

namespace tavelle {

class TabloidOfSelector;
class ButtonsOfSelestor;

class ItemPoolDrowString : public engine::Component {
public:
    static constexpr float kRate = 2.75f;  // each animation lasts 1 / 2.75 s

    engine::Ref<TabloidOfSelector> tablo;
    std::vector<engine::Ref<engine::GameObject>> objects;
    std::vector<float> scaleObjects;
    engine::Ref<engine::GameObject> mainButton;
    engine::Ref<ButtonsOfSelestor> buttonsOfSelestor;
    bool open = false;
    bool isIn = true;
    bool taped = false;
    int count = 1;

    std::map<const engine::GameObject*, float> poolRadius;

    static void describe(engine::TypeBuilder<ItemPoolDrowString>& t);

    // Toggles the ring (see the header comment).
    void SetPos();
    // The board's preset goes into the bowl.
    void SetInGameIngrid();

    void awake() override;
    // A finger coming onto the centre clears the board and opens the ring.
    void onPointerEnter(const engine::PointerEvent&) override;
    // Lifting it toggles the ring once the last animation has finished.
    void onPointerUp(const engine::PointerEvent&) override;

private:
    engine::Routine animate(bool opening);
    void setTouches(bool on);
    engine::RoutineId anim_ = 0;
};

}  // namespace tavelle
