/*
 * Runs a store card whose visible state is derived from two stored values: the category's
 * ownership list and its placed number. Switch settles which item is shown, then UpdatePrice picks
 * between price, place button, placed mark and lock. Buying goes through Buy, for the resident
 * also through ConfirmBuy, and ends in AddItem, which charges and records the item. Put and Remove
 * change only the placed number. After a change to the store the card calls Switch(0) to redraw
 * itself, so the store has to be written first.
 */
#include "story/home/inerier_items.h"

#include <array>
#include <string_view>
#include <utility>

#include "core/game.h"
#include "core/money_controller.h"
#include "core/pool_objects.h"
#include "core/store_conventions.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "engine/ui/image.h"
#include "shell/items_sontrolller.h"
#include "shell/label_text.h"
#include "shell/localization/localized_text.h"
#include "shell/refused_tap.h"

namespace tavelle {
namespace {

// The categories whose item 63 is a resident, and the resident.
constexpr std::array<std::pair<std::string_view, std::string_view>, 10> kResidents{{
    {"ids2", "MysteriousBoy"},
    {"ids4", "Magictoad"},
    {"ids12", "Capella"},
    {"ids13", "Rarashek"},
    {"ids14", "Ghost"},
    {"ids16", "TalkingTubers"},
    {"ids17", "Spiders"},
    {"ids27", "Annoyedjacques"},
    {"ids28", "Pumpkin"},
    {"ids29", "Buk"},
}};

// Categories owned and placed from the first day; they have no gift item.
bool startsFurnished(const std::string& list) { return list == "ids5" || list == "ids23" || list == "ids24"; }

// The category's list; an absent or short one reads as nothing owned, so a
// card never indexes past it.
std::vector<int> readList(const std::string& key) {
    std::vector<int> list = OwnershipList::read(key);
    // A longer list is cut as well, so callers get exactly kSize entries.
    list.resize(OwnershipList::kSize, 0);
    return list;
}

void show(const engine::Ref<engine::GameObject>& o, bool on) {
    if (o) o->setActive(on);
}

}  // namespace

void InerierItems::describe(engine::TypeBuilder<InerierItems>& t) {
    t.field("nameId", &InerierItems::nameId)
        .field("sprites", &InerierItems::sprites)
        .field("prices", &InerierItems::prices)
        .field("spriteRenderer", &InerierItems::spriteRenderer)
        .field("nameItem", &InerierItems::nameItem)
        .field("price", &InerierItems::price)
        .field("put", &InerierItems::put)
        .field("stay", &InerierItems::stay)
        .field("mask", &InerierItems::mask)
        .field("buttonNext", &InerierItems::buttonNext)
        .field("buttonBack", &InerierItems::buttonBack)
        .field("confirm", &InerierItems::confirm)
        .field("itsOne", &InerierItems::itsOne)
        .field("itsLiveItem", &InerierItems::itsLiveItem)
        .field("count", &InerierItems::count);
}

// Drops the first "s": "ids12" becomes "id12", the key under which the house displays look for
// their item.
std::string InerierItems::placedKey() const {
    std::string key = nameId;
    const size_t s = key.find('s');
    if (s != std::string::npos) key.erase(s, 1);
    return key;
}

std::string InerierItems::ResidentOf(const std::string& list) {
    for (const auto& [category, name] : kResidents)
        if (category == list) return std::string(name);
    return {};
}

// Settles count before the first drawing. A resident card jumps to item 63, so its sprites must
// reach that index or Switch falls back to item 1. A one-item card steps by 1, from the default
// count 0 to item 1.
void InerierItems::start() {
    started_ = true;
    if (itsLiveItem) {
        count = kResidentItem;
        show(buttonNext, false);
        show(buttonBack, false);
        Switch(0);
    } else if (itsOne) {
        show(buttonNext, false);
        show(buttonBack, false);
        Switch(1);
    } else {
        // A card starts on its first item with a picture.
        if (count < 1) count = 1;
        Switch(0);
    }
    showName();
}

void InerierItems::onEnable() {
    show(confirm, false);
    // Before start has run, count is not settled yet, so the first enable draws nothing. Later
    // ones redraw, since the store may have changed while the card was hidden.
    if (started_) {
        Switch(0);
        showName();
    }
}

void InerierItems::showName() {
    if (!nameItem) return;
    const std::string name = PoolObjects::localizedText().Text(nameId);
    SetLabelText(nameItem.get(), name + " ~ " + std::to_string(count));
}

// Moves by i and redraws; 0 redraws the same item. Entry 0 is never an item to page to, so a
// usable list has at least two entries. With pictures at 1, 2 and 4, paging by 1 from 2 skips 3
// and stops at 4; paging on from 4 runs off the list and stays at 4.
void InerierItems::Switch(int i) {
    const int last = static_cast<int>(sprites.size()) - 1;
    if (last < 1) {
        engine::log("InerierItems " + nameId + " on " + gameObject()->path() + ": no item pictures");
        return;
    }
    // Page in the direction of i, skipping entries without a picture. A
    // walk that finds no picture before the end of the list (or a page by 0
    // from an empty entry) keeps the item shown, so the card never pages
    // past its list or forever.
    int c = count + i;
    while (i != 0 && c >= 1 && c <= last && sprites[c].empty()) c += i;
    if (c < 1 || c > last || sprites[c].empty()) c = (count >= 1 && count <= last) ? count : 1;
    count = c;
    if (!itsLiveItem && !itsOne) {
        // The back button hides on the first item with a picture, the next
        // button on the last one.
        int first = 1, lastShown = last;
        while (first < last && sprites[first].empty()) ++first;
        while (lastShown > 1 && sprites[lastShown].empty()) --lastShown;
        // With pictures only at 2, 3 and 5, the back button hides at 2 and the next button at 5.
        show(buttonBack, count > first);
        show(buttonNext, count < lastShown);
    }
    if (count >= 0 && count <= last && !sprites[count].empty()) {
        if (spriteRenderer) {
            if (auto* img = spriteRenderer->getComponent<engine::Image>()) {
                img->sprite = sprites[count];
                img->setNativeSize();
            }
        }
        if (price && price->childCount() > 0 && count < static_cast<int>(prices.size()))
            SetLabelText(price->child(0), MoneyController::AddDots(std::to_string(prices[count])));
        showName();
    }
    UpdatePrice(count);
}

// Later steps override earlier ones: owned or not first, then the placed mark, then the gift lock.
// Changing the order would let the price or place button show over a placed or locked item.
void InerierItems::UpdatePrice(int c) {
    const std::vector<int> list = readList(nameId);
    if (c < 0 || c >= static_cast<int>(list.size())) return;
    const bool owned = list[c] != 0;
    Place(!owned);
    const int placed = Game::prefs().getInt(placedKey());
    // An owned entry holds its item's number, so it can be compared with the placed one. The test
    // against 0 matters because an unowned entry and an empty place are both 0 and would match.
    if (list[c] == placed && placed != 0) AddPlace();
    if (startsFurnished(nameId)) return;
    // Item 62 is locked only while its entry is 0; on other items the lock is cleared, as paging
    // may have left it showing.
    if (c == kGiftItem && list[kGiftItem] == 0) OnMasks();
    else show(mask, false);
}

void InerierItems::Place(bool notOwned) {
    show(price, notOwned);
    show(put, !notOwned);
    show(stay, false);
}

void InerierItems::AddPlace() {
    show(stay, true);
    show(price, false);
    show(put, false);
}

void InerierItems::OnMasks() {
    show(mask, true);
    show(stay, false);
    show(price, false);
    show(put, false);
}

// Refuses what has no price entry and the gift, then stops on an owned item before any money is
// checked. Ordinary items are bought at once with coins, while item 63 goes to ConfirmBuy,
// directly when the card has no confirm object.
void InerierItems::Buy() {
    if (count < 1 || count >= static_cast<int>(prices.size()) || count == kGiftItem) {
        engine::log("InerierItems " + nameId + ": item " + std::to_string(count) + " cannot be bought");
        RefusedTap::Refuse(gameObject(), kGiftReason);
        return;
    }
    MoneyController* wallet = PoolObjects::money.get();
    if (!wallet) {
        engine::log("InerierItems " + nameId + ": no wallet in the registry; nothing is bought");
        return;
    }
    if (readList(nameId)[count] != 0) return;
    if (count == kResidentItem) {
        // Crystals are slow to earn: the card asks before spending them.
        if (!wallet->CheckCristals(prices[count])) return;
        if (confirm) {
            confirm->setActive(true);
            return;
        }
        ConfirmBuy();
        return;
    }
    if (!wallet->CheckCoins(prices[count])) return;
    AddItem(count);
    Switch(0);
}

// Closes the question first, so it is gone whichever way the purchase ends. The checks of Buy are
// repeated because this is an operation of its own and can be called without it.
void InerierItems::ConfirmBuy() {
    show(confirm, false);
    MoneyController* wallet = PoolObjects::money.get();
    if (!wallet || count != kResidentItem || count >= static_cast<int>(prices.size())) return;
    // The amount may have changed while the question was open.
    if (!wallet->CheckCristals(prices[count])) return;
    const std::string resident = ResidentOf(nameId);
    // Written only for the categories in kResidents; for "ids12" the key is
    // "CapellaSpeechLimetTimer".
    if (!resident.empty()) Game::prefs().setString(resident + "SpeechLimetTimer", "0");
    AddItem(count);
    Switch(0);
}

void InerierItems::Locked() { RefusedTap::Refuse(mask ? mask.get() : gameObject(), kGiftReason); }

void InerierItems::CancelBuy() { show(confirm, false); }

// Charges for the item and records it. An entry that is already set returns before the charge, so
// a repeated call doesn't take the price twice. It checks no balance itself; Buy and ConfirmBuy do
// that beforehand.
void InerierItems::AddItem(int c) {
    const std::vector<int> list = readList(nameId);
    if (c < 1 || c >= static_cast<int>(list.size()) || list[c] != 0) return;
    MoneyController* wallet = PoolObjects::money.get();
    const int cost = c < static_cast<int>(prices.size()) ? prices[c] : 0;
    if (wallet) {
        if (c == kResidentItem) wallet->ChangeCristals(-cost);
        else wallet->ChangeCoins(-cost);
    }
    // A missing list (a store written before the category existed) is
    // written whole first, so that the one element can be set.
    if (OwnershipList::read(nameId).size() != static_cast<size_t>(OwnershipList::kSize))
        Game::prefs().setString(nameId, OwnershipList::empty());
    // The entry's value is its own index, so item 5 is stored as 5. UpdatePrice and Put rely on
    // this, as they use the value as the item number.
    OwnershipList::setElement(nameId, c, c);
    engine::log("store: " + nameId + " item " + std::to_string(c) + " bought for " + std::to_string(cost) +
                (c == kResidentItem ? " crystals" : " coins"));
    Place(false);
}

// Placing a new item overwrites the number of the old one, so a category has one placed item at a
// time.
void InerierItems::Put() {
    const std::vector<int> list = readList(nameId);
    if (count < 0 || count >= static_cast<int>(list.size())) return;
    if (list[count] == 0) {
        // Not owned (or a gift still locked): nothing to place.
        RefusedTap::Refuse(gameObject(), count == kGiftItem ? kGiftReason : kNotOwnedReason);
        return;
    }
    Game::prefs().setInt(placedKey(), list[count]);
    // The number is stored by now, so both this redraw and the reload after it can see it.
    Switch(0);
    ItemsSontrolller::Reload();
}

// 0 stands for nothing placed; the item stays owned, as the list isn't touched.
void InerierItems::Remove() {
    Game::prefs().setInt(placedKey(), 0);
    Switch(0);
    ItemsSontrolller::Reload();
}

int InerierItems::GetIdInfo() const { return Game::prefs().getInt(placedKey()); }

// Entries are narrowed to a byte, which leaves item numbers such as 63 unchanged.
std::vector<unsigned char> InerierItems::GetIdsInfo() const {
    std::vector<unsigned char> out;
    for (int v : readList(nameId)) out.push_back(static_cast<unsigned char>(v));
    return out;
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::InerierItems, "InerierItems")
ENGINE_OPERATION(tavelle::InerierItems, "Switch", &tavelle::InerierItems::Switch)
ENGINE_OPERATION(tavelle::InerierItems, "Buy", &tavelle::InerierItems::Buy)
ENGINE_OPERATION(tavelle::InerierItems, "ConfirmBuy", &tavelle::InerierItems::ConfirmBuy)
ENGINE_OPERATION(tavelle::InerierItems, "CancelBuy", &tavelle::InerierItems::CancelBuy)
ENGINE_OPERATION(tavelle::InerierItems, "Locked", &tavelle::InerierItems::Locked)
ENGINE_OPERATION(tavelle::InerierItems, "Put", &tavelle::InerierItems::Put)
ENGINE_OPERATION(tavelle::InerierItems, "Remove", &tavelle::InerierItems::Remove)
