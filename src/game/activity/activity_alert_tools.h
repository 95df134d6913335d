#pragma once

#include <memory>
#include <string>

namespace common {
class CommonAlert;
}

namespace game {

// Counts `seconds` down on the alert's cancel button ("<label>(n)", then "<label>") and closes
// the alert, running neither button's action, when the time is over. Each alert counts on its
// own; an alert closed earlier ends its count.
void countDownOnCancel(const std::shared_ptr<common::CommonAlert>& alert, const std::string& label,
                       int seconds);

}  // namespace game
