#pragma once
// How the game encodes values in the preference store: tick stamps as
// decimal text, ownership lists of 64 integers, and the one wipe of the store.
#include <string>
#include <vector>

#include "engine/core/clock.h"

namespace tavelle {

namespace TickStamp {
// Reads a stamp written as decimal ticks; an absent key reads as `def`
// ("0" makes an absent stamp lie in the past).
engine::Ticks read(const std::string& key, const std::string& def = "0");
void write(const std::string& key, engine::Ticks ticks);
// True when the stamp lies before the local clock's now.
bool isPast(const std::string& key, const std::string& def = "0");
}  // namespace TickStamp

namespace OwnershipList {
inline constexpr int kSize = 64;
// 64 zeros joined by ",".
std::string empty();
// Only element 1 owned: "0,1,0,...".
std::string firstOwned();
// The one way a list is changed: read, split at ",", replace element
// `index`, join again, write back.
void setElement(const std::string& key, int index, int value);
std::vector<int> read(const std::string& key);
}  // namespace OwnershipList

// The tutorial restart: keeps "LangName", "Age" and "TuterCheck", wipes
// every other key and writes the first-run defaults again.
void RestartStoreForTutorial();

}  // namespace tavelle
