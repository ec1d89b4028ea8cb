#pragma once
// Base64 with the standard alphabet and '=' padding (RFC 4648, section 4).
// Decoding is strict: no whitespace, no missing padding, no stray bits.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

std::string base64Encode(const std::vector<uint8_t>& bytes);
std::string base64Encode(std::string_view bytes);

// Returns nullopt for any text that is not canonical Base64.
std::optional<std::vector<uint8_t>> base64Decode(std::string_view text);

}  // namespace engine
