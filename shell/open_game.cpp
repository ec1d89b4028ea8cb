/*
 * Turns a tap on a picture into the action of the region under it. The press stores its position,
 * any drag clears dontMoved, and the release compares the stored position with each region. Shop
 * regions call a visitor's speech; house regions pass the lesson and delivery locks before they
 * start the night, go back or open a scene. Actions that leave the picture or start a speech
 * switch off its collider, so that a second tap cannot repeat them.
 */
#include "shell/open_game.h"

#include "core/class_reset.h"
#include "core/game.h"
#include "core/pool_objects.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/operations.h"
#include "engine/ui/button.h"
#include "shell/camera_follow.h"
#include "shell/load_scene_ui.h"
#include "shell/refused_tap.h"
#include "shell/scene_switcher.h"

namespace tavelle {

void OpenGame::onPointerDown(const engine::PointerEvent& e) { startPos = e.world; }

void OpenGame::onDrag(const engine::PointerEvent& e) {
    const glm::vec3 d = e.world - startPos;
    // Compares squared lengths, so the limit is a movement of 0.00001 world units.
    if (glm::dot(d, d) >= 1e-10f) dontMoved = false;
}

bool OpenGame::RegionContains(size_t i, const glm::vec3& p) const {
    // Both markers must exist: region 2 uses points 4 and 5 and needs at least six entries. An
    // unpaired last marker forms no region.
    if (2 * i + 1 >= points.size()) return false;
    engine::GameObject* a = points[2 * i].get();
    engine::GameObject* b = points[2 * i + 1].get();
    if (!a || !b) return false;
    const glm::vec3 lt = a->transform().position();
    const glm::vec3 rb = b->transform().position();
    // World y grows upwards, so the left-top marker holds the larger y. Swapped markers give a
    // region that contains nothing.
    return p.x > lt.x && p.x < rb.x && p.y > rb.y && p.y < lt.y;
}

void OpenGame::disableCollider() {
    if (auto* c = getComponent<engine::Collider2D>()) c->setEnabled(false);
}

void OpenGame::refuse(const std::string& reasonKey) {
    // The picture that holds the regions shakes (the panned house, else this object).
    engine::GameObject* picture = gameObject();
    if (auto* pan = getComponent<CameraFollow>(); pan && pan->GOnject) picture = pan->GOnject.get();
    RefusedTap::Refuse(picture, reasonKey);
}

void OpenGame::openTarget(const std::string& target) {
    SceneSwitcher::SetLastScene(target);
    if (PoolObjects::loadSceneUI) PoolObjects::loadSceneUI->SetOn(target);
    disableCollider();
}

void OpenGame::onPointerUp(const engine::PointerEvent&) {
    if (dontMoved) {
        const int stage = Game::prefs().getInt("TutorStart");
        for (size_t i = 0; 2 * i + 1 < points.size(); ++i) {
            // The loop does not stop at a match, so regions must not overlap: a press inside two
            // of them would run both actions.
            if (!RegionContains(i, startPos)) continue;
            engine::GameObject* a = points[2 * i].get();
            if (itsShop) {
                // Region 0 never opens a speech, and a visitor whose parent object is inactive is
                // passed over.
                if (i != 0 && a->parent() && a->parent()->activeInHierarchy()) {
                    engine::Operations::call(*a->parent(), "OpenSpeech");
                    disableCollider();
                }
                continue;
            }
            // nameScene may be shorter than the list of regions; the missing names become empty
            // targets, which do nothing.
            const std::string target = i < nameScene.size() ? nameScene[i] : std::string();
            if (stage < 17) {
                // The lessons open one place at a time; after the evening's
                // conversation (16) the bed is still the only way on.
                const char* allowed = stage == 8                   ? "CoffeeGrinder"
                                      : stage == 9                 ? "Drying"
                                      : stage == 10                ? "Cauldron"
                                      : stage == 15 || stage == 16 ? "Bed"
                                                                   : nullptr;
                // At stage 9 "Drying" passes and "Cauldron" is refused. At stage 11 allowed is
                // null, so every named place is refused; the null test must come first because the
                // comparison reads the string.
                if (!allowed || target != allowed) {
                    if (!target.empty()) refuse("LockedLesson");
                    continue;
                }
            }
            if (target == "Bed") {
                if (SendNewCicle) SendNewCicle();
                else engine::log("OpenGame: the bed has no day cycle to start");
                disableCollider();
            } else if (target == "Last") {
                // Goes through the scene's own back button, so its listeners decide what happens.
                // The collider stays on here.
                if (SceneSwitcher* sw = PoolObjects::sceneSwitcher.get(); sw && sw->sceneBackButton)
                    if (auto* back = sw->sceneBackButton->getComponent<engine::Button>()) back->press();
            } else if ((target == "Bake" || target == "Greenhouse") &&
                       Game::prefs().getInt("DuzadezDeliveryTutorial", 0) != 1) {
                refuse("LockedAfterDelivery");
                continue;
            } else if (!target.empty()) {
                openTarget(target);
            }
        }
    }
    // Reset after drags as well, since onPointerDown does not do it; otherwise one drag would
    // block the taps that follow.
    dontMoved = true;
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::OpenGame, "OpenGame")

TAVELLE_CLASS_RESET(tavelle::OpenGame, &tavelle::OpenGame::ResetStatics)
