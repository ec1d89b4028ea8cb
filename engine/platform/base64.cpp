/*
 * Converts between bytes and Base64 text in groups of three bytes and four characters, using a
 * 24-bit value held in a uint32_t as the meeting point. Both encode overloads share encodeRaw;
 * decoding looks characters up in a table built at compile time from the same alphabet, so the two
 * directions cannot disagree. Decoding gives up at the first violation and returns no partial
 * output.
 */
#include "engine/platform/base64.h"

#include <array>

namespace engine {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Maps a character to its 6-bit value, or -1 when it is not in the alphabet.
constexpr std::array<int8_t, 256> makeDecodeTable() {
    std::array<int8_t, 256> table{};
    // Zero is the value of 'A', so unknown characters need a separate mark.
    for (auto& v : table) v = -1;
    for (int i = 0; i < 64; ++i) table[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
    return table;
}
constexpr auto kDecode = makeDecodeTable();

std::string encodeRaw(const uint8_t* data, size_t size) {
    std::string out;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((size + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= size; i += 3) {
        // "Man" is 0x4D616E, which splits into 19, 22, 5, 46 and gives "TWFu".
        uint32_t v = (uint32_t(data[i]) << 16) | (uint32_t(data[i + 1]) << 8) | data[i + 2];
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    size_t rest = size - i;
    // One byte fills two characters, the second padded with zero bits: "M" gives 19, 16 and so
    // "TQ==".
    if (rest == 1) {
        uint32_t v = uint32_t(data[i]) << 16;
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += "==";
    } else if (rest == 2) {
        uint32_t v = (uint32_t(data[i]) << 16) | (uint32_t(data[i + 1]) << 8);
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

}  // namespace

std::string base64Encode(const std::vector<uint8_t>& bytes) { return encodeRaw(bytes.data(), bytes.size()); }

std::string base64Encode(std::string_view bytes) {
    return encodeRaw(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

std::optional<std::vector<uint8_t>> base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    size_t padding = 0;
    // The size is a multiple of four here, so non-empty text has at least four characters and
    // size() - 2 is in range.
    if (!text.empty() && text.back() == '=') padding = (text[text.size() - 2] == '=') ? 2 : 1;

    std::vector<uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        bool last = i + 4 == text.size();
        // Only the last group may be short: "TQ==" has 2 data characters and yields one byte.
        size_t dataChars = last ? 4 - padding : 4;
        uint32_t v = 0;
        for (size_t j = 0; j < 4; ++j) {
            v <<= 6;
            if (j >= dataChars) continue;  // a padding position, already checked to be '='
            int8_t d = kDecode[static_cast<uint8_t>(text[i + j])];
            if (d < 0) return std::nullopt;  // '=' in the middle lands here too
            v |= uint32_t(d);
        }
        out.push_back(uint8_t(v >> 16));
        if (dataChars >= 3) out.push_back(uint8_t(v >> 8));
        if (dataChars == 4) out.push_back(uint8_t(v));
        // Bits below the last whole byte must be zero, otherwise two texts
        // would decode to the same bytes.
        if (dataChars == 2 && (v & 0xFFFF) != 0) return std::nullopt;
        // "TWE=" leaves the low byte zero, but "TWF=" gives 0x4D6140, whose 0x40 would be lost, so
        // it is refused.
        if (dataChars == 3 && (v & 0xFF) != 0) return std::nullopt;
    }
    return out;
}

}  // namespace engine
