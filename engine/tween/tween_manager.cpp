/*
 * Advances tweens held in a core that the handles share. Each factory method packs a `begin`
 * function into add(); when the delay is over, startTween() calls it once to get `apply`, which
 * advance() or finish() then feeds with fractions. Callbacks may kill or add tweens, so ending a
 * tween just sets `dead`, new tweens wait in `added` while `iterating` is above 0, and advance()
 * frees the dead after its loop. A tween's address therefore stays valid while its callbacks run.
 */
#include "engine/tween/tween_manager.h"

#include <algorithm>
#include <utility>

#include "engine/anim/visual_targets.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tween_core.h"

namespace engine {
namespace {

// A long frame may finish many passes of a short looping tween; past this
// many in one frame the rest of the frame's time is dropped.
constexpr int kMaxPassesPerFrame = 1000;
// Sums of frame times are not exact: 60 frames of 1/60 s count as 1 s.
constexpr double kTimeSlack = 1e-9;

// Both ends are held by value, so the caller's references may go. Fractions outside 0 to 1 pass
// straight through: from 0 to 10, an overshoot of 1.1 sets 11. Callers name V because it cannot be
// deduced from a lambda passed as `set`.
template <class V>
std::function<void(float)> blend(const V& from, const V& to, std::function<void(const V&)> set) {
    return [from, to, set = std::move(set)](float e) {
        if (e == 1.f) set(to);  // the end value exactly, not from + (to - from)
        else if (e == 0.f) set(from);
        else set(from + (to - from) * e);
    };
}

// Runs `fn` moved out of its slot, so the tween may be freed meanwhile.
void call(std::function<void()>& slot) {
    if (!slot) return;
    // The slot stays filled, because onUpdate and onStepComplete are called again in later frames,
    // and the local copy outlives a callback that replaces its own slot.
    auto fn = slot;
    fn();
}

}  // namespace

bool TweenCore::startTween(Tween& t) {
    t.started = true;
    if (t.begin) t.apply = t.begin();
    t.begin = nullptr;
    if (!t.apply) {
        t.dead = true;
        return false;
    }
    call(t.onStart);
    // onStart may have killed the tween, and the caller must then apply nothing.
    return !t.dead;
}

void TweenCore::finish(Tween& t) {
    if (t.dead) return;
    if (t.linkBroken()) {  // the target is gone: stop silently, as in advance()
        t.dead = true;
        return;
    }
    // A tween still in its delay is started here first, so that it has an `apply` to call; the
    // rest of the delay is skipped.
    if (!t.started && !startTween(t)) return;
    // The last pass of a yoyo with an even number of passes ends at the start.
    const bool endsAtStart = t.loopType == LoopType::Yoyo && t.loops > 0 && t.loops % 2 == 0;
    // A yoyo of 2 passes goes 0 to 1 to 0, so it lands on 0; with 3 passes, or for ever, it lands
    // on 1. The ease is bypassed.
    t.apply(endsAtStart ? 0.f : 1.f);
    // Set before the callback, so that code run by it sees the tween as ended and cannot finish it
    // twice.
    t.dead = true;
    auto done = std::move(t.onComplete);
    if (done) done();
}

void TweenCore::removeDead() {
    // The id is erased before the tween is freed, so `byId` keeps no dangling pointer to it.
    // `added` is not searched: dead tweens there reach `running` at the next advance().
    auto dead = [this](const std::unique_ptr<Tween>& t) {
        if (!t->dead) return false;
        byId.erase(t->id);
        return true;
    };
    running.erase(std::remove_if(running.begin(), running.end(), dead), running.end());
}

TweenManager::TweenManager() : core_(std::make_shared<TweenCore>()) {}
TweenManager::~TweenManager() = default;

TweenHandle TweenManager::add(TweenSettings settings) {
    auto t = std::make_unique<Tween>();
    t->id = core_->nextId++;
    t->owner = settings.owner;
    t->target = settings.target;
    if (settings.target) {
        t->link = settings.target->aliveToken();
        // Kept apart from `link`, because an empty weak_ptr also counts as expired and a tween
        // without a target would look broken.
        t->linked = true;
    }
    t->duration = std::max(0.0, settings.duration);
    t->begin = std::move(settings.begin);
    const uint64_t id = t->id;
    // The raw pointer stays right when the tween goes from `added` to `running`: the unique_ptr
    // moves, not the Tween.
    core_->byId[id] = t.get();
    (core_->iterating > 0 ? core_->added : core_->running).push_back(std::move(t));
    return TweenHandle(core_, id);
}

TweenHandle TweenManager::moveLocal(GameObject& object, const glm::vec3& to, double duration) {
    GameObject* o = &object;
    return add({nullptr, o, duration, [o, to] {
                    return blend<glm::vec3>(o->transform().localPosition(), to,
                                            [o](const glm::vec3& v) { o->transform().setLocalPosition(v); });
                }});
}

TweenHandle TweenManager::move(GameObject& object, const glm::vec3& to, double duration) {
    GameObject* o = &object;
    return add({nullptr, o, duration, [o, to] {
                    return blend<glm::vec3>(o->transform().position(), to,
                                            [o](const glm::vec3& v) { o->transform().setPosition(v); });
                }});
}

TweenHandle TweenManager::scale(GameObject& object, const glm::vec3& to, double duration) {
    GameObject* o = &object;
    return add({nullptr, o, duration, [o, to] {
                    return blend<glm::vec3>(o->transform().localScale(), to,
                                            [o](const glm::vec3& v) { o->transform().setLocalScale(v); });
                }});
}

TweenHandle TweenManager::rotate(GameObject& object, const glm::vec3& to, double duration) {
    GameObject* o = &object;
    return add({nullptr, o, duration, [o, to] {
                    // Angles are blended as plain numbers: a start of 350 and an end of 10 turns
                    // back through 340 degrees, not forward through 20.
                    return blend<glm::vec3>(o->transform().localEulerAngles(), to, [o](const glm::vec3& v) {
                        o->transform().setLocalEulerAngles(v);
                    });
                }});
}

TweenHandle TweenManager::color(GameObject& object, const glm::vec4& to, double duration) {
    ColorHandle target = findColorTarget(object);
    if (!target) {
        log("tween: " + object.path() + " has no colour to tween (no sprite or image)");
        return {};
    }
    TweenHandle h = add({nullptr, &object, duration, [target, to] {
                             // Tested again because the delay lies between the two checks; an
                             // empty function makes startTween() end the tween before onStart is
                             // called.
                             if (!target) return std::function<void(float)>();
                             return blend<glm::vec4>(target.get(), to,
                                                     [target](const glm::vec4& v) { target.set(v); });
                         }});
    // The tween also ends when the colour component alone is removed.
    return h.linkTo(*target.component());
}

TweenHandle TweenManager::path(GameObject& object, std::vector<glm::vec3> points, double duration,
                               PathType type, int resolution, bool local, bool fromCurrent) {
    GameObject* o = &object;
    if (points.empty() && !fromCurrent) {
        log("tween: path for " + object.path() + " has no points");
        return {};
    }
    return add({nullptr, o, duration,
                [o, points = std::move(points), type, resolution, local,
                 fromCurrent]() mutable -> std::function<void(float)> {
                    Transform& tr = o->transform();
                    if (fromCurrent)
                        points.insert(points.begin(), local ? tr.localPosition() : tr.position());
                    // SampledPath needs 2 points; with 1 it would be empty and back() below would
                    // have nothing to return. The doubled point makes a path of no length that
                    // holds the object there.
                    if (points.size() == 1) points.push_back(points.front());
                    auto sampled = std::make_shared<SampledPath>(points, type, resolution);
                    // The last sample, not the last point given: a Bezier path of 5 points ends on
                    // the fourth, since the fifth completes no piece.
                    const glm::vec3 last = sampled->samples().back();
                    return [o, sampled, local, last](float e) {
                        // pointAt() clamps, so an ease that overshoots holds the object at the end
                        // of the path and does not carry it beyond.
                        const glm::vec3 p = e == 1.f ? last : sampled->pointAt(e);
                        if (local) o->transform().setLocalPosition(p);
                        else o->transform().setPosition(p);
                    };
                }});
}

TweenHandle TweenManager::value(const void* owner, float from, float to, double duration,
                                std::function<void(float)> set) {
    // With no target there is no link: `owner` is just a key for kill(), so what `set` uses must
    // outlive the tween unless the caller links it.
    return add({owner, nullptr, duration, [from, to, set = std::move(set)] {
                    return std::function<void(float)>([from, to, set](float e) {
                        set(e == 1.f ? to : (e == 0.f ? from : from + (to - from) * e));
                    });
                }});
}

TweenHandle TweenManager::value(const void* owner, const glm::vec2& from, const glm::vec2& to,
                                double duration, std::function<void(const glm::vec2&)> set) {
    return add({owner, nullptr, duration,
                [from, to, set = std::move(set)] { return blend<glm::vec2>(from, to, set); }});
}

TweenHandle TweenManager::value(const void* owner, const glm::vec3& from, const glm::vec3& to,
                                double duration, std::function<void(const glm::vec3&)> set) {
    return add({owner, nullptr, duration,
                [from, to, set = std::move(set)] { return blend<glm::vec3>(from, to, set); }});
}

TweenHandle TweenManager::value(const void* owner, const glm::vec4& from, const glm::vec4& to,
                                double duration, std::function<void(const glm::vec4&)> set) {
    return add({owner, nullptr, duration,
                [from, to, set = std::move(set)] { return blend<glm::vec4>(from, to, set); }});
}

TweenHandle TweenManager::value(Component& owner, float from, float to, double duration,
                                std::function<void(float)> set) {
    return value(static_cast<const void*>(&owner), from, to, duration, std::move(set)).linkTo(owner);
}

int TweenManager::kill(const void* key, bool complete) {
    if (!key) return 0;
    int n = 0;
    // A count, not a flag, because a callback inside advance() may call kill(), and the inner call
    // must not end the outer one's protection.
    ++core_->iterating;
    // By index: completion callbacks may add tweens (they wait in `added`).
    for (size_t i = 0; i < core_->running.size(); ++i) {
        Tween& t = *core_->running[i];
        if (t.dead || (t.target != key && t.owner != key)) continue;
        ++n;
        if (complete) TweenCore::finish(t);
        else t.dead = true;
    }
    for (size_t i = 0; i < core_->added.size(); ++i) {
        Tween& t = *core_->added[i];
        if (t.dead || (t.target != key && t.owner != key)) continue;
        ++n;
        if (complete) TweenCore::finish(t);
        else t.dead = true;
    }
    --core_->iterating;
    return n;
}

void TweenManager::killAll(bool complete) {
    ++core_->iterating;
    for (size_t i = 0; i < core_->running.size(); ++i) {
        Tween& t = *core_->running[i];
        if (t.dead) continue;
        if (complete) TweenCore::finish(t);
        else t.dead = true;
    }
    for (size_t i = 0; i < core_->added.size(); ++i) {
        Tween& t = *core_->added[i];
        if (t.dead) continue;
        if (complete) TweenCore::finish(t);
        else t.dead = true;
    }
    --core_->iterating;
}

bool TweenManager::isTweening(const void* key) const {
    if (!key) return false;
    for (const auto* list : {&core_->running, &core_->added})
        for (auto& t : *list)
            if (!t->dead && (t->target == key || t->owner == key)) return true;
    return false;
}

size_t TweenManager::activeCount() const {
    size_t n = 0;
    for (const auto* list : {&core_->running, &core_->added})
        for (auto& t : *list) n += t->dead ? 0 : 1;
    return n;
}

void TweenManager::advance(double scaledDt, double unscaledDt) {
    TweenCore& core = *core_;
    // Tweens created while the previous advance (or a kill) was iterating.
    for (auto& t : core.added) core.running.push_back(std::move(t));
    core.added.clear();

    ++core.iterating;
    for (size_t i = 0; i < core.running.size(); ++i) {
        Tween& t = *core.running[i];
        if (t.dead) continue;
        if (t.linkBroken()) {
            t.dead = true;
            continue;
        }
        double dt = std::max(0.0, t.unscaled ? unscaledDt : scaledDt);
        if (!t.started) {
            // A delay of 0.5 with frames of 0.2 leaves 0.3, then 0.1; the third frame starts the
            // tween and hands the spare 0.1 to its first pass.
            if (t.delayLeft > kTimeSlack && t.delayLeft - dt > kTimeSlack) {
                t.delayLeft -= dt;
                continue;
            }
            dt = std::max(0.0, dt - t.delayLeft);
            t.delayLeft = 0.0;
            if (!TweenCore::startTween(t)) continue;
        }
        t.elapsed += dt;
        for (int pass = 0;; ++pass) {
            // Checked before each pass, because the callbacks of the previous one may have killed
            // the tween or destroyed its target.
            if (t.dead || t.linkBroken()) {
                t.dead = true;
                break;
            }
            if (t.duration > 0.0 && t.elapsed + kTimeSlack < t.duration) {
                const float f = static_cast<float>(t.elapsed / t.duration);
                // Going back, the ease gets 1 - f, so the return retraces the way out: a quarter
                // in, it is at eased(0.75).
                t.apply(t.backwards() ? t.eased(1.f - f) : t.eased(f));
                call(t.onUpdate);
                break;
            }
            // The pass is over: its end value exactly.
            t.apply(t.backwards() ? 0.f : 1.f);
            // Time left over goes into the next pass: 0.25 s with passes of 0.1 s completes two
            // and leaves 0.05 s. The max() is for the slack, which can end a pass slightly early.
            t.elapsed = t.duration > 0.0 ? std::max(0.0, t.elapsed - t.duration) : 0.0;
            ++t.passesDone;
            const bool last = t.loops >= 0 && t.passesDone >= t.loops;
            if (last) t.dead = true;
            call(t.onUpdate);
            call(t.onStepComplete);
            if (last) {
                auto done = std::move(t.onComplete);
                if (done) done();
                break;
            }
            // A zero-length looping tween runs one pass per frame; a long
            // frame runs at most kMaxPassesPerFrame passes.
            if (t.duration <= 0.0 || pass + 1 >= kMaxPassesPerFrame) {
                // Keeps one pass's worth of time at most, so the backlog cannot grow from frame to
                // frame.
                t.elapsed = std::min(t.elapsed, t.duration);
                break;
            }
        }
    }
    --core.iterating;
    core.removeDead();
}

}  // namespace engine
