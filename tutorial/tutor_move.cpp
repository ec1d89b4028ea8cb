/*
 * Steps the strip through the slides, one press at a time, and hands over to the home panorama
 * afterwards. Next cancels the routines still running before it starts another slide or the
 * ending, so two moves never pull at the strip together. Progress is kept in the saved counters
 * "TuterCheck" and "TutorStart", while `count` and `ended_` last no longer than the object.
 */
#include "tutorial/tutor_move.h"

#include <algorithm>

#include "core/game.h"
#include "core/pool_objects.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/platform/screen_info.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "shell/audio_controller.h"
#include "shell/closer_all_colider.h"
#include "shell/load_scene_ui.h"
#include "shell/scene_switcher.h"
#include "shell/volume_value.h"
#include "ui_anim/math_anim_function.h"

namespace tavelle {

namespace {

// A strip with a RectTransform is placed by its anchored position, without z. StripPosition reads
// back the same property, so a move starts where the strip really stands.
void SetStripPosition(engine::GameObject* strip, glm::vec3 p) {
    if (!strip) return;
    if (auto* rt = strip->getComponent<engine::RectTransform>()) rt->anchoredPosition = {p.x, p.y};
    else strip->transform().setLocalPosition(p);
}

glm::vec3 StripPosition(engine::GameObject* strip) {
    if (!strip) return {};
    if (auto* rt = strip->getComponent<engine::RectTransform>())
        return {rt->anchoredPosition.x, rt->anchoredPosition.y, 0.f};
    return strip->transform().localPosition();
}

}  // namespace

// Aspect 0.75 adds 300 to y, 0.5 changes nothing, and below 0.45 the stored position is ignored
// altogether.
glm::vec3 TutorMove::AdaptLastSlide(glm::vec3 p, float aspect) {
    if (aspect >= 0.7f) return p + glm::vec3(0.f, 300.f, 0.f);
    if (aspect < 0.45f) return {0.f, 6343.f, 0.f};
    return p;
}

void TutorMove::awake() {
    // The story shows until it has ended, also after a game closed half-way
    // through it ("TuterCheck" 1): hiding it then would leave a player who
    // has not finished the story on an empty screen.
    const bool fresh = Game::prefs().getInt("TuterCheck") != 2;
    if (obj1) obj1->setActive(fresh);
    if (obj2) obj2->setActive(!fresh);
    count = 0;
    if (!pos.empty()) SetStripPosition(rTransform.get(), pos[0]);
}

void TutorMove::update() {
    // Nothing behind the story reacts while it runs.
    if (ended_ || Game::prefs().getInt("TuterCheck") == 2) return;
    // Repeated every frame, so a tagged collider that something switches on during the story goes
    // off again.
    for (engine::GameObject* o : world().findAllWithTag("Collider"))
        if (auto* c = o->getComponent<engine::Collider2D>()) c->setEnabled(false);
}

void TutorMove::Next() {
    if (ended_) return;
    Game::prefs().setInt("TuterCheck", 1);
    stopAllRoutines();
    if (gn) gn->setActive(false);
    // With four slides, presses one to three show slides 1 to 3 and the fourth ends the story.
    // With one slide or none, the first press ends it.
    ++count;
    const int slides = static_cast<int>(pos.size());
    if (count < slides) {
        glm::vec3 to = pos[static_cast<size_t>(count)];
        if (count == slides - 1) {
            to = AdaptLastSlide(to, engine::currentScreen(Game::engine()).aspect);
        }
        VolumeValue::PlaySFX("wind");
        // The last slide asks for the age: its buttons are the way on, so
        // the next button stays away there.
        startRoutine(move(to, 1.0 / 1.1, count < slides - 1));
        return;
    }
    end();
}

void TutorMove::end() {
    // Set first: from here further presses return at once and update leaves the colliders alone.
    ended_ = true;
    if (gn) gn->setActive(false);
    CloserAllColider::ClickOn();
    CloserAllColider::SetButtonsInteractable(true);
    if (PoolObjects::audioController) PoolObjects::audioController->gameObject()->setActive(true);
    if (PoolObjects::sceneSwitcher && PoolObjects::sceneSwitcher->convas)
        PoolObjects::sceneSwitcher->convas->setActive(false);
    VolumeValue::PlaySFX("task_completed");
    Game::prefs().setInt("TuterCheck", 2);
    // Stage 0 is below 5, so PanoramaStage turns it into 1 and PanoramaResets answers true.
    Game::prefs().setInt("TutorStart", 0);
    engine::log("TutorMove: the opening story is over; the lesson starts at stage 0");
    // Nothing waits for these two routines; the scene load is requested in the same call.
    startRoutine(move({0.f, 20000.f, 0.f}, 2.0, false));
    startRoutine(fadeBack());
    SceneSwitcher::curentSceneName = "MainPerspective";
    if (PoolObjects::loadSceneUI) PoolObjects::loadSceneUI->SetOn("MainPerspective");
    else Game::engine().scenes().loadSceneAsync("MainPerspective");
}

// Starts from the strip's present place, so a press in mid-move causes no jump. The next button
// returns after the exact final position is set; a cancelled move never gets that far.
engine::Routine TutorMove::move(glm::vec3 to, double seconds, bool showNext) {
    engine::GameObject* strip = rTransform.get();
    const glm::vec3 from = StripPosition(strip);
    double t = 0;
    while (t < seconds) {
        co_await engine::nextFrame();
        t += world().time().deltaTime;
        const float k = MathAnimFunction::EasingInverseSquare(static_cast<float>(std::min(1.0, t / seconds)));
        SetStripPosition(rTransform.get(), from + (to - from) * k);
    }
    SetStripPosition(rTransform.get(), to);
    if (showNext && gn) gn->setActive(true);
}

engine::Routine TutorMove::fadeBack() {
    const glm::vec4 from{0.7686275f, 0.854902f, 0.8274511f, 1.f};
    double t = 0;
    // The alpha falls linearly: after 1.5 seconds it is 0.5.
    while (t < 3.0) {
        co_await engine::nextFrame();
        t += world().time().deltaTime;
        if (back)
            if (auto* img = back->getComponent<engine::Image>())
                img->color = {from.r, from.g, from.b,
                              from.a * static_cast<float>(1.0 - std::min(1.0, t / 3.0))};
    }
    co_await engine::waitSeconds(0.1);
    if (!notOff) gameObject()->setActive(false);
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::TutorMove, "TutorMove")
ENGINE_OPERATION(tavelle::TutorMove, "Next", &tavelle::TutorMove::Next)
