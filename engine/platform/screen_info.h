#pragma once
// The screen the game draws on: size in pixels and orientation.
#include <functional>

#include <glm/glm.hpp>

namespace engine {

class Engine;

enum class ScreenOrientation { Portrait, Landscape };

struct ScreenInfo {
    int width = 0;
    int height = 0;
    ScreenOrientation orientation = ScreenOrientation::Portrait;  // square counts as portrait
    float aspect = 1.f;                                           // width / height
};

ScreenInfo screenInfoForSize(int width, int height);
// The drawing surface's size when the renderer reports one
// (setScreenSizeSource), else the engine's configured window size.
ScreenInfo currentScreen(const Engine& engine);
// Installed by the renderer: returns the current output size in pixels.
void setScreenSizeSource(std::function<glm::ivec2()> source);

}  // namespace engine
