#pragma once
// The shop visitors of the current story step, read from the orders file's
// visitor map: visitor j (slot j - 1) keeps its five strings at positions
// 5j - 4 to 5j (name, conversation number, requested potion or "Null",
// price, a fifth string nobody reads). Each slot reads its own strings, so
// a step with two visitors shows two different visitors.
#include <optional>
#include <string>

namespace tavelle {

struct VisitorStrings {
    std::string name;
    std::string talk;    // the conversation number, as written in the file
    std::string potion;  // "Null" for a visitor who only talks
    std::string price;
};

namespace ShopVisitors {
inline constexpr int kSlots = 4;
inline constexpr const char* kNoPotion = "Null";
// The visitor count of the current step (0 to 4); 0, logged, when the step
// is missing from the map or its count is damaged.
int Count();
// The strings of visitor slot `slot` of the current step; empty (logged)
// when the step's list does not hold them.
std::optional<VisitorStrings> Slot(int slot);
}  // namespace ShopVisitors

}  // namespace tavelle
