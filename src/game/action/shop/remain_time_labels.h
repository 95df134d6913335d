#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/node.h"

namespace base {
class SizedLabel;
}

namespace game::shop_view {

// The event time left in a shop window's top-right corner: "time_label" right-aligned at the
// corner, its "活动剩余时间：" caption "time_caption" before it.
struct RemainTimeLabels {
    std::shared_ptr<base::SizedLabel> label;
    std::shared_ptr<base::SizedLabel> caption;
};
RemainTimeLabels newRemainTimeLabels(const engine::NodePtr& panel);

// Shows secondsLeft() at once and once a second after, the caption kept just before the time.
// At 0 or less the label says the event is over, the caption empties and the ticking stops.
// Replaces whatever runs on the label; nothing for a label that is gone.
void runRemainTime(const RemainTimeLabels& labels, std::function<int64_t()> secondsLeft);

}  // namespace game::shop_view
