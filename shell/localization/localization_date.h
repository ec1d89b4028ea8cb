#pragma once
// The language file format and its reader.
//
//   { "items": [ { "k": "Music", "v": "Music" }, ... ] }
//
// Other members are ignored. Keys are case-sensitive and unique across all
// files of one language; texts are kept exactly as written (line breaks and
// the ":" and "~" separators of the speech texts included).
//
// The files are large and read-only, so they are parsed with simdjson
// straight into the lookup table; only a file that fails to parse is read a
// second time, to find the line and column of the problem.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tavelle {

struct LocalizationItem {
    std::string k;  // the key
    std::string v;  // the text shown
};

struct LocalizationDate {
    std::vector<LocalizationItem> items;
};

struct LocalizedTableHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
// Key -> text of one language.
using LocalizedTable = std::unordered_map<std::string, std::string, LocalizedTableHash, std::equal_to<>>;

// Adds the items of one file to `table` in array order. On the first
// problem (not UTF-8 JSON, no "items" array, an item without a string "k"
// or "v", a key the table already holds) it stops there and returns a
// message that starts with `source` and says where; items added before the
// problem stay in the table.
[[nodiscard]] std::optional<std::string> ReadLanguageFile(std::string_view text, const std::string& source,
                                                          LocalizedTable& table);

// The whole file as a record (tools and tests); nullopt with `error` set on
// the same problems as above, except that repeated keys are kept.
[[nodiscard]] std::optional<LocalizationDate> ParseLocalizationDate(std::string_view text,
                                                                    const std::string& source,
                                                                    std::string* error = nullptr);

}  // namespace tavelle
