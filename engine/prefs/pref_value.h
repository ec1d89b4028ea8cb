#pragma once
// The three kinds of value a preference key can hold, and their printable form.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace engine {

// Stored in the database as this number, so the values must never change.
enum class PrefKind : int { Int = 0, Float = 1, String = 2 };

// Exactly one of int, float or string; the index matches PrefKind.
using PrefValue = std::variant<int32_t, float, std::string>;

inline PrefKind kindOf(const PrefValue& v) { return static_cast<PrefKind>(v.index()); }

// "int", "float" or "string".
const char* prefKindName(PrefKind kind);

// One line of text for dumps: integers in decimal, floats in the shortest form
// that reads back exactly, strings in double quotes with control characters,
// quotes and backslashes escaped.
std::string printablePrefValue(const PrefValue& v);

}  // namespace engine
