/*
 * Plays the states of an animation controller on a game object: it poses the tracks' targets and
 * calls the operations named by timed events. play selects a clip, resets the playback state and
 * shows the first pose; after that advance moves the time, applies the pose and fires the events
 * it crossed. An event may itself call play or change the controller, so each play raises
 * generation_, and the code that fires events compares it to notice that its clip has been
 * replaced.
 */
#include "engine/anim/animator.h"

#include <cmath>
#include <cstdio>

#include "engine/anim/animation_system.h"
#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"

ENGINE_COMPONENT(engine::Animator, "Animator")

namespace engine {
namespace {

// Bounds the work when a long frame meets a very short loop: a 1 ms clip in a 1 s frame fires its
// events for 100 passes, not 1000.
constexpr int kMaxPassesPerFrame = 100;
// Frame times do not sum exactly (30 frames of 1/60 s fall just short of
// 0.5 s), so times within this much count as reached. Both ends of a
// frame's window move by it, so nothing fires twice.
constexpr double kTimeSlack = 1e-6;

std::string seconds(double s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f s", s);
    return buf;
}

}  // namespace

// Goes through the animation system for its cache. Without that system the file is read and parsed
// on each call.
std::shared_ptr<const AnimationController> loadAnimationController(Engine* engine, std::string_view name) {
    if (!engine) {
        log("animator: no engine to load Animations/" + std::string(name) + " from");
        return nullptr;
    }
    if (auto* sys = engine->system<AnimationSystem>()) return sys->controller(name);
    return readAnimationController(engine->data(), name);
}

void Animator::awake() { load(); }

void Animator::load() {
    // Makes repeated calls harmless, which play relies on. loadTried_ is set before the attempt,
    // so a controller that failed is not read again on every play.
    if (ctl_ || loadTried_ || controller.empty() || !gameObject()) return;
    loadTried_ = true;
    auto ctl = loadAnimationController(engine(), controller);
    if (!ctl) {
        log("animator: " + gameObject()->path() + ": controller \"" + controller +
            "\" could not be loaded; nothing plays");
        return;
    }
    setController(std::move(ctl));
}

void Animator::setController(std::shared_ptr<const AnimationController> ctl) {
    ctl_ = std::move(ctl);
    // clip_ points into the old controller's states and must not outlive it.
    clip_ = nullptr;
    state_.clear();
    if (!ctl_) return;
    const std::string start = defaultState.empty() ? ctl_->defaultState : defaultState;
    // Falls back when the component's own start state is missing. The comparison avoids trying,
    // and logging, the same name twice.
    if (!play(start) && start != ctl_->defaultState) play(ctl_->defaultState);
}

bool Animator::hasState(std::string_view state) const { return ctl_ && ctl_->find(state); }

// Playing the current state again restarts it. When the state or the controller is missing, the
// clip that is running goes on untouched.
bool Animator::play(std::string_view state, float normalizedTime) {
    const std::string where = gameObject() ? gameObject()->path() : std::string("?");
    // Played by another component's awake before this one's: load now.
    load();
    if (!ctl_) {
        log("animator: " + where + ": cannot play \"" + std::string(state) + "\": no controller");
        return false;
    }
    const AnimationClip* clip = ctl_->find(state);
    if (!clip) {
        log("animator: " + where + ": no state \"" + std::string(state) + "\" in " + ctl_->source);
        return false;
    }
    clip_ = clip;
    state_ = clip->name;
    ++generation_;
    // One binding per track, at the same index. Renewing them drops the targets of the old clip
    // and lets warnings appear again for this play.
    bindings_.assign(clip->tracks.size(), Binding{});
    warnedEvents_.clear();
    passes_ = 0;
    const double n = std::max(0.f, normalizedTime);
    const double L = clip->length;
    // For a length of 4 s and a start of 2.25, a loop begins in pass 2 at 1 s; a clip that plays
    // once is limited to 1 and begins at its end, 4 s.
    if (clip->loop) {
        passes_ = static_cast<int>(std::floor(n));
        time_ = (n - passes_) * L;
    } else {
        time_ = std::min(n, 1.0) * L;
    }
    // Lets the next advance fire an event lying exactly at the start time. Play itself only sets
    // the pose.
    startInclusive_ = true;
    applyPose(time_);
    return true;
}

// In a loop the whole part counts finished passes: 2 passes plus 1 s of 4 s give 2.25. A clip
// without length reports 1, which avoids dividing by zero.
float Animator::normalizedTime() const {
    if (!clip_) return 0.f;
    if (clip_->length <= 0.f) return 1.f;
    return static_cast<float>(passes_ + time_ / clip_->length);
}

bool Animator::finished() const { return clip_ && !clip_->loop && time_ >= clip_->length; }

// Finds the object of track i and remembers it. If that object is gone the path is searched again,
// so a child created later under the same path is picked up.
GameObject* Animator::resolve(size_t i) {
    Binding& b = bindings_[i];
    if (GameObject* o = b.object.get()) return o;
    const AnimationTrack& track = clip_->tracks[i];
    GameObject* o = track.path.empty() ? gameObject() : gameObject()->find(track.path);
    if (!o) {
        if (!b.warned)
            log("animator: " + gameObject()->path() + ": state \"" + state_ + "\" of " + ctl_->source +
                " animates \"" + track.path + "\", which is not a child");
        b.warned = true;
        return nullptr;
    }
    b.object.reset(o);
    return o;
}

// Writes every track's value at `time` to its target. A track whose object or target is missing is
// skipped and the others still apply.
void Animator::applyPose(double time) {
    const float t = static_cast<float>(time);
    for (size_t i = 0; i < clip_->tracks.size(); ++i) {
        const AnimationTrack& track = clip_->tracks[i];
        GameObject* o = resolve(i);
        if (!o) continue;
        Binding& b = bindings_[i];
        switch (track.property) {
            case TrackProperty::LocalPosition:
                o->transform().setLocalPosition(glm::vec3(track.sampleValue(t)));
                break;
            case TrackProperty::LocalEulerAngles:
                o->transform().setLocalEulerAngles(glm::vec3(track.sampleValue(t)));
                break;
            case TrackProperty::LocalScale:
                o->transform().setLocalScale(glm::vec3(track.sampleValue(t)));
                break;
            case TrackProperty::Color:
                // Searched on each pose until a target turns up, so one added later works.
                // b.warned keeps the message to one per play.
                if (!b.color) b.color = findColorTarget(*o);
                if (b.color) b.color.set(track.sampleValue(t));
                else if (!b.warned) {
                    b.warned = true;
                    log("animator: " + o->path() + ": state \"" + state_ +
                        "\" animates a colour, "
                        "but the object has no sprite or image");
                }
                break;
            case TrackProperty::Sprite:
                if (!b.sprite) b.sprite = findSpriteTarget(*o);
                if (b.sprite) b.sprite.set(track.stepKey(t).sprite);
                else if (!b.warned) {
                    b.warned = true;
                    log("animator: " + o->path() + ": state \"" + state_ +
                        "\" animates a sprite, "
                        "but the object has no sprite renderer");
                }
                break;
            case TrackProperty::Active: {
                const bool on = track.stepKey(t).active;
                // Compared first, so a flag held over many frames calls setActive only when it
                // differs.
                if (o->activeSelf() != on) o->setActive(on);
                break;
            }
        }
    }
}

void Animator::advance(double dt) {
    if (!clip_ || !gameObject()) return;
    // Kept alive here: an event may switch controllers while its clip runs.
    const auto keep = ctl_;
    // Time does not run backwards: a negative speed gives a step of 0.
    const double d = std::max(0.0, dt * speed);
    const double L = clip_->length;
    const uint64_t gen = generation_;
    double from = time_;
    bool inclusive = startInclusive_;
    startInclusive_ = false;

    if (!clip_->loop) {
        // The exception for `inclusive` gives a clip that starts at its end, or has no length, one
        // step in which its events there fire.
        if (from >= L && !inclusive) return;  // holding the last pose
        double to = std::min(L, from + d);
        if (to + kTimeSlack >= L) to = L;
        // Time and pose are set before the events, so operations see the new moment, and a play
        // called by one of them is not overwritten afterwards.
        time_ = to;
        applyPose(to);
        fireEvents(from, to, inclusive, gen);
        return;
    }

    // Looping: walk pass by pass so every crossed event fires once per pass.
    double end = from + d;
    int wraps = 0;
    // With a length of 1 s, a time of 0.8 and a step of 1.5, end goes from 2.3 to 0.3 in two
    // wraps. The events then fire after 0.8 up to 1, from 0 to 1, and from 0 to 0.3.
    while (end + kTimeSlack >= L && wraps < kMaxPassesPerFrame) {
        // Within the slack, end may be just short of the length, and the difference would be
        // slightly negative.
        end = std::max(0.0, end - L);
        ++wraps;
    }
    // At the cap, the rest may still span several lengths; the remainder brings the time back
    // inside the clip.
    if (wraps == kMaxPassesPerFrame) end = std::fmod(end, L);
    time_ = end;
    passes_ += wraps;
    applyPose(end);
    for (int w = 0; w < wraps; ++w) {
        fireEvents(from, L, inclusive, gen);
        // Once an event has started another play, the remaining passes belong to the old clip.
        if (generation_ != gen) return;
        from = 0.0;
        inclusive = true;  // the next pass starts exactly at its time 0
    }
    fireEvents(from, end, inclusive, gen);
}

// Fires the events after `from` up to and including `to`, plus one exactly at `from` when
// includeFrom is set. Consecutive frames share a boundary, and leaving out `from` keeps its event
// from firing twice.
void Animator::fireEvents(double from, double to, bool includeFrom, uint64_t generation) {
    const auto& events = clip_->events;
    for (size_t i = 0; i < events.size(); ++i) {
        // Tested before each event, because the one before it may have switched state.
        if (generation_ != generation || !clip_) return;  // an event switched state
        const double t = events[i].time;
        if (t > to + kTimeSlack) break;
        if (includeFrom ? t < from : t <= from + kTimeSlack) continue;
        fire(events[i], i);
    }
}

void Animator::fire(const AnimationEvent& ev, size_t index) {
    GameObject* o = gameObject();
    const OperationResult r = Operations::call(*o, ev.operation, ev.argument, ev.component);
    // A failing event is logged once per play, known by its index, as a loop would otherwise
    // repeat the message on every pass.
    if (r == OperationResult::Called || warnedEvents_.count(index)) return;
    warnedEvents_.insert(index);
    const std::string where = "animator: " + o->path() + ": event \"" + ev.operation + "\" at " +
                              seconds(ev.time) + " of state \"" + state_ + "\" (" + ctl_->source + "): ";
    if (r == OperationResult::BadArgument)
        log(where + "the argument " + ev.argument.dump() + " does not fit the operation");
    else
        log(where + (ev.component.empty() ? std::string("no component") : "no " + ev.component) +
            " of the object has this operation");
}

}  // namespace engine
