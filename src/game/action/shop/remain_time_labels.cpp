/*
 * Builds the pair of countdown labels and drives them from a caller's function that returns the
 * seconds left. The ticking is an action on the time label itself, so it needs no timer handle,
 * and starting a new countdown first stops the old one.
 */
#include "game/action/shop/remain_time_labels.h"

#include <string>

#include "base/label_sizing.h"
#include "common/node_factories.h"
#include "common/time_tool.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"

namespace game::shop_view {

RemainTimeLabels newRemainTimeLabels(const engine::NodePtr& panel) {
    // Without a panel the sizes fall back to 1055 by 600, which puts the time label at 1035, 590.
    const double w = panel ? panel->getContentSize().width : 1055;
    const double h = panel ? panel->getContentSize().height : 600;
    RemainTimeLabels labels;
    labels.label = common::createLabel2(18, 309, {}, w - 20, h - 10, std::string(), panel);
    labels.label->setName("time_label");
    // Anchored at the right edge, so longer text grows to the left and stays inside the corner.
    labels.label->setAnchorPoint({1, 0});
    labels.caption =
        common::createLabel2(18, 302, {}, w - 200, h - 10, std::string("活动剩余时间："), panel);
    labels.caption->setName("time_caption");
    labels.caption->setAnchorPoint({1, 0});
    return labels;
}

void runRemainTime(const RemainTimeLabels& labels, std::function<int64_t()> secondsLeft) {
    if (!engine::isLive(labels.label) || !labels.caption || !secondsLeft) return;
    labels.label->stopAllActions();
    auto label = labels.label;
    auto caption = labels.caption;
    // Shared so that a source that counts for itself counts once for every call.
    auto source = std::make_shared<std::function<int64_t()>>(std::move(secondsLeft));
    const auto show = [label, caption, source] {
        const int64_t s = (*source)();
        if (s > 0) {
            label->setString(common::TimeTool::GetTimeFormatDayII(s));
            caption->setString("活动剩余时间：");
            // Done after setString, since the width depends on the new text. Both labels are
            // right-anchored: a time 120 wide at x 1035 puts the caption's right edge at 915.
            caption->setPositionX(label->getPositionX() - label->getContentSize().width);
            return true;
        }
        caption->setString("");
        label->setString("活动已结束");
        return false;
    };
    // The first call happens here; a source already at 0 shows the ended text and schedules
    // nothing.
    if (!show()) return;
    label->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::DelayTime::create(1), engine::CallFunc::create([show, label] {
             if (!show()) label->stopAllActions();
         })})));
}

}  // namespace game::shop_view
