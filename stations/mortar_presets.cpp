/*
 * Maps an ingredient name to its preset number by a linear search through a fixed table.
 */
#include "stations/mortar_presets.h"

#include <array>

namespace tavelle::stations {

int MortarPresetIndex(std::string_view raw) {
    // The position in the table is the returned number ("boldo" gives 3), so reordering or
    // inserting names renumbers the presets after them.
    static constexpr std::array<std::string_view, kMortarPresetCount> kPresets = {
        "periwinkle", "barosma",   "whitetail", "boldo",     "buranchik", "valerian", "verbena", "heather",
        "mastitis",   "liverwort", "flyagaric", "volnushka", "calyx",     "shiitake", "morels",  "matsutake",
        "stropharia", "hole",      "marine",    "cobweb",    "honey",     "oyster"};
    for (size_t k = 0; k < kPresets.size(); ++k)
        if (kPresets[k] == raw) return static_cast<int>(k);
    return kNoMortarPreset;
}

}  // namespace tavelle::stations
