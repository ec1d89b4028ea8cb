#pragma once
// Animator: plays the named states of an animation controller file
// (data/Animations/<controller>.json, docs/animation.md) on its object.
//
// Fields (scene files): "controller" (file name without folder, ".json"
// optional), "defaultState" (state played at start; "" = the file's own),
// "speed" (time multiplier, default 1), "unscaledTime" (advance by real
// time, for interfaces shown while the game is paused).
//
// The animation system (order 400) advances every active animator once per
// frame. Vector and colour tracks interpolate linearly between keys; sprite
// and active tracks step. Events fire exactly once each time a pass of the
// state crosses their time, also when one long frame skips past them (or
// past several passes of a looping state; at most 100 passes per frame).
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/visual_targets.h"
#include "engine/scene/registry.h"

namespace engine {

class Animator : public Component {
public:
    std::string controller;
    std::string defaultState;
    float speed = 1.f;
    bool unscaledTime = false;

    static void describe(TypeBuilder<Animator>& t) {
        t.field("controller", &Animator::controller)
            .field("defaultState", &Animator::defaultState)
            .field("speed", &Animator::speed)
            .field("unscaledTime", &Animator::unscaledTime);
    }

    void awake() override;

    // Starts `state` from `normalizedTime` (0 = its start) and applies its
    // pose at once; playing the current state again restarts it. Unknown
    // states are logged and the current state keeps playing.
    bool play(std::string_view state, float normalizedTime = 0.f);
    // Uses this controller instead of the file (tools, tests); plays its default state.
    void setController(std::shared_ptr<const AnimationController> ctl);
    const AnimationController* controllerData() const { return ctl_.get(); }

    bool hasState(std::string_view state) const;
    const std::string& currentState() const { return state_; }
    bool isPlaying(std::string_view state) const { return clip_ && state_ == state; }
    // Time within the current pass in seconds.
    float stateTime() const { return static_cast<float>(time_); }
    // Passes so far plus the fraction of the current one (1 at the end of a
    // non-looping state, which then holds its last pose).
    float normalizedTime() const;
    bool finished() const;

    // Advances by `dt` seconds of the animator's clock (times speed).
    void advance(double dt);

private:
    struct Binding {
        Ref<GameObject> object;
        ColorHandle color;
        SpriteHandle sprite;
        bool warned = false;
    };
    void load();
    void applyPose(double time);
    GameObject* resolve(size_t track);
    void fireEvents(double from, double to, bool includeFrom, uint64_t generation);
    void fire(const AnimationEvent& ev, size_t index);

    std::shared_ptr<const AnimationController> ctl_;
    const AnimationClip* clip_ = nullptr;
    std::string state_;
    double time_ = 0.0;  // within the current pass
    int passes_ = 0;     // completed passes of a looping state
    bool loadTried_ = false;
    bool startInclusive_ = true;  // events at the very start still to fire
    uint64_t generation_ = 0;     // bumped by play(): stops events of the old state
    std::vector<Binding> bindings_;
    std::set<size_t> warnedEvents_;
};

// Loads Animations/<name>.json through the engine's data folder (cached by
// the animation system when installed). Problems are logged; null on failure.
std::shared_ptr<const AnimationController> loadAnimationController(Engine* engine, std::string_view name);

}  // namespace engine
