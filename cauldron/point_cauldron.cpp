/*
 * Lets the player join two linked stars with one press, slide and release. Press makes this star
 * the shared start, Enter on another star looks up the link from both sides, and Release on the
 * starting star uses it up, stores it in permVector and has the canvas redrawn. The stars pass
 * this state through static members, so only one link can be in progress at a time, and disabling
 * any star resets it for all of them.
 */
#include "cauldron/point_cauldron.h"

#include "cauldron/cauldron_check_points.h"
#include "cauldron/paint_couldron_stars.h"
#include "cauldron/points_cauldron_manager.h"
#include "core/class_reset.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "shell/volume_value.h"

namespace tavelle {

void PointCauldron::ResetStatics() { Reload(); }

void PointCauldron::Reload() {
    conected = false;
    STARTDRAW = false;
    idd = nullptr;
    pointses = nullptr;
    transit = nullptr;
    permVector.clear();
    XY = glm::vec2(0.f);
    number = 0;
    transitID = 0;
    countConection = 0;
    pointsConected = 0;
    isLock = false;
}

void PointCauldron::awake() {
    // Adds up over all stars, so a link listed by both of its stars counts twice.
    countConection += static_cast<int>(points.size());
    permVector.clear();
}

void PointCauldron::onDisable() { Reload(); }

void PointCauldron::onDestroy() {
    // idd, transit and pointses are raw pointers into stars; this keeps them from outliving the
    // star they point to.
    if (idd == this || transit == this) Reload();
}

glm::vec2 PointCauldron::ConvertWorldToScreen() const {
    return glm::vec2(gameObject()->transform().position());
}

void PointCauldron::onPointerDown(const engine::PointerEvent&) { Press(); }
void PointCauldron::onPointerEnter(const engine::PointerEvent&) { Enter(); }
void PointCauldron::onPointerExit(const engine::PointerEvent&) { Exit(); }
void PointCauldron::onPointerUp(const engine::PointerEvent&) { Release(); }

void PointCauldron::onDrag(const engine::PointerEvent& e) {
    // The live line follows a finger that started on this star.
    if (idd == this && paint && paint->drowMod) paint->Draw(glm::vec2(e.world));
}

void PointCauldron::Press() {
    idd = this;
    pointses = &points;
    STARTDRAW = true;
    if (paint) paint->Down(ConvertWorldToScreen());
}

void PointCauldron::Enter() {
    if (!pointses || !idd || idd == this) return;
    for (size_t i = 0; i < pointses->size(); ++i) {
        // Entries of drawn links are empty and skipped, so a link can't be drawn twice. If the
        // pressed star lists ids 2 and 3 and the finger enters star 3, number becomes 1; transitID
        // is the matching slot in star 3's own list.
        PointCauldron* entry = (*pointses)[i].get();
        if (!entry || entry->id != id) continue;
        transit = this;
        transitID = 0;
        for (size_t k = 0; k < points.size(); ++k)
            if (points[k] && points[k]->id == idd->id) {
                transitID = static_cast<int>(k);
                break;
            }
        XY = entry->ConvertWorldToScreen();
        number = static_cast<int>(i);
        conected = true;
        return;
    }
}

// Sliding off a star before lifting the finger drops the pending link but keeps idd, so the finger
// can go on to another star. A star's exit must arrive before the next star's enter, or it would
// wipe the new match.
void PointCauldron::Exit() {
    transit = nullptr;
    transitID = 0;
    conected = false;
    number = 0;
}

void PointCauldron::Release() {
    if (conected && transit && idd == this) {
        VolumeValue::PlaySFX("constellation_" + std::to_string(pointsConected));
        ++pointsConected;
        conected = false;
        if (static_cast<size_t>(transitID) < transit->points.size())
            transit->points[static_cast<size_t>(transitID)] = {};
        // The slot is emptied, not removed, because SetStar counts the empty slots as drawn links.
        if (static_cast<size_t>(number) < points.size()) points[static_cast<size_t>(number)] = {};
        itsChanged = true;
        transit->itsChanged = true;
        const glm::vec2 from = ConvertWorldToScreen();
        if (paint) paint->DropStack(from, XY);
        // Entries are only ever cleared all together, so the size is the next free key. The link
        // must be stored before PermonentDraw, which draws from permVector.
        const int key = static_cast<int>(permVector.size());
        permVector[key] = {from.x, from.y, XY.x, XY.y};
        if (paint) paint->PermonentDraw();
        PointsCauldronManager::ReloadStars(gameObject()->parent());
    }
    transitID = 0;
    conected = false;
    number = 0;
    transit = nullptr;
    if (engine::GameObject* constellation = gameObject()->parent())
        if (auto* check = constellation->getComponent<CauldronCheckPoints>()) check->Check();
}

void PointCauldron::SetStar() {
    count = 0;
    for (const auto& p : points)
        if (!p) ++count;
    auto* r = gameObject()->getComponent<engine::SpriteRenderer>();
    if (!r) return;
    // A star with three links, one of them drawn, shows stars[1]; it needs four pictures to cover
    // 0 to 3. Beyond the list the last picture is used, and with no pictures the sprite stays as
    // it is.
    if (static_cast<size_t>(count) < stars.size()) r->sprite = stars[static_cast<size_t>(count)];
    else if (!stars.empty()) {
        engine::log("PointCauldron on " + gameObject()->path() + ": no picture for " + std::to_string(count) +
                    " links");
        r->sprite = stars.back();
    }
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::PointCauldron, "PointCauldron")
TAVELLE_CLASS_RESET(tavelle::PointCauldron, &tavelle::PointCauldron::ResetStatics)
