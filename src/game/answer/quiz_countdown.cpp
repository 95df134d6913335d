/*
 * Writes a formatted time on a label and keeps it running down through the shared countdown
 * helper, one countdown per label under a fixed tag.
 */
#include "game/answer/quiz_countdown.h"

#include "common/countdown.h"
#include "common/time_tool.h"
#include "engine/core/node.h"

namespace game {

namespace {

constexpr int kCountdownTag = 16101;

}  // namespace

void runQuizCountdown(const base::SizedLabelPtr& label, int64_t seconds) {
    if (!engine::isLive(label)) return;
    if (seconds <= 0) {
        // This path starts no countdown, so one still running would write over the text set next.
        common::stopCountdown(label, kCountdownTag);
        label->setString(common::TimeTool::GetTimeFormat(seconds));
        return;
    }
    const std::weak_ptr<base::SizedLabel> weak = label;
    common::runCountdown(label, kCountdownTag, seconds, [weak](int64_t left) {
        if (const auto l = weak.lock()) l->setString(common::TimeTool::GetTimeFormat(left));
    });
}

}  // namespace game
