/*
 * Writes a preference value as one line of text and names its kind. The type held in the variant
 * picks the format: numbers print plainly, while strings are quoted and escaped byte by byte.
 */
#include "engine/prefs/pref_value.h"

#include <charconv>
#include <cstdio>

namespace engine {

const char* prefKindName(PrefKind kind) {
    switch (kind) {
        case PrefKind::Int:
            return "int";
        case PrefKind::Float:
            return "float";
        case PrefKind::String:
            return "string";
    }
    return "unknown";
}

std::string printablePrefValue(const PrefValue& v) {
    if (const int32_t* i = std::get_if<int32_t>(&v)) return std::to_string(*i);
    if (const float* f = std::get_if<float>(&v)) {
        char buf[64];
        // Without a precision argument to_chars gives the shortest text that reads back as the
        // same float, so 0.1f prints as 0.1. It adds no terminator, hence the end taken from
        // res.ptr.
        auto res = std::to_chars(buf, buf + sizeof buf, *f);
        return std::string(buf, res.ptr);
    }
    const std::string& s = std::get<std::string>(v);
    std::string out = "\"";
    // Unsigned, so UTF-8 bytes from 0x80 up do not turn negative and fall under the 0x20 test.
    for (unsigned char c : s) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20 || c == 0x7f) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\x%02x", c);
                    out += buf;
                } else {
                    out += char(c);  // UTF-8 passes through untouched
                }
        }
    }
    out += '"';
    return out;
}

}  // namespace engine
