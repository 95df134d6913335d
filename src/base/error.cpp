/*
 * Measures the formatted text, then writes, logs and throws it; a failed or empty format yields an
 * empty message.
 */
#include "base/error.h"

#include <cstdarg>
#include <cstdio>

#include "engine/core/log.h"

namespace base {

void error(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    va_list copy;
    // Measuring uses up its argument list, so it gets a copy.
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    std::string text(n > 0 ? static_cast<size_t>(n) : 0, '\0');
    if (n > 0) std::vsnprintf(text.data(), text.size() + 1, fmt, args);
    va_end(args);
    engine::logError("%s", text.c_str());
    throw ScriptError(text);
}

}  // namespace base
