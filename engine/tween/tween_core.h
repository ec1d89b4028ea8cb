#pragma once
// Internal state of the tween manager, shared by TweenManager and the
// handles (which hold it weakly). Not for use outside engine/tween.
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/tween/easing.h"
#include "engine/tween/tween.h"

namespace engine {

struct Tween {
    uint64_t id = 0;
    const void* owner = nullptr;
    const void* target = nullptr;
    std::weak_ptr<char> link;  // alive token of the target or a linked component
    bool linked = false;

    double delayLeft = 0.0;
    double duration = 0.0;
    double elapsed = 0.0;  // within the current pass
    int loops = 1;         // passes in all; -1 for ever
    int passesDone = 0;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Linear;
    EaseFunction customEase;
    bool unscaled = false;

    bool started = false;
    bool dead = false;
    std::function<std::function<void(float)>()> begin;
    std::function<void(float)> apply;

    std::function<void()> onStart, onUpdate, onStepComplete, onComplete;

    bool linkBroken() const { return linked && link.expired(); }
    float eased(float t) const { return customEase ? customEase(t) : applyEase(ease, t); }
    // True when the current pass runs backwards (the return of a yoyo).
    bool backwards() const { return loopType == LoopType::Yoyo && (passesDone % 2 == 1); }
};

struct TweenCore {
    std::vector<std::unique_ptr<Tween>> running;
    std::vector<std::unique_ptr<Tween>> added;  // created while advancing
    std::unordered_map<uint64_t, Tween*> byId;
    uint64_t nextId = 1;
    int iterating = 0;  // while > 0, new tweens wait in `added`

    Tween* find(uint64_t id) const {
        auto it = byId.find(id);
        return (it == byId.end() || it->second->dead) ? nullptr : it->second;
    }
    // Starts a tween that has waited its delay; false if it ended at once.
    static bool startTween(Tween& t);
    // Jumps to the end value of the last pass and completes. Touches
    // nothing of `t` after calling its callback.
    static void finish(Tween& t);
    void removeDead();
};

}  // namespace engine
