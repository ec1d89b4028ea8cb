/*
 * Drives objects that bob, scroll left and jump back to a start marker, choosing new content at
 * each return. Levitation::step does the moving and calls the virtual Respawn at the jump; the two
 * managers override it to swap a sprite or an obstacle. Both pick through PickName and keep a
 * static list of recent names, shared by all instances of the class until ResetStatics clears it.
 * Their start must fill the name map before its first Respawn, which reads it.
 */
#include "minigames/flight/islands.h"

#include <algorithm>
#include <cmath>

#include "core/class_reset.h"
#include "core/game.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/prefs/pref_store.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "minigames/flight/open_succeed_fly_game_panel.h"
#include "story/delivery/delivery_selector.h"

namespace tavelle {

// The phase p runs from 0 to 4d and the height peaks at p = 2d. With initialY 0, distance 1 and
// speed 2, the height is -1 at 0 s, 0 at 0.5 s, 1 at 1 s and back to -1 at 2 s. A distance of 0 or
// less gives no bobbing and keeps fmod from dividing by zero.
float BobHeight(float initialY, float distance, float speed, double seconds) {
    const float d = distance;
    if (d <= 0.f) return initialY;
    const float p = static_cast<float>(std::fmod(seconds * speed, 4.0 * d));
    return initialY - d + (2.f * d - std::fabs(p - 2.f * d));
}

std::string PickName(const std::vector<std::string>& names, const std::vector<std::string>& excluded,
                     const std::vector<std::string>& recent) {
    std::vector<const std::string*> free;
    for (const auto& n : names) {
        if (std::find(excluded.begin(), excluded.end(), n) != excluded.end()) continue;
        if (std::find(recent.begin(), recent.end(), n) != recent.end()) continue;
        // A name listed twice enters once, so duplicates don't raise its chance.
        if (std::none_of(free.begin(), free.end(), [&](const std::string* f) { return *f == n; }))
            free.push_back(&n);
    }
    if (free.empty()) return {};
    return *free[static_cast<size_t>(Game::random().range(0, static_cast<int>(free.size())))];
}

void Levitation::start() { initialPosition = gameObject()->transform().position(); }

void Levitation::step() {
    engine::Transform& t = gameObject()->transform();
    glm::vec3 p = t.position();
    // The height comes from the game time and the first height, not from the last frame, so errors
    // don't add up.
    p.y = BobHeight(initialPosition.y, distance, speed, world().time().time);
    if (_lastPos && _startPos && p.x <= _lastPos->transform().position().x) {
        p.x = _startPos->transform().position().x;
        t.setPosition(p);
        // Respawn runs with the object already at `_startPos`. A position set in an override would
        // be lost, since p is written again below.
        Respawn();
    }
    p.x -= speedLeft * static_cast<float>(world().time().deltaTime);
    t.setPosition(p);
}

void Levitation::update() { step(); }

std::vector<std::string> islandManager::OpenCustomers() {
    std::vector<std::string> out;
    for (int s = 0; s < DeliverySelector::kSlots; ++s) {
        const PieOrder o = PieOrder::Parse(Game::prefs().getString("PieLetter" + std::to_string(s), "||"));
        // Slots without a customer are skipped, so the list may be shorter than kSlots.
        if (!o.customer.empty()) out.push_back(o.customer);
    }
    return out;
}

void islandManager::start() {
    Levitation::start();
    _islends.clear();
    // Names and sprites pair up by index, and the shorter list sets the end.
    for (size_t i = 0; i < _names.size() && i < _sprites.size(); ++i) _islends[_names[i]] = _sprites[i];
    // The first island follows the same rule as every later one.
    Respawn();
}

void islandManager::update() {
    if (!OpenSucceedFlyGamePanel::stop) step();
}

void islandManager::Respawn() {
    // Trimming comes before the pick: a list of 11 drops its oldest name, the pick avoids the
    // other 10, and the new name makes it 11 again.
    if (curentIslends.size() > kRecent) curentIslends.erase(curentIslends.begin());
    const std::string name = PickName(_names, OpenCustomers(), curentIslends);
    if (name.empty()) {
        engine::log("islandManager " + gameObject()->path() + ": no island name left to show; it keeps \"" +
                    _curentIslendName + "\"");
        return;
    }
    _curentIslendName = name;
    if (_spriteRenderer) _spriteRenderer->sprite = _islends[name];
    curentIslends.push_back(name);
}

void SmallislandManager::start() {
    Levitation::start();
    _islendsColliders.clear();
    for (size_t i = 0; i < _names.size() && i < _colliders.size(); ++i)
        _islendsColliders[_names[i]] = _colliders[i];
    Respawn();
}

void SmallislandManager::update() {
    if (!OpenSucceedFlyGamePanel::stop) step();
}

void SmallislandManager::Respawn() {
    if (curentIslends.size() > kRecent) curentIslends.erase(curentIslends.begin());
    // Nothing is excluded here but the recent kinds; open orders don't matter to obstacles.
    const std::string name = PickName(_names, {}, curentIslends);
    if (name.empty()) {
        engine::log("SmallislandManager " + gameObject()->path() + ": no obstacle kind left; it keeps \"" +
                    _curentIslendName + "\"");
        return;
    }
    engine::GameObject* original = _islendsColliders[name].get();
    if (!original) {
        engine::log("SmallislandManager " + gameObject()->path() + ": no obstacle for \"" + name + "\"");
        // Leaving here, before the destroy below, keeps the old obstacle in place and the name out
        // of the recent list.
        return;
    }
    if (_collider2D) world().destroy(_collider2D.get());
    engine::GameObject* copy = world().instantiate(*original, gameObject());
    copy->setName("Obstacle");
    // As a child at local zero, the copy sits on the island and moves with it.
    copy->transform().setLocalPosition(glm::vec3(0.f));
    copy->setActive(true);
    _collider2D = copy;
    _curentIslendName = name;
    curentIslends.push_back(name);
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::Levitation, "Levitation")
ENGINE_COMPONENT(tavelle::islandManager, "islandManager")
ENGINE_COMPONENT(tavelle::SmallislandManager, "SmallislandManager")
TAVELLE_CLASS_RESET(tavelle::islandManager, &tavelle::islandManager::ResetStatics)
TAVELLE_CLASS_RESET(tavelle::SmallislandManager, &tavelle::SmallislandManager::ResetStatics)
