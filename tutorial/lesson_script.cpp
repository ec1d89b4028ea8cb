#include "tutorial/lesson_script.h"

#include <algorithm>

#include "core/game.h"
#include "core/pool_objects.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "shell/localization/localized_text.h"
#include "shell/scene_switcher.h"
#include "shell/volume_value.h"
#include "tutorial/tutor_stage.h"
#include "ui_anim/static_scale_pulse_manager.h"

namespace tavelle {

bool LessonScript::ActsNow() const {
    return tutor::StoryFinished() && std::find(stages.begin(), stages.end(), tutor::Stage()) != stages.end();
}

void LessonScript::start() {
    limit = static_cast<int>(lines.size());
    if (startOnEnable && ActsNow()) Begin();
}

void LessonScript::showOverlay(bool on) {
    if (tutorial) tutorial->setActive(on);
}

void LessonScript::Begin() {
    if (running_ || done_) return;
    if (storeAtStart >= 0) {
        tutor::SetStage(storeAtStart);
        engine::log("lesson: " + gameObject()->name() + " stores stage " + std::to_string(storeAtStart));
    }
    running_ = true;
    begunFrame_ = world().time().frameCount;
    count = 0;
    limit = static_cast<int>(lines.size());
    if (limit == 0) {
        finish();
        return;
    }
    showOverlay(true);
    step();
}

void LessonScript::Next() {
    if (!running_ || world().time().frameCount == begunFrame_) return;
    if (count >= limit) {
        finish();
        return;
    }
    step();
}

void LessonScript::NextStep() {
    if (!running_ && !done_) {
        if (ActsNow()) Begin();
        else engine::log("lesson: " + gameObject()->name() + " is not at its stage; the step is ignored");
        return;
    }
    Next();
}

void LessonScript::step() {
    if (count > 0) VolumeValue::PlaySFX("little_click");
    const std::string key = family + std::to_string(lines[static_cast<size_t>(count)]);
    if (duzadezText) {
        if (auto* lt = duzadezText->getComponent<LocalizedText>()) {
            lt->key = key;
            lt->UpdateText();
        } else {
            engine::logFailure("lesson: " + gameObject()->name() + " has no localized speech text");
        }
    }
    ++count;
    // A hasty double tap must not skip the line just shown.
    if (next) {
        if (auto* b = next->getComponent<engine::Button>()) {
            b->interactable = false;
            engine::Ref<engine::GameObject> button = next;
            invoke("NextOn", 1.2, [button] {
                if (button)
                    if (auto* nb = button->getComponent<engine::Button>()) nb->interactable = true;
            });
        }
    }
}

void LessonScript::finish() {
    running_ = false;
    done_ = true;
    showOverlay(false);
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
    if (endTarget && !endOperation.empty()) engine::Operations::call(*endTarget, endOperation);
    if (then) then->Begin();
}

void LessonScript::Close() {
    if (running_) finish();
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::LessonScript, "LessonScript")
ENGINE_OPERATION(tavelle::LessonScript, "Next", &tavelle::LessonScript::Next)
ENGINE_OPERATION(tavelle::LessonScript, "NextStep", &tavelle::LessonScript::NextStep)
ENGINE_OPERATION(tavelle::LessonScript, "Close", &tavelle::LessonScript::Close)
