/*
 * Swaps '<' and '>' for three-byte private-use sequences and back, one byte at a time. Unescaping
 * restores the escaped text exactly, unless that text already held one of the two sequences.
 */
#include "common/richlabel/rich_text_escape.h"

namespace common {

namespace {

// UTF-8 of U+E03C and U+E03E: the code points end in the ASCII codes of '<' and '>'.
constexpr char kLead = '\xEE';
constexpr char kMid = '\x80';
constexpr char kLt = '\xBC';
constexpr char kGt = '\xBE';

}  // namespace

std::string escapeRichText(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 8);
    for (const char c : text) {
        if (c == '<' || c == '>') {
            out += kLead;
            out += kMid;
            out += c == '<' ? kLt : kGt;
        } else {
            out += c;
        }
    }
    return out;
}

std::string unescapeRichText(std::string_view text) {
    if (text.find(kLead) == std::string_view::npos) return std::string(text);
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // The length test leaves a sequence cut off at the end as it is. The lead byte also starts
        // other characters, so all three bytes must match.
        if (text[i] == kLead && i + 2 < text.size() && text[i + 1] == kMid &&
            (text[i + 2] == kLt || text[i + 2] == kGt)) {
            out += text[i + 2] == kLt ? '<' : '>';
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace common
