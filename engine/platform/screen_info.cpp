/*
 * Works out the screen's size, orientation and aspect on each call, asking an installable size
 * source first and falling back to the engine's configuration.
 */
#include "engine/platform/screen_info.h"

#include "engine/app/engine.h"

namespace engine {
namespace {

std::function<glm::ivec2()>& sizeSource() {
    static std::function<glm::ivec2()> source;
    return source;
}

}  // namespace

ScreenInfo screenInfoForSize(int width, int height) {
    ScreenInfo s;
    // Negative sizes become 0, and a zero height gives aspect 1 instead of a division by zero.
    s.width = width > 0 ? width : 0;
    s.height = height > 0 ? height : 0;
    s.orientation = s.width > s.height ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
    s.aspect = s.height > 0 ? static_cast<float>(s.width) / static_cast<float>(s.height) : 1.f;
    return s;
}

ScreenInfo currentScreen(const Engine& engine) {
    if (const auto& source = sizeSource()) {
        const glm::ivec2 size = source();
        // A source may report no usable size; the configured one is then used.
        if (size.x > 0 && size.y > 0) return screenInfoForSize(size.x, size.y);
    }
    return screenInfoForSize(engine.config().width, engine.config().height);
}

// Passing an empty function removes the source again.
void setScreenSizeSource(std::function<glm::ivec2()> source) { sizeSource() = std::move(source); }

}  // namespace engine
