#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// A version or patch number written as text (the update server's version file, the numbers of
// the url config): the whole text is 1 to 18 decimal digits, with blanks around and a UTF-8 byte
// order mark in front allowed. Below 10^18, so a sum or difference of two never overflows.
// Nothing for any other text.
std::optional<int64_t> parseVersionNumber(std::string_view text);

}  // namespace engine
