#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/node.h"

// The one-second countdowns of the screens. Each runs as a repeating action tagged `tag` on
// the node, so it ends with the node, and a running one of that tag stops first.
namespace common {

// step() once a second from a second from now, until it returns false. The node is held for
// the call, so a step may remove it.
void everySecond(const engine::NodePtr& node, int tag, std::function<bool()> step);

// Shows `seconds`, then once a second one less while it is 0 or more; below 0 (or at once for
// seconds <= 0) calls ended() and stops.
void runCountdown(const engine::NodePtr& node, int tag, int64_t seconds,
                  std::function<void(int64_t)> show, std::function<void()> ended = {});

// As runCountdown, to the server time `endTime`: the seconds left are read from the server
// clock every frame and the count turns with the server's second, so frames that stalled, a
// redraw mid-second or a clock the server corrected leave it showing the time left; one that
// passes its end unseen shows 0 before it ends.
void runCountdownTo(const engine::NodePtr& node, int tag, int64_t endTime,
                    std::function<void(int64_t)> show, std::function<void()> ended = {});

// Stops the node's countdown of that tag; nothing for a node that is gone.
void stopCountdown(const engine::NodePtr& node, int tag);

// A screen's countdown to a server time, held by the screen (as runCountdownTo): run again to the
// end it already counts to on the same node, it leaves the running count as it stands, and one
// that ran out draws its end again, so a redraw of the same record neither restarts the count nor
// draws one it already passed.
class CountdownTo {
  public:
    void run(const engine::NodePtr& node, int tag, int64_t endTime,
             std::function<void(int64_t)> show, std::function<void()> ended = {});
    void stop();

  private:
    std::weak_ptr<engine::Node> node_;
    int tag_ = 0;
    std::optional<int64_t> end_;
    std::shared_ptr<bool> ranOut_;
};

}  // namespace common
