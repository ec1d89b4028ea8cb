/*
 * Registers the ten numbered lesson scripts and gives SceneLoadedTutor8 its own start and
 * onEnable. Both let LessonScript do its work and then switch off the next button, but only where
 * the script acts at the current stage.
 */
#include "tutorial/lesson_scripts.h"

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace tavelle {

void SceneLoadedTutor8::greyNext() {
    if (!next) return;
    if (auto* img = next->getComponent<engine::Image>()) img->color = {0.5f, 0.5f, 0.5f, img->color.a};
    if (auto* b = next->getComponent<engine::Button>()) b->interactable = false;
}

void SceneLoadedTutor8::start() {
    // Asked before the base call, because that call can store the next stage (8 becomes 9) and the
    // answer would then be about the wrong one.
    const bool acts = ActsNow();
    LessonScript::start();
    if (acts) greyNext();
}

void SceneLoadedTutor8::onEnable() {
    const bool acts = everyOpening && ActsNow();
    LessonScript::onEnable();
    if (acts) greyNext();
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::SceneLoadedTutor2, "SceneLoadedTutor2")
ENGINE_COMPONENT(tavelle::SceneLoadedTutor3, "SceneLoadedTutor3")
ENGINE_COMPONENT(tavelle::SceneLoadedTutor4, "SceneLoadedTutor4")
ENGINE_COMPONENT(tavelle::SceneLoadedTutor5, "SceneLoadedTutor5")
ENGINE_COMPONENT(tavelle::SceneLoadedTutor6, "SceneLoadedTutor6")
ENGINE_COMPONENT(tavelle::SceneLoadedTutor7, "SceneLoadedTutor7")
ENGINE_COMPONENT(tavelle::SceneLoadedTutor8, "SceneLoadedTutor8")
ENGINE_COMPONENT(tavelle::SceneLoadedTutor9, "SceneLoadedTutor9")
ENGINE_COMPONENT(tavelle::SceneLoadedTutor10, "SceneLoadedTutor10")
ENGINE_COMPONENT(tavelle::SceneLoadedTutor11, "SceneLoadedTutor11")
