/*
 * Maps each potion name to its constellation and backdrop, then shows, hides or credits the one
 * that belongs to the cauldron's current brew. awake() turns the parallel lists into two maps.
 * Switch() looks up the brewed name and passes the object it finds to Materialize() or Desapire().
 * PotionResult() ends the sequence: it stores the credit first and touches the success card and
 * panel afterwards, so a missing piece of the display does not cost the player the potion.
 */
#include "cauldron/points_cauldron_manager.h"

#include "cauldron/point_cauldron.h"
#include "core/game.h"
#include "core/saturating.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "garden/ingredient_text.h"
#include "shell/label_text.h"

namespace tavelle {

namespace {
const glm::vec4 kBackdrop{0.1333333f, 0.07450981f, 0.04313726f, 0.5019608f};

void starParts(engine::GameObject& star, bool on) {
    if (auto* r = star.getComponent<engine::SpriteRenderer>()) r->setEnabled(on);
    if (auto* c = star.getComponent<engine::Collider2D>()) c->setEnabled(on);
}
}  // namespace

void PointsCauldronManager::awake() {
    starsLine.clear();
    starsSprites.clear();
    // A mismatch is reported but does not stop the set-up. With 3 names, 2 constellations and 3
    // backdrops, the third potion gets a backdrop entry but no starsLine entry, and Switch()
    // returns early for it.
    if (namesPotions.size() != points.size() || namesPotions.size() != sprites.size())
        engine::log("PointsCauldronManager on " + gameObject()->path() + ": " +
                    std::to_string(namesPotions.size()) + " potions, " + std::to_string(points.size()) +
                    " constellations and " + std::to_string(sprites.size()) +
                    " backdrops; the extra entries are ignored");
    // A name that occurs twice keeps the values of its last position, because the later assignment
    // overwrites the earlier one.
    for (size_t k = 0; k < namesPotions.size(); ++k) {
        if (k < points.size()) starsLine[namesPotions[k]] = points[k];
        if (k < sprites.size()) starsSprites[namesPotions[k]] = sprites[k];
    }
}

void PointsCauldronManager::Switch(bool b) {
    // Only the potion whose ingredients went into the cauldron in this visit
    // can be drawn: a list that merely matches a recipe brews nothing.
    if (!cauldronHead || cauldronHead->brewed().empty()) return;
    const std::string& name = cauldronHead->namePotion;
    auto it = starsLine.find(name);
    if (it == starsLine.end() || !it->second) return;
    if (b) Materialize(it->second.get());
    else Desapire(it->second.get());
}

void PointsCauldronManager::Materialize(engine::GameObject* obj) {
    if (!obj) return;
    obj->setActive(true);
    // Desapire() disables the parts of the stars and leaves their objects active, so showing them
    // again has to enable the renderer and collider as well as the object.
    for (auto& star : obj->children()) {
        star->setActive(true);
        starParts(*star, true);
    }
    if (sprite) {
        auto it = starsSprites.find(cauldronHead ? cauldronHead->namePotion : std::string());
        // A potion without a backdrop clears the picture, otherwise the one shown before would
        // stay.
        sprite->sprite = it != starsSprites.end() ? it->second : std::string();
        sprite->color = kBackdrop;
        sprite->gameObject()->setActive(true);
    }
}

void PointsCauldronManager::Desapire(engine::GameObject* obj) {
    if (!obj) return;
    for (auto& star : obj->children()) starParts(*star, false);
    if (sprite) {
        sprite->sprite.clear();
        sprite->color = {kBackdrop.r, kBackdrop.g, kBackdrop.b, 0.f};
    }
}

void PointsCauldronManager::ReloadStars(engine::GameObject* obj) {
    if (!obj) return;
    for (auto& star : obj->children())
        if (auto* p = star->getComponent<PointCauldron>()) p->SetStar();
}

void PointsCauldronManager::PotionResult() {
    // A constellation completes once; and only a brew of this visit is credited.
    if (credited_ || !cauldronHead || cauldronHead->brewed().empty()) return;
    credited_ = true;
    // Copied before ClearBrewed(), so the count, the icon and the label below use the same name
    // whatever that call changes in the head.
    const std::string name = cauldronHead->namePotion;
    cauldronHead->ClearBrewed();
    CauldronHead::AddOrTakeCount(name, 1);
    Game::prefs().setInt("PotionsReserve", AddSaturated(Game::prefs().getInt("PotionsReserve", 0), 1));
    if (successIcon) {
        successIcon->sprite = PotionFavicon(name);
        successIcon->setNativeSize();
        successIcon->setEnabled(true);
    }
    if (successName) SetLabelText(successName.get(), IngredientTextOrKey(name, "PointsCauldronManager"));
    if (!panel) {
        engine::log("PointsCauldronManager on " + gameObject()->path() + ": no success panel");
        return;
    }
    if (engine::Operations::call(*panel, "OpenPanel") != engine::OperationResult::Called)
        engine::log("PointsCauldronManager: the success panel " + panel->path() + " has no OpenPanel");
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::PointsCauldronManager, "PointsCauldronManager")
