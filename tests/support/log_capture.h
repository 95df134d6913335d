/*
 * Holds the captured text and levels in two vectors matched by index, so both must grow and be
 * cleared together.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/log.h"

namespace testing_support {

// Captures every log line for the lifetime of the object.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    // The installed sink points at this very object, so a copy would restore the sink a second
    // time.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    std::vector<std::string> errors() const;
    bool contains(const std::string& part) const;
    void clear() {
        lines_.clear();
        levels_.clear();
    }

  private:
    std::vector<std::string> lines_;
    std::vector<engine::LogLevel> levels_;
    engine::Log::Sink previous_;
};

}  // namespace testing_support
