#pragma once
// The bowl's piece holder: its children are the pieces (child 0 first),
// each a small dynamic body with an outer collider (a circle, or the piece
// outline) and an inner circle on its first child. A picked preset's pieces
// drop into the bowl from the board: piece 0 at once, the copies 0.2 s
// later around it; then the pounding is armed with the preset.
//
//   porridgeGenerator  the bowl's trigger that counts the pounding
//   outsideRadius, insideRadius, countDublicate   copied from the preset
//   ingridColliders    an object whose first polygon collider is the piece
//                      outline (used when the preset's outer radius is 0)
//   selestor           the current preset
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/registry.h"

namespace tavelle {

class PorridgeGenerator;
class ButtonsOfSelestor;

class IngridientLogoc : public engine::Component {
public:
    static constexpr double kCopiesDelay = 0.2;  // the copies follow piece 0
    static constexpr float kSpread = 0.2f;       // copies land within +-0.2 of piece 0

    engine::Ref<PorridgeGenerator> porridgeGenerator;
    float outsideRadius = 1.f;
    float insideRadius = 1.f;
    int countDublicate = 1;
    engine::Ref<engine::GameObject> ingridColliders;
    engine::Ref<ButtonsOfSelestor> selestor;

    static void describe(engine::TypeBuilder<IngridientLogoc>& t);

    // Puts `selestor`'s pieces into the bowl, showing `sprite` in `color`,
    // dropped from `position` (world).
    void SetIngrid(const std::string& sprite, const glm::vec4& color, glm::vec3 position,
                   ButtonsOfSelestor* selestor);

private:
    // Shapes, picture and place of piece `index`; activates it.
    void setUpPiece(size_t index, const std::string& sprite, const glm::vec4& color, glm::vec3 position);
    void dropCopies();
};

}  // namespace tavelle
