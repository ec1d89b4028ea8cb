/*
 * Turns a giver's name and conversation number into a gift, grants it and puts it on the display.
 * SetGift looks the joined key up in the table first and in the two crystal lists after that. What
 * it grants ends up in the preferences, an ownership list or the wallet, and SetInfo then fills
 * the picture and label and opens the display. A key that matches nothing, or whose condition is
 * not met, changes nothing and leaves the display alone.
 */
#include "story/shop/gift_logic.h"

#include <array>
#include <string_view>

#include "core/game.h"
#include "core/money_controller.h"
#include "core/pool_objects.h"
#include "core/store_conventions.h"
#include "engine/core/log.h"
#include "engine/scene/operations.h"
#include "engine/ui/image.h"
#include "shell/label_text.h"
#include "shell/localization/localized_text.h"
#include "shell/volume_value.h"

namespace tavelle {

namespace {

// Decides how SetGift carries out a row. Flag writes 1 to the preference named in the row, Store
// marks the gift element of the list named there, and Crystals pays the row's amount. TubersBroom
// and BoyStore first require another preference to be 1 and otherwise give nothing.
enum class Effect { Flag, Store, Crystals, TubersBroom, BoyStore };

// The picture is a pointer to a member because the sprite names belong to each GiftLogic object,
// while the table is shared. The number in a key and the one in a field need not agree: "MrToad2"
// shows the picture held in MrToad1, and "MrToad4" the one in MrToad.
struct GiftRow {
    std::string_view key;
    std::string GiftLogic::*picture;
    std::string_view desc;
    Effect effect;
    std::string_view what;  // the flag, the ownership list, or unused
    int crystals = 0;
};

// Tested in this order; the first match wins.
const std::array kTable{
    GiftRow{"TalkingTubers5", &GiftLogic::TalkingTubers, "GiftWaitingKitchen", Effect::TubersBroom, "broom"},
    GiftRow{"Pumpkin4", &GiftLogic::Pumpkin, "GiftWaitingShop", Effect::Flag, "beetrootOnASwing"},
    GiftRow{"Magictoad4", &GiftLogic::Magictoad, "GiftWaitingStore", Effect::Store, "ids31"},
    GiftRow{"Annoyedjacques4", &GiftLogic::Annoyedjacques, "GiftWaitingStore", Effect::Store, "ids16"},
    GiftRow{"Ghost5", &GiftLogic::Ghost, "GiftWaitingStore", Effect::Store, "ids20"},
    GiftRow{"MysteriousBoy4", &GiftLogic::MysteriousBoy, "GiftWaitingStore", Effect::BoyStore, "ids13"},
    GiftRow{"Buk4", &GiftLogic::Buk, "GiftWaitingMain", Effect::Flag, "dafna"},
    GiftRow{"Capella4", &GiftLogic::Capella, "GiftWaitingStore", Effect::Store, "ids7"},
    GiftRow{"Rarashek4", &GiftLogic::Rarashek, "GiftWaitingStore", Effect::Store, "ids35"},
    GiftRow{"Spiders4", &GiftLogic::Spiders, "ItsCristal", Effect::Crystals, "", 1},
    GiftRow{"FairyUna4", &GiftLogic::FairyUna, "GiftWaitingStore", Effect::Store, "ids30"},
    GiftRow{"PumpkinTom4", &GiftLogic::PumpkinTom, "GiftWaitingGarden", Effect::Flag, "basketOfFlowers"},
    GiftRow{"Tuk-tuk4", &GiftLogic::Tuk_tuk, "GiftWaitingGarden", Effect::Flag, "chicks"},
    GiftRow{"Safo4", &GiftLogic::Safo, "GiftWaitingStore", Effect::Store, "ids22"},
    GiftRow{"Pero4", &GiftLogic::Pero, "GiftWaitingStore", Effect::Store, "ids12"},
    GiftRow{"Olli4", &GiftLogic::Olli, "GiftWaitingGardenAndTree", Effect::Flag, "insects"},
    GiftRow{"Meri4", &GiftLogic::Meri, "GiftWaitingKitchen", Effect::Flag, "kitchenware"},
    GiftRow{"Mel4", &GiftLogic::Mel, "GiftWaitingMain", Effect::Flag, "magicCrystal"},
    GiftRow{"MrToad4", &GiftLogic::MrToad, "GiftWaitingStore", Effect::Store, "ids2"},
    GiftRow{"MrToad2", &GiftLogic::MrToad1, "GiftWaitingStore", Effect::Flag, "MrThoad"},
    GiftRow{"Mira4", &GiftLogic::Mira, "GiftWaitingGarden", Effect::Flag, "rogHelper0"},
    GiftRow{"Melisa5", &GiftLogic::Melisa, "GiftWaitingKitchen", Effect::Flag, "kettle"},
    GiftRow{"Martina4", &GiftLogic::Martina, "GiftWaitingStore", Effect::Store, "ids19"},
    GiftRow{"Pollok4", &GiftLogic::Pollok, "GiftWaitingStore", Effect::Store, "ids11"},
    GiftRow{"Krasnulya4", &GiftLogic::Krasnulya, "GiftWaitingStore", Effect::Store, "ids10"},
    GiftRow{"Kalisa4", &GiftLogic::Kalisa, "GiftWaitingStore", Effect::Store, "ids34"},
    // Mr. Gribochkin's last visit is written under both spellings of his
    // name; either one brings the steaming flask.
    GiftRow{"Gribockin4", &GiftLogic::Gribockin, "GiftWaitingKitchenDoubleBoiler", Effect::Flag,
            "flaskInASteamer"},
    GiftRow{"Gribochkin4", &GiftLogic::Gribockin, "GiftWaitingKitchenDoubleBoiler", Effect::Flag,
            "flaskInASteamer"},
    GiftRow{"GnomeNori5", &GiftLogic::GnomeNori, "GiftWaitingStore", Effect::Store, "ids14"},
    GiftRow{"AstrologLilly4", &GiftLogic::AstrologLilly, "GiftWaitingStore", Effect::Store, "ids17"},
    GiftRow{"Amona4", &GiftLogic::Amona, "GiftWaitingStore", Effect::Store, "ids32"},
    GiftRow{"Kartulya4", &GiftLogic::Kartulya, "ItsCristal", Effect::Crystals, "", 1},
};

// Further keys that give crystals, with the crystal picture.
constexpr std::array<std::string_view, 48> kOneCrystal{
    "PumpkinTom1",    "Mel2",      "Pollok1",     "Tuk-tuk2",       "Tuk-tuk3",    "Krasnulya1",  "Mel3",
    "Pollok2",        "Safo2",     "Pollok3",     "Krasnulya2",     "Safo3",       "Krasnulya3",  "Mira1",
    "Mira2",          "Amona1",    "Mira3",       "Martina1",       "PumpkinTom3", "Gribochkin1", "Meri1",
    "AstrologLilly2", "Martina3",  "Gribochkin2", "AstrologLilly3", "Kartulya1",   "Kartulya2",   "Kartulya3",
    "Amona2",         "Amona3",    "GnomeNori2",  "GnomeNori3",     "Kalisa1",     "Kalisa3",     "MrToad1",
    "Meri2",          "Meri3",     "Olli1",       "Olli2",          "Pero1",       "Olli3",       "FairyUna1",
    "FairyUna2",      "FairyUna3", "Pero2",       "Pero3",          "Melisa2",     "Melisa3"};
// Searched only after the table and kOneCrystal, so a key that also stands in either of those
// never pays two crystals. The array size is written out and has to grow with the list.
constexpr std::array<std::string_view, 14> kTwoCrystals{
    "Buk3",           "Annoyedjacques1", "Annoyedjacques2", "Annoyedjacques3", "MysteriousBoy1",
    "MysteriousBoy2", "MysteriousBoy3",  "Rarashek1",       "Rarashek2",       "Rarashek3",
    "Spiders1",       "Spiders2",        "Spiders3",        "Capella3"};

// Goes through the wallet when there is one. Otherwise the amount is added to the stored balance,
// so 5 stored and 2 given makes 7.
void AddCristals(int n) {
    if (PoolObjects::money) {
        PoolObjects::money->ChangeCristals(n);
        return;
    }
    // Without the shell's wallet (a scene opened alone) the store still gets them.
    Game::prefs().setInt("PlayerMoneyCristals", Game::prefs().getInt("PlayerMoneyCristals") + n);
}

// The array length is deduced, so one function serves both crystal lists although their sizes
// differ.
template <size_t N>
bool Listed(const std::array<std::string_view, N>& list, std::string_view key) {
    for (auto k : list)
        if (k == key) return true;
    return false;
}

}  // namespace

// Binds each picture field under its own name. A new gift with its own picture needs the field in
// the class, an entry here and a row in the table.
void GiftLogic::describe(engine::TypeBuilder<GiftLogic>& t) {
    t.field("favicon", &GiftLogic::favicon).field("description", &GiftLogic::description);
    t.field("TalkingTubers", &GiftLogic::TalkingTubers)
        .field("Pumpkin", &GiftLogic::Pumpkin)
        .field("Magictoad", &GiftLogic::Magictoad)
        .field("Annoyedjacques", &GiftLogic::Annoyedjacques)
        .field("Ghost", &GiftLogic::Ghost)
        .field("MysteriousBoy", &GiftLogic::MysteriousBoy)
        .field("Buk", &GiftLogic::Buk)
        .field("Capella", &GiftLogic::Capella)
        .field("Rarashek", &GiftLogic::Rarashek)
        .field("Spiders", &GiftLogic::Spiders)
        .field("Cristal", &GiftLogic::Cristal)
        .field("FairyUna", &GiftLogic::FairyUna)
        .field("PumpkinTom", &GiftLogic::PumpkinTom)
        .field("Tuk_tuk", &GiftLogic::Tuk_tuk)
        .field("Safo", &GiftLogic::Safo)
        .field("Pero", &GiftLogic::Pero)
        .field("Olli", &GiftLogic::Olli)
        .field("Meri", &GiftLogic::Meri)
        .field("Mel", &GiftLogic::Mel)
        .field("MrToad1", &GiftLogic::MrToad1)
        .field("MrToad", &GiftLogic::MrToad)
        .field("Mira", &GiftLogic::Mira)
        .field("Melisa", &GiftLogic::Melisa)
        .field("Martina", &GiftLogic::Martina)
        .field("Pollok", &GiftLogic::Pollok)
        .field("Krasnulya", &GiftLogic::Krasnulya)
        .field("Kartulya", &GiftLogic::Kartulya)
        .field("Kalisa", &GiftLogic::Kalisa)
        .field("Gribockin", &GiftLogic::Gribockin)
        .field("GnomeNori", &GiftLogic::GnomeNori)
        .field("AstrologLilly", &GiftLogic::AstrologLilly)
        .field("Amona", &GiftLogic::Amona);
}

// Returns true only when a gift was given and shown. The two parts are joined without a separator,
// so "Pumpkin" and "4" must match the row "Pumpkin4" exactly, including case.
bool GiftLogic::SetGift(const std::string& nameCharacter, const std::string& talkID) {
    const std::string key = nameCharacter + talkID;
    engine::log("LetsGift " + key);
    auto& prefs = Game::prefs();
    for (const GiftRow& row : kTable) {
        if (row.key != key) continue;
        const std::string what(row.what);
        switch (row.effect) {
            case Effect::TubersBroom:
                // Leaves before anything is written. The crystal lists are not tried either, so an
                // unmet condition means no gift at all.
                if (prefs.getInt("id16special") != 1) return false;
                // Both preference names are written out here; the row's own name is not used for
                // this effect.
                prefs.setInt("broom", 1);
                prefs.setInt("TalkingTubersSpecial", 0);
                break;
            case Effect::BoyStore:
                if (prefs.getInt("id2special") != 1) return false;
                SetInfo(this->*row.picture, std::string(row.desc));
                // Returns here because the display is already filled; falling through to the
                // shared SetInfo would show the gift and play its sound twice.
                storeGift(what);
                return true;
            case Effect::Flag:
                // Writing 1 again changes nothing, so repeating a flag gift is harmless.
                prefs.setInt(what, 1);
                break;
            case Effect::Store:
                SetInfo(this->*row.picture, std::string(row.desc));
                storeGift(what);
                return true;
            case Effect::Crystals:
                // Unlike flags, crystals add up: two calls with the same key pay twice.
                AddCristals(row.crystals);
                break;
        }
        // Shared ending for the effects that break out of the switch; the store effects have
        // already returned.
        SetInfo(this->*row.picture, std::string(row.desc));
        return true;
    }
    // "Mel" with "2" has no row but stands in kOneCrystal, so it pays 1. "Buk" with "3" is found
    // only in kTwoCrystals and pays 2. A key in neither list gives 0 and ends the call.
    const int crystals = Listed(kOneCrystal, key) ? 1 : Listed(kTwoCrystals, key) ? 2 : 0;
    if (crystals == 0) return false;
    AddCristals(crystals);
    SetInfo(Cristal, "ItsCristal");
    return true;
}

// Marks the gift element of one ownership list, creating the list first if it was never written.
// The other elements are left to OwnershipList and are not touched here.
void GiftLogic::storeGift(const std::string& list) {
    // A list never written reads as the default one: nothing owned yet.
    if (!Game::prefs().hasKey(list)) Game::prefs().setString(list, OwnershipList::empty());
    const std::vector<int> items = OwnershipList::read(list);
    // The element number counts from zero, so the list needs at least 63 entries for element 62 to
    // exist; one with exactly 62 is refused.
    if (static_cast<int>(items.size()) <= kStoreGiftElement) {
        // A damaged list is kept as it is: the player's furnishings stay.
        engine::logFailure("gift: the ownership list \"" + list + "\" holds " + std::to_string(items.size()) +
                           " elements, too few for the gift's element " + std::to_string(kStoreGiftElement));
        return;
    }
    // Any value but zero counts as already given, and the list is not written again.
    if (items[kStoreGiftElement] != 0) return;
    // The element is set to its own number, 62, rather than to 1, so position and value are the
    // same constant.
    OwnershipList::setElement(list, kStoreGiftElement, kStoreGiftElement);
    engine::log("gift: " + list + " = " + Game::prefs().getString(list));
}

void GiftLogic::SetInfo(const std::string& sprite, const std::string& desc) {
    if (favicon)
        if (auto* image = favicon->getComponent<engine::Image>()) {
            image->sprite = sprite;
            image->preserveAspect = true;
        }
    std::string text;
    // For crystals the text stays empty and is still written to the label below, which clears the
    // description of the gift shown before.
    if (desc != "ItsCristal") {
        try {
            text = PoolObjects::localizedText().Text(desc);
        } catch (const std::exception& e) {
            engine::logFailure(std::string("gift: ") + e.what());
            // If the lookup throws, the key itself is shown, so the display still opens with its
            // picture.
            text = desc;
        }
    }
    if (description) SetLabelText(description.get(), text);
    // Only the first child is switched, here and in Hide, so this component's own object keeps its
    // state between gifts.
    if (engine::GameObject* shown = gameObject()->child(0)) shown->setActive(true);
    VolumeValue::PlaySFX("task_completed");
}

void GiftLogic::Hide() {
    if (engine::GameObject* shown = gameObject()->child(0)) shown->setActive(false);
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::GiftLogic, "GiftLogic")
ENGINE_OPERATION(tavelle::GiftLogic, "Hide", &tavelle::GiftLogic::Hide)
