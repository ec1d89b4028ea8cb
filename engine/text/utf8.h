#pragma once
// UTF-8 <-> code points. Invalid bytes decode to U+FFFD, so damaged text
// still lays out (and shows where it is damaged) instead of failing.
#include <string>
#include <string_view>

namespace engine {

std::u32string decodeUtf8(std::string_view s);
std::string encodeUtf8(std::u32string_view s);
void appendUtf8(std::string& out, char32_t cp);

}  // namespace engine
