#pragma once
// `S`: stores one record as pretty-printed JSON text under one key, and
// loads it back. Members missing from the text keep the values the
// record's constructor gives them. A record declares its fields, in order,
// with TAVELLE_RECORD(Type, field1, field2, ...).
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>

#include "core/game.h"
#include "engine/core/json.h"
#include "engine/core/log.h"

namespace tavelle {

using RecordJson = nlohmann::ordered_json;

#define TAVELLE_RECORD_TO(field) j[#field] = r.field;
#define TAVELLE_RECORD_FROM(field) ::tavelle::readRecordField(j, #field, r.field);
// One member of a stored record. A number the member's type cannot hold
// (a count of 1e20, a stamp beyond 64 bits) is logged and the member keeps
// its value: converting it would wrap or be undefined.
template <class T>
void readRecordField(const RecordJson& j, const char* name, T& out) {
    auto it = j.find(name);
    if (it == j.end()) return;
    if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
        std::string why;
        if (auto v = engine::checkedNumber<T>(*it, &why)) out = *v;
        else if (it->is_number()) engine::logFailure(std::string("record member \"") + name + "\": " + why);
        else it->get_to(out);  // not a number: the library's type error, reported by S::Load
    } else {
        it->get_to(out);
    }
}

// Declares to_json/from_json for a record; from_json leaves absent members alone.
#define TAVELLE_RECORD(Type, ...)                                                   \
    inline void to_json(::tavelle::RecordJson& j, const Type& r) {                  \
        j = ::tavelle::RecordJson::object();                                        \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(TAVELLE_RECORD_TO, __VA_ARGS__))   \
    }                                                                               \
    inline void from_json(const ::tavelle::RecordJson& j, Type& r) {                \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(TAVELLE_RECORD_FROM, __VA_ARGS__)) \
    }

class S {
public:
    template <class T>
    static void Save(const std::string& key, const T& saveData) {
        RecordJson j = saveData;
        Game::prefs().setString(key, j.dump(4));
    }

    template <class T>
    static T Load(const std::string& key) {
        T record;
        if (!Game::prefs().hasKey(key)) return record;
        try {
            from_json(RecordJson::parse(Game::prefs().getString(key)), record);
        } catch (const std::exception& e) {
            // The game only ever writes whole records; keep what parsed and say so.
            engine::log("record \"" + key + "\" could not be read: " + e.what());
        }
        return record;
    }
};

}  // namespace tavelle
