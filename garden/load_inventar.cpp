/*
 * Builds an inventory list from the stored counts and fills its cards. awake pairs identifiers
 * with icons; after that each onEnable runs Build and each onDisable runs Clear. Build walks
 * designations in order, copies the row template when the current row is full, and passes each
 * slot to fillSlot, which ends with SetSpecialSign. AddOrTakeCount changes the store alone, so a
 * new count shows only after the next build.
 */
#include "garden/load_inventar.h"

#include <exception>

#include "core/game.h"
#include "core/saturating.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "garden/active_mark.h"
#include "garden/card_get_to_inventar_or_selector.h"
#include "garden/catalogue.h"
#include "garden/ingredient_text.h"
#include "garden/unload_images_inventar.h"
#include "shell/label_text.h"

namespace tavelle {

int LoadInventar::GetCount(const std::string& name) { return Game::prefs().getInt(name, 0); }

void LoadInventar::AddOrTakeCount(const std::string& paramName, int16_t i) {
    // A count may go below zero; at the ends of its range it stays there.
    Game::prefs().setInt(paramName, AddSaturated(GetCount(paramName), i));
}

void LoadInventar::awake() {
    icons_.clear();
    if (designations.size() != favicons.size())
        engine::log("LoadInventar on " + gameObject()->path() + ": " + std::to_string(designations.size()) +
                    " designations but " + std::to_string(favicons.size()) +
                    " favicons; identifiers without an icon show none");
    // Pairing stops at the end of the shorter list. If an identifier occurs twice, the later icon
    // wins.
    for (size_t k = 0; k < designations.size() && k < favicons.size(); ++k)
        icons_[designations[k]] = favicons[k];
}

void LoadInventar::onEnable() { Build(); }

void LoadInventar::onDisable() { Clear(); }

// The whole parent chain is checked, because the container may be going as part of any ancestor;
// in that case nothing is destroyed here. The row template is spared, since it may itself be a
// child of the container and the next Build copies it.
void LoadInventar::Clear() {
    if (!parant) return;
    // While the container itself is going (a scene unload), its rows go with it.
    for (engine::GameObject* o = parant.get(); o; o = o->parent())
        if (o->isPendingDestroy()) return;
    for (auto& row : parant->children())
        if (row.get() != strings.get()) world().destroy(row.get());
}

void LoadInventar::Build() {
    const std::string where = "LoadInventar on " + gameObject()->path();
    if (!strings || !parant) {
        engine::log(where + ": the row template (strings) or the container (parant) is not set");
        return;
    }
    const size_t slots = strings->childCount();
    // Without this exit, slots - 1 below would wrap around to the largest size_t value.
    if (slots == 0) {
        engine::log(where + ": the row template " + strings->path() + " has no card slots");
        return;
    }
    // Starting on the last slot makes the first item take the new-row branch. With three slots,
    // items one to three get slots 0, 1 and 2 of one row, and item four finds slot at 2 again and
    // opens the next row.
    size_t slot = slots - 1;  // the first shown item opens a row
    engine::GameObject* row = nullptr;
    for (const std::string& id : designations) {
        const int count = GetCount(id);
        // Skipped items do not advance slot, so the cards leave no gaps; negative counts are
        // skipped like zero.
        if (count <= 0) continue;
        if (slot == slots - 1) {
            row = world().instantiate(*strings, parant.get());
            row->transform().setLocalScale({0.97f, 0.97f, 0.97f});
            if (auto* unload = row->getComponent<UnloadImagesInventar>()) {
                unload->AncorUp = AncorUp;
                unload->AncorDown = AncorDown;
            }
            row->setActive(true);
            slot = 0;
        } else {
            ++slot;
        }
        if (engine::GameObject* s = row->child(slot)) fillSlot(*s, id, count);
    }
    if (setPosTypes) setPosTypes->SetPos();
}

void LoadInventar::fillSlot(engine::GameObject& slot, const std::string& id, int count) {
    const std::string where = "LoadInventar card " + slot.path() + " (\"" + id + "\")";
    auto* card = slot.getComponent<CardGetToInventarOrSelector>();
    if (!card) {
        engine::log(where + ": the slot has no CardGetToInventarOrSelector");
        return;
    }
    slot.setActive(true);
    if (auto* mark = slot.getComponent<ActiveMark>()) mark->active = true;
    if (card->image) {
        auto it = icons_.find(id);
        if (it != icons_.end()) {
            card->image->sprite = it->second;
            card->image->setNativeSize();
            card->image->setEnabled(true);
        } else {
            engine::log(where + ": no icon in the list's table");
            card->image->setEnabled(false);
        }
        card->image->color = glm::vec4(1.f);
        if (auto* button = card->image->gameObject()->getComponent<engine::Button>())
            button->setEnabled(true);
    } else {
        engine::log(where + ": the card has no icon image");
    }
    if (card->countDown) card->countDown->setActive(true);
    if (card->countPress) SetLabelText(card->countPress.get(), std::to_string(count));
    card->desName = id;
    // A failed name lookup is logged and leaves the rest of the card in place; the sign is still
    // tried afterwards.
    try {
        if (card->nameFlower) SetLabelText(card->nameFlower.get(), IngredientText(id));
    } catch (const std::exception& e) {
        engine::log(where + ": name not shown: " + e.what());
    }
    // This must follow the name above, because a station match overwrites that label with the name
    // of the base ingredient.
    try {
        SetSpecialSign(*card, id);
    } catch (const std::exception& e) {
        engine::log(where + ": station sign not shown: " + e.what());
    }
}

void LoadInventar::SetSpecialSign(CardGetToInventarOrSelector& card, const std::string& identifier) {
    auto match = catalogue::MatchStation(identifier);
    if (!match) {
        if (card.sign) card.sign->gameObject()->setActive(false);
        return;
    }
    // Any station other than the three compared here gets the drying sign.
    const std::string* sprite = match->station == "DoubleBoiler"    ? &doubleBoiler
                                : match->station == "CoffeeGrinder" ? &coffeeGrinder
                                : match->station == "SpiceMortar"   ? &spiceMortar
                                                                    : &drying;
    if (card.sign) {
        card.sign->sprite = *sprite;
        card.sign->setNativeSize();
        card.sign->setEnabled(true);
        card.sign->gameObject()->setActive(true);
    }
    if (card.nameFlower) SetLabelText(card.nameFlower.get(), IngredientText(match->base));
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::LoadInventar, "LoadInventar")
