#pragma once
// The floating islands of the flight. All of them bob up and down (a
// triangle wave of +-`distance` round their first height, one period every
// 4 x distance / speed seconds), scroll left by `speedLeft` and come back
// at `_startPos` once they pass `_lastPos`.
//
// islandManager, a large island in the distance, shows a customer's island
// on each return: never one with an open pie order, and none of its ten
// latest. SmallislandManager carries an obstacle, a new one of a kind not
// among its four latest on each return. Levitation only bobs and returns.
#include <map>
#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/registry.h"

namespace tavelle {

// y of the bobbing at game time `seconds`.
float BobHeight(float initialY, float distance, float speed, double seconds);
// A uniform pick among `names` that are in neither list; empty when none is left.
std::string PickName(const std::vector<std::string>& names, const std::vector<std::string>& excluded,
                     const std::vector<std::string>& recent);

class Levitation : public engine::Component {
public:
    engine::Ref<engine::GameObject> _startPos, _lastPos;
    float speedLeft = 5.f;
    float speed = 2.f;
    float distance = 1.f;
    glm::vec3 initialPosition{0.f};

    static void describeBase(auto& t) {
        t.field("_startPos", &Levitation::_startPos)
            .field("_lastPos", &Levitation::_lastPos)
            .field("speedLeft", &Levitation::speedLeft)
            .field("speed", &Levitation::speed)
            .field("distance", &Levitation::distance);
    }
    static void describe(engine::TypeBuilder<Levitation>& t) { describeBase(t); }

    void start() override;
    void update() override;

protected:
    // One frame: bob, return when past `_lastPos` (calling Respawn), move left.
    void step();
    virtual void Respawn() {}
};

class islandManager : public Levitation {
public:
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    std::vector<std::string> _names;
    std::vector<std::string> _sprites;
    std::map<std::string, std::string> _islends;
    std::string _curentIslendName;

    // Names shown lately, oldest first (shared by the large islands).
    static inline std::vector<std::string> curentIslends;
    static constexpr size_t kRecent = 10;

    static void describe(engine::TypeBuilder<islandManager>& t) {
        describeBase(t);
        t.field("_spriteRenderer", &islandManager::_spriteRenderer)
            .field("_names", &islandManager::_names)
            .field("_sprites", &islandManager::_sprites);
    }
    static void ResetStatics() { curentIslends.clear(); }

    void start() override;
    void update() override;
    void Respawn() override;
    // The customers of the day's pie orders ("PieLetter0".."3").
    static std::vector<std::string> OpenCustomers();
};

class SmallislandManager : public Levitation {
public:
    std::vector<std::string> _names;
    std::vector<engine::Ref<engine::GameObject>> _colliders;
    std::map<std::string, engine::Ref<engine::GameObject>> _islendsColliders;
    std::string _curentIslendName;
    engine::Ref<engine::GameObject> _collider2D;  // the obstacle carried now

    static inline std::vector<std::string> curentIslends;
    static constexpr size_t kRecent = 4;

    static void describe(engine::TypeBuilder<SmallislandManager>& t) {
        describeBase(t);
        t.field("_names", &SmallislandManager::_names).field("_colliders", &SmallislandManager::_colliders);
    }
    static void ResetStatics() { curentIslends.clear(); }

    void start() override;
    void update() override;
    void Respawn() override;
};

}  // namespace tavelle
