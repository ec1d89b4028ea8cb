#pragma once
// The bowl's trigger: every entry of the pestle (an object named
// "MortarHandle") is one pounding step while a preset is loaded and the
// pounding is not finished. A step knocks ("pestle_2", "pestle_3" in turn),
// adds speed x 0.01 to the pounding, shrinks the pieces to
// 1 - (pounding x the preset's scale)^2, moves the gauge, picks the mash
// stage from the porridge level and raises the porridge by the pounding, so
// every step lifts it further than the one before.
//
//   grasIngrid    the pieces that shrink
//   speed         pounding added per step, in hundredths
//   constant      the pounding so far
//   countA        the mash stage of the porridge level
//   countB        the highest stage shown (-1: none yet)
//   selestor      the loaded preset
//   playMod       a preset is loaded
//   counter       the preset's scale
//   morterLogic   the gauge
//   numberSprite  the piece picture of the stage
//   playPES       the knock last played (2 or 3; starts 1)
//   dirt          optional: the pestle head, which takes a blot of mash
//                 at every step
//
// The first child is the porridge; its children are the stage pictures.
// Class-wide: canChange, true at each scene start, false once the porridge
// has passed 1.8 (the pounding is finished: no further step counts).
#include <vector>

#include "engine/scene/registry.h"

namespace tavelle {

class ButtonsOfSelestor;
class SceleSpiceMorterLogic;
class MortatHandleTextureGenerator;

class PorridgeGenerator : public engine::Component {
public:
    static constexpr float kGaugeMax = 0.6f;  // the gauge is full when the pieces shrank by 0.6

    std::vector<engine::Ref<engine::GameObject>> grasIngrid;
    float speed = 1.f;
    float constant = 0.01f;
    int countA = 0;
    int countB = -1;
    engine::Ref<ButtonsOfSelestor> selestor;
    bool playMod = false;
    float counter = 1.f;
    engine::Ref<SceleSpiceMorterLogic> morterLogic;
    int numberSprite = 0;
    int playPES = 1;
    engine::Ref<MortatHandleTextureGenerator> dirt;

    static inline bool canChange = true;

    static void describe(engine::TypeBuilder<PorridgeGenerator>& t);

    // Arms the pounding with `preset` (its scale becomes `counter`).
    void ColorShift(ButtonsOfSelestor* preset);
    // One pounding step (a pestle entry); ignored before a preset is loaded
    // and after the finish.
    void Pound();
    // The mash stage and piece picture of a porridge level; `finished` is
    // set once the level has passed 1.8, `stop` above 1.98.
    struct Stage {
        int stage;
        int picture;  // -1: the picture stays
        bool finished;
        bool stop;
    };
    static Stage StageOf(float level);

    void awake() override;
    void onTriggerEnter2D(engine::GameObject& other) override;

    static void ResetStatics();
};

}  // namespace tavelle
