#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace common {

// The pieces of `text` between occurrences of `separator`, in order, empty pieces kept
// ("a||b" by "|" gives "a", "", "b"). An empty text gives no piece; an empty separator gives
// the whole text as one piece.
std::vector<std::string> Split(std::string_view text, std::string_view separator);

}  // namespace common
