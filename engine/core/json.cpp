#include "engine/core/json.h"

#include <cmath>
#include <cstdlib>
#include <set>
#include <vector>

#include "engine/core/log.h"

namespace engine {

std::string_view withoutByteOrderMark(std::string_view bytes) {
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    return bytes;
}

namespace {

// Follows the parser's events and logs every object that holds a key twice,
// naming the object by its "name" when it has one and by its path.
class DuplicateKeys {
public:
    explicit DuplicateKeys(const std::string& source) : source_(source) {}

    void see(Json::parse_event_t event, const Json& parsed) {
        using E = Json::parse_event_t;
        switch (event) {
            case E::object_start:
            case E::array_start:
                frames_.push_back({event == E::object_start, {}, {}, 0, {}, {}});
                break;
            case E::key:
                if (!frames_.empty() && parsed.is_string()) {
                    Frame& f = frames_.back();
                    f.key = parsed.get<std::string>();
                    if (!f.keys.insert(f.key).second) f.twice.push_back(f.key);
                }
                break;
            case E::value:
                if (!frames_.empty()) {
                    Frame& f = frames_.back();
                    if (f.object && f.key == "name" && parsed.is_string()) f.name = parsed.get<std::string>();
                    if (!f.object) ++f.index;
                }
                break;
            case E::object_end:
            case E::array_end:
                if (frames_.empty()) break;
                if (!frames_.back().twice.empty()) report();
                frames_.pop_back();
                if (!frames_.empty() && !frames_.back().object) ++frames_.back().index;
                break;
        }
    }

private:
    struct Frame {
        bool object = false;
        std::set<std::string> keys;
        std::string key;   // the key being read, in an object
        size_t index = 0;  // the element being read, in an array
        std::string name;
        std::vector<std::string> twice;
    };

    void report() const {
        std::string path;
        for (size_t i = 0; i + 1 < frames_.size(); ++i) {
            const Frame& f = frames_[i];
            if (f.object) path += (path.empty() ? "" : ".") + f.key;
            else path += "[" + std::to_string(f.index) + "]";
        }
        const Frame& f = frames_.back();
        std::string what = f.name.empty() ? "the object" : "the object \"" + f.name + "\"";
        if (!path.empty()) what += " at " + path;
        for (const std::string& key : f.twice)
            logFailure("json: " + source_ + ": " + what + " has the key \"" + key +
                       "\" more than once; the last one counts");
    }

    const std::string& source_;
    std::vector<Frame> frames_;
};

}  // namespace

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

    // The depth limit and numbers beyond a double's range are checked before
    // parsing, in a cheap scan that skips strings, so that both are reported
    // with their position.
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            size_t end = i;
            while (end < bytes.size() &&
                   std::string_view("+-.0123456789eE").find(bytes[end]) != std::string_view::npos)
                ++end;
            const std::string token(bytes.substr(i, end - i));
            if (std::isinf(std::strtod(token.c_str(), nullptr)))
                return fail(i, "the number " + token + " is too large");
            i = end - 1;
        } else if (c == '{' || c == '[') {
            if (++depth > limits.maxDepth)
                return fail(i, "nesting deeper than " + std::to_string(limits.maxDepth));
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    try {
        // The library keeps the last of two equal keys in an object; the
        // callback finds them so that the file can be mended.
        DuplicateKeys duplicates(err.source);
        Json doc = Json::parse(bytes.begin(), bytes.end(),
                               [&duplicates](int, Json::parse_event_t event, Json& parsed) {
                                   duplicates.see(event, parsed);
                                   return true;
                               });
        return doc;
    } catch (const Json::parse_error& e) {
        std::string what = e.what();
        // nlohmann's message repeats the position; keep only the reason.
        if (auto p = what.find(": "); p != std::string::npos) what = what.substr(p + 2);
        return fail(e.byte > 0 ? e.byte - 1 : 0, what);
    } catch (const Json::exception& e) {
        // Any other refusal of the library (it has no position to give).
        return fail(0, e.what());
    }
}

}  // namespace engine
