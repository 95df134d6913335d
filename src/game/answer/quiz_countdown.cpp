#include "game/answer/quiz_countdown.h"

#include "common/time_tool.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/core/node.h"

namespace game {

namespace {

constexpr int kCountdownTag = 16101;

void tick(const std::weak_ptr<base::SizedLabel>& weak, const std::shared_ptr<int64_t>& left) {
    const auto label = weak.lock();
    if (!label) return;
    if (*left <= 0) {
        label->stopActionByTag(kCountdownTag);
        return;
    }
    --*left;
    label->setString(common::TimeTool::GetTimeFormat(*left));
}

}  // namespace

void runQuizCountdown(const base::SizedLabelPtr& label, int64_t seconds) {
    if (!engine::isLive(label)) return;
    label->stopActionByTag(kCountdownTag);
    label->setString(common::TimeTool::GetTimeFormat(seconds));
    if (seconds <= 0) return;
    auto left = std::make_shared<int64_t>(seconds);
    const std::weak_ptr<base::SizedLabel> weak = label;
    auto action = engine::RepeatForever::create(
        engine::Sequence::create({engine::DelayTime::create(1),
                                  engine::CallFunc::create([weak, left] { tick(weak, left); })}));
    action->setTag(kCountdownTag);
    label->runAction(action);
}

}  // namespace game
