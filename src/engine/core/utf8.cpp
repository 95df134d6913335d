/*
 * Decodes and encodes UTF-8 around one strict step, decodeUtf8At. Splitting, decoding, counting
 * and validating walk the text by the length it returns, which is at least 1 before the end, so
 * their loops finish. Encoding goes the other way and shares only the replacement character.
 */
#include "engine/core/utf8.h"

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

}  // namespace

Utf8Char decodeUtf8At(std::string_view text, size_t pos) {
    if (pos >= text.size()) return {kReplacement, 0, false};
    const auto b0 = static_cast<unsigned char>(text[pos]);
    if (b0 < 0x80) return {b0, 1, true};

    // Length 1 even when a longer sequence breaks later on: the caller resumes at the next byte,
    // so E2 82 41 gives two replacements and then 'A'.
    const Utf8Char invalid{kReplacement, 1, false};
    size_t length = 0;
    char32_t cp = 0;
    // The allowed range of the second byte excludes overlong forms, surrogates and values
    // above U+10FFFF in one check.
    unsigned char lo = 0x80;
    unsigned char hi = 0xBF;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        length = 2;
        cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3;
        cp = b0 & 0x0F;
        if (b0 == 0xE0) lo = 0xA0;
        if (b0 == 0xED) hi = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4;
        cp = b0 & 0x07;
        if (b0 == 0xF0) lo = 0x90;
        if (b0 == 0xF4) hi = 0x8F;
    } else {
        return invalid;
    }
    // Here pos is below the size, so the subtraction cannot wrap, and past this check the reads
    // below stay inside the text.
    if (text.size() - pos < length) return invalid;

    const auto b1 = static_cast<unsigned char>(text[pos + 1]);
    if (b1 < lo || b1 > hi) return invalid;
    // For E2 82 AC, cp goes from 0x2 to 0x82 here and to 0x20AC in the loop.
    cp = (cp << 6) | (b1 & 0x3F);
    for (size_t i = 2; i < length; ++i) {
        const auto b = static_cast<unsigned char>(text[pos + i]);
        if (!isContinuation(b)) return invalid;
        cp = (cp << 6) | (b & 0x3F);
    }
    return {cp, length, true};
}

std::vector<std::string> splitUtf8(std::string_view text) {
    std::vector<std::string> out;
    for (size_t pos = 0; pos < text.size();) {
        const size_t n = decodeUtf8At(text, pos).length;
        out.emplace_back(text.substr(pos, n));
        pos += n;
    }
    return out;
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    // Each character takes at least one byte, so the byte count is an upper bound and the pushes
    // never reallocate.
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) {
        const Utf8Char c = decodeUtf8At(text, pos);
        out.push_back(c.codePoint);
        pos += c.length;
    }
    return out;
}

std::string encodeUtf8(char32_t cp) {
    // Replaced before the length is chosen, so such input comes out as the three bytes EF BF BD.
    if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = kReplacement;
    std::string out;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
    return out;
}

size_t utf8Length(std::string_view text) {
    size_t count = 0;
    for (size_t pos = 0; pos < text.size(); ++count)
        pos += decodeUtf8At(text, pos).length;
    return count;
}

bool isValidUtf8(std::string_view text) {
    for (size_t pos = 0; pos < text.size();) {
        const Utf8Char c = decodeUtf8At(text, pos);
        // The flag decides, not the code point: a correctly encoded U+FFFD in the text is valid.
        if (!c.valid) return false;
        pos += c.length;
    }
    return true;
}

}  // namespace engine
