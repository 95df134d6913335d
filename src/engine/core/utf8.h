#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// UTF-8 helpers. Decoding is strict (no overlong forms, no surrogates, nothing above U+10FFFF);
// every byte that does not start a well-formed sequence counts as one character of its own, so
// splitting, decoding and counting always agree and no byte is ever dropped.

struct Utf8Char {
    char32_t codePoint;  // U+FFFD when the byte at the position is not a valid sequence
    size_t length;       // bytes taken, 1..4; 0 only at or past the end
    bool valid;
};

// Decodes the character that starts at byte `pos`.
Utf8Char decodeUtf8At(std::string_view text, size_t pos);

// One entry per character; an invalid byte is an entry of its own (kept as the raw byte).
std::vector<std::string> splitUtf8(std::string_view text);
// Invalid bytes decode to U+FFFD, one each.
std::u32string decodeUtf8(std::string_view text);
// A surrogate or a value above U+10FFFF encodes as U+FFFD.
std::string encodeUtf8(char32_t codePoint);
// Characters as splitUtf8 counts them.
size_t utf8Length(std::string_view text);
bool isValidUtf8(std::string_view text);

}  // namespace engine
