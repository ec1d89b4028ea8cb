#pragma once
// The sixteen interface languages. A code is five characters with its
// letter case exactly as listed ("Ja_JP", "ZH_CN"); it names the language's
// folder under Localization/ and the object of its button on the language
// screen.
#include <array>
#include <string_view>

namespace tavelle {

namespace LanguageCodes {

inline constexpr std::array<std::string_view, 16> kAll = {
    "en_US", "ru_RU", "ua_UA", "be_BY", "es_ES", "de_DE", "fr_FR", "it_IT",
    "pt_PT", "hu_HU", "pl_PL", "nl_NL", "sv_SE", "Ja_JP", "ko_KR", "ZH_CN"};

// The language every other folder is compared with.
inline constexpr std::string_view kReference = "en_US";

// True for the thirteen codes drawn with the Latin/Cyrillic font (slot `Ru`);
// every other code, the empty one included, uses the CJK font (slot `Zh`).
// Exact, case-sensitive comparison.
bool UsesLatinFont(std::string_view code);
// True for "Ja_JP", "ko_KR" and "ZH_CN" (the 3D text sizing).
bool IsAsian(std::string_view code);
bool IsKnown(std::string_view code);

}  // namespace LanguageCodes

}  // namespace tavelle
