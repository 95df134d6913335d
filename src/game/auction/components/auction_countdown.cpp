/*
 * Drives one label from a ticket that runs every second: start shows the time at once, and show
 * ends the ticket when the time is up or the label is gone.
 */
#include "game/auction/components/auction_countdown.h"

#include <cmath>
#include <utility>

#include "common/alive_binding.h"
#include "common/time_tool.h"
#include "services/game_net.h"

namespace game {

int64_t AuctionCountdown::remaining(int64_t endTime) {
    return static_cast<int64_t>(
        std::floor(static_cast<double>(endTime) - services::GameNet::getInstance().getTime()));
}

void AuctionCountdown::start(const std::shared_ptr<engine::Label>& label, int64_t endTime) {
    stop();
    label_ = label;
    if (remaining(endTime) <= 0) {
        if (label) label->setString("00:00:00");
        return;
    }
    // The ticket is stored before the first show, because show may already call stop, which can
    // only remove a ticket it knows.
    timer_ = services::GlobalTimeTicket::getInstance().add(
        common::bindAlive(this, [this, endTime] { show(endTime); }), 1.0);
    show(endTime);
}

void AuctionCountdown::stop() {
    // timer_ is emptied before the removal, so running() is false at once and a repeated stop does
    // nothing.
    if (timer_)
        services::GlobalTimeTicket::getInstance().remove(*std::exchange(timer_, std::nullopt));
}

void AuctionCountdown::show(int64_t endTime) {
    const auto label = label_.lock();
    const int64_t left = remaining(endTime);
    if (!label || left <= 0) {
        if (label) label->setString("00:00:00");
        stop();
        return;
    }
    label->setString(common::TimeTool::GetTimeFormat(left));
}

}  // namespace game
