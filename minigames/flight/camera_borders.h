#pragma once
// The visible band of the flight's camera: its width and height in world
// units, and the heights a sprite of a given half-height may reach without
// leaving the screen. The camera is centred on the world origin in y.
namespace engine {
class World;
}

namespace tavelle {

class CameraBorders {
public:
    // Visible width (the camera's aspect times its height) and height.
    static float GetBorderX(engine::World& world);
    static float GetBorderY(engine::World& world);
    // height/2 - h and h - height/2.
    static float GetMaxValueBorderY(engine::World& world, float h);
    static float GetMinValueBorderY(engine::World& world, float h);
};

}  // namespace tavelle
