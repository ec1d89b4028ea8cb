#pragma once
// The mortar's board: the plate in the middle of the preset ring that shows
// the preset the finger is on or the one picked. The pieces of the picked
// preset drop into the bowl from the board's place.
//
//   image       the board's own picture
//   ingridient  the bowl's piece holder that receives the pieces
//   selected    the board holds a preset
#include "engine/scene/registry.h"
#include "engine/time/routine.h"
#include "engine/ui/image.h"

namespace tavelle {

class IngridientLogoc;

class TabloidOfSelector : public engine::Component {
public:
    engine::Ref<engine::Image> image;
    engine::Ref<IngridientLogoc> ingridient;
    bool selected = false;

    static void describe(engine::TypeBuilder<TabloidOfSelector>& t);

    // Takes the preset's picture (sprite, colour, touch flag, picture type)
    // and pops: to 0.7 over 0.1 s, back to 0.6 over 0.1 s. A board caught
    // in a pop first shrinks to 0.6 over 1/20 s.
    void ReloadSprite(const engine::Image& from);
    // No preset: no picture, fully transparent.
    void Clear();
    // Where the board is seen in the world (its screen centre through the
    // main camera for a board on a canvas).
    glm::vec3 WorldPosition() const;

    void awake() override;

private:
    engine::Routine pop(bool shrinkFirst);
    engine::RoutineId pop_ = 0;
};

}  // namespace tavelle
