/*
 * Runs one greenhouse bed through sowing, watering, growing, pulling out and putting away, with
 * the stored phase deciding what is shown. SetInfo, StartTimer, TimerCheck, PullOut and
 * ToInvaentar write the next phase to the store; PullOut leaves the redraw to a timer, the others
 * call LoadInfo, which reads the phase back and lets showPhase set up the objects. onEnable has to
 * run first, because it settles the bed key and builds the name maps that showPhase searches.
 * Growth is measured against a stored stamp, not counted in frames.
 */
#include "garden/greenhouse/load_info_about_bed_greenhouse.h"

#include <cctype>

#include "core/bounded_wait.h"
#include "core/game.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "engine/scene/world.h"
#include "garden/garden_beds.h"
#include "garden/greenhouse/bucket_button.h"
#include "garden/greenhouse/buy_bed_grennhouse.h"
#include "garden/greenhouse/info_about_all_vegetables.h"

namespace tavelle {
namespace {

// A null object is ignored. Only the colliders change here, so callers switch the object's
// visibility separately.
void setTappable(engine::GameObject* o, bool on) {
    if (!o) return;
    for (auto* c : o->getComponents<engine::Collider2D>()) c->setEnabled(on);
}

}  // namespace

// The maps and growth_ are not registered: buildMaps derives the maps from these lists each time
// the component is enabled.
void LoadInfoAboutBedGreenhouse::describe(engine::TypeBuilder<LoadInfoAboutBedGreenhouse>& t) {
    using L = LoadInfoAboutBedGreenhouse;
    t.field("buyBedGrennhouse", &L::buyBedGrennhouse)
        .field("nameBed", &L::nameBed)
        .field("namesVegetables", &L::namesVegetables)
        .field("min", &L::min)
        .field("max", &L::max)
        .field("objs", &L::objs)
        .field("objsEtap3", &L::objsEtap3)
        .field("PlusPlent", &L::PlusPlent)
        .field("Ground", &L::Ground)
        .field("_bucket", &L::_bucket)
        .field("_seed", &L::_seed)
        .field("infoAboutAllVegetables", &L::infoAboutAllVegetables);
}

std::string LoadInfoAboutBedGreenhouse::TallyKey(const std::string& vegetable) {
    // Works byte by byte: "cARROT" gives "VegCarrotEmpty". The cast to unsigned char is needed
    // because toupper and tolower are undefined for negative char values.
    std::string middle = vegetable;
    for (size_t i = 0; i < middle.size(); ++i) {
        const auto c = static_cast<unsigned char>(middle[i]);
        middle[i] = static_cast<char>(i == 0 ? std::toupper(c) : std::tolower(c));
    }
    return "Veg" + middle + "Empty";
}

// These three read the store on every call and cache nothing, so a phase written by one method is
// seen at once by the next.
bool LoadInfoAboutBedGreenhouse::Owned() const { return Game::prefs().getInt(nameBed) == 1; }
int LoadInfoAboutBedGreenhouse::Phase() const { return Game::prefs().getInt(nameBed + "Phase"); }
std::string LoadInfoAboutBedGreenhouse::Vegetable() const {
    return Game::prefs().getString(nameBed + "Vegetable", "");
}

void LoadInfoAboutBedGreenhouse::onEnable() {
    buildMaps();
    // The purchase control's key replaces the bed's own nameBed, so both work on the same store
    // entries.
    if (buyBedGrennhouse) nameBed = buyBedGrennhouse->nameBed;
    // With an empty key the phase would be read from plain "Phase", an entry shared by every bed
    // without a key.
    if (nameBed.empty()) {
        engine::log("LoadInfoAboutBedGreenhouse on " + gameObject()->path() +
                    ": no bed key; the bed stays unowned");
        return;
    }
    if (Owned()) LoadInfo();
}

void LoadInfoAboutBedGreenhouse::buildMaps() {
    min_.clear();
    max_.clear();
    objs_.clear();
    objsEtap3_.clear();
    // The lists may be shorter than namesVegetables: a missing scale gets no entry and showPhase
    // falls back to 0 for min and 1 for max, while a missing object makes stage2 or stage3 return
    // null. If a name occurs twice, the later entry wins.
    for (size_t i = 0; i < namesVegetables.size(); ++i) {
        const std::string& n = namesVegetables[i];
        if (i < min.size()) min_[n] = min[i];
        if (i < max.size()) max_[n] = max[i];
        if (i < objs.size() && objs[i]) objs_[n] = objs[i].get();
        if (i < objsEtap3.size() && objsEtap3[i]) objsEtap3_[n] = objsEtap3[i].get();
    }
    hideVegetables();
}

void LoadInfoAboutBedGreenhouse::hideVegetables() {
    for (auto* list : {&objs, &objsEtap3})
        for (auto& o : *list)
            if (o) {
                setTappable(o.get(), false);
                o->setActive(false);
            }
}

engine::GameObject* LoadInfoAboutBedGreenhouse::stage2(const std::string& name) const {
    auto it = objs_.find(name);
    return it == objs_.end() ? nullptr : it->second;
}

engine::GameObject* LoadInfoAboutBedGreenhouse::stage3(const std::string& name) const {
    auto it = objsEtap3_.find(name);
    return it == objsEtap3_.end() ? nullptr : it->second;
}

void LoadInfoAboutBedGreenhouse::show(const engine::Ref<engine::GameObject>& o, bool on) {
    if (o) o->setActive(on);
}

// Hides the control piece by piece (colliders, sprite, at most its first two children) and leaves
// its own object active.
void LoadInfoAboutBedGreenhouse::hidePurchase() {
    if (!buyBedGrennhouse) return;
    engine::GameObject* control = buyBedGrennhouse->gameObject();
    setTappable(control, false);
    if (auto* s = control->getComponent<engine::SpriteRenderer>()) s->setEnabled(false);
    for (size_t i = 0; i < control->childCount() && i < 2; ++i) control->child(i)->setActive(false);
}

void LoadInfoAboutBedGreenhouse::LoadInfo() {
    const int phase = Phase();
    // A stored phase from 1 to 4 is shown as it is; anything else, such as 0 or 7, shows an owned
    // bed as empty and leaves an unowned one untouched.
    if (phase >= kSown && phase <= kPulled) showPhase(phase);
    else if (Owned()) showPhase(kEmpty);
}

void LoadInfoAboutBedGreenhouse::showPhase(int phase) {
    show(Ground, true);
    hidePurchase();
    const bool empty = phase == kEmpty;
    show(PlusPlent, empty);
    if (PlusPlent) setTappable(PlusPlent.get(), empty);
    const bool sown = phase == kSown;
    if (_bucket) {
        _bucket->gameObject()->setActive(sown);
        setTappable(_bucket->gameObject(), sown);
    }
    show(_seed, sown);
    // Empty and sown beds show no vegetable, so the name lookup below is needed only from phase 2
    // on.
    if (phase < kGrowing) {
        hideVegetables();
        return;
    }
    const std::string name = Vegetable();
    engine::GameObject* grown = stage2(name);
    engine::GameObject* pulled = stage3(name);
    // The pulled phase needs only the stage 3 object, the growing and ripe phases only the stage 2
    // one.
    if (phase == kPulled ? !pulled : !grown) {
        engine::log("greenhouse bed " + nameBed + ": \"" + name + "\" is not among its vegetables; phase " +
                    std::to_string(phase) + " shows nothing");
        return;
    }
    if (phase == kGrowing) {
        // Every growing vegetable starts from its own start scale; the one
        // sown here grows towards its ripe scale until the ripe moment.
        for (auto& [n, o] : objs_) {
            auto it = min_.find(n);
            const float s = it == min_.end() ? 0.f : it->second;
            o->transform().setLocalScale({s, s, s});
        }
        grown->setActive(true);
        // The growing vegetable answers a tap with why it cannot be pulled yet.
        setTappable(grown, true);
        // LoadInfo may run again while the bed grows; without this stop two routines would scale
        // the same plant.
        if (growth_) stopRoutine(growth_);
        auto it = max_.find(name);
        growth_ = startRoutine(
            grow(engine::Ref<engine::GameObject>(grown), it == max_.end() ? 1.f : it->second));
        // The guard keeps repeated LoadInfo calls from stacking a second repeating check.
        if (!isInvoking("TimerCheck")) invokeRepeating("TimerCheck", 0.01, 0.001, [this] { TimerCheck(); });
    } else if (phase == kRipe) {
        auto it = max_.find(name);
        const float s = it == max_.end() ? 1.f : it->second;
        grown->transform().setLocalScale({s, s, s});
        grown->setActive(true);
        setTappable(grown, true);
    } else {
        if (grown) {
            setTappable(grown, false);
            grown->setActive(false);
        }
        pulled->setActive(true);
        setTappable(pulled, true);
        // Has to stay last: it stores kEmpty and calls LoadInfo, which re-enters showPhase and
        // leaves the bed already drawn as empty.
        ToInvaentar();
    }
}

engine::Routine LoadInfoAboutBedGreenhouse::grow(engine::Ref<engine::GameObject> plant, float ripeScale) {
    if (!plant) co_return;
    plant->transform().setLocalScale({0.f, 0.f, 0.f});
    const std::string key = nameBed + "Watering";
    // Without a stamp there is nothing to count down; TimerCheck treats that case as ripe and sets
    // the final scale through LoadInfo.
    if (BoundedWait::Read(key, kGrowSeconds, garden::kNone) == garden::kNone) co_return;
    for (;;) {
        const double r = BoundedWait::SecondsUntil(BoundedWait::Read(key, kGrowSeconds, garden::kNone));
        if (r <= 0 || !plant) break;
        // With ripeScale 1 the scale is 0.25 at 10 s left, 0.5 at 5 s and close to 0.75 at the
        // end, then jumps to 1 after the loop. A small ripeScale can start below zero (0.3 gives
        // -0.1 at 10 s), and those frames are skipped.
        const float s = static_cast<float>((ripeScale - r / kGrowSeconds + 0.5) * 0.5);
        if (s >= 0) plant->transform().setLocalScale({s, s, 1.f});
        co_await engine::nextFrame();
    }
    if (plant) plant->transform().setLocalScale({ripeScale, ripeScale, ripeScale});
    growth_ = 0;
}

// Overwrites the phase without reading it, so the caller must offer sowing only on an empty bed.
void LoadInfoAboutBedGreenhouse::SetInfo(const std::string& name) {
    Game::prefs().setString(nameBed + "Vegetable", name);
    Game::prefs().setInt(nameBed + "Phase", kSown);
    engine::log("greenhouse bed " + nameBed + " sown: " + name);
    LoadInfo();
}

void LoadInfoAboutBedGreenhouse::StartTimer() {
    if (Phase() != kSown) return;  // a second tap on the bucket while it hides waters nothing
    // The stamp goes in before the phase, because a growing bed without a stamp counts as ripe.
    garden::WriteStamp(nameBed + "Watering", BoundedWait::FromNow(kGrowSeconds));
    Game::prefs().setInt(nameBed + "Phase", kGrowing);
    if (_bucket) _bucket->OnAnimation();
    LoadInfo();
}

void LoadInfoAboutBedGreenhouse::TimerCheck() {
    const engine::Ticks ripe = BoundedWait::Read(nameBed + "Watering", kGrowSeconds, garden::kNone);
    if (ripe != garden::kNone && Game::now() < ripe) return;
    // Cancelled before the phase test, so the repeating check also ends when the bed is no longer
    // growing.
    cancelInvoke("TimerCheck");
    if (Phase() != kGrowing) return;
    Game::prefs().setInt(nameBed + "Phase", kRipe);
    if (_bucket) _bucket->OffAnimator();
    LoadInfo();
}

void LoadInfoAboutBedGreenhouse::PullOut() {
    if (Phase() != kRipe) return;  // only a ripe vegetable comes out, once
    const std::string name = Vegetable();
    if (engine::GameObject* grown = stage2(name)) {
        setTappable(grown, false);
        grown->setActive(false);
    }
    if (engine::GameObject* pulled = stage3(name)) {
        pulled->setActive(true);
        if (engine::GameObject* holder = pulled->parent())
            if (auto* anim = holder->getComponent<engine::Animator>())
                if (!anim->play(name))
                    engine::log("greenhouse bed " + nameBed + ": no pull-out animation " + name);
    }
    // Storing the phase now makes a second tap fail the kRipe test, and lets a bed whose scene
    // closes before the timer fires finish on its next onEnable.
    Game::prefs().setInt(nameBed + "Phase", kPulled);
    // This counter sits under the bare vegetable name and rises at the pull-out; the TallyKey
    // counter rises only at the put-away.
    Game::prefs().setInt(name, Game::prefs().getInt(name) + 1);
    // The delay leaves the pulled vegetable on view for 0.9 s; LoadInfo then finds phase 4 and
    // reaches ToInvaentar through showPhase.
    invoke("PutAway", kPutAwaySeconds, [this] { LoadInfo(); });
}

void LoadInfoAboutBedGreenhouse::ToInvaentar() {
    // One put-away per pull-out: the timer after the pull-out, the pulled
    // vegetable's own trigger and a scene opened in phase 4 all come here,
    // and only the first finds the bed pulled out.
    if (Phase() != kPulled) return;
    const std::string name = Vegetable();
    const std::string tally = TallyKey(name);
    Game::prefs().setInt(tally, Game::prefs().getInt(tally) + 1);
    engine::log("greenhouse bed " + nameBed + " put away into " + tally);
    // Must precede LoadInfo below: with phase 4 still stored, showPhase would call ToInvaentar
    // again without end and raise the tally each time.
    Game::prefs().setInt(nameBed + "Phase", kEmpty);
    if (engine::GameObject* pulled = stage3(name)) {
        if (auto* s = pulled->getComponent<engine::SpriteRenderer>()) s->orderInLayer = -8;
        pulled->setActive(false);
        setTappable(pulled, false);
    }
    // When another caller gets here before the 0.9 s are over, the pending timer has nothing left
    // to do.
    cancelInvoke("PutAway");
    LoadInfo();
}

}  // namespace tavelle

// The operations can be called by name at any moment, which is why StartTimer, PullOut,
// ToInvaentar and TimerCheck test the phase themselves before changing it.
ENGINE_COMPONENT(tavelle::LoadInfoAboutBedGreenhouse, "LoadInfoAboutBedGreenhouse")
ENGINE_OPERATION(tavelle::LoadInfoAboutBedGreenhouse, "LoadInfo",
                 &tavelle::LoadInfoAboutBedGreenhouse::LoadInfo)
ENGINE_OPERATION(tavelle::LoadInfoAboutBedGreenhouse, "StartTimer",
                 &tavelle::LoadInfoAboutBedGreenhouse::StartTimer)
ENGINE_OPERATION(tavelle::LoadInfoAboutBedGreenhouse, "PullOut",
                 &tavelle::LoadInfoAboutBedGreenhouse::PullOut)
ENGINE_OPERATION(tavelle::LoadInfoAboutBedGreenhouse, "ToInvaentar",
                 &tavelle::LoadInfoAboutBedGreenhouse::ToInvaentar)
ENGINE_OPERATION(tavelle::LoadInfoAboutBedGreenhouse, "TimerCheck",
                 &tavelle::LoadInfoAboutBedGreenhouse::TimerCheck)
