/*
 * Reads language files of the form {"items": [{"k": ..., "v": ...}]}. Both public readers share
 * one walk over the items and differ in the callback: one fills a table that can span several
 * files and refuses a repeated key, the other keeps the file's order and its duplicates. The first
 * error ends the walk.
 */
#include "shell/localization/localization_date.h"

#include <simdjson.h>

#include "engine/core/json.h"

namespace tavelle {
namespace {

// Where a file that simdjson refused goes wrong: the JSON reader of the
// engine reports "file:line:col: ...".
std::string syntaxError(std::string_view text, const std::string& source, simdjson::error_code code) {
    engine::JsonError error;
    // The second parse runs only after a failure, to get the position; if this reader accepts the
    // text, simdjson's own message is used.
    if (!engine::parseJson(text, source, &error)) return error.describe();
    return source + ": " + simdjson::error_message(code);
}

// Calls `add(index, k, v)` for every item; returns an error message or "".
template <class Add>
std::string forEachItem(std::string_view text, const std::string& source, Add&& add) {
    // Some editors start a UTF-8 file with a byte-order mark; simdjson refuses it.
    text = engine::withoutByteOrderMark(text);
    // One parser per thread keeps its buffers between files.
    static thread_local simdjson::dom::parser parser;
    // simdjson may read a little past the end of its input, so it gets a padded copy.
    simdjson::padded_string padded(text);
    simdjson::dom::element root;
    if (auto err = parser.parse(padded).get(root)) return syntaxError(text, source, err);
    simdjson::dom::object object;
    if (root.get_object().get(object)) return source + ": the root must be an object with \"items\"";
    simdjson::dom::array items;
    if (auto err = object["items"].get_array().get(items))
        return source +
               (err == simdjson::NO_SUCH_FIELD ? ": no \"items\" array" : ": \"items\" must be an array");
    size_t index = 0;
    for (simdjson::dom::element item : items) {
        simdjson::dom::object entry;
        if (item.get_object().get(entry))
            return source + ": items[" + std::to_string(index) + "] must be an object";
        // These views point into the parser's buffers, which the next parse on this thread reuses,
        // so add must copy what it keeps.
        std::string_view k, v;
        if (entry["k"].get_string().get(k))
            return source + ": items[" + std::to_string(index) + "] has no string \"k\"";
        if (entry["v"].get_string().get(v))
            return source + ": items[" + std::to_string(index) + "] (\"" + std::string(k) +
                   "\") has no string \"v\"";
        if (std::string e = add(index, k, v); !e.empty()) return e;
        ++index;
    }
    return {};
}

}  // namespace

std::optional<std::string> ReadLanguageFile(std::string_view text, const std::string& source,
                                            LocalizedTable& table) {
    std::string error = forEachItem(text, source, [&](size_t index, std::string_view k, std::string_view v) {
        // An existing key keeps its first value. Entries added before an error stay in the table:
        // a duplicate at items[2] leaves items 0 and 1 in place.
        auto [it, added] = table.try_emplace(std::string(k), v);
        if (added) return std::string();
        return source + ": items[" + std::to_string(index) + "]: the key \"" + std::string(k) +
               "\" is already defined in this language";
    });
    if (error.empty()) return std::nullopt;
    return error;
}

std::optional<LocalizationDate> ParseLocalizationDate(std::string_view text, const std::string& source,
                                                      std::string* error) {
    LocalizationDate date;
    std::string e = forEachItem(text, source, [&](size_t, std::string_view k, std::string_view v) {
        date.items.push_back({std::string(k), std::string(v)});
        return std::string();
    });
    if (e.empty()) return date;
    // The caller may pass null for error; on success it is left untouched.
    if (error) *error = e;
    return std::nullopt;
}

}  // namespace tavelle
