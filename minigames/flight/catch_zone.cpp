/*
 * Tracks which chimney is inside the zone and settles each throw against it. The trigger callbacks
 * keep chimney, collider2D and canIsCatch in step, and TryCatchTarget reads them to refuse, drop
 * or deliver. A delivery marks the house served, updates the stored order, stock and earnings,
 * removes a box icon and then launches the package. The spawner decides whether a house still
 * waits; the zone keeps no record of its own.
 */
#include "minigames/flight/catch_zone.h"

#include <algorithm>

#include "core/game.h"
#include "core/saturating.h"
#include "engine/core/log.h"
#include "engine/prefs/pref_store.h"
#include "engine/scene/game_object.h"
#include "minigames/flight/bild.h"
#include "minigames/flight/bild_spawner.h"
#include "minigames/flight/delivery_boxes.h"
#include "minigames/flight/package.h"
#include "minigames/flight/throw_notice.h"
#include "shell/volume_value.h"
#include "story/delivery/delivery_selector.h"

namespace tavelle {

void CatchZone::describe(engine::TypeBuilder<CatchZone>& t) {
    t.field("catchArrow", &CatchZone::catchArrow)
        .field("package", &CatchZone::package)
        .field("spawner", &CatchZone::spawner)
        .field("_deliveryBoxes", &CatchZone::_deliveryBoxes)
        .field("notice", &CatchZone::notice)
        .field("moveLeft", &CatchZone::moveLeft);
}

void CatchZone::start() { light(false); }

void CatchZone::light(bool on) {
    if (catchArrow) catchArrow->color = {1.f, 1.f, 1.f, on ? 1.f : kDimAlpha};
}

void CatchZone::onTriggerEnter2D(engine::GameObject& other) {
    engine::GameObject* parent = other.parent();
    Bild* house = parent ? parent->getComponent<Bild>() : nullptr;
    if (!house) return;
    // This name is the key for the spawner's Served and SetNull, so nameBuild must equal the
    // customer's name in the order. A name the spawner does not know counts as served, and the box
    // drops.
    chimney = house->nameBuild;
    collider2D = other.getComponent<engine::Collider2D>();
    canIsCatch = true;
    light(true);
}

void CatchZone::onTriggerExit2D(engine::GameObject& other) {
    // Only the chimney's own leaving counts: the heroine or an obstacle
    // passing through the zone does not close it.
    if (collider2D && collider2D->gameObject() != &other) return;
    chimney.clear();
    collider2D = {};
    canIsCatch = false;
    light(false);
}

bool CatchZone::TryCatchTarget() {
    // A chimney inside the zone is enough to go on. Otherwise the house must at least be on
    // screen, and the throw then ends as a miss further down.
    if (!canIsCatch && (!bild || !bild->InView())) {
        if (notice) notice->Show(ThrowNotice::kNoHouse);
        return false;
    }
    // A house already served takes no second pie: the box drops, and no
    // icon or count moves.
    if (!canIsCatch || chimney.empty() || !spawner || spawner->Served(chimney)) {
        if (canIsCatch && spawner && spawner->Served(chimney) && notice) notice->Show(ThrowNotice::kServed);
        NotCaughtTarget();
        return false;
    }
    const std::string name = chimney;
    // Marked served before anything is stored, so another throw at the same chimney takes the drop
    // branch and cannot pay twice. The copied name stays valid even if chimney is cleared
    // meanwhile.
    spawner->SetNull(name);
    DelitePie(name);
    if (_deliveryBoxes) _deliveryBoxes->Delete();
    if (package) spawner->Check(*package);
    CatchTarget();
    VolumeValue::PlaySFX("task_completed");
    return true;
}

void CatchZone::DelitePie(const std::string& nameCharacter) {
    auto& prefs = Game::prefs();
    // Runs through all slots without stopping at a match, so each order of this customer is
    // closed. For one order, a stock of 3 becomes 2 and a reserve of 100 becomes 160. The stock
    // never goes below zero.
    for (int s = 0; s < DeliverySelector::kSlots; ++s) {
        const std::string key = "PieLetter" + std::to_string(s);
        const PieOrder order = PieOrder::Parse(prefs.getString(key, "||"));
        if (order.customer.empty() || order.customer != nameCharacter) continue;
        // Stock, order and earnings change in one frame, so they are saved together.
        if (!order.pie.empty()) prefs.setInt(order.pie, std::max(0, prefs.getInt(order.pie, 0) - 1));
        prefs.setString(key, "||");
        prefs.setInt("MoneyReserve", AddSaturated(prefs.getInt("MoneyReserve", 0), kCoinsPerPie));
        engine::log("CatchZone: a pie for " + nameCharacter + " (" + order.pie + ") delivered");
    }
}

// The outcome and the landing point are set before Throw, so the package has both when it starts.
void CatchZone::CatchTarget() {
    if (!package) return;
    package->isCaught = true;
    package->landTarget = GetTargetPosition();
    package->Throw();
}

void CatchZone::NotCaughtTarget() {
    VolumeValue::PlaySFX("little_click");
    if (!package) return;
    package->isCaught = false;
    package->Throw();
}

glm::vec3 CatchZone::GetTargetPosition() const {
    glm::vec3 target = gameObject()->transform().position();
    if (collider2D) {
        const glm::vec2 c = collider2D->worldCenter();
        target = {c.x, c.y, collider2D->gameObject()->transform().position().z};
    }
    // The house keeps scrolling while the box flies, so the aim leads it: a duration of 0.5 at
    // speed 4 shifts the target 2 units left.
    if (package && bild) target.x -= package->duration * bild->speed;
    return target;
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::CatchZone, "CatchZone")
