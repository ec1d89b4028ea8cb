/*
 * Runs a guided tour of a scene: each OpenTutor call shows the next step, and the call after the
 * last step ends the tour. showStep only sets where the scene, the spotlight and the text start
 * and where they are to arrive; update moves them over one second and has placeSpot turn the
 * spotlight's world place into canvas units. beginTour switches off colliders and starts shrinking
 * the shell's buttons, so endTour or onDisable must follow to bring them back. The lesson's stage
 * decides whether a lesson script goes on afterwards.
 */
#include "tutorial/tuter_button.h"

#include <algorithm>

#include "core/class_reset.h"
#include "core/game.h"
#include "engine/core/log.h"
#include "engine/platform/screen_info.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "shell/label_text.h"
#include "shell/localization/localized_text.h"
#include "shell/scene_switcher.h"
#include "shell/volume_value.h"
#include "tutorial/lesson_script.h"
#include "tutorial/spot_placement.h"
#include "tutorial/tutor_stage.h"
#include "ui_anim/math_anim_function.h"
#include "ui_anim/static_scale_pulse_manager.h"

namespace tavelle {
namespace {

// Where the spotlight waits while no tour runs.
const glm::vec3 kParked{0.f, -20000.f, 0.f};
// The clouds' place out of view during a tour.
const glm::vec3 kCloudsAway{100.f, 100.f, 0.f};
// Seconds of each move of the scene, the spotlight and the text, and of the
// hiding of the buttons.
constexpr float kMoveSeconds = 1.f;

template <class T>
T lerp(const T& a, const T& b, float k) {
    return a + (b - a) * k;
}

// The shell's entries the tour hides: the back button, the gear and the wallet.
constexpr size_t kShellEntries[] = {2, 0, 1};

}  // namespace

void TuterButton::describe(engine::TypeBuilder<TuterButton>& t) {
    t.field("colliders", &TuterButton::colliders)
        .field("tuterText", &TuterButton::tuterText)
        .field("Mask", &TuterButton::Mask)
        .field("Desc", &TuterButton::Desc)
        .field("shade", &TuterButton::shade)
        .field("local", &TuterButton::local)
        .field("buttonNext", &TuterButton::buttonNext)
        .field("clouds", &TuterButton::clouds)
        .field("tutor6", &TuterButton::tutor6)
        .field("tutor7", &TuterButton::tutor7)
        .field("firstclick", &TuterButton::firstclick)
        .field("count", &TuterButton::count);
    t.field("xFl03", &TuterButton::xFl03)
        .field("xFl04", &TuterButton::xFl04)
        .field("xFl05", &TuterButton::xFl05)
        .field("xFl06", &TuterButton::xFl06)
        .field("xFl07", &TuterButton::xFl07)
        .field("xFl08", &TuterButton::xFl08)
        .field("xFl09", &TuterButton::xFl09)
        .field("xFl1", &TuterButton::xFl1);
    t.field("mask03", &TuterButton::mask03)
        .field("mask04", &TuterButton::mask04)
        .field("mask05", &TuterButton::mask05)
        .field("mask06", &TuterButton::mask06)
        .field("mask07", &TuterButton::mask07)
        .field("mask08", &TuterButton::mask08)
        .field("mask09", &TuterButton::mask09)
        .field("mask1", &TuterButton::mask1);
    t.field("maskSkale03", &TuterButton::maskSkale03)
        .field("maskSkale04", &TuterButton::maskSkale04)
        .field("maskSkale05", &TuterButton::maskSkale05)
        .field("maskSkale06", &TuterButton::maskSkale06)
        .field("maskSkale07", &TuterButton::maskSkale07)
        .field("maskSkale08", &TuterButton::maskSkale08)
        .field("maskSkale09", &TuterButton::maskSkale09)
        .field("maskSkale1", &TuterButton::maskSkale1);
    t.field("TextPos03", &TuterButton::TextPos03)
        .field("TextPos04", &TuterButton::TextPos04)
        .field("TextPos05", &TuterButton::TextPos05)
        .field("TextPos06", &TuterButton::TextPos06)
        .field("TextPos07", &TuterButton::TextPos07)
        .field("TextPos08", &TuterButton::TextPos08)
        .field("TextPos09", &TuterButton::TextPos09)
        .field("TextPos1", &TuterButton::TextPos1);
}

void TuterButton::chooseDataSet() {
    dataSet = tutor::TourDataSet(engine::currentScreen(Game::engine()).aspect);
    struct Set {
        const char* name;
        const std::vector<float>* x;
        const std::vector<glm::vec3>*mask, *size, *text;
    };
    const Set sets[] = {
        {"03", &xFl03, &mask03, &maskSkale03, &TextPos03}, {"04", &xFl04, &mask04, &maskSkale04, &TextPos04},
        {"05", &xFl05, &mask05, &maskSkale05, &TextPos05}, {"06", &xFl06, &mask06, &maskSkale06, &TextPos06},
        {"07", &xFl07, &mask07, &maskSkale07, &TextPos07}, {"08", &xFl08, &mask08, &maskSkale08, &TextPos08},
        {"09", &xFl09, &mask09, &maskSkale09, &TextPos09}, {"1", &xFl1, &mask1, &maskSkale1, &TextPos1}};
    for (const Set& s : sets) {
        // The chosen lists are copied, so the cut below shortens the working lists and leaves the
        // scene's fields whole. If no name matches, the working lists keep what they held.
        if (dataSet != s.name) continue;
        xFl = *s.x;
        masks = *s.mask;
        masksSkale = *s.size;
        TextPos = *s.text;
    }
    // A set whose lists disagree in length is cut to the shortest, so a step
    // never reads past the end of one of them.
    const size_t n = std::min({xFl.size(), masks.size(), masksSkale.size(), TextPos.size()});
    if (n != xFl.size() || n != masks.size() || n != masksSkale.size() || n != TextPos.size())
        engine::logFailure("TuterButton: " + gameObject()->path() + " tour set " + dataSet +
                           " has lists of different lengths; it shows " + std::to_string(n) + " steps");
    xFl.resize(n);
    masks.resize(n);
    masksSkale.resize(n);
    TextPos.resize(n);
}

// The first entry of colliders is also the object that slides sideways during the tour. It is null
// when the list is empty or the reference is, so callers check it.
engine::GameObject* TuterButton::moved() const { return colliders.empty() ? nullptr : colliders[0].get(); }

void TuterButton::start() {
    chooseDataSet();
    // During the lesson the button waits until Duzadez asks for it (her
    // part of the lesson shows it).
    if (tutor::Stage() < tutor::kLessonOver) gameObject()->setActive(false);
    if (Mask) Mask->transform().setLocalPosition(glm::vec3(0.f));
    if (shade) shade->setActive(false);
    if (buttonNext) buttonNext->setActive(false);
}

// Hold and release come in pairs: a second hold in a row would clear the list and find the same
// colliders already off, so no release would switch them on again.
void TuterButton::holdColliders(bool hold) {
    if (hold) {
        heldColliders_.clear();
        for (auto& o : colliders) {
            if (!o) continue;
            std::vector<engine::Collider2D*> found;
            o->getComponentsInChildren<engine::Collider2D>(found);
            for (engine::Collider2D* c : found)
                if (c->enabled()) {
                    c->setEnabled(false);
                    heldColliders_.emplace_back(c);
                }
        }
        return;
    }
    // Only what the tour switched off comes back on.
    for (auto& c : heldColliders_)
        if (c) c->setEnabled(true);
    heldColliders_.clear();
}

// The buttons are hidden by scale and stay active, because this object's own update has to keep
// running to move the tour and to grow them back.
void TuterButton::setShown(float k) {
    shown_ = k;
    const glm::vec3 s(k, k, 1.f);
    gameObject()->transform().setLocalScale(s);
    for (size_t i : kShellEntries)
        if (i < SceneSwitcher::UiButtonsStatic.size())
            if (engine::GameObject* b = SceneSwitcher::UiButtonsStatic[i].get())
                b->transform().setLocalScale(s);
}

void TuterButton::OpenTutor() {
    const bool first = firstclick;
    // The opening press is silent here since beginTour plays its own sound.
    if (!first) VolumeValue::PlaySFX("little_click");
    const int stage = tutor::Stage();
    // The first press of a lesson's tour moves 5 to 6 or 7 to 8. Later presses find 6 or 8 and
    // change nothing, and endTour reads that same number to pick the script that goes on.
    if (stage == 5) {
        tutor::SetStage(6);
        StaticScalePulseManager::RemoveObjectFromPulse(gameObject());
    } else if (stage == 7) {
        tutor::SetStage(8);
        StaticScalePulseManager::RemoveObjectFromPulse(gameObject());
    }
    if (first) beginTour();
    // With three steps the first three calls show them and the fourth ends the tour. With no steps
    // the tour begins and ends within one call.
    if (count < steps()) {
        showStep();
        return;
    }
    endTour();
}

void TuterButton::beginTour() {
    // Chosen again at each tour, as the screen's shape may have changed since start.
    chooseDataSet();
    VolumeValue::PlaySFX("to_basket");
    firstclick = false;
    touring_ = true;
    count = 0;
    if (clouds) {
        // The clouds' place is kept before they are moved, because endTour puts them back from it.
        cloudsHome_ = clouds->transform().localPosition();
        clouds->transform().setLocalPosition(kCloudsAway);
    }
    showTarget_ = 0.f;
    if (buttonNext) buttonNext->setActive(true);
    if (shade) shade->setActive(true);
    holdColliders(true);
    const engine::GameObject* m = moved();
    const float x = m ? m->transform().localPosition().x : 0.f;
    // The spotlight opens from the first step's place, the scene from where it is.
    fromX_ = toX_ = x;
    // Starting at the first mask with no size makes the spotlight grow in place, not fly in from
    // where the last tour left it.
    spot_ = masks.empty() ? glm::vec3(0.f) : masks[0];
    spotSize_ = glm::vec3(0.f);
    if (tuterText)
        if (auto* rt = tuterText->getComponent<engine::RectTransform>()) toText_ = rt->anchoredPosition;
    if (steps() == 0) engine::log("TuterButton: " + gameObject()->path() + " has no tour steps");
}

void TuterButton::showStep() {
    const size_t i = static_cast<size_t>(count);
    if (Desc) {
        if (auto* lt = Desc->getComponent<LocalizedText>()) {
            // The text keys count from 1: with count at 0 the key is the local prefix followed by
            // 1.
            lt->key = local + std::to_string(count + 1);
            lt->UpdateText();
        }
    }
    if (Mask) Mask->setActive(true);
    const engine::GameObject* m = moved();
    // Each move starts from where things are now and not from the last target, so a press in the
    // middle of a move turns smoothly towards the new step.
    fromX_ = m ? m->transform().localPosition().x : toX_;
    toX_ = xFl[i];
    fromSpot_ = spot_;
    toSpot_ = masks[i];
    fromSize_ = spotSize_;
    toSize_ = masksSkale[i];
    fromText_ = toText_;
    if (tuterText)
        if (auto* rt = tuterText->getComponent<engine::RectTransform>()) fromText_ = rt->anchoredPosition;
    toText_ = glm::vec2(TextPos[i]);
    // Starts the move in update; the step's index was taken above, so count can now point to the
    // next step.
    progress_ = 0.f;
    ++count;
}

void TuterButton::endTour() {
    const int stage = tutor::Stage();
    engine::GameObject* m = moved();
    touring_ = false;
    progress_ = 1.f;
    if (m && !xFl.empty()) {
        glm::vec3 p = m->transform().localPosition();
        // The scene jumps back to the first step's place without easing, since update moves
        // nothing once touring_ is false.
        p.x = xFl[0];
        m->transform().setLocalPosition(p);
    }
    // The tour's colliders come back in every case: during the lesson the
    // lesson's own shade decides what may be tapped.
    holdColliders(false);
    if (clouds) clouds->transform().setLocalPosition(cloudsHome_);
    if (buttonNext) buttonNext->setActive(false);
    if (Desc) SetLabelText(Desc.get(), "");
    if (Mask) {
        Mask->transform().setLocalPosition(kParked);
        Mask->setActive(false);
    }
    if (shade) shade->setActive(false);
    count = 0;
    firstclick = true;
    // Only a tour that ends at stage 6 or 8 hands over to a lesson script; at other stages, or
    // with that reference unset, the buttons simply grow back.
    LessonScript* goesOn = stage == 6 ? tutor6.get() : stage == 8 ? tutor7.get() : nullptr;
    if (goesOn) {
        // The help button's part of the lesson is over: it stays out of the way.
        setShown(1.f);
        // The full scale is set at once because an inactive object gets no more updates to grow
        // the buttons. Both values at 1 also leave onDisable nothing to do.
        showTarget_ = 1.f;
        gameObject()->setActive(false);
        // Called last, when the shade is gone and the colliders are back, so the lesson goes on
        // from a finished tour.
        goesOn->NextStep();
        return;
    }
    showTarget_ = 1.f;
}

void TuterButton::placeSpot() {
    if (!Mask || !Mask->activeInHierarchy()) return;
    const engine::GameObject* parent = Mask->parent();
    const engine::GameObject* m = moved();
    if (!parent) return;
    // The spotlight's place is an offset from the sliding object, so it has to be worked out again
    // each frame while that object moves.
    const glm::vec3 base = m ? m->transform().position() : glm::vec3(0.f);
    glm::vec2 centre, size;
    // When the box can't be mapped yet, the spotlight keeps its present place and the next frame
    // tries again.
    if (!spot::WorldBoxToCanvas(*parent, base + glm::vec3(glm::vec2(spot_), 0.f), glm::vec2(spotSize_),
                                centre, size))
        return;
    if (auto* rt = Mask->getComponent<engine::RectTransform>()) {
        rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
        rt->anchoredPosition = centre;
        rt->sizeDelta = size;
    }
    // Clears the parked offset left by endTour, which would otherwise add to the anchored position
    // and keep the spotlight far below.
    Mask->transform().setLocalPosition(glm::vec3(0.f));
}

void TuterButton::update() {
    const float dt = static_cast<float>(world().time().deltaTime);
    // Stands before the touring check so that the buttons still grow back after endTour has ended
    // the tour.
    if (shown_ != showTarget_) {
        const float step = dt / kMoveSeconds;
        // The clamp lands exactly on the target, which the comparison above needs to stop: from
        // 0.99 a step of 0.02 gives 1 and not 1.01.
        setShown(showTarget_ > shown_ ? std::min(showTarget_, shown_ + step)
                                      : std::max(showTarget_, shown_ - step));
    }
    if (!touring_) return;
    // Once the move is complete only placeSpot still runs, which keeps the spotlight right if the
    // view changes.
    if (progress_ < 1.f) {
        progress_ = std::min(1.f, progress_ + dt / kMoveSeconds);
        const float k = MathAnimFunction::EasingInverseSquare(progress_);
        if (engine::GameObject* m = moved()) {
            glm::vec3 p = m->transform().localPosition();
            p.x = lerp(fromX_, toX_, k);
            m->transform().setLocalPosition(p);
        }
        spot_ = lerp(fromSpot_, toSpot_, k);
        spotSize_ = lerp(fromSize_, toSize_, k);
        if (tuterText)
            if (auto* rt = tuterText->getComponent<engine::RectTransform>())
                rt->anchoredPosition = lerp(fromText_, toText_, k);
    }
    placeSpot();
}

void TuterButton::onDisable() {
    // Leaving the scene mid-tour must not leave the shell's buttons hidden
    // or the colliders off.
    if (touring_) {
        holdColliders(false);
        touring_ = false;
        count = 0;
        firstclick = true;
    }
    // Set at once and not eased, as the shell's entries are shared and no update follows here to
    // finish the growth.
    if (shown_ != 1.f) {
        showTarget_ = 1.f;
        setShown(1.f);
    }
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::TuterButton, "TuterButton")
ENGINE_OPERATION(tavelle::TuterButton, "OpenTutor", &tavelle::TuterButton::OpenTutor)

TAVELLE_CLASS_RESET(tavelle::TuterButton, &tavelle::TuterButton::ResetStatics)
