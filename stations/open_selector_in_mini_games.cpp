/*
 * Opens and closes ingredient sheets in two separate ways. A drying slot uses OpenSelector() and
 * CloseSelector(): the close button flies from the opener to its anchor and back, while the main
 * buttons' colliders stay off and the opener's sprite is hidden until flyBack() restores both. The
 * other stations use toggle(), which flips `opened`, plays the sheet's animation and touches
 * neither colliders nor close button. startPosition and mainButtonl carry the place and the opener
 * from the opening to the closing, and panelOpen tells other code, such as the drying panel, that
 * a slot's sheet is up.
 */
#include "stations/open_selector_in_mini_games.h"

#include <algorithm>

#include "core/class_reset.h"
#include "core/pool_objects.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "shell/load_scene_ui.h"
#include "shell/volume_value.h"
#include "stations/head_icon_in_selector.h"

namespace tavelle {

namespace {

void setButtonEnabled(engine::GameObject* o, bool on) {
    if (!o) return;
    if (auto* b = o->getComponent<engine::Button>()) b->interactable = on;
}

// Blends the z rotation toward `target` by `k`, keeping x and y.
void blendRotationZ(engine::GameObject& o, float target, float k) {
    // Repeated with a growing k this speeds up toward the target: from 0 to 45 with k 0.25, 0.5,
    // 0.75, 1 the angle goes 11.25, 28.1, 40.8, 45.
    glm::vec3 r = o.transform().localEulerAngles();
    r.z += (target - r.z) * k;
    o.transform().setLocalEulerAngles(r);
}

}  // namespace

void OpenSelectorInMiniGames::describe(engine::TypeBuilder<OpenSelectorInMiniGames>& t) {
    t.field("opened", &OpenSelectorInMiniGames::opened)
        .field("ancor", &OpenSelectorInMiniGames::ancor)
        .field("buttonClose", &OpenSelectorInMiniGames::buttonClose)
        .field("sheet", &OpenSelectorInMiniGames::sheet)
        .field("mainButtons", &OpenSelectorInMiniGames::mainButtons)
        .field("head", &OpenSelectorInMiniGames::head)
        .field("itsDrying", &OpenSelectorInMiniGames::itsDrying)
        .field("idPluse", &OpenSelectorInMiniGames::idPluse)
        .field("emptyStock", &OpenSelectorInMiniGames::emptyStock);
}

void OpenSelectorInMiniGames::ResetStatics() {
    startPosition = glm::vec3(0.f);
    mainButtonl = {};
    panelOpen = false;
}

// A tap opens a drying slot's sheet. The round button of the other stations
// toggles its sheet through its button binding alone: opening it the drying
// way as well would leave the sheet on screen after a close.
void OpenSelectorInMiniGames::onPointerClick(const engine::PointerEvent&) {
    if (itsDrying) OpenSelector();
}

// Switches every 2D collider on each listed button, so a button with several is blocked
// completely.
void OpenSelectorInMiniGames::setMainColliders(bool on) {
    for (auto& b : mainButtons) {
        if (!b) continue;
        for (auto* c : b->getComponents<engine::Collider2D>()) c->setEnabled(on);
    }
}

glm::vec3 OpenSelectorInMiniGames::closeButtonPosition() const {
    auto* rt = buttonClose ? buttonClose->getComponent<engine::RectTransform>() : nullptr;
    if (!rt) return buttonClose ? buttonClose->transform().localPosition() : glm::vec3(0.f);
    // An anchored position has no depth, so z is borrowed from startPosition to keep the vectors
    // comparable.
    return {rt->anchoredPosition, startPosition.z};
}

void OpenSelectorInMiniGames::setCloseButtonPosition(const glm::vec3& p) {
    if (!buttonClose) return;
    // For a canvas button only x and y are written; z is dropped.
    if (auto* rt = buttonClose->getComponent<engine::RectTransform>()) rt->anchoredPosition = {p.x, p.y};
    else buttonClose->transform().setLocalPosition(p);
}

glm::vec3 OpenSelectorInMiniGames::ancorPosition() const {
    // With no anchor the button's present place is the goal, so it does not travel.
    if (!ancor) return closeButtonPosition();
    if (auto* rt = ancor->getComponent<engine::RectTransform>())
        return {rt->anchoredPosition, startPosition.z};
    return ancor->transform().localPosition();
}

void OpenSelectorInMiniGames::OpenSelector() {
    const std::string where = "OpenSelectorInMiniGames on " + gameObject()->path();
    VolumeValue::PlaySFX("open_paper");
    // Blocks the openers for as long as the sheet is up; flyBack() is what turns them on again.
    setMainColliders(false);

    // The opener's place, seen from the close button's parent on the canvas.
    const glm::vec3 world = transform().position();
    // Stays the starting point when there is no camera, no parent rect or no finished layout to
    // convert through.
    glm::vec3 start = closeButtonPosition();
    engine::Camera* cam = engine::Camera::main(this->world());
    engine::GameObject* parent = buttonClose ? buttonClose->parent() : nullptr;
    auto* parentRect = parent ? parent->getComponent<engine::RectTransform>() : nullptr;
    if (cam && parentRect && parentRect->laidOut()) {
        // World point to screen, then screen to the parent's local space, the space the button's
        // position is written in.
        const glm::vec2 local = parentRect->screenToLocal(cam->worldToScreen(world));
        start = {local.x, local.y, world.z};
    }
    // Must be stored before the flight: flyOut() starts from it and flyBack() returns to it.
    startPosition = start;
    if (buttonClose) {
        setCloseButtonPosition(startPosition);
        buttonClose->setActive(true);
        // Not clickable during the flight; flyOut() enables it on arrival.
        setButtonEnabled(buttonClose.get(), false);
    } else {
        engine::log(where + ": buttonClose is not set; the sheet has no close button");
    }

    // Remembers whose sprite is hidden, so flyBack() can show that one again.
    mainButtonl = engine::Ref<engine::GameObject>(gameObject());
    if (auto* sr = getComponent<engine::SpriteRenderer>()) sr->setEnabled(false);

    // Ends a flight still under way, which would otherwise fight the new one over the button's
    // position.
    stopAllRoutines();
    startRoutine(flyOut());
    if (sheet) sheet->play(kDryingOpen);
    else engine::log(where + ": no sheet animator");
    if (emptyStock) emptyStock->Refresh();

    if (itsDrying) {
        // The head is given this slot's idPluse, since one head may be reached from several
        // openers.
        panelOpen = true;
        if (head) head->idPluse = idPluse;
    }
}

engine::Routine OpenSelectorInMiniGames::flyOut() {
    const glm::vec3 from = startPosition;
    for (double t = 0;;) {
        t = std::min(1.0, t + world().time().deltaTime);
        if (!buttonClose) co_return;
        const float k = static_cast<float>(t);
        // Read anew each frame, so the flight still ends on the anchor if the layout moves it
        // meanwhile.
        const glm::vec3 to = ancorPosition();
        // `from` is fixed, so this path is linear: half-way at 0.5 s. Only the rotation speeds up.
        setCloseButtonPosition(from + (to - from) * k);
        blendRotationZ(*buttonClose, 45.f, k);
        if (t >= 1.0) break;
        co_await engine::nextFrame();
    }
    setCloseButtonPosition(ancorPosition());
    glm::vec3 r = buttonClose->transform().localEulerAngles();
    buttonClose->transform().setLocalEulerAngles({r.x, r.y, 45.f});
    setButtonEnabled(buttonClose.get(), true);
}

void OpenSelectorInMiniGames::CloseSelector() {
    VolumeValue::PlaySFX("close_paper");
    // Cleared at the start of the close, so the drying panel may move while the button is still
    // flying back.
    panelOpen = false;
    if (sheet) sheet->play(kDryingClose);
    // Prevents a second close by the same button during the flight.
    setButtonEnabled(buttonClose.get(), false);
    stopAllRoutines();
    // A commit switches the filled slot's plus off, and with it this opener
    // when the plus carries it; the head, which stays on screen, then flies
    // the close button back so the openers are unblocked at the end.
    if (gameObject()->activeInHierarchy()) startRoutine(flyBack());
    else if (head && head->gameObject()->activeInHierarchy()) head->startRoutine(flyBack());
    else
        engine::log("OpenSelectorInMiniGames on " + gameObject()->path() +
                    ": nothing on screen to close the sheet");
}

engine::Routine OpenSelectorInMiniGames::flyBack() {
    // The routine may run on the head and so outlive this opener. The reference is tested after
    // every wait, before any member is used.
    const engine::Ref<OpenSelectorInMiniGames> self(this);
    for (double t = 0;;) {
        if (!self) co_return;
        // A full flight back takes 0.9 s.
        t = std::min(1.0, t + world().time().deltaTime / 0.9);
        // Leaves the loop rather than the routine: without a close button the openers must still
        // be unblocked below.
        if (!buttonClose) break;
        const float k = static_cast<float>(t);
        // Starts from wherever the button is now, so closing part-way through the outward flight
        // causes no jump.
        const glm::vec3 p = closeButtonPosition();
        setCloseButtonPosition(p + (startPosition - p) * k);
        blendRotationZ(*buttonClose, 0.f, k);
        if (t >= 1.0) break;
        co_await engine::nextFrame();
    }
    if (buttonClose) {
        setCloseButtonPosition(startPosition);
        glm::vec3 r = buttonClose->transform().localEulerAngles();
        buttonClose->transform().setLocalEulerAngles({r.x, r.y, 0.f});
        // Hidden only after position and angle are reset, so the next opening begins from an
        // upright button.
        buttonClose->setActive(false);
    }
    if (mainButtonl)
        if (auto* sr = mainButtonl->getComponent<engine::SpriteRenderer>()) sr->setEnabled(true);
    setMainColliders(true);
    // Comes last, once the sprite and the colliders are back.
    if (head) head->TimeClose();
}

void OpenSelectorInMiniGames::OpenOrCloseSelector(engine::Animator* animator) {
    // The given animator replaces the stored one for later toggles too; a null one keeps the
    // current sheet.
    if (animator) sheet = engine::Ref<engine::Animator>(animator);
    toggle(true);
}

void OpenSelectorInMiniGames::OpenOrCloseSelector() { toggle(false); }

void OpenSelectorInMiniGames::toggle(bool sounds) {
    if (opened) {
        if (sounds) VolumeValue::PlaySFX("close_paper");
        opened = false;
        if (sheet) sheet->play(kClose);
        // The head's Cancel() waits a second after the closing animation starts. Reopening within
        // that second withdraws the call, so it cannot hit the sheet just opened.
        invoke("Cancel", 1.0, [this] { Cancel(); });
    } else {
        if (sounds) VolumeValue::PlaySFX("open_paper");
        opened = true;
        cancelInvoke("Cancel");
        if (sheet) sheet->play(kOpen);
        // Refreshed at every opening, as the stock may have changed while the sheet was closed.
        if (emptyStock) emptyStock->Refresh();
    }
    // Only logged: `opened` has already flipped, and the delayed Cancel() still runs on a close.
    if (!sheet) engine::log("OpenSelectorInMiniGames on " + gameObject()->path() + ": no sheet animator");
}

void OpenSelectorInMiniGames::Cancel() {
    if (head) head->Cancel();
}

void OpenSelectorInMiniGames::ReloadScene(const std::string& nameScene) {
    // The scene change goes through the shared loading screen; without one nothing is loaded and
    // the name is logged.
    if (PoolObjects::loadSceneUI) PoolObjects::loadSceneUI->SetOn(nameScene);
    else
        engine::log("OpenSelectorInMiniGames on " + gameObject()->path() + ": no loading screen for " +
                    nameScene);
}

}  // namespace tavelle

// OpenOrCloseSelector has two overloads, so its bare address would be ambiguous; the operation of
// that name is bound to ToggleSheet instead.
ENGINE_COMPONENT(tavelle::OpenSelectorInMiniGames, "OpenSelectorInMiniGames")
ENGINE_OPERATION(tavelle::OpenSelectorInMiniGames, "OpenSelector",
                 &tavelle::OpenSelectorInMiniGames::OpenSelector)
ENGINE_OPERATION(tavelle::OpenSelectorInMiniGames, "CloseSelector",
                 &tavelle::OpenSelectorInMiniGames::CloseSelector)
ENGINE_OPERATION(tavelle::OpenSelectorInMiniGames, "OpenOrCloseSelector",
                 &tavelle::OpenSelectorInMiniGames::ToggleSheet)
ENGINE_OPERATION(tavelle::OpenSelectorInMiniGames, "Cancel", &tavelle::OpenSelectorInMiniGames::Cancel)
ENGINE_OPERATION(tavelle::OpenSelectorInMiniGames, "ReloadScene",
                 &tavelle::OpenSelectorInMiniGames::ReloadScene)
TAVELLE_CLASS_RESET(tavelle::OpenSelectorInMiniGames, &tavelle::OpenSelectorInMiniGames::ResetStatics)
