#pragma once
// One mortar preset: a button of the preset ring with the ingredient's
// picture, and how its pieces look and break in the bowl. The selector
// head holds the 22 presets in the order of the preset table and calls
// SetInfo on the committed ingredient's one.
//
//   tabloidOfSelector   the board that shows the chosen preset
//   itemPoolDrowString  the ring this button belongs to
//   steps               pictures of the pieces per mash stage, stage 0 first
//   countDublicate      how many pieces go into the bowl (the number of steps)
//   insideRadius        radius of each piece's inner circle collider
//   outsideRadius       radius of its outer circle; 0: the piece outline
//   scale               how fast the pieces break: they shrink as
//                       (pounding x scale) squared
//   morterLogic         the gauge
//   image               the preset's picture (default: the first child's)
#include <string>
#include <vector>

#include "engine/scene/registry.h"
#include "engine/ui/image.h"

namespace tavelle {

class TabloidOfSelector;
class ItemPoolDrowString;
class SceleSpiceMorterLogic;

class ButtonsOfSelestor : public engine::Component {
public:
    engine::Ref<TabloidOfSelector> tabloidOfSelector;
    engine::Ref<ItemPoolDrowString> itemPoolDrowString;
    std::vector<std::string> steps;
    int countDublicate = 0;
    float insideRadius = 0.f;
    float outsideRadius = 0.f;
    float scale = 1.f;
    engine::Ref<SceleSpiceMorterLogic> morterLogic;
    engine::Ref<engine::Image> image;

    static void describe(engine::TypeBuilder<ButtonsOfSelestor>& t);

    int GetCountDublicate() const { return countDublicate; }
    float GetInsideRadius() const { return insideRadius; }
    float GetOutsideRadius() const { return outsideRadius; }
    float GetScale() const { return scale; }
    const std::vector<std::string>& GetSteps() const { return steps; }
    // The last stage that has a picture (the number of steps - 1).
    int StersCount() const { return static_cast<int>(steps.size()) - 1; }

    // The commit in the ingredient sheet: the board shows this preset, the
    // ring toggles with it (loading its pieces) and the gauge slides in.
    void SetInfo();
    // The board shows this preset.
    void SetTable();

    void awake() override;
    // A finger coming onto the button shows it on the board, unless the
    // finger is busy with something else (the pestle dragged past the ring).
    void onPointerEnter(const engine::PointerEvent& e) override;
    // A tap on the button picks it: the ring toggles with this preset.
    void onPointerClick(const engine::PointerEvent&) override;
};

}  // namespace tavelle
