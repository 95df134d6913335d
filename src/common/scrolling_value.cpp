/*
 * Rolls a shown number to its target by adding or taking one power of ten at a time. setValue
 * turns the old and new numbers into digit pairs and starts a repeating action on the label; its
 * ticks call step, which takes pairs from the back of the list and repaints through show.
 * per_value holds the target from the moment a roll starts, while displayed holds what the label
 * reads. stopRoll resets the roll state they share.
 */
#include "common/scrolling_value.h"

#include <algorithm>

#include "base/label_sizing.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "config/config_color.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/widgets/text_atlas.h"

namespace common {

namespace {
// Tags the roll's action, so stopRoll can end it and leave other actions on the label running.
constexpr int kRollTag = 0x5c011;
}

std::shared_ptr<ScrollingValue> ScrollingValue::New(Type type, const engine::Value& param,
                                                    const std::string& atlas) {
    auto value = std::make_shared<ScrollingValue>(Token{});
    value->type = type;
    if (type == Type::Image) {
        value->res_path = !atlas.empty() ? atlas : PathTool::getNumberRes("num1");
        const std::string first = param["item_string_value"].toText("0");
        auto node = engine::TextAtlas::create(
            first, value->res_path, static_cast<int>(param["item_width"].toInt(0)),
            static_cast<int>(param["item_height"].toInt(0)), param["item_start_char"].toText("0"));
        value->label = node;
        value->per_value = first;
    } else {
        auto node = createWithSystemFont("0", GlobalConstants::getInstance().DEFAULT_FONT,
                                         param.toNumber(20));
        if (auto outline = config::ConfigColor::color4(30)) node->enableOutline(*outline, 1);
        value->label = node;
    }
    value->label->setAnchorPoint({0, 1});
    value->displayed = std::strtoll(value->per_value.c_str(), nullptr, 10);
    // The label holds the value: a roll runs to its end when the maker drops its pointer.
    keepAliveWith(value->label, value);
    return value;
}

void ScrollingValue::show(int64_t number) {
    displayed = number;
    const std::string text = std::to_string(number);
    if (auto* atlas = dynamic_cast<engine::TextAtlas*>(label.get()))
        atlas->setString(text);
    else if (auto* sized = dynamic_cast<base::SizedLabel*>(label.get()))
        sized->setString(text);
}

void ScrollingValue::stopRoll() {
    if (label) label->stopAllActionsByTag(kRollTag);
    scrolling_status = false;
    rolling = false;
    temp_list.clear();
    onDone = nullptr;
}

void ScrollingValue::setValue(int64_t value, bool animate, std::function<void()> done) {
    if (!label) return;
    // A roll cut short jumps to its target, and its callback is dropped by stopRoll without being
    // called.
    if (scrolling_status) {
        const int64_t target = std::strtoll(per_value.c_str(), nullptr, 10);
        stopRoll();
        show(target);
    }
    std::string now = std::to_string(value);
    std::string old = per_value;
    if (!animate || value < 0 || old.empty() || old[0] == '-') {
        stopRoll();
        per_value = now;
        show(value);
        // Nothing rolls here, so the callback runs at once, and only for a caller who asked for
        // animation.
        if (animate && done) done();
        return;
    }
    // Both texts get leading zeros to one length so that digits pair by position: 95 to 102
    // becomes 095 and 102, with the pairs 0-1, 9-0 and 5-2.
    const size_t length = std::max(old.size(), now.size());
    old.insert(0, length - old.size(), '0');
    now.insert(0, length - now.size(), '0');
    temp_list.clear();
    for (size_t i = 0; i < length; ++i)
        temp_list.push_back({old[i] - '0', now[i] - '0'});
    per_value = now;
    displayed = std::strtoll(old.c_str(), nullptr, 10);
    onDone = std::move(done);
    scrolling_status = true;
    rolling = false;
    auto weak = weak_from_this();
    auto tick = engine::RepeatForever::create(engine::Sequence::create(
        {engine::DelayTime::create(tick_time), engine::CallFunc::create([weak] {
             if (auto self = weak.lock()) self->step();
         })}));
    tick->setTag(kRollTag);
    label->runAction(tick);
}

void ScrollingValue::step() {
    if (!engine::isLive(label)) return;
    if (!rolling) {
        if (temp_list.empty()) {
            // Taken out before stopRoll clears it and run after the flags are reset, so the
            // callback may itself start a new roll with setValue.
            auto done = std::move(onDone);
            stopRoll();
            if (done) done();
            return;
        }
        current = temp_list.back();
        temp_list.pop_back();
        // 10 to the number of positions after this one.
        place = 1;
        // With 102 as the target and two pairs left, 3 - 2 - 1 = 0 rounds give place 1; the next
        // pairs get 10 and 100.
        for (size_t i = 0; i < (per_value.size() - temp_list.size() - 1); ++i)
            place *= 10;
        rolling = true;
    }
    // A digit walks straight to its target with no carry: from 95 to 102 the label runs 94, 93,
    // 92, then 82 down to 2, then 102. One more tick closes each pair, even one of equal digits.
    if (current.per > current.now) {
        show(displayed - place);
        --current.per;
    } else if (current.per < current.now) {
        show(displayed + place);
        ++current.per;
    } else {
        rolling = false;
    }
}

void ScrollingValue::addToParent(const engine::NodePtr& parent, double x, double y) {
    if (!label || !engine::isLive(parent)) return;
    label->setPosition({x, y});
    moveToParent(label, parent);
}

std::string ScrollingValue::getString() const {
    if (auto* atlas = dynamic_cast<engine::TextAtlas*>(label.get())) return atlas->getString();
    if (auto* sized = dynamic_cast<base::SizedLabel*>(label.get())) return sized->getString();
    return {};
}

engine::Size ScrollingValue::getContentSize() const {
    if (auto* sized = dynamic_cast<base::SizedLabel*>(label.get())) return sized->getContentSize();
    return label ? label->getContentSize() : engine::Size{};
}

double ScrollingValue::getPositionX() const {
    return label ? label->getPositionX() : 0;
}
double ScrollingValue::getPositionY() const {
    return label ? label->getPositionY() : 0;
}
void ScrollingValue::setPositionX(double x) {
    if (label) label->setPositionX(x);
}
void ScrollingValue::setAnchorPoint(double x, double y) {
    if (label) label->setAnchorPoint({x, y});
}

void ScrollingValue::DeleteMe() {
    stopRoll();
    if (label) label->removeFromParent();
    // Drops this object's hold on the label; later calls find null and do nothing or return empty
    // values.
    label = nullptr;
}

}  // namespace common
