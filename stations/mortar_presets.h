#pragma once
// The spice mortar's presets: one per ingredient it pounds, found by exact,
// case-sensitive name. kNoMortarPreset means the name has none.
#include <string_view>

namespace tavelle::stations {

inline constexpr int kNoMortarPreset = 228;
inline constexpr int kMortarPresetCount = 22;

// 0 "periwinkle" .. 21 "oyster"; kNoMortarPreset for any other name.
int MortarPresetIndex(std::string_view raw);

}  // namespace tavelle::stations
