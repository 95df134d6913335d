#include "common/countdown.h"

#include <memory>
#include <utility>

#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"

namespace common {

void everySecond(const engine::NodePtr& node, int tag, std::function<bool()> step) {
    if (!engine::isLive(node)) return;
    node->stopAllActionsByTag(tag);
    const std::weak_ptr<engine::Node> weak = node;
    auto tick = engine::RepeatForever::create(engine::Sequence::create(
        {engine::DelayTime::create(1), engine::CallFunc::create([weak, tag, step] {
             const auto held = weak.lock();
             if (!held) return;
             if (!step()) held->stopAllActionsByTag(tag);
         })}));
    tick->setTag(tag);
    node->runAction(tick);
}

void runCountdown(const engine::NodePtr& node, int tag, int64_t seconds,
                  std::function<void(int64_t)> show, std::function<void()> ended) {
    if (!engine::isLive(node)) return;
    node->stopAllActionsByTag(tag);
    if (seconds <= 0) {
        if (ended) ended();
        return;
    }
    if (show) show(seconds);
    auto left = std::make_shared<int64_t>(seconds);
    const std::weak_ptr<engine::Node> weak = node;
    everySecond(node, tag, [left, weak, tag, show = std::move(show), ended = std::move(ended)] {
        *left -= 1;
        if (*left >= 0) {
            if (show) show(*left);
            return true;
        }
        // The callback may drop the node: stop first.
        if (const auto held = weak.lock()) held->stopAllActionsByTag(tag);
        if (ended) ended();
        return false;
    });
}

void stopCountdown(const engine::NodePtr& node, int tag) {
    if (engine::isLive(node)) node->stopAllActionsByTag(tag);
}

}  // namespace common
