/*
 * Finds what tints an object or shows its sprite, and hands it out as a handle that other code can
 * read or write without knowing the component type. Registration fills two adapter lists; each
 * lookup walks the object's components and pairs the first match with its access functions. A
 * handle looks its component up again on each use, so once that is gone a colour reads as white
 * and writes do nothing.
 */
#include "engine/anim/visual_targets.h"

#include <vector>

#include "engine/scene/game_object.h"

namespace engine {
namespace {

struct ColorAdapter {
    std::function<bool(const Component&)> matches;
    ColorGetter get;
    ColorSetter set;
};
struct SpriteAdapter {
    std::function<bool(const Component&)> matches;
    SpriteSetter set;
};

// The list lives inside the function so that it is built on first use: adapters are registered
// from static initialisers in other source files, whose order against this one is not fixed.
std::vector<ColorAdapter>& colorAdapters() {
    static std::vector<ColorAdapter> list;
    return list;
}
std::vector<SpriteAdapter>& spriteAdapters() {
    static std::vector<SpriteAdapter> list;
    return list;
}

}  // namespace

void addColorAdapterRaw(std::function<bool(const Component&)> matches, ColorGetter get, ColorSetter set) {
    colorAdapters().push_back({std::move(matches), std::move(get), std::move(set)});
}

void addSpriteAdapterRaw(std::function<bool(const Component&)> matches, SpriteSetter set) {
    spriteAdapters().push_back({std::move(matches), std::move(set)});
}

glm::vec4 ColorHandle::get() const {
    Component* c = component_.get();
    return c ? get_(*c) : glm::vec4(1.f);
}

void ColorHandle::set(const glm::vec4& color) const {
    if (Component* c = component_.get()) set_(*c, color);
}

void SpriteHandle::set(const std::string& name) const {
    if (Component* c = component_.get()) set_(*c, name);
}

ColorHandle findColorTarget(const GameObject& object) {
    for (auto& owned : object.components()) {
        Component* c = owned.get();
        if (c->isDestroyed()) continue;
        // The interface is tried before the adapters, and component order outranks both: an
        // adapted component placed earlier wins over a later ColorTarget.
        if (dynamic_cast<ColorTarget*>(c))
            return ColorHandle(
                c, [](Component& k) { return dynamic_cast<ColorTarget&>(k).color(); },
                [](Component& k, const glm::vec4& v) { dynamic_cast<ColorTarget&>(k).setColor(v); });
        for (auto& a : colorAdapters())
            if (a.matches(*c)) return ColorHandle(c, a.get, a.set);
    }
    return {};
}

SpriteHandle findSpriteTarget(const GameObject& object) {
    for (auto& owned : object.components()) {
        Component* c = owned.get();
        if (c->isDestroyed()) continue;
        if (dynamic_cast<SpriteTarget*>(c))
            return SpriteHandle(
                c, [](Component& k, const std::string& n) { dynamic_cast<SpriteTarget&>(k).setSprite(n); });
        for (auto& a : spriteAdapters())
            if (a.matches(*c)) return SpriteHandle(c, a.set);
    }
    return {};
}

}  // namespace engine
