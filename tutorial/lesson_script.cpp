/*
 * Runs a lesson part as a small state machine: Begin shows the first step, Next or NextStep shows
 * each following one, and finish applies the end effects. running_ and done_ hold the state, and
 * count is the number of steps already shown, so the visible step has index count - 1. Game
 * actions, reports and Close are first passed to a part in others when this one is not at its
 * stage. While a part runs, update drives the moves that step set up.
 */
#include "tutorial/lesson_script.h"

#include <algorithm>

#include "core/game.h"
#include "core/pool_objects.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "shell/localization/localized_text.h"
#include "shell/scene_switcher.h"
#include "shell/ui_buttons_controller.h"
#include "shell/volume_value.h"
#include "tutorial/mask_new_logic.h"
#include "tutorial/tutor_stage.h"
#include "ui_anim/static_scale_pulse_manager.h"

namespace tavelle {

// Both conditions must hold, and a part with an empty stages list is never at its stage.
bool LessonScript::ActsNow() const {
    return tutor::StoryFinished() && std::find(stages.begin(), stages.end(), tutor::Stage()) != stages.end();
}

void LessonScript::start() {
    limit = static_cast<int>(lines.size());
    // With everyOpening set, onEnable may try to begin the part as well. Begin ignores the second
    // call while the part runs.
    if (startOnEnable && ActsNow()) Begin();
}

void LessonScript::onEnable() {
    // Without everyOpening nothing resets done_, so a finished part cannot begin again.
    if (!everyOpening) return;
    // A panel opened again: the part may act again at this opening's stage.
    if (!running_) done_ = false;
    if (startOnEnable && ActsNow()) Begin();
}

// Returns the first part in list order that is at its stage, or null when this part is at its own
// or none matches. The receiver of a forwarded call is at its stage, so its own lookup gives null
// and calls cannot circle between parts.
LessonScript* LessonScript::otherAtStage() const {
    if (ActsNow()) return nullptr;
    for (const auto& o : others)
        if (o && o.get() != this && o->ActsNow()) return o.get();
    return nullptr;
}

std::string LessonScript::waiting() const {
    // With two steps shown, count is 2 and the entry read is waitFor[1]. Before the first step, or
    // past the end of a short list, the result is empty, which means the next button.
    if (!running_ || count < 1 || static_cast<size_t>(count - 1) >= waitFor.size()) return {};
    return waitFor[static_cast<size_t>(count - 1)];
}

void LessonScript::showOverlay(bool on) {
    if (tutorial) tutorial->setActive(on);
}

void LessonScript::Begin() {
    // The stage is not checked here. Callers that depend on it ask ActsNow first, while a part
    // started through then begins whatever its stages say.
    if (running_ || done_) return;
    if (storeAtStart >= 0) {
        tutor::SetStage(storeAtStart);
        engine::log("lesson: " + gameObject()->name() + " stores stage " + std::to_string(storeAtStart));
    }
    // The player followed the hint that led here.
    StaticScalePulseManager::RemoveAllObjectFromPulse();
    running_ = true;
    begunFrame_ = world().time().frameCount;
    count = 0;
    limit = static_cast<int>(lines.size());
    // A part without lines goes straight to its end effects within this call, and its overlay is
    // not shown.
    if (limit == 0) {
        finish();
        return;
    }
    showOverlay(true);
    step();
}

void LessonScript::Next() {
    if (!running_ || world().time().frameCount == begunFrame_) return;
    // A step that waits for the player's action is not read away.
    if (!waiting().empty()) return;
    // With three lines, Begin shows the first and two presses show the others. The third press
    // finds count equal to limit and ends the part.
    if (count >= limit) {
        finish();
        return;
    }
    step();
}

void LessonScript::NextStep(const std::string& action) {
    if (LessonScript* other = otherAtStage()) {
        other->NextStep(action);
        return;
    }
    // The call that begins a part is used up by doing so: its action is not also matched against
    // the first step.
    if (!running_ && !done_) {
        if (ActsNow()) Begin();
        else engine::log("lesson: " + gameObject()->name() + " is not at its stage; the step is ignored");
        return;
    }
    if (!running_) return;
    const std::string wanted = waiting();
    // A step waiting for "Water" accepts only "Water". A step read with the button accepts only a
    // call without an action, so a stray "Harvest" cannot skip its text.
    if (wanted.empty() ? !action.empty() : action != wanted) {
        engine::log("lesson: " + gameObject()->name() + " waits for " +
                    (wanted.empty() ? "the next button" : wanted) + "; \"" + action + "\" is ignored");
        return;
    }
    if (count >= limit) {
        finish();
        return;
    }
    step();
}

void LessonScript::step() {
    if (count > 0) VolumeValue::PlaySFX("little_click");
    // count is still the index of the step about to be shown: with lines {4, 5} and count 1 the
    // key ends in 5. Callers must have checked count against limit, as this index is not tested.
    const std::string key = family + std::to_string(lines[static_cast<size_t>(count)]);
    if (duzadezText) {
        if (auto* lt = duzadezText->getComponent<LocalizedText>()) {
            lt->key = key;
            lt->UpdateText();
        } else {
            engine::logFailure("lesson: " + gameObject()->name() + " has no localized speech text");
        }
    }
    // The increment comes before showWaiting and moveFor because waiting() looks at count - 1.
    // Before it, the answer would belong to the previous step.
    ++count;
    showWaiting(!waiting().empty());
    // Must follow showWaiting, which turns the shade on for a step that does not wait. moveFor
    // then hides it again if the step has a spotlight. In the other order the shade would cover
    // the lit object.
    moveFor(static_cast<size_t>(count - 1));
    // A hasty double tap must not skip the line just shown.
    if (next) {
        if (auto* b = next->getComponent<engine::Button>()) {
            // This blocks only the button: a matching NextStep call can still advance the lesson
            // during the 1.2 s.
            b->interactable = false;
            engine::Ref<engine::GameObject> button = next;
            invoke("NextOn", 1.2, [button] {
                if (button)
                    if (auto* nb = button->getComponent<engine::Button>()) nb->interactable = true;
            });
        }
    }
}

void LessonScript::showWaiting(bool waits) {
    // The shade and the next button go while the player does what Duzadez
    // asked; the panel rises out of the way of the scene.
    if (tutorial)
        if (engine::GameObject* shade = tutorial->find("Shade")) shade->setActive(!waits);
    if (next) next->setActive(!waits);
    // A negative waitPanelY leaves both the panel and the guide's picture as they are.
    if (!PanelSpeech || waitPanelY < 0.f) return;
    // Her picture would sit on the scene there: she speaks from the panel alone.
    if (Duzadez) Duzadez->setActive(!waits);
    auto* panelRect = PanelSpeech->getComponent<engine::RectTransform>();
    if (!panelRect) return;
    // The resting height is read once, before the first rise. Reading it on later calls could take
    // the raised height for the resting one, and the panel would not come back down.
    if (!panelKnown_) {
        panelY_ = panelRect->anchoredPosition.y;
        panelKnown_ = true;
    }
    // The tween starts at the present height, so a change during an earlier rise continues from
    // there. Equal heights need no tween, as between two steps that both wait.
    const float from = panelRect->anchoredPosition.y;
    const float to = waits ? waitPanelY : panelY_;
    if (from == to) return;
    engine::Ref<engine::GameObject> panel = PanelSpeech;
    engine::tweens(*gameObject())
        .value(*this, 0.f, 1.f, 0.5,
               [panel, from, to](float t) {
                   if (panel)
                       if (auto* r = panel->getComponent<engine::RectTransform>())
                           r->anchoredPosition.y = from + (to - from) * t;
               })
        .setEase(engine::Ease::InverseSquare);
}

void LessonScript::moveFor(size_t i) {
    engine::GameObject* spot = i < spots.size() ? spots[i].get() : nullptr;
    // The lists may be shorter than lines: a missing position becomes null and that object stays,
    // a missing spot closes the hole. The addresses into the vectors are used only during the
    // call, as Step copies the values.
    moves_.Step({Duzadez.get(), PanelSpeech.get(), Mask.get()}, i < guidePos.size() ? &guidePos[i] : nullptr,
                i < panelPos.size() ? &panelPos[i] : nullptr, spot);
    // A step that shows an object lets the taps inside its light through:
    // the spotlight's shade takes the whole shade's place.
    if (!tutorial) return;
    if (engine::GameObject* light = tutorial->find("Spotlight")) {
        light->setActive(spot != nullptr);
        if (auto* m = light->getComponent<MaskNewLogic>()) m->pointing = spot != nullptr;
        if (spot)
            if (engine::GameObject* shade = tutorial->find("Shade")) shade->setActive(false);
    }
}

void LessonScript::update() {
    // A part that is not running leaves the guide, panel and hole to others, which matters when
    // several parts share one overlay.
    if (running_) moves_.Tick(static_cast<float>(world().time().deltaTime));
}

void LessonScript::finish() {
    moves_.Close();
    if (engine::GameObject* light = tutorial ? tutorial->find("Spotlight") : nullptr) light->setActive(false);
    // The state is settled before any end effect runs. An end operation that calls back into Begin
    // or Close therefore finds the part done and cannot end it twice.
    running_ = false;
    done_ = true;
    // Puts the shade, the next button and the panel back before the overlay goes, so a part that
    // ended on a waiting step does not leave them hidden for the next user of the overlay.
    showWaiting(false);
    showOverlay(false);
    // Stored before the end operation and the following part, so both see the new stage.
    if (storeAtEnd >= 0) {
        tutor::SetStage(storeAtEnd);
        engine::log("lesson: " + gameObject()->name() + " stores stage " + std::to_string(storeAtEnd));
    }
    for (auto& o : showAtEnd)
        if (o) o->setActive(true);
    for (auto& p : pulse)
        if (p) StaticScalePulseManager::AddObjectToPulse(p.get());
    if (pulseBack && PoolObjects::sceneSwitcher && PoolObjects::sceneSwitcher->sceneBackButton)
        StaticScalePulseManager::AddObjectToPulse(PoolObjects::sceneSwitcher->sceneBackButton.get());
    if (UiButtonsController* bar = PoolObjects::uiButton.get()) {
        // Hiding comes before showing, so an index in both lists ends up visible and pulsing.
        for (int i : hideButtons)
            if (i >= 0 && static_cast<size_t>(i) < bar->buttons.size() &&
                bar->buttons[static_cast<size_t>(i)]) {
                StaticScalePulseManager::RemoveObjectFromPulse(bar->buttons[static_cast<size_t>(i)].get());
                bar->buttons[static_cast<size_t>(i)]->setActive(false);
            }
        for (int i : showButtons)
            if (i >= 0 && static_cast<size_t>(i) < bar->buttons.size() &&
                bar->buttons[static_cast<size_t>(i)]) {
                engine::GameObject* b = bar->buttons[static_cast<size_t>(i)].get();
                b->setActive(true);
                // The story's start left the shell's buttons unpressable.
                if (auto* button = b->getComponent<engine::Button>()) button->interactable = true;
                StaticScalePulseManager::AddObjectToPulse(b);
            }
    }
    if (endTarget && !endOperation.empty()) {
        // The target is tested again inside the call because it may be gone by the time a delayed
        // call runs.
        auto call = [this] {
            if (endTarget &&
                engine::Operations::call(*endTarget, endOperation) != engine::OperationResult::Called)
                engine::logFailure("lesson: " + gameObject()->name() + " could not call " + endOperation +
                                   " on " + endTarget->path());
        };
        if (endDelay > 0.f) invoke("End", endDelay, call);
        else call();
    }
    // endDelay does not hold this back: the following part begins now, even if the end operation
    // is still to come.
    if (then) then->Begin();
}

// The line count goes only into the log text and has no effect on whether the part begins.
void LessonScript::Count(int lines) { reported("the conversation's " + std::to_string(lines) + " lines"); }

void LessonScript::TheAnd() { reported("the evening's conversation"); }

void LessonScript::reported(const std::string& what) {
    if (LessonScript* other = otherAtStage()) {
        other->reported(what);
        return;
    }
    // Unlike NextStep, a report can only begin a part. It does not advance one that is already
    // running.
    if (!ActsNow() || running_ || done_) return;
    engine::log("lesson: " + gameObject()->name() + " heard " + what);
    Begin();
}

void LessonScript::Close() {
    if (LessonScript* other = otherAtStage()) {
        other->Close();
        return;
    }
    // A part that has not begun still gets the full finish, so storeAtEnd is stored and the hints
    // start although no line was shown. Once done_ is set, further calls do nothing.
    if (running_ || (!done_ && ActsNow())) finish();
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::LessonScript, "LessonScript")
ENGINE_OPERATION(tavelle::LessonScript, "Next", &tavelle::LessonScript::Next)
ENGINE_OPERATION(tavelle::LessonScript, "NextStep", &tavelle::LessonScript::NextStep)
ENGINE_OPERATION(tavelle::LessonScript, "Close", &tavelle::LessonScript::Close)
ENGINE_OPERATION(tavelle::LessonScript, "Count", &tavelle::LessonScript::Count)
ENGINE_OPERATION(tavelle::LessonScript, "TheAnd", &tavelle::LessonScript::TheAnd)
