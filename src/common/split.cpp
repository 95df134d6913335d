#include "common/split.h"

namespace common {

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> out;
    if (text.empty()) return out;
    if (separator.empty()) {
        out.emplace_back(text);
        return out;
    }
    size_t start = 0;
    while (true) {
        const size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            out.emplace_back(text.substr(start));
            return out;
        }
        out.emplace_back(text.substr(start, at - start));
        start = at + separator.size();
    }
}

}  // namespace common
