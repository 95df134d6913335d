#pragma once

#include <stdexcept>
#include <string>

namespace base {

// A programming error raised by the client's code (not by outside input, which never throws
// past the module that parsed it).
class ScriptError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Formats printf-style, logs the text, then throws it as a ScriptError.
[[noreturn]] void error(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

}  // namespace base
