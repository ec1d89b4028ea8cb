/*
 * Draws the pie orders, keeps them in the preferences and shows them as letters. LoadInfo
 * generates orders only while PieBool is 0, decides which letters are active and schedules
 * ShowLatters to fill them in. Both read the PieLetter slots through PieOrder::Parse, as the
 * delivery selector does, so that stored text is what the two screens share.
 */
#include "story/delivery/letter_manager_pie.h"

#include <algorithm>

#include "core/dream_controller.h"
#include "core/game.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/prefs/pref_store.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "engine/scene/world.h"
#include "story/delivery/delivery_selector.h"
#include "story/letters_ui.h"

namespace tavelle {

void LetterManagerPie::awake() {
    // The sleep panel reloads the orders after the night's reset; it lives
    // with the game manager and cannot name this board in its own data.
    for (DreamController* d : world().findComponents<DreamController>(true))
        if (!d->managerPie) d->managerPie = gameObject();
}

void LetterManagerPie::onEnable() {
    fNames.clear();
    for (size_t i = 0; i < names.size() && i < favicones.size(); ++i) fNames[names[i]] = favicones[i];
    LoadInfo();
}

// Customers differ from order to order, but a pie may be drawn more than once. Slots past the
// number of orders are not written.
void LetterManagerPie::GenerateOrders(const std::vector<std::string>& names,
                                      const std::vector<std::string>& pies) {
    auto& prefs = Game::prefs();
    auto& random = Game::random();
    std::vector<std::string> distinct;
    for (const auto& n : names)
        if (!n.empty() && std::find(distinct.begin(), distinct.end(), n) == distinct.end())
            distinct.push_back(n);
    int n = random.rangeInclusive(kMinOrders, kMaxOrders);
    if (static_cast<int>(distinct.size()) < kSlots) {
        // Repeated draws would never find four different names.
        engine::log("LetterManagerPie: only " + std::to_string(distinct.size()) +
                    " customers can order; fewer orders today");
        // If 3 orders were drawn and only 2 distinct customers exist, 2 are made.
        n = std::min<int>(n, static_cast<int>(distinct.size()));
    }
    // Four different customers, drawn in turn from those not drawn yet.
    std::vector<std::string> chosen;
    std::vector<std::string> pool = distinct;
    while (static_cast<int>(chosen.size()) < kSlots && !pool.empty()) {
        const int k = random.range(0, static_cast<int>(pool.size()));
        chosen.push_back(pool[static_cast<size_t>(k)]);
        // Taking the drawn name out of the pool rules out repeats and ends the loop when the names
        // run out.
        pool.erase(pool.begin() + k);
    }
    for (int j = 0; j < n && j < static_cast<int>(chosen.size()) && !pies.empty(); ++j) {
        const std::string& pie = pies[static_cast<size_t>(random.range(0, static_cast<int>(pies.size())))];
        // The layout PieOrder::Parse expects: customer, pie, then the state, which starts as 0.
        const std::string value = chosen[static_cast<size_t>(j)] + "|" + pie + "|0";
        const std::string key = "PieLetter" + std::to_string(j);
        prefs.setString(key, value);
        engine::log(key + "|" + value);
    }
    // Set even when no order could be made, so later loads do not draw again until it is back at
    // 0.
    prefs.setInt("PieBool", 1);
}

void LetterManagerPie::LoadInfo() {
    if (Game::prefs().getInt("PieBool", 0) == 0) GenerateOrders(names, namesPies);
    int shown = 0;
    for (size_t i = 0; i < letters.size(); ++i) {
        if (!letters[i]) continue;
        // The slot comes from the letter's own id, not from its place in the list.
        const PieOrder o = PieOrder::Parse(
            Game::prefs().getString("PieLetter" + std::to_string(letters[i]->id), "||"));
        letters[i]->gameObject()->setActive(!o.customer.empty());
        shown += o.customer.empty() ? 0 : 1;
    }
    if (emptyNote) emptyNote->setActive(shown == 0);
    // Drops a call still waiting, so two loads in quick succession fill the letters once.
    cancelInvoke("ShowLatters");
    invoke("ShowLatters", 0.1, [this] { ShowLatters(); });
}

// Reads the slots afresh when it runs, so the letters show what is stored at that moment.
void LetterManagerPie::ShowLatters() {
    for (auto& ref : letters) {
        LetterPie* letter = ref.get();
        if (!letter) continue;
        const PieOrder o = PieOrder::Parse(
            Game::prefs().getString("PieLetter" + std::to_string(letter->id), "||"));
        if (o.customer.empty()) continue;
        // A customer without a portrait is logged, and the letter is still filled, with an empty
        // picture name.
        auto face = fNames.find(o.customer);
        if (face == fNames.end())
            engine::log("LetterManagerPie " + gameObject()->path() + ": no portrait for the customer \"" +
                        o.customer + "\"");
        letter->UpdateInfo(face == fNames.end() ? std::string() : face->second, o.customer, o.pie, kPrice,
                           TextOf(o.customer + "|" + o.pie, "LetterManagerPie " + gameObject()->path()));
    }
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::LetterManagerPie, "LetterManagerPie")
ENGINE_OPERATION(tavelle::LetterManagerPie, "LoadInfo", &tavelle::LetterManagerPie::LoadInfo)
ENGINE_OPERATION(tavelle::LetterManagerPie, "LoadInfoForInterface",
                 &tavelle::LetterManagerPie::LoadInfoForInterface)
