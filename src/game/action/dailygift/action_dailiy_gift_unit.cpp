/*
 * Builds and drives one day's card: its reward, its multiplier and the button that claims it. New
 * makes the card and binds its touch, then setData gives it one of three looks from the day's
 * status: claimable, claimed or neither. A tap reaches onGainTouch, which starts the roller, and
 * the claim is sent only from the roller's finish callback. The running flag covers the time
 * between: it turns away a second tap and keeps setData from resetting the roller in the middle of
 * a roll.
 */
#include "game/action/dailygift/action_dailiy_gift_unit.h"

#include <string>

#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/award_item.h"
#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/string_util.h"
#include "config/config_color.h"
#include "engine/widgets/image_view.h"
#include "game/action/action_const.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_festival_const.h"
#include "game/action/dailygift/action_daily_gift_effect.h"

namespace game {

namespace {

constexpr double kRollerX = 140, kRollerY = 120;
// On a claimed day the reward and the sign move right by kCellShift: the item from x 20 to 50, the
// sign from 110 to 140.
constexpr double kCellX = 20, kCellShift = 30, kCellY = 95;
constexpr double kPanelW = 192, kPanelH = 155, kPanelY = 150;

engine::Color4B palette(int64_t index) {
    return config::ConfigColor::labelColor(index);
}

}  // namespace

ActionDailiyGiftUnit::ActionDailiyGiftUnit(ActionCtrl* ctrl, const engine::NodePtr& parent,
                                           int64_t holiday_bid)
    : ctrl(ctrl), holiday_bid(holiday_bid) {
    root = common::createLayout(parent, 0, 0, engine::Size{WIDTH, HEIGHT});
    root->setName("daily_gift_unit");
    // Both pictures stretch to the sizes the card gives them.
    auto back =
        common::createImage(root, common::PathTool::getBgRes("bg_22"), WIDTH / 2, HEIGHT / 2);
    back->setName("card_bg");
    common::sizeImage(*back, {WIDTH, HEIGHT});
    auto panel = common::createImage(root, common::PathTool::getBgRes("bg_59"), WIDTH / 2, kPanelY);
    panel->setName("card_panel");
    common::sizeImage(*panel, {kPanelW, kPanelH});
    dayLabel = common::createLabel(22, engine::Color4B{251, 241, 176, 255}, {}, WIDTH / 2,
                                   HEIGHT - 25, "", root, 2, {0.5, 0.5});
    dayLabel->setName("day");
    item = common::AwardItem::New(root);
    item->addDefaultTip(true);
    item->setPosition(kCellX, kCellY);
    countLabel = common::createLabel(18, palette(302), {}, kCellX + 37, kCellY - 12, "", root, 2,
                                     {0.5, 0.5});
    countLabel->setName("count");
    sign = common::createImage(root, common::PathTool::getActionRes("x"), 110, 140);
    sign->setScale(0.9);
    // The roller is 49 by 94 with its corner at (140, 120), so adding 24 and 47 gives its middle,
    // (164, 167). The background, the mask and the still result picture share that point, so
    // setData can swap the roller for the picture in place.
    rollBg = common::createImage(root, common::PathTool::getActionRes("rollbg"), kRollerX + 24,
                                 kRollerY + 47);
    ActionDailyGiftEffect::Params params;
    params.size = {49, 94};
    effect = ActionDailyGiftEffect::New(root, params);
    effect->setPosition({kRollerX, kRollerY});
    effect->showNum(5);
    rollMask = common::createImage(root, common::PathTool::getActionRes("rollmask"), kRollerX + 24,
                                   kRollerY + 47, {0.5, 0.5}, false, 2);
    resultImg = common::createImage(root, "", kRollerX + 24, kRollerY + 47);
    resultImg->setName("result");
    resultImg->setVisible(false);
    btn = common::createButton(root, "领 取", WIDTH / 2, 40, engine::Size{105, 43},
                               common::PathTool::getBtnRes("btn_38"), 20);
    btn->getRoot()->setName("gain_btn");
}

std::shared_ptr<ActionDailiyGiftUnit> ActionDailiyGiftUnit::New(ActionCtrl* ctrl,
                                                                const engine::NodePtr& parent,
                                                                int64_t holiday_bid) {
    auto self = std::make_shared<ActionDailiyGiftUnit>(ctrl, parent, holiday_bid);
    // This has to wait until make_shared is done: inside the constructor no shared_ptr owns the
    // card yet, so bindAlive would have no holder to tie the touch to.
    self->bindTouch();
    return self;
}

void ActionDailiyGiftUnit::bindTouch() {
    btn->addTouchEventListener(
        common::bindAlive(this, [this](engine::Button*, common::CustomButton::TouchType t) {
            if (t == common::CustomButton::TouchType::ENDED) onGainTouch();
        }));
}

ActionDailiyGiftUnit::~ActionDailiyGiftUnit() {
    // The roller is stopped before the nodes go. Taking the root off its parent here means that
    // dropping the last reference also clears the card from the screen.
    Delete();
    if (item) item->DeleteMe();
    if (btn) btn->DeleteMe();
    if (engine::isLive(root)) root->removeFromParent();
}

void ActionDailiyGiftUnit::setData(const HolidayAim& aim) {
    unitD = aim;
    const HolidayAim::Item* reward = nullptr;
    // The day number counts from 1, so day 3 takes item_list[2]. A day outside the list falls back
    // to the first item, and an empty list leaves the earlier reward and count in place.
    if (aim.aim >= 1 && static_cast<size_t>(aim.aim) <= aim.item_list.size())
        reward = &aim.item_list[static_cast<size_t>(aim.aim - 1)];
    else if (!aim.item_list.empty())
        reward = &aim.item_list.front();
    if (reward) {
        item->setData(reward->bid, reward->num);
        countLabel->setString(std::to_string(reward->num));
    }
    dayLabel->setString("第" + common::StringUtil::numToChinese(aim.aim) + "天");
    times = aim.arg(ActionConstants::INT_ARGS::DAILY_GIFT_TIMES).value_or(1);
    // The comparison relies on the order of the status values: CLAIMED and anything above it
    // counts as claimed.
    const bool claimed = aim.status >= ActionGoalStatus::CLAIMED;
    // onGainTouch does not look at the status itself, so the button state set here is what ties a
    // claim to a claimable day. The other two looks share the grey button and differ in its label.
    if (aim.status == ActionGoalStatus::CLAIMABLE) {
        // The pressed image is the same: without one the button would keep its old picture.
        const std::string image = common::PathTool::getBtnRes("btn1");
        btn->setBtnStateImg(image, image);
        btn->setGrayAndUnClick(false);
        btn->setBtnLabel("领 取");
        btn->setBtnLableColor(engine::Color4B{125, 67, 4, 255});
    } else {
        const std::string image = common::PathTool::getBtnRes("btn_38");
        btn->setBtnStateImg(image, image);
        btn->setGrayAndUnClick(true);
        btn->setBtnLabel(claimed ? "已领取" : "领 取");
        btn->setBtnLableColor(engine::Color4B{255, 255, 255, 255});
    }
    showTishi(aim.status == ActionGoalStatus::CLAIMABLE);
    if (claimed) {
        // showNum stops the roller without calling its finish callback. During a roll that would
        // leave running set and the claim unsent, so the roll is left to end by itself.
        if (!running) effect->showNum(times);
        effect->setVisible(false);
        rollBg->setVisible(false);
        rollMask->setVisible(false);
        common::updateImage(resultImg,
                            common::PathTool::getActionRes("r_num" + std::to_string(times)),
                            kRollerX + 24, kRollerY + 47);
        resultImg->setVisible(true);
        item->setPosition(kCellX + kCellShift, kCellY);
        sign->setPositionX(110 + kCellShift);
    } else {
        // Cards are filled again with new data, so this branch undoes everything the claimed look
        // changed. The roller keeps the digit it last showed, which is 5 on a new card.
        effect->setVisible(true);
        rollBg->setVisible(true);
        rollMask->setVisible(true);
        resultImg->setVisible(false);
        item->setPosition(kCellX, kCellY);
        sign->setPositionX(110);
    }
}

void ActionDailiyGiftUnit::onGainTouch() {
    if (!unitD || running) return;
    // Set before showResult, because a multiplier outside 1 to 5 makes the roller call back at
    // once; setting it afterwards would leave the card locked.
    running = true;
    // The day is copied at the tap, since setData may replace unitD before the roll ends.
    const int64_t aim = unitD->aim;
    effect->showResult(kRollSeconds, times,
                       common::bindAlive(this, [aim](ActionDailiyGiftUnit& self) {
                           self.running = false;
                           self.ctrl->sender16604(self.holiday_bid, aim, 1);
                       }));
}

void ActionDailiyGiftUnit::showTishi(bool on) {
    // The mark is made the first time it is needed; turning it off before then does nothing.
    if (on && !tishi) {
        tishi = common::createImage(root, common::PathTool::getCommonRes("tishi"), WIDTH - 15,
                                    HEIGHT - 15);
        tishi->setName("tishi");
    }
    if (tishi) tishi->setVisible(on);
}

void ActionDailiyGiftUnit::Delete() {
    // This also drops the roller's finish callback, so a card deleted in the middle of a roll
    // sends no claim. The destructor calls Delete again, so it must bear a second call.
    if (effect) effect->Delete();
    running = false;
}

void ActionDailiyGiftUnit::setVisible(bool on) {
    root->setVisible(on);
}

void ActionDailiyGiftUnit::setPosition(const engine::Vec2& p) {
    root->setPosition(p);
}

}  // namespace game
