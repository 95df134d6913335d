#include "game/action/action_festival_tools.h"

#include "common/node_utils.h"
#include "engine/core/actions.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"

namespace game::festival {

namespace {
constexpr int kCountdownTag = 36001;
}

std::string fillMarks(std::string_view text, const std::vector<std::string>& values) {
    std::string out;
    out.reserve(text.size());
    size_t next = 0;
    for (size_t i = 0; i < text.size();) {
        if (next < values.size() && text.compare(i, 2, "%s") == 0) {
            out += values[next++];
            i += 2;
        } else {
            out += text[i++];
        }
    }
    return out;
}

void stopCountdown(const engine::NodePtr& node) {
    if (engine::isLive(node)) node->stopAllActionsByTag(kCountdownTag);
}

void countdown(const engine::NodePtr& node, int64_t seconds, std::function<void(int64_t)> show) {
    if (!engine::isLive(node)) return;
    node->stopAllActionsByTag(kCountdownTag);
    show(seconds);
    if (seconds <= 0) return;
    auto left = std::make_shared<int64_t>(seconds);
    engine::Node* const owner = node.get();
    auto tick = engine::RepeatForever::create(engine::Sequence::create(
        {engine::DelayTime::create(1), engine::CallFunc::create([left, owner, show] {
             *left -= 1;
             if (*left < 0) {
                 owner->stopAllActionsByTag(kCountdownTag);
                 return;
             }
             show(*left);
         })}));
    tick->setTag(kCountdownTag);
    node->runAction(tick);
}

std::optional<int64_t> argAt(const engine::Value& intArgs, int64_t index) {
    if (!intArgs.isTable() || index < 1 || index > intArgs.size()) return std::nullopt;
    const engine::Value& e = intArgs[index];
    if (e.isTable()) {
        if (!e["val"].isNumber()) return std::nullopt;
        return e["val"].toInt();
    }
    if (e.isNumber()) return e.toInt();
    return std::nullopt;
}

std::string colourText(int64_t index) {
    return common::tranformC3bTostr(index);
}

}  // namespace game::festival
