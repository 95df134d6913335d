#include "common/split.h"

#include "base/field_rule.h"

namespace common {

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    // An empty separator cuts nothing (and would find itself at every position).
    if (separator.empty()) {
        if (text.empty()) return {};
        return {std::string(text)};
    }
    return base::splitJoined(text, separator);
}

}  // namespace common
