/*
 * Turns the story step kept in the prefs into visitor data. Count and Slot both fetch the step's
 * string list through StepList on each call, so nothing is cached and a changed step shows at
 * once. Entry 0 of the list is the count, and the visitors' strings follow it in groups of five.
 */
#include "story/shop/shop_visitors.h"

#include <charconv>

#include "core/game.h"
#include "engine/core/log.h"
#include "story/load_story.h"

namespace tavelle::ShopVisitors {

namespace {
const std::vector<std::string>* StepList() {
    const int step = Game::prefs().getInt("PlayerProfileKey");
    auto it = LoadStory::transformCharacters.find(step);
    if (it == LoadStory::transformCharacters.end() || it->second.empty()) {
        engine::log("shop: story step " + std::to_string(step) + " has no visitor entry");
        return nullptr;
    }
    return &it->second;
}
}  // namespace

int Count() {
    const auto* list = StepList();
    if (!list) return 0;
    const std::string& first = (*list)[0];
    int count = 0;
    auto [end, ec] = std::from_chars(first.data(), first.data() + first.size(), count);
    // The whole string must be the number: "3x" stops before its end and is refused, just like "5"
    // or "-1".
    if (ec != std::errc() || end != first.data() + first.size() || count < 0 || count > kSlots) {
        engine::logFailure("shop: the visitor count \"" + first + "\" of story step " +
                           std::to_string(Game::prefs().getInt("PlayerProfileKey")) + " is not 0 to 4");
        return 0;
    }
    return count;
}

std::optional<VisitorStrings> Slot(int slot) {
    const auto* list = StepList();
    if (!list || slot < 0 || slot >= kSlots) return std::nullopt;
    // Slot 0 starts at entry 1 and slot 3 at entry 16. The fifth string is not required, so slot 3
    // needs a list of at least 20 entries.
    const size_t first = static_cast<size_t>(5 * slot + 1);
    if (list->size() < first + 4) {
        engine::logFailure("shop: story step " + std::to_string(Game::prefs().getInt("PlayerProfileKey")) +
                           " holds no strings for visitor " + std::to_string(slot + 1));
        return std::nullopt;
    }
    return VisitorStrings{(*list)[first], (*list)[first + 1], (*list)[first + 2], (*list)[first + 3]};
}

}  // namespace tavelle::ShopVisitors
