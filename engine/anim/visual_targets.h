#pragma once
// How tweens and animators reach the colour and the sprite of an object
// without knowing the drawing components.
//
// A component is a colour target when it derives from ColorTarget, or when
// its type was registered with an adapter, as the sprite renderer is:
//
//   engine::addColorAdapter<SpriteRenderer>(
//       [](SpriteRenderer& s) { return s.color; },
//       [](SpriteRenderer& s, const glm::vec4& c) { s.color = c; });
//   engine::addSpriteAdapter<SpriteRenderer>(
//       [](SpriteRenderer& s, const std::string& name) { s.sprite = name; });
//
// findColorTarget(object) returns the first matching component of the
// object, as a handle that reads as empty once that component is gone.
#include <functional>
#include <glm/glm.hpp>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {

class GameObject;

// Implemented by components that carry a tint (sprites, interface images).
class ColorTarget {
public:
    virtual ~ColorTarget() = default;
    virtual glm::vec4 color() const = 0;
    virtual void setColor(const glm::vec4& color) = 0;
};

// Implemented by components that show a named sprite.
class SpriteTarget {
public:
    virtual ~SpriteTarget() = default;
    virtual void setSprite(const std::string& name) = 0;
};

using ColorGetter = std::function<glm::vec4(Component&)>;
using ColorSetter = std::function<void(Component&, const glm::vec4&)>;
using SpriteSetter = std::function<void(Component&, const std::string&)>;

// `matches` decides whether a component is of the adapted type.
void addColorAdapterRaw(std::function<bool(const Component&)> matches, ColorGetter get, ColorSetter set);
void addSpriteAdapterRaw(std::function<bool(const Component&)> matches, SpriteSetter set);

template <class T>
void addColorAdapter(std::function<glm::vec4(T&)> get, std::function<void(T&, const glm::vec4&)> set) {
    addColorAdapterRaw([](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; },
                       [get](Component& c) { return get(static_cast<T&>(c)); },
                       [set](Component& c, const glm::vec4& v) { set(static_cast<T&>(c), v); });
}

template <class T>
void addSpriteAdapter(std::function<void(T&, const std::string&)> set) {
    addSpriteAdapterRaw([](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; },
                        [set](Component& c, const std::string& n) { set(static_cast<T&>(c), n); });
}

// The colour of one component; empty when the object had none, or once the
// component is destroyed.
class ColorHandle {
public:
    ColorHandle() = default;
    ColorHandle(Component* c, ColorGetter get, ColorSetter set)
        : component_(c), get_(std::move(get)), set_(std::move(set)) {}
    explicit operator bool() const { return static_cast<bool>(component_); }
    Component* component() const { return component_.get(); }
    glm::vec4 get() const;
    void set(const glm::vec4& color) const;

private:
    Ref<Component> component_;
    ColorGetter get_;
    ColorSetter set_;
};

class SpriteHandle {
public:
    SpriteHandle() = default;
    SpriteHandle(Component* c, SpriteSetter set) : component_(c), set_(std::move(set)) {}
    explicit operator bool() const { return static_cast<bool>(component_); }
    void set(const std::string& name) const;

private:
    Ref<Component> component_;
    SpriteSetter set_;
};

ColorHandle findColorTarget(const GameObject& object);
SpriteHandle findSpriteTarget(const GameObject& object);

}  // namespace engine
