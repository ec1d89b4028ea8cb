#pragma once
// A falling vegetable of the pie game: moves straight down by `speed` world
// units per second while active. Its kind decides which circle may catch it.
//
//   speed           fall speed (set by the factory at spawn)
//   type            the vegetable (a VegetablesType number)
//   spriteRenderer  its picture
#include "engine/render/sprite_renderer.h"
#include "engine/scene/registry.h"
#include "minigames/bake/pie_table.h"

namespace tavelle {

class Vegetables : public engine::Component {
public:
    float speed = 5.f;
    int type = 0;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;

    static void describe(engine::TypeBuilder<Vegetables>& t) {
        t.field("speed", &Vegetables::speed)
            .field("type", &Vegetables::type)
            .field("spriteRenderer", &Vegetables::spriteRenderer);
    }

    VegetablesType kind() const { return static_cast<VegetablesType>(type); }
    // Sets the picture; a picture named in the falling-sprite scale table
    // also sets the uniform scale. An empty name leaves it without one.
    void SetSprite(const std::string& sprite);

    void update() override;
};

}  // namespace tavelle
