#pragma once
// JSON loading with errors that name the file and the position, and limits
// on nesting depth and size so a damaged or hostile file cannot exhaust
// memory or the stack.
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

using Json = nlohmann::json;

struct JsonLimits {
    size_t maxBytes = 64u << 20;
    int maxDepth = 64;
};

struct JsonError {
    std::string source;
    size_t line = 0, column = 0;
    std::string message;
    std::string describe() const;  // "file:line:column: message"
};

// Parses `bytes`; on failure fills `error` (if given), logs it and returns nullopt.
[[nodiscard]] std::optional<Json> parseJson(std::string_view bytes, std::string_view sourceName,
                                            JsonError* error = nullptr, const JsonLimits& limits = {});

// `bytes` without a leading UTF-8 byte-order mark, which some editors write.
[[nodiscard]] std::string_view withoutByteOrderMark(std::string_view bytes);

// Line and column (1-based) of a byte offset.
void lineColumnOf(std::string_view text, size_t offset, size_t& line, size_t& column);

// The number in `j` as a T, when T can hold it: a floating type takes any
// finite number within its range, an integer type only whole numbers
// written as such and within its range. Otherwise nullopt, and `why` (when
// given) says what is wrong, e.g. "the number 1e+39 is too large for a
// float". The library's own get<T>() would convert out-of-range values
// without a word (undefined behaviour for a float or an int), so every
// loader reads numbers through this. J: Json or nlohmann::ordered_json.
template <class T, class J = Json>
requires std::is_arithmetic_v<T> &&
    (!std::is_same_v<T, bool>)std::optional<T> checkedNumber(const J& j, std::string* why = nullptr) {
    auto refuse = [&](const std::string& reason) -> std::optional<T> {
        if (why) *why = reason;
        return std::nullopt;
    };
    if (!j.is_number()) return refuse("expects a number, not " + j.dump());
    using Limits = std::numeric_limits<T>;
    if constexpr (std::is_floating_point_v<T>) {
        const double v = j.template get<double>();
        if (!std::isfinite(v) || std::fabs(v) > static_cast<double>(Limits::max()))
            return refuse("the number " + j.dump() + " is too large for " +
                          (sizeof(T) == sizeof(float) ? "a float" : "a double"));
        return static_cast<T>(v);
    } else {
        if (!j.is_number_integer()) return refuse("expects a whole number, not " + j.dump());
        auto outside = [&] {
            return refuse("the number " + j.dump() + " is outside " + std::to_string(Limits::min()) + " .. " +
                          std::to_string(Limits::max()));
        };
        if (j.is_number_unsigned()) {
            const auto v = j.template get<std::uint64_t>();
            if (v > static_cast<std::uint64_t>(Limits::max())) return outside();
            return static_cast<T>(v);
        }
        const auto v = j.template get<std::int64_t>();
        if constexpr (std::is_unsigned_v<T>) {
            if (v < 0 || static_cast<std::uint64_t>(v) > static_cast<std::uint64_t>(Limits::max()))
                return outside();
        } else {
            if (v < static_cast<std::int64_t>(Limits::min()) || v > static_cast<std::int64_t>(Limits::max()))
                return outside();
        }
        return static_cast<T>(v);
    }
}

}  // namespace engine
