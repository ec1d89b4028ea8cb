/*
 * Runs the recipe cards of the shop and the colours of the potion shelf. Showing a card fills its
 * texts, sets its lock and takes a free recipe at once. Whether a recipe is known is kept in the
 * preferences under the potion's name plus "Bool", which both cards and shelf read; the number of
 * potions owned is kept under the bare name. Both kinds of purchase go through Pay before anything
 * is handed over.
 */
#include "story/shop/potion_in_shop_controller.h"

#include <charconv>
#include <sstream>

#include "core/game.h"
#include "core/money_controller.h"
#include "core/pool_objects.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "garden/tutor_step.h"
#include "shell/alert_tablo.h"
#include "shell/label_text.h"
#include "shell/localization/localized_text.h"
#include "shell/volume_value.h"
#include "story/load_potion_book.h"

namespace tavelle {

namespace {

// A failed lookup returns the key, so the card is still filled.
std::string Localized(const std::string& key) {
    try {
        return PoolObjects::localizedText().Text(key);
    } catch (const std::exception& e) {
        engine::logFailure(std::string("recipe card: ") + e.what());
        return key;
    }
}

// False means that no coins were taken, so callers must stop there and hand over nothing.
bool Pay(int price) {
    if (!PoolObjects::money) {
        engine::logFailure("recipe card: no wallet to pay from");
        return false;
    }
    if (!PoolObjects::money->CheckCoins(price)) return false;
    PoolObjects::money->ChangeCoins(-price);
    return true;
}

}  // namespace

// Keeps the first words and adds dots only if some were left out: with a limit of 2, "one two
// three" becomes "one two...". Runs of spaces shrink to one, and a negative limit counts as 0.
std::string PotionInShopController::Preview(const std::string& text, int limit) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string w; std::getline(in, w, ' ');)
        if (!w.empty()) words.push_back(w);
    const size_t keep = std::min(words.size(), static_cast<size_t>(std::max(limit, 0)));
    std::string out;
    for (size_t i = 0; i < keep; ++i) out += (i ? " " : "") + words[i];
    if (keep < words.size()) out += "...";
    return out;
}

bool PotionInShopController::GetInfoOfPotions(const std::string& name) {
    return Game::prefs().getInt(name + "Bool") == 1;
}

void PotionInShopController::ChangeInfoOfPotions(const std::string& name) {
    Game::prefs().setInt(name + "Bool", 1);
}

void PotionInShopController::onEnable() {
    if (title) SetLabelText(title.get(), Localized(namePotion));
    if (preview) SetLabelText(preview.get(), Preview(Localized(namePotion + "Description"), limit));
    Load();
    // The test for a known recipe keeps a free one from being taken again each time the card is
    // shown.
    if (Price() == 0 && !GetInfoOfPotions(namePotion)) Buy();
}

// Reads the price from the digits on the label and skips everything else, so "1 250" gives 1250.
// Without a label or digits, or with a number too large for an int, the result is 0.
int PotionInShopController::Price() const {
    std::string digits;
    if (priceLabel)
        if (auto* label = priceLabel->getComponent<engine::TextLabel>())
            for (char c : label->text)
                if (c >= '0' && c <= '9') digits += c;
    int price = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), price);
    return price;
}

// Child 2 is visible only while the recipe is unknown, and the button on child 1 works only once
// it is known.
void PotionInShopController::Load() {
    const bool known = GetInfoOfPotions(namePotion);
    if (auto* group = gameObject()->child(2)) group->setActive(!known);
    if (auto* open = gameObject()->child(1))
        if (auto* b = open->getComponent<engine::Button>()) b->interactable = known;
}

void PotionInShopController::Buy() {
    const int price = Price();
    // Leaves before the recipe is marked as known, so a failed payment keeps the card locked. A
    // price of 0 skips Pay and needs no wallet.
    if (price > 0 && !Pay(price)) return;
    if (price > 0) VolumeValue::PlaySFX("buy");
    ChangeInfoOfPotions(namePotion);
    engine::log("recipe card: " + namePotion + " bought for " + std::to_string(price));
    Load();
}

void PotionInShopController::BuyPotion() {
    // Checked first, like every other purchase: a purse never goes below zero here.
    if (!Pay(kPotionPrice)) return;
    VolumeValue::PlaySFX("buy");
    // Adds one to the stock under the bare name; the recipe's "Bool" entry is not affected.
    Game::prefs().setInt(namePotion, Game::prefs().getInt(namePotion) + 1);
    if (PoolObjects::alertTablo)
        PoolObjects::alertTablo->ShowText(Localized("ShopPotionBought") + ": " + Localized(namePotion));
}

void PotionInShopController::SetRecipt() {
    // At tutorial stage 4 the tap moves the tutorial on instead of playing the click.
    if (TutorStage() == 4) AdvanceTutor(sceneLoadedTutor5, 4);
    else VolumeValue::PlaySFX("little_click");
    if (reciptControl) {
        // The page is switched on first, then told by operation name which recipe to show.
        reciptControl->setActive(true);
        engine::Operations::call(*reciptControl, "SetInformation", engine::Json(namePotion));
        return;
    }
    // The shop has no recipe page of its own: the shell's potions book opens at the recipe.
    if (LoadPotionBook* book = LoadPotionBook::shellBook.get()) {
        book->OpenRecipe(namePotion);
        return;
    }
    engine::logFailure("recipe card: no recipe page to open for " + namePotion);
}

void PotionShelfController::UpdatePotions() {
    for (auto& p : potions) {
        if (!p) continue;
        // The shelf object's name must equal the potion's name, as it forms the preference key.
        // Known recipes get their full colours, unknown ones a faint black silhouette.
        const glm::vec4 colour = PotionInShopController::GetInfoOfPotions(p->name())
                                     ? glm::vec4(1.f)
                                     : glm::vec4(0.f, 0.f, 0.f, 0.3f);
        // An item may be drawn by a sprite or by an image, so both are tinted when present.
        if (auto* r = p->getComponent<engine::SpriteRenderer>()) r->color = colour;
        if (auto* i = p->getComponent<engine::Image>()) i->color = colour;
    }
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::PotionInShopController, "PotionInShopController")
ENGINE_COMPONENT(tavelle::PotionShelfController, "PotionShelfController")
ENGINE_OPERATION(tavelle::PotionInShopController, "Buy", &tavelle::PotionInShopController::Buy)
ENGINE_OPERATION(tavelle::PotionInShopController, "BuyPotion", &tavelle::PotionInShopController::BuyPotion)
ENGINE_OPERATION(tavelle::PotionInShopController, "SetRecipt", &tavelle::PotionInShopController::SetRecipt)
ENGINE_OPERATION(tavelle::PotionInShopController, "Load", &tavelle::PotionInShopController::Load)
ENGINE_OPERATION(tavelle::PotionShelfController, "UpdatePotions",
                 &tavelle::PotionShelfController::UpdatePotions)
