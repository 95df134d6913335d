/*
 * Puts a countdown on an alert's cancel button and closes the alert through a ticker callback when
 * the count reaches zero.
 */
#include "game/activity/activity_alert_tools.h"

#include "common/common_alert.h"
#include "common/custom_button.h"
#include "services/global_time_ticket.h"

namespace game {

void countDownOnCancel(const std::shared_ptr<common::CommonAlert>& alert, const std::string& label,
                       int seconds) {
    if (!alert || seconds <= 0 || !alert->cancel_btn) return;
    alert->cancel_btn->setBtnLabel(label + "(" + std::to_string(seconds) + ")");
    // A weak pointer keeps the pending count from holding the alert alive.
    const std::weak_ptr<common::CommonAlert> weak = alert;
    auto left = std::make_shared<int>(seconds);
    services::GlobalTimeTicket::getInstance().add(
        [weak, left, label] {
            const auto self = weak.lock();
            if (!self || self->isClosed()) return;
            *left -= 1;
            // With seconds 3 the label starts at (3), ticks to (2) and (1), then the third tick
            // closes.
            if (*left > 0) {
                self->cancel_btn->setBtnLabel(label + "(" + std::to_string(*left) + ")");
                return;
            }
            self->cancel_btn->setBtnLabel(label);
            self->close();
        },
        1, static_cast<unsigned>(seconds));
}

}  // namespace game
