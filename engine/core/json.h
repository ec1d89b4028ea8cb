#pragma once
// JSON loading with errors that name the file and the position, and limits
// on nesting depth and size so a damaged or hostile file cannot exhaust
// memory or the stack.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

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

}  // namespace engine
