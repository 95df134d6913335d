/*
 * Expands numbered placeholders in one left-to-right scan, copying unchanged each byte that does
 * not start a complete placeholder with an existing argument.
 */
#include "common/string_format.h"

namespace common {

std::string StringFormat(std::string_view fmt, const std::vector<engine::Value>& args) {
    std::string out;
    out.reserve(fmt.size() + 16);
    size_t i = 0;
    while (i < fmt.size()) {
        if (fmt[i] == '{') {
            size_t j = i + 1;
            size_t index = 0;
            bool digits = false;
            // At most 9 digits: a longer run cannot name an argument.
            while (j < fmt.size() && j - i <= 9 && fmt[j] >= '0' && fmt[j] <= '9') {
                index = index * 10 + static_cast<size_t>(fmt[j] - '0');
                digits = true;
                ++j;
            }
            // With two arguments "{1}" gives the second text. "{}", "{x}", "{2}" and an unclosed
            // "{1" all fail here, so just the brace is copied and the scan goes on behind it.
            if (digits && j < fmt.size() && fmt[j] == '}' && index < args.size()) {
                out += args[index].toText();
                i = j + 1;
                continue;
            }
        }
        out += fmt[i];
        ++i;
    }
    return out;
}

}  // namespace common
