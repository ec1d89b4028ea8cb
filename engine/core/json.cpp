#include "engine/core/json.h"

#include "engine/core/log.h"

namespace engine {

std::string JsonError::describe() const {
    return source + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + message;
}

void lineColumnOf(std::string_view text, size_t offset, size_t& line, size_t& column) {
    line = 1;
    column = 1;
    const size_t end = std::min(offset, text.size());
    for (size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
}

std::optional<Json> parseJson(std::string_view bytes, std::string_view sourceName, JsonError* errorOut,
                              const JsonLimits& limits) {
    JsonError err;
    err.source = std::string(sourceName);
    auto fail = [&](size_t offset, std::string message) -> std::optional<Json> {
        lineColumnOf(bytes, offset, err.line, err.column);
        err.message = std::move(message);
        logFailure("json: " + err.describe());
        if (errorOut) *errorOut = err;
        return std::nullopt;
    };
    if (bytes.size() > limits.maxBytes)
        return fail(0, "file is larger than " + std::to_string(limits.maxBytes) + " bytes");

    // The depth limit is checked before parsing: a cheap scan that ignores
    // brackets inside strings.
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            if (++depth > limits.maxDepth)
                return fail(i, "nesting deeper than " + std::to_string(limits.maxDepth));
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    try {
        return Json::parse(bytes.begin(), bytes.end());
    } catch (const Json::parse_error& e) {
        std::string what = e.what();
        // nlohmann's message repeats the position; keep only the reason.
        if (auto p = what.find(": "); p != std::string::npos) what = what.substr(p + 2);
        return fail(e.byte > 0 ? e.byte - 1 : 0, what);
    }
}

}  // namespace engine
