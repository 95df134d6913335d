/*
 * Runs a body once per tick of a shared timer, moving an index up or down, and removes the timer
 * when the range is used up.
 */
#include "game/chat/new/for_loop.h"

#include "common/alive_binding.h"

#include "services/global_time_ticket.h"

namespace game {

ForLoop::ForLoop(Settings settings, Body body) : settings_(settings), body_(std::move(body)) {}

ForLoop::~ForLoop() {
    pause();
}

void ForLoop::start(int64_t from, int64_t to) {
    start_ = from;
    end_ = to;
    launch();
}

void ForLoop::launch() {
    if (running_) return;
    running_ = true;
    timer_ = services::GlobalTimeTicket::getInstance().add(common::bindAlive(this, &ForLoop::step),
                                                           settings_.speed);
}

void ForLoop::pause() {
    if (!running_) return;
    running_ = false;
    services::GlobalTimeTicket::getInstance().remove(timer_);
    timer_ = 0;
}

void ForLoop::step() {
    if (!start_ || !end_) return;
    if (settings_.way == 1) {
        if (*start_ > *end_) return pause();
        const int64_t i = (*start_)++;
        if (body_) body_(i);
        return;
    }
    // Counting down ignores end_: start(4, 0) gives 4 to 0 and the sixth tick pauses.
    if (*start_ < 0) return pause();
    // Moved before the body runs, so a start call inside the body keeps its new index.
    const int64_t i = (*start_)--;
    if (body_) body_(i);
}

}  // namespace game
