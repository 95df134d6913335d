/*
 * Formats printf-style messages and sends each to the installed sink or, without one, to stderr.
 * The level functions pass through vwrite to Log::write, which also keeps the newest lines for
 * recentLogLines. One function-local state holds sink, minimum level and kept lines; its mutex
 * guards the kept lines only.
 */
#include "engine/core/log.h"
#include "engine/core/log_recent.h"

#include <cstdarg>
#include <cstdio>
#include <deque>
#include <mutex>
#include <vector>

namespace engine {
namespace {

struct LogState {
    Log::Sink sink;
    LogLevel minLevel = LogLevel::Info;
    std::mutex recentMutex;  // loaders log from their own threads
    std::deque<std::string> recent;
};

LogState& state() {
    static LogState s;
    return s;
}

const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

// Two passes: the first only measures, on a copy because vsnprintf uses up its argument list. For
// "%d" with 42 it gives n = 2, and the second pass writes two digits plus the terminator, hence
// size + 1.
std::string vformat(const char* fmt, va_list args) {
    va_list copy;
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    // A formatting error (negative) and an empty result both give an empty string.
    if (n <= 0) return {};
    std::string out(static_cast<size_t>(n), '\0');
    std::vsnprintf(out.data(), out.size() + 1, fmt, args);
    return out;
}

void vwrite(LogLevel level, const char* fmt, va_list args) {
    // Spares the formatting of lines below the minimum; a sink gets every level, so with one
    // installed nothing is skipped.
    if (level < state().minLevel && !state().sink) return;
    Log::write(level, vformat(fmt, args));
}

}  // namespace

void Log::write(LogLevel level, std::string_view text) {
    auto& s = state();
    if (level >= LogLevel::Info) {
        // Released before the sink runs, so a sink may itself log or call recentLogLines without
        // deadlock.
        const std::lock_guard lock(s.recentMutex);
        s.recent.emplace_back(text);
        if (s.recent.size() > kRecentLogLines) s.recent.pop_front();
    }
    if (s.sink) {
        s.sink(level, text);
        return;
    }
    if (level < s.minLevel) return;
    // The precision bounds the output, as a string_view need not end in a null.
    std::fprintf(stderr, "[%s] %.*s\n", levelName(level), static_cast<int>(text.size()),
                 text.data());
}

Log::Sink Log::setSink(Sink sink) {
    Sink old = std::move(state().sink);
    state().sink = std::move(sink);
    return old;
}

std::vector<std::string> recentLogLines() {
    auto& s = state();
    const std::lock_guard lock(s.recentMutex);
    // Copied under the lock, so the caller can read the lines while other threads log.
    return {s.recent.begin(), s.recent.end()};
}

void Log::setMinLevel(LogLevel level) {
    state().minLevel = level;
}

#define KESTRAVA_LOG_FN(name, level)  \
    void name(const char* fmt, ...) { \
        va_list args;                 \
        va_start(args, fmt);          \
        vwrite(level, fmt, args);     \
        va_end(args);                 \
    }
KESTRAVA_LOG_FN(logDebug, LogLevel::Debug)
KESTRAVA_LOG_FN(logInfo, LogLevel::Info)
KESTRAVA_LOG_FN(logWarning, LogLevel::Warning)
KESTRAVA_LOG_FN(logError, LogLevel::Error)
#undef KESTRAVA_LOG_FN

std::string formatText(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string out = vformat(fmt, args);
    va_end(args);
    return out;
}

}  // namespace engine
