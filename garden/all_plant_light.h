#pragma once
// The garden's highlights and shadows: while the seed selector is open the
// beds are dimmed and the chosen spot glows.
//
//   plantsLight     every spot's highlight
//   sprites         the buy signs ("plus" sprites)
//   spritesShadow   pictures dimmed while the selector is open
//   clouds          objects turned over while the selector is open
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace engine {
class SpriteRenderer;
}

namespace tavelle {

class AllPlantLight : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> plantsLight;
    std::vector<engine::Ref<engine::SpriteRenderer>> sprites;
    std::vector<engine::Ref<engine::SpriteRenderer>> spritesShadow;
    std::vector<engine::Ref<engine::GameObject>> clouds;

    static void describe(engine::TypeBuilder<AllPlantLight>& t);

    void DiasbelLight();
    void EnableAllPluseSprites();
    void EnableAllShadowSprites();
    void DisableAllShadowSprites();
    // Shows the top buttons, sets the action buttons' flag to c and switches
    // every "Collider" object back on.
    void ChangeOpenButtons(bool c);

private:
    void turnClouds();
};

}  // namespace tavelle
