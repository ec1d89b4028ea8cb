/*
 * Shows one spot from its stored condition and moves that condition on when a stored end time has
 * passed. Enabling settles the planting control and calls GetCondition, which redraws the spot by
 * the garden or the mushroom branch. For garden plants the repeating GetTime tick compares the
 * water or fertilizer stamp with the present, writes the next condition and redraws; a mushroom is
 * scaled by a per-frame routine instead. Store keys are nameParam plus a suffix, and time left is
 * worked out from the end stamp at each look, not counted down, so time spent away counts too.
 */
#include "garden/plent_garden.h"

#include <algorithm>

#include "core/game.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "engine/scene/world.h"
#include "garden/garden_beds.h"
#include "garden/icon_garden_bed.h"
#include "garden/plant_garden_manager.h"
#include "garden/tutor_step.h"
#include "garden/ui_place.h"
#include "shell/label_text.h"
#include "shell/volume_value.h"
#include "ui_anim/ease_scale.h"
#include "ui_anim/math_anim_function.h"

namespace tavelle {
namespace {

using ui_place::Show;

// Changes only the opacity: the object stays active and its collider is untouched, so callers that
// hide something this way must handle the collider themselves. A null object or one without a
// sprite renderer is left alone.
void setAlpha(engine::GameObject* o, float a) {
    if (!o) return;
    if (auto* r = o->getComponent<engine::SpriteRenderer>()) r->color.a = a;
}

}  // namespace

void PlentGarden::describe(engine::TypeBuilder<PlentGarden>& t) {
    t.field("nameParam", &PlentGarden::nameParam)
        .field("istGarden", &PlentGarden::istGarden)
        .field("Plant", &PlentGarden::Plant)
        .field("Proces", &PlentGarden::Proces)
        .field("Done", &PlentGarden::Done)
        .field("text", &PlentGarden::text)
        .field("stages", &PlentGarden::stages)
        .field("animatorWatering", &PlentGarden::animatorWatering)
        .field("animatorFeritalize", &PlentGarden::animatorFeritalize)
        .field("iconGardenBed", &PlentGarden::iconGardenBed)
        .field("plantGardenManager", &PlentGarden::plantGardenManager)
        .field("moshrooms", &PlentGarden::moshrooms)
        .field("tutor6", &PlentGarden::tutor6);
}

void PlentGarden::onEnable() {
    lightAnim.reset(gameObject()->child(0));
    if (!istGarden) {
        // A growing mushroom hides the planting control; a spot that was
        // never planted ("none") is free and shows it.
        const engine::Ticks ripe = garden::ReadStamp(nameParam + "Time");
        // The "Time" stamp has two meanings: the moment of ripeness for a mushroom spot, the end
        // of the rest for a garden spot. The kNone test comes first so that a missing stamp is not
        // measured as if it were a moment.
        const bool growing = ripe != garden::kNone && garden::SecondsUntil(ripe) > 0;
        Show(Plant, !growing);
    } else if (PlantGardenManager::GetCondition(nameParam) == garden::kFree) {
        // A spot resting after a harvest cannot be planted until its rest is
        // over, also when the garden is entered again or the game restarted;
        // the countdown brings the planting control back.
        const engine::Ticks rest = garden::ReadStamp(nameParam + "Time");
        if (rest != garden::kNone && garden::SecondsUntil(rest) > 0) Show(Plant, false);
    }
    GetCondition();
}

void PlentGarden::start() {
    if (text) StartTimer();
}

// Returns nothing despite its name: it reads the condition from the store again and redraws. Code
// that changes the condition must therefore write it before calling this, or the old look is
// drawn.
void PlentGarden::GetCondition() {
    const int c = PlantGardenManager::GetCondition(nameParam);
    engine::log("spot " + nameParam + ": condition " + std::to_string(c) + ", name \"" +
                Game::prefs().getString(nameParam + "Name") + "\"");
    if (istGarden) showGarden(c);
    else showMushroom(c);
}

void PlentGarden::showGarden(int c) {
    // Everything is hidden first, so nothing from the previous condition stays visible; a free
    // spot needs no more than that.
    Show(Done, false);
    for (auto& s : stages) Show(s, false);
    if (c == garden::kFree) return;
    // A ripe plant made the need indicator see-through; a spot planted again
    // in the same visit needs it back, or its plant could never be watered.
    // Its collider comes back with the garden's controls when the selector
    // closes (a see-through indicator keeps its collider off).
    if (c != garden::kRipe) setAlpha(Proces.get(), 1.f);
    // Conditions count from 1 and the list from 0: condition 1 shows stages[0], condition 3 shows
    // stages[2]. The lower bound is tested before the cast, and a condition beyond a shorter list
    // shows no stage.
    if (c >= 1 && static_cast<size_t>(c) <= stages.size()) Show(stages[c - 1], true);
    if (iconGardenBed) iconGardenBed->Refresh();
    if (c != garden::kRipe) return;
    AdvanceTutor(tutor6, 6, "Ripe");
    if (Proces) {
        setAlpha(Proces.get(), 0.f);
        if (auto* col = Proces->getComponent<engine::Collider2D>()) col->setEnabled(false);
    }
    Show(Done, true);
    if (!Done) return;
    if (plantGardenManager) {
        plantGardenManager->BuildTable();
        if (auto* r = Done->getComponent<engine::SpriteRenderer>())
            r->sprite = plantGardenManager->LoadSprite(nameParam + "Name");
    }
    // When there is no offset for the stored plant name, Done keeps the position it already has.
    if (auto offset = garden::PlantOffset(Game::prefs().getString(nameParam + "Name")))
        Done->transform().setLocalPosition({offset->x, offset->y, -0.1f});
}

// Shows the species object that matches the stored name and starts or resumes its growth. An
// unknown species, or an index beyond the list, leaves all the objects hidden and starts nothing,
// so growMushroom can index the list without a check of its own.
void PlentGarden::showMushroom(int c) {
    for (auto& m : moshrooms) Show(m, false);
    if (c == garden::kFree) return;
    const int species = garden::SpeciesIndex(nameParam, Game::prefs().getString(nameParam + "Name"));
    if (species < 0 || static_cast<size_t>(species) >= moshrooms.size()) return;
    Show(moshrooms[species], true);
    VolumeValue::PlaySFXLoopTime("mushroom_growth_loop", 10);
    auto& prefs = Game::prefs();
    // The stored 1 marks growth as begun. The ripe time is written only on the change to 1;
    // otherwise each showing of the spot would start the growth over.
    if (prefs.getInt(nameParam) != 1) {
        prefs.setInt(nameParam, 1);
        garden::WriteStamp(nameParam + "Time", garden::FromNow(garden::kMushroomGrowthSeconds));
    }
    // A redraw during growth replaces the running routine; two of them would both scale the
    // mushroom and both bring up Done.
    if (growth_) stopRoutine(growth_);
    growth_ = startRoutine(growMushroom(nameParam + "Time", species));
}

// Scales the mushroom by the time left until the stamp, then swaps the planting control for the
// ripe object. The parameters are taken by value, so the coroutine keeps its own copy of a key
// that the caller builds as a temporary.
engine::Routine PlentGarden::growMushroom(std::string timeKey, int species) {
    const engine::Ticks ripe = garden::ReadStamp(timeKey);
    if (ripe == garden::kNone) co_return;
    engine::Ref<engine::GameObject> target = moshrooms[species];
    auto scaleGrowth = [&](float s) {
        if (!target) return;
        const glm::vec3 v{s, s, 1.f};
        if (garden::GrowsOnChildren(nameParam))
            for (auto& ch : target->children()) ch->transform().setLocalScale(v);
        else target->transform().setLocalScale(v);
    };
    for (;;) {
        const double r = garden::SecondsUntil(ripe);
        if (r <= 0) break;
        // Growth is visible over the last 10 seconds: with 4 s left the scale is 1 - 0.4 = 0.6,
        // and with more than 10 s left it is clamped to 0.
        scaleGrowth(std::clamp(static_cast<float>(1.0 - r / 10.0), 0.f, 1.f));
        co_await engine::nextFrame();
    }
    // The loop ends without drawing full size, and does not scale at all if the mushroom was ripe
    // on entry, so the final scale is set here.
    scaleGrowth(1.f);
    if (!Done) co_return;
    // Shrunk to nothing before it is shown, so that it does not appear at its old size before
    // EaseScale begins.
    Done->transform().setLocalScale(glm::vec3(0.f));
    Show(Done, true);
    Show(Plant, false);
    co_await EaseScale(world(), Done, 0.f, 1.f);
}

void PlentGarden::StartTimer() {
    StopTimer();  // one countdown per spot
    // The name "GetTime" ties this to cancelInvoke and isInvoking, so the three must keep the same
    // string. The tick does its work even without a label, and an empty result leaves the label's
    // text as it was.
    invokeRepeating("GetTime", 0.01, 1.0, [this] {
        const std::string label = GetTime();
        if (text && !label.empty()) SetLabelText(text.get(), label);
    });
}

void PlentGarden::StopTimer() { cancelInvoke("GetTime"); }

bool PlentGarden::timerRunning() const { return isInvoking("GetTime"); }

void PlentGarden::showCountdown(bool on) {
    if (text && text->parent()) text->parent()->setActive(on);
}

// More than a getter: a tick can change the stored condition, switch controls and stop the timer.
// The condition is read afresh every time, so a change made elsewhere takes effect at the next
// tick.
std::string PlentGarden::GetTime() {
    const int c = PlantGardenManager::GetCondition(nameParam);
    if (c == garden::kPlanted) {
        tickWatering(nameParam + "TimerWater", false);
    } else if (c == garden::kWatered) {
        tickWatering(nameParam + "TimerFertilize", true);
    } else {
        const engine::Ticks rest = garden::ReadStamp(nameParam + "Time");
        if (rest != garden::kNone && garden::SecondsUntil(rest) > 0) {
            showCountdown(true);
            return garden::FormatCountdown(garden::SecondsUntil(rest));
        }
        showCountdown(false);
        // The planting control comes back only on a free spot whose rest has run out. A spot
        // without a stamp never had it hidden for a rest, and a ripe spot must not offer planting.
        if (rest != garden::kNone && c == garden::kFree) Show(Plant, true);
        StopTimer();
        return "";
    }
    return countdown_;
}

void PlentGarden::tickWatering(const std::string& timerKey, bool fertilizing) {
    // Cleared first, so that a missing or finished timer gives an empty label instead of the text
    // of the second before.
    countdown_.clear();
    const engine::Ticks end = garden::ReadStamp(timerKey);
    if (end == garden::kNone) return;
    engine::Animator* anim = fertilizing ? animatorFeritalize.get() : animatorWatering.get();
    bool& playing = fertilizing ? animationFertializingPlay : animationWateringPlay;
    const double left = garden::SecondsUntil(end);
    if (left <= 0) {
        showCountdown(false);
        if (fertilizing) {
            Show(Proces, true);
            PlantGardenManager::UpdateCondition(nameParam, garden::kRipe);
        } else {
            PlantGardenManager::UpdateCondition(nameParam, garden::kWatered);
            Show(Proces, true);
        }
        if (iconGardenBed) iconGardenBed->Refresh();
        if (anim) anim->gameObject()->setActive(false);
        playing = false;
        // The new condition is already in the store, so this draws the next stage. For a ripe
        // plant it also turns the indicator shown above see-through again.
        GetCondition();
        StopTimer();
        return;
    }
    itsAFirstIn = false;
    countdown_ = garden::FormatCountdown(left);
    showCountdown(true);
    Show(Proces, false);
    // The flag lets the animation start once and run on; without it, each tick would start it from
    // the beginning. It is cleared when the time is up, ready for the next round.
    if (!playing && anim) {
        anim->gameObject()->setActive(true);
        anim->play(fertilizing ? "fertilize0" : "watering");
        playing = true;
    }
}

void PlentGarden::StartAnimation() {
    if (!lightAnim) return;
    lightAnim->setActive(true);
    // Only one pulse may run, as two would write different opacities to the same highlight.
    if (pulse_) stopRoutine(pulse_);
    pulse_ = startRoutine(CloseAnimReload());
}

void PlentGarden::DisableAllLigth() {
    if (pulse_) stopRoutine(pulse_);
    pulse_ = 0;
    if (lightAnim) lightAnim->setActive(false);
}

// Pulses for ever, so it ends only when it is stopped through pulse_. Phase 0 fades the highlight
// out and phase 1 brings it back, each over one second. Time left over when t passes 1 is dropped,
// and the next phase begins in the same frame.
engine::Routine PlentGarden::CloseAnimReload() {
    for (;;) {
        for (int phase = 0; phase < 2; ++phase) {
            for (double t = 0;;) {
                t += world().time().deltaTime;
                if (t >= 1.0) break;
                const float x = static_cast<float>(t);
                const float a = phase == 0 ? 1.f - MathAnimFunction::EasingInverseSquareLastSlowBack(x)
                                           : MathAnimFunction::EasingInverseSquareLastSlow(x);
                setAlpha(lightAnim.get(), a);
                co_await engine::nextFrame();
            }
            setAlpha(lightAnim.get(), phase == 0 ? 0.f : 1.f);
        }
    }
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::PlentGarden, "PlentGarden")
ENGINE_OPERATION(tavelle::PlentGarden, "GetCondition", &tavelle::PlentGarden::GetCondition)
ENGINE_OPERATION(tavelle::PlentGarden, "StartTimer", &tavelle::PlentGarden::StartTimer)
ENGINE_OPERATION(tavelle::PlentGarden, "StartAnimation", &tavelle::PlentGarden::StartAnimation)
ENGINE_OPERATION(tavelle::PlentGarden, "DisableAllLigth", &tavelle::PlentGarden::DisableAllLigth)
