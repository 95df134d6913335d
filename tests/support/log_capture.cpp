/*
 * Swaps in a log sink that stores each line with its level, and puts the earlier sink back at
 * destruction. Captured lines are not passed on to that sink, and nested captures must end in
 * reverse order to restore it rightly.
 */
#include "support/log_capture.h"

namespace testing_support {

LogCapture::LogCapture() {
    previous_ = engine::Log::setSink([this](engine::LogLevel level, std::string_view text) {
        lines_.emplace_back(text);
        levels_.push_back(level);
    });
}

LogCapture::~LogCapture() {
    engine::Log::setSink(std::move(previous_));
}

std::vector<std::string> LogCapture::errors() const {
    std::vector<std::string> out;
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (levels_[i] == engine::LogLevel::Error) out.push_back(lines_[i]);
    }
    return out;
}

bool LogCapture::contains(const std::string& part) const {
    for (const auto& l : lines_) {
        if (l.find(part) != std::string::npos) return true;
    }
    return false;
}

}  // namespace testing_support
