#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

// The last lines the log wrote at Info or above, oldest first, whatever the sink (developer
// builds show them on screen). Bounded, so a long run keeps only the newest.
constexpr size_t kRecentLogLines = 30;
std::vector<std::string> recentLogLines();

}  // namespace engine
