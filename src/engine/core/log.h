#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

// The one log of the client. Lines go to stderr unless a sink is installed (tests capture them).
class Log {
  public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void write(LogLevel level, std::string_view text);
    // Installs a sink and gives back the one it replaced; an empty sink restores stderr.
    static Sink setSink(Sink sink);
    static void setMinLevel(LogLevel level);
};

void logDebug(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void logInfo(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void logWarning(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void logError(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// printf-style formatting into a std::string.
std::string formatText(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

}  // namespace engine
