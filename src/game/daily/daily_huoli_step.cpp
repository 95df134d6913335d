/*
 * Builds and drives one reward step on the vitality track: an icon with its count, a caption, a
 * claimed mark and a red dot. New creates the object first and builds its nodes afterwards,
 * because build needs a shared owner. setData fills the step from a shared reward record, or
 * setStepData shows a plain item and text without one. A release schedules the claim request as a
 * delayed action on the root node, and updateIcon later switches the marks.
 */
#include "game/daily/daily_huoli_step.h"

#include "common/error_handling.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/safe_call.h"
#include "config/config_color.h"
#include "config/item_table.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/core/log.h"
#include "engine/widgets/image_view.h"
#include "game/daily/daily_ctrl.h"

namespace game {

namespace {

// Identifies the pending claim among the root's actions, so a new touch can cancel just that one.
constexpr int kClaimTag = 7301;
constexpr double kIconX = 25;
constexpr double kIconY = 45;
constexpr double kCaptionY = -6;

}  // namespace

std::shared_ptr<DailyHuoliStep> DailyHuoliStep::New(const engine::NodePtr& parent, int index) {
    auto step = std::make_shared<DailyHuoliStep>();
    step->build(index);
    if (parent) parent->addChild(step->root);
    return step;
}

void DailyHuoliStep::build(int index) {
    type = index;
    root = engine::Layout::create();
    root->setContentSize({kWidth, kHeight});
    root->setName("step_" + std::to_string(index));
    // shared_from_this() needs an existing shared owner, so build cannot be moved into the
    // constructor.
    common::keepAliveWith(root, shared_from_this());
    // Odd and even steps sit a few pixels apart, so neighbours do not overlap.
    const double shift = index % 2 == 0 ? 2 : 0;
    auto box = common::createImage(root, common::PathTool::getCommonRes("quality_1"), kIconX,
                                   kIconY + shift);
    box->setScale(0.6);
    icon = common::createImage(root, common::PathTool::getImage("daily", "daily_icon_1"), kIconX,
                               kIconY + shift);
    icon->setName("icon");
    icon->setScale(0.6);
    num = common::createLabel(16, config::ConfigColor::labelColor(1), {}, kIconX + 20,
                              kIconY - 18 + shift, "", root, 2, {1, 0});
    num->setName("num");
    tishi = common::createImage(root, common::PathTool::getCommonRes("tishi"), kWidth, kHeight);
    tishi->setName("tishi");
    tishi->setVisible(false);
    get = common::createImage(root, common::PathTool::getImage("daily", "get"), kIconX, kIconY);
    get->setName("get");
    get->setVisible(false);
    common::createImage(root, common::PathTool::getImage("daily", "step_arrow"), kIconX, 12);
    caption = common::createLabel(16, config::ConfigColor::labelColor(302), {}, kIconX, kCaptionY,
                                  "", root, 2, {0.5, 0.5});
    caption->setName("caption");

    // The step owns root and root owns the listener, so capturing a strong pointer would form a
    // cycle that keeps both alive.
    const std::weak_ptr<DailyHuoliStep> weak = weak_from_this();
    root->setTouchEnabled(true);
    root->addTouchEventListener([weak](engine::Widget*, engine::Widget::TouchEventType t) {
        if (t != engine::Widget::TouchEventType::ENDED) return;
        if (const auto self = weak.lock())
            common::runMethod({self, {}}, "DailyHuoliStep.release", [&self] { self->onRelease(); });
    });
}

void DailyHuoliStep::onRelease() {
    // Without a record there is no threshold to send, and a claimed step must not be claimed
    // again.
    if (!data || data->is_get) return;
    // Touches within the delay send one claim.
    root->stopAllActionsByTag(kClaimTag);
    // The threshold is copied, so the delayed request keeps the value touched even if setData
    // changes the record before it runs.
    const int64_t threshold = data->huoli;
    // Each new touch restarts the wait: releases at 0 and 0.2 s lead to one request, at about 0.5
    // s.
    auto claim = engine::Sequence::create(
        {engine::DelayTime::create(kClaimDelay), engine::CallFunc::create([threshold] {
             common::safeCallFunc(
                 [threshold] { DailyCtrl::getInstance().request13789(threshold); });
         })});
    claim->setTag(kClaimTag);
    root->runAction(claim);
    // The callback runs at once on release, before the delayed request goes out.
    if (call_fun) call_fun(*this);
}

void DailyHuoliStep::showMarks() {
    const bool claimed = data && data->is_get;
    get->setVisible(claimed);
    // The red dot compares the current vitality with the threshold at this moment instead of
    // reading is_meet: 60 against 50 shows it unless the step is claimed. Nothing refreshes it by
    // itself, so it changes only when the marks are set again.
    tishi->setVisible(data && !claimed &&
                      DailyCtrl::getInstance().getData().getCurHuoli() >= data->huoli);
}

void DailyHuoliStep::setData(const HuoliStepPtr& step) {
    // The record is shared, not copied, so flags changed elsewhere are already in it at the next
    // refresh.
    data = step;
    if (!step) {
        common::updateImage(icon, common::PathTool::getImage("daily", "daily_icon_1"));
        tishi->setVisible(false);
        caption->setString("");
        return;
    }
    caption->setString(std::to_string(step->huoli) + "活力");
    // Only the first reward is shown, and its id is checked against the item table before an icon
    // is looked up for it.
    if (!step->item_list.empty() && config::ItemTable::hasRow(step->item_list.front().first)) {
        const auto& [bid, cnt] = step->item_list.front();
        common::updateImage(icon, common::PathTool::getItemResByBid(bid));
        // A count of 1 is left blank; 3 shows as "3".
        num->setString(cnt > 1 ? std::to_string(cnt) : "");
    } else {
        // A reward naming no item of the tables keeps the step's own icon.
        if (!step->item_list.empty()) {
            engine::logError("vitality step %lld: its reward %lld names no item",
                             static_cast<long long>(step->huoli),
                             static_cast<long long>(step->item_list.front().first));
            common::updateImage(icon, common::PathTool::getImage("daily", "daily_icon_1"));
        }
        num->setString("");
    }
    // Claimable means reached and not yet claimed; updateIcon applies the same rule.
    touchable_ = !step->is_get && step->is_meet;
    showMarks();
}

// Shows an item and text without touching the stored record, so flags and touch handling still
// follow the last setData. An item id of 0 selects a fixed icon.
void DailyHuoliStep::setStepData(int64_t itemBid, int64_t count, const std::string& text) {
    common::updateImage(icon, itemBid == 0 ? common::PathTool::getItemRes("ico_1020")
                                           : common::PathTool::getItemResByBid(itemBid));
    num->setString(count > 1 ? std::to_string(count) : "");
    // The rich label is created once and reused by later calls. It takes the place of the plain
    // caption, which is hidden below.
    if (!stepText) {
        stepText = common::createRichLabel(16, 302, {0.5, 1}, {kIconX, kCaptionY + 8});
        stepText->setName("step_text");
        root->addChild(stepText);
    }
    stepText->setString(text);
    caption->setVisible(false);
}

void DailyHuoliStep::updateIcon(bool claimed) {
    if (!data) return;
    // Writes into the shared record, so other holders of this step see the claim as well.
    data->is_get = claimed;
    touchable_ = !claimed && data->is_meet;
    showMarks();
}

engine::Vec2 DailyHuoliStep::getPosition() const {
    const engine::Vec2 p = root->getPosition();
    // Adds the icon's offset to the root's position: a root at (100, 20) gives (125, 65).
    // setPosition takes the root's point, so feeding this result back would move the step.
    return {p.x + kIconX, p.y + kIconY};
}

void DailyHuoliStep::setPosition(const engine::Vec2& point) {
    root->setPosition(point);
}

void DailyHuoliStep::setVisible(bool flag) {
    root->setVisible(flag);
}

void DailyHuoliStep::setGetVisible(bool flag) {
    get->setVisible(flag);
}

void DailyHuoliStep::setTishiVisible(bool flag) {
    tishi->setVisible(flag);
}

void DailyHuoliStep::DeleteMe() {
    // The delayed claim runs as an action on root, so one still waiting is cancelled here and not
    // sent.
    root->stopAllActions();
    // Releases whatever the callback captured, which might otherwise keep its owner alive.
    call_fun = nullptr;
    common::doRemoveFromParent(root);
}

}  // namespace game
