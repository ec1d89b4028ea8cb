// Makes the engine's sprite renderers and interface images colour and
// sprite targets for tweens and animators (visual_targets.h).
#include "engine/anim/visual_targets.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

const bool kAdapters = [] {
    addColorAdapter<SpriteRenderer>([](SpriteRenderer& s) { return s.color; },
                                    [](SpriteRenderer& s, const glm::vec4& c) { s.color = c; });
    addSpriteAdapter<SpriteRenderer>([](SpriteRenderer& s, const std::string& n) { s.sprite = n; });
    addColorAdapter<Image>([](Image& i) { return i.color; },
                           [](Image& i, const glm::vec4& c) { i.color = c; });
    addSpriteAdapter<Image>([](Image& i, const std::string& n) { i.sprite = n; });
    return true;
}();

}  // namespace
}  // namespace engine
