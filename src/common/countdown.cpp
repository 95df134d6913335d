#include "common/countdown.h"

#include <memory>
#include <utility>

#include "common/time_tool.h"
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

namespace {

// The countdown by the node's own seconds: `next` gives the seconds left at each tick.
void countdownBy(const engine::NodePtr& node, int tag, int64_t seconds,
                 std::function<int64_t()> next, std::function<void(int64_t)> show,
                 std::function<void()> ended) {
    if (!engine::isLive(node)) return;
    node->stopAllActionsByTag(tag);
    if (seconds <= 0) {
        if (ended) ended();
        return;
    }
    if (show) show(seconds);
    const std::weak_ptr<engine::Node> weak = node;
    everySecond(
        node, tag,
        [weak, tag, next = std::move(next), show = std::move(show), ended = std::move(ended)] {
            const int64_t left = next();
            if (left >= 0) {
                if (show) show(left);
                return true;
            }
            // The callback may drop the node: stop first.
            if (const auto held = weak.lock()) held->stopAllActionsByTag(tag);
            if (ended) ended();
            return false;
        });
}

// The count to a server time: each frame reads the seconds left from the server clock and shows
// them when they changed, so the count turns with the server's second, whatever frames it saw
// (a stall, a redraw mid-second) and however the server set the clock since.
void countToEnd(const engine::NodePtr& node, int tag, int64_t endTime,
                std::function<void(int64_t)> show, std::function<void()> ended) {
    if (!engine::isLive(node)) return;
    node->stopAllActionsByTag(tag);
    const int64_t left = endTime - TimeTool::serverNow();
    if (left <= 0) {
        if (ended) ended();
        return;
    }
    if (show) show(left);
    auto shown = std::make_shared<int64_t>(left);
    const std::weak_ptr<engine::Node> weak = node;
    auto tick = engine::RepeatForever::create(engine::Sequence::create({engine::CallFunc::create(
        [weak, tag, endTime, shown, show = std::move(show), ended = std::move(ended)] {
            const auto held = weak.lock();
            if (!held) return;
            const int64_t now = endTime - TimeTool::serverNow();
            if (now == *shown) return;
            if (now >= 0) {
                *shown = now;
                if (show) show(now);
                return;
            }
            // Frames that stalled past the end still show its 0 before the end, as a count that
            // ticked down to it does. The callbacks may drop the node: stop first.
            held->stopAllActionsByTag(tag);
            if (*shown != 0 && show) show(0);
            if (ended) ended();
        })}));
    tick->setTag(tag);
    node->runAction(tick);
}

}  // namespace

void runCountdown(const engine::NodePtr& node, int tag, int64_t seconds,
                  std::function<void(int64_t)> show, std::function<void()> ended) {
    auto left = std::make_shared<int64_t>(seconds);
    countdownBy(
        node, tag, seconds, [left] { return --*left; }, std::move(show), std::move(ended));
}

void runCountdownTo(const engine::NodePtr& node, int tag, int64_t endTime,
                    std::function<void(int64_t)> show, std::function<void()> ended) {
    countToEnd(node, tag, endTime, std::move(show), std::move(ended));
}

void stopCountdown(const engine::NodePtr& node, int tag) {
    if (engine::isLive(node)) node->stopAllActionsByTag(tag);
}

void CountdownTo::run(const engine::NodePtr& node, int tag, int64_t endTime,
                      std::function<void(int64_t)> show, std::function<void()> ended) {
    if (!engine::isLive(node)) return;
    const bool same = end_ == endTime && tag_ == tag && node_.lock() == node;
    if (same && node->getActionByTag(tag) != nullptr) return;
    // One that ran out stays out: the same end again draws the end, not a count anew.
    if (same && ranOut_ && *ranOut_) {
        if (ended) ended();
        return;
    }
    node_ = node;
    tag_ = tag;
    end_ = endTime;
    ranOut_ = std::make_shared<bool>(false);
    countToEnd(node, tag, endTime, std::move(show), [out = ranOut_, ended = std::move(ended)] {
        *out = true;
        if (ended) ended();
    });
}

void CountdownTo::stop() {
    stopCountdown(node_.lock(), tag_);
    node_.reset();
    end_.reset();
    ranOut_.reset();
}

}  // namespace common
