#pragma once
// A customer's house passing under the flight. It scrolls left; once it is
// far enough off the left edge it asks the spawner for the next house and
// goes. Its first child sets the ground line, a child trigger is the
// chimney the pie box is thrown into.
//
//   nameBuild    the customer's name (the template's object name too)
//   catchZone, characterController, spawner   set on the template
//   spriteWidth  the sprite's height, measured at start
#include <string>

#include "engine/scene/registry.h"
#include "minigames/flight/move_left.h"

namespace tavelle {

class CatchZone;
class CharacterController;
class BildSpawner;

class Bild : public MoveLeft {
public:
    std::string nameBuild;
    engine::Ref<CatchZone> catchZone;
    engine::Ref<CharacterController> characterController;
    engine::Ref<BildSpawner> spawner;
    float spriteWidth = 0.f;
    glm::vec3 startPosition{0.f};

    static void describe(engine::TypeBuilder<Bild>& t);

    void start() override;
    // Some of the house is on screen (the camera is centred on x = 0).
    bool InView();
    void update() override;

private:
    bool leaving_ = false;
};

// The height of the sprite drawn by `o`'s SpriteRenderer, in world units
// (its scale applied); `fallback` when there is none or no renderer runs.
float SpriteHeightOf(engine::GameObject& o, float fallback);
float SpriteWidthOf(engine::GameObject& o, float fallback);

}  // namespace tavelle
