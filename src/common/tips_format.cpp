/*
 * Fills a printf-like format from a list of values, left to right. It knows %s, %d, %% and %.Nf
 * with one digit; other text is copied unchanged, and surplus values are ignored.
 */
#include "common/tips_format.h"

#include <cmath>
#include <cstdio>

#include "engine/core/log.h"

namespace common {

namespace {

std::string fixed(double v, int decimals) {
    if (!std::isfinite(v)) return std::to_string(v);
    char buf[64];
    const int n = std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    // A result that did not fit is not shown cut: 1e60 with 2 decimals needs 64 characters, and 63
    // fit.
    if (n < 0 || static_cast<size_t>(n) >= sizeof buf) return std::to_string(v);
    return buf;
}

}  // namespace

std::string tipsFormat(std::string_view fmt, const std::vector<engine::Value>& args) {
    std::string out;
    out.reserve(fmt.size() + 16);
    size_t next = 0;
    bool reported = false;
    auto take = [&](const engine::Value** v) {
        if (next < args.size()) {
            *v = &args[next++];
            return true;
        }
        // The specifier then yields no text; the log gets one entry per call, however many values
        // are lacking.
        if (!reported) {
            engine::logError("tipsFormat: \"%.*s\" has more specifiers than arguments (%zu)",
                             static_cast<int>(std::min<size_t>(fmt.size(), 80)), fmt.data(),
                             args.size());
            reported = true;
        }
        return false;
    };
    size_t i = 0;
    while (i < fmt.size()) {
        const char c = fmt[i];
        if (c != '%' || i + 1 >= fmt.size()) {
            out += c;
            ++i;
            continue;
        }
        const char s = fmt[i + 1];
        const engine::Value* v = nullptr;
        if (s == '%') {
            out += '%';
            i += 2;
        } else if (s == 's') {
            if (take(&v)) out += v->toText();
            i += 2;
        } else if (s == 'd') {
            if (take(&v)) out += std::to_string(v->toInt());
            i += 2;
        } else if (s == '.' && i + 3 < fmt.size() && fmt[i + 2] >= '0' && fmt[i + 2] <= '9' &&
                   fmt[i + 3] == 'f') {
            if (take(&v)) out += fixed(v->toNumber(), fmt[i + 2] - '0');
            i += 4;
        } else {
            // Only the percent sign is copied; the next character is handled in the following
            // round, so %x stays %x.
            out += c;
            ++i;
        }
    }
    return out;
}

}  // namespace common
