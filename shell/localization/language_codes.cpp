/*
 * Classifies language codes by exact comparison with a fixed table; an unknown code is neither
 * Latin nor Asian.
 */
#include "shell/localization/language_codes.h"

#include <algorithm>

namespace tavelle::LanguageCodes {

// The 13 relies on table order: the three CJK codes must stay last.
bool UsesLatinFont(std::string_view code) {
    // The first thirteen entries of the table.
    return std::find(kAll.begin(), kAll.begin() + 13, code) != kAll.begin() + 13;
}

bool IsAsian(std::string_view code) { return code == "Ja_JP" || code == "ko_KR" || code == "ZH_CN"; }

bool IsKnown(std::string_view code) { return std::find(kAll.begin(), kAll.end(), code) != kAll.end(); }

}  // namespace tavelle::LanguageCodes
