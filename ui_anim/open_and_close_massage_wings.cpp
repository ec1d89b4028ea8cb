/*
 * Moves a group of cards between their closed and open places while a side object slides away and
 * shrinks, or comes back. Open and Close work alike: they stop the running routines, capture where
 * the cards stand now, then start one routine per card and one for the side object, so a change of
 * direction in mid-move causes no jump. FasClose puts the cards in place without animation.
 * OpenClose and Off switch other objects on or off according to `_itsOpen`, which Open and Close
 * set.
 */
#include "ui_anim/open_and_close_massage_wings.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "ui_anim/bezier.h"
#include "ui_anim/math_anim_function.h"

namespace tavelle {

// `_position` and `_scale` are not registered, since capture fills them anew for each run.
void OpenAndCloseMassageWings::describe(engine::TypeBuilder<OpenAndCloseMassageWings>& t) {
    t.field("_objects", &OpenAndCloseMassageWings::_objects)
        .field("_positionStart", &OpenAndCloseMassageWings::_positionStart)
        .field("_scaleStart", &OpenAndCloseMassageWings::_scaleStart)
        .field("_positionLast", &OpenAndCloseMassageWings::_positionLast)
        .field("_scaleLast", &OpenAndCloseMassageWings::_scaleLast)
        .field("_enatherMessage", &OpenAndCloseMassageWings::_enatherMessage)
        .field("_orentation", &OpenAndCloseMassageWings::_orentation)
        .field("_open", &OpenAndCloseMassageWings::_open)
        .field("_close", &OpenAndCloseMassageWings::_close)
        .field("_closeMain", &OpenAndCloseMassageWings::_closeMain)
        .field("_open1", &OpenAndCloseMassageWings::_open1)
        .field("_itsOpen", &OpenAndCloseMassageWings::_itsOpen);
}

// Both inner control points are the same corner, so the card sets off vertically and arrives
// horizontally. From (0, 0, 0) to (100, 200, 0) the corner is (0, 200, 0), and at k = 0.5 the card
// is at (12.5, 175, 0).
glm::vec3 OpenAndCloseMassageWings::CardPathPoint(const glm::vec3& from, const glm::vec3& to, float k) {
    const glm::vec3 bend{from.x, to.y, 0.f};
    return Bezier::GetPoint(from, bend, bend, to, k);
}

// Keeps both lists as long as `_objects`, so a card's index fits all three; a missing card leaves
// a placeholder of position 0 and scale 1.
void OpenAndCloseMassageWings::capture() {
    _position.assign(_objects.size(), glm::vec3(0.f));
    _scale.assign(_objects.size(), glm::vec3(1.f));
    for (size_t k = 0; k < _objects.size(); ++k) {
        if (!_objects[k]) continue;
        _position[k] = _objects[k]->transform().localPosition();
        _scale[k] = _objects[k]->transform().localScale();
    }
}

void OpenAndCloseMassageWings::setButtons(bool on) {
    for (engine::GameObject* o : {_open.get(), _close.get()}) {
        if (!o) continue;
        if (auto* b = o->getComponent<engine::Button>()) b->interactable = on;
    }
}

// Needs a fresh capture, as the start values come from there. They are copied into locals, so a
// later capture cannot shift a path already under way.
engine::Routine OpenAndCloseMassageWings::cardPath(size_t card, glm::vec3 toPosition, glm::vec3 toScale) {
    const glm::vec3 fromPosition = _position[card];
    const glm::vec3 fromScale = _scale[card];
    engine::Ref<engine::GameObject> target = _objects[card];
    for (double e = 0;;) {
        e += world().time().deltaTime;
        // Checked again after each wait, because the card may have gone in the meantime.
        if (!target) co_return;
        if (e >= 1.0) break;
        // The ease is slow at both ends: at 0.25 seconds k is 0.125, at 0.5 seconds it is 0.5.
        const float k = std::clamp(MathAnimFunction::EasingInverseSquare(static_cast<float>(e)), 0.f, 1.f);
        target->transform().setLocalPosition(CardPathPoint(fromPosition, toPosition, k));
        target->transform().setLocalScale(fromScale + (toScale - fromScale) * k);
        co_await engine::nextFrame();
    }
    target->transform().setLocalPosition(toPosition);
    target->transform().setLocalScale(toScale);
}

// The side object is not part of capture, so its start is read here from its transform. It travels
// in a straight line, unlike the cards.
engine::Routine OpenAndCloseMassageWings::sidePath(glm::vec3 toPosition, glm::vec3 toScale) {
    engine::Ref<engine::GameObject> target = _enatherMessage;
    if (!target) co_return;
    const glm::vec3 fromPosition = target->transform().localPosition();
    const glm::vec3 fromScale = target->transform().localScale();
    for (double e = 0;;) {
        e += world().time().deltaTime;
        if (!target) co_return;
        if (e >= 1.0) break;
        const float k = std::clamp(MathAnimFunction::EasingInverseSquare(static_cast<float>(e)), 0.f, 1.f);
        target->transform().setLocalPosition(fromPosition + (toPosition - fromPosition) * k);
        target->transform().setLocalScale(fromScale + (toScale - fromScale) * k);
        co_await engine::nextFrame();
    }
    target->transform().setLocalPosition(toPosition);
    target->transform().setLocalScale(toScale);
}

void OpenAndCloseMassageWings::Open() {
    // Changes before the motion does, so OpenClose or Off called during the animation already
    // follows the new state.
    _itsOpen = true;
    stopAllRoutines();
    capture();
    setButtons(false);
    for (size_t k = 0; k < _objects.size(); ++k) {
        // A card needs both a position and a scale. With five cards and four positions, card 4 is
        // logged and stays put while the others move.
        if (k >= _positionLast.size() || k >= _scaleLast.size()) {
            engine::log("OpenAndCloseMassageWings on " + gameObject()->path() + ": card " +
                        std::to_string(k) + " has no open place");
            continue;
        }
        startRoutine(cardPath(k, _positionLast[k], _scaleLast[k]));
    }
    if (_enatherMessage) {
        const float y = _enatherMessage->transform().localPosition().y;
        // An `_orentation` of 1 sends it to x = -600 and -1 to x = 600; y is kept.
        startRoutine(sidePath({_orentation * -600.f, y, 0.f}, glm::vec3(0.f)));
    }
}

void OpenAndCloseMassageWings::Close() {
    _itsOpen = false;
    stopAllRoutines();
    capture();
    for (size_t k = 0; k < _objects.size(); ++k) {
        if (k >= _positionStart.size() || k >= _scaleStart.size()) {
            engine::log("OpenAndCloseMassageWings on " + gameObject()->path() + ": card " +
                        std::to_string(k) + " has no closed place");
            continue;
        }
        startRoutine(cardPath(k, _positionStart[k], _scaleStart[k]));
    }
    if (_enatherMessage) {
        const float y = _enatherMessage->transform().localPosition().y;
        startRoutine(sidePath({0.f, y, 0.f}, glm::vec3(1.f)));
    }
    // The buttons react again as soon as closing begins, not when the cards arrive.
    setButtons(true);
}

void OpenAndCloseMassageWings::FasClose() {
    // A card routine left running would move its card away again on the next frame.
    stopAllRoutines();
    for (size_t k = 0; k < _objects.size() && k < _positionStart.size() && k < _scaleStart.size(); ++k) {
        if (!_objects[k]) continue;
        _objects[k]->transform().setLocalScale(_scaleStart[k]);
        _objects[k]->transform().setLocalPosition(_positionStart[k]);
    }
}

void OpenAndCloseMassageWings::OpenClose() {
    if (_open1) _open1->setActive(!_itsOpen);
}

// With `f` true, `_open1` is switched on and OpenClose then hides it again if the cards are open.
// With `f` false, an inactive `_open1` stays inactive.
void OpenAndCloseMassageWings::Off(bool f) {
    if (_open1 && f) _open1->setActive(true);
    if (_closeMain) _closeMain->setActive(_itsOpen);
    engine::log(std::string("OpenAndCloseMassageWings Off: ") + (f ? "true" : "false"));
    if (_open1 && _open1->activeSelf()) OpenClose();
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::OpenAndCloseMassageWings, "OpenAndCloseMassageWings")
ENGINE_OPERATION(tavelle::OpenAndCloseMassageWings, "Open", &tavelle::OpenAndCloseMassageWings::Open)
ENGINE_OPERATION(tavelle::OpenAndCloseMassageWings, "Close", &tavelle::OpenAndCloseMassageWings::Close)
ENGINE_OPERATION(tavelle::OpenAndCloseMassageWings, "FasClose", &tavelle::OpenAndCloseMassageWings::FasClose)
ENGINE_OPERATION(tavelle::OpenAndCloseMassageWings, "OpenClose",
                 &tavelle::OpenAndCloseMassageWings::OpenClose)
ENGINE_OPERATION(tavelle::OpenAndCloseMassageWings, "Off", &tavelle::OpenAndCloseMassageWings::Off)
