/*
 * Draws the current target, the countdown and the score, and answers taps on the target strip.
 * onDataUpdate reads the controller's stored floor record, restarts the countdown, rewrites the
 * target line and compares the score with that of the record before it. The countdown is a
 * repeating action on the time label, plain at first and shaking near the end, and stopTime clears
 * either kind before another starts. targetInfo keeps the last drawn record as the base for the
 * next score difference.
 */
#include "game/actionfuben/action_fuben_mon_ui.h"

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/richlabel/rich_text_escape.h"
#include "common/scrolling_value.h"
#include "common/time_tool.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "config/seal_demon_tables.h"
#include "config/world_table_support.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/text_atlas.h"
#include "game/actionfuben/action_fuben_const.h"
#include "game/actionfuben/action_fuben_ctrl.h"
#include "game/actionfuben/action_fuben_data.h"

namespace game {

using common::PathTool;
using engine::Value;
namespace Param = ActionFuBenConst::FloatStarParam;

namespace {

constexpr double kStripY = 190;
constexpr double kTimeY = 130;
constexpr double kScoreY = 95;
constexpr double kFubenMonUiScoreX = 110;
constexpr int64_t kTextColour = 308;
constexpr int64_t kNormalColour = 310;
constexpr int64_t kUrgentColour = 311;
// Four steps make one shake of 0.12 s; the pause after them is 1 - 0.12 = 0.88 s, so the time is
// rewritten once a second.
constexpr double kShakeStep = 0.03;
constexpr const char* kOver = "已结束";

}  // namespace

// Elements count from 1. The defaults differ, -1 for a missing mon_index and -2 for a missing
// index, so two missing fields do not match each other.
Value currentTarget(const Value& floorData) {
    const Value list = floorData["mon_list"];
    if (!list.isTable()) return Value();
    const int64_t index = floorData["mon_index"].toInt(-1);
    for (int64_t i = 1; i <= list.size(); ++i)
        if (list[i]["index"].toInt(-2) == index) return list[i];
    return Value();
}

std::string targetColour(int64_t monBid) {
    return common::tranformC3bTostr(config::zhongqiuTargetColor(monBid));
}

std::string monsterName(int64_t monBid) {
    const Value mon = base::Config::get("Mon")[monBid];
    return mon.isTable() ? mon["name"].toText() : std::string();
}

// init uses shared_from_this, which works only once a shared_ptr owns the object, so it cannot run
// in the constructor.
std::shared_ptr<ActionFuBenMonUI> ActionFuBenMonUI::create(ActionFuBenCtrl* ctrl) {
    auto ui = engine::Node::make<ActionFuBenMonUI>(ctrl);
    ui->init();
    return ui;
}

void ActionFuBenMonUI::init() {
    setName("target_panel");
    setContentSize({kWidth, kHeight});
    setTouchEnabled(true);
    const engine::NodePtr self = shared_from_this();
    // Callbacks hold the panel weakly: a strong pointer inside the panel's own children would form
    // a cycle and keep it alive.
    const std::weak_ptr<ActionFuBenMonUI> weak = std::static_pointer_cast<ActionFuBenMonUI>(self);
    common::createLabel2(20, kTextColour, {}, 10, kHeight - 30, std::string("当前目标："), self);
    auto strip = common::createSizedImage(self, PathTool::getCommonRes("bg_jianbian14"), {274, 58},
                                          kWidth / 2, kStripY);
    strip->setTouchEnabled(true);
    strip->setName("strip");
    strip->addTouchEventListener([weak](engine::Widget*, engine::Widget::TouchEventType t) {
        if (t != engine::Widget::TouchEventType::ENDED) return;
        if (auto ui = weak.lock()) ui->onStripTapped();
    });
    target_label =
        common::createRichLabel(22, 302, {0.5, 0.5}, {kWidth / 2, kStripY}, 0, 0, kWidth);
    target_label->setName("target_line");
    addChild(target_label, 1);
    time_pos = {10, kTimeY};
    time_label = common::createRichLabel(20, kTextColour, {0, 0.5}, time_pos, 0, 0, kWidth);
    time_label->setName("time_line");
    addChild(time_label);
    common::createLabel2(20, kTextColour, {}, 10, kScoreY - 10, std::string("当前积分："), self);
    score_value = common::ScrollingValue::New(common::ScrollingValue::Type::Label, Value(20));
    score_value->addToParent(self, kFubenMonUiScoreX, kScoreY);
    if (auto label = std::dynamic_pointer_cast<engine::Label>(score_value->getLabel())) {
        // The rolling number is outlined by default; the score here stands without one.
        label->disableEffect();
        common::setLabelColor(label, config::ConfigColor::labelColor(kNormalColour));
        label->setName("score");
    }
    score_value->setValue(0, false);
    auto rank = common::CustomButton::New(self, PathTool::getBgRes("bg_21"));
    rank->setSize(107, 46);
    rank->setLabelSize(20);
    rank->setBtnLableColor(config::ConfigColor::labelColor(302));
    rank->setBtnLabel("寻宝排行");
    rank->setPosition(kWidth / 2, 30);
    rank->getRoot()->setName("rank_btn");
    rank->addTouchEventListener([](engine::Button*, common::CustomButton::TouchType t) {
        if (t == common::CustomButton::TouchType::ENDED)
            base::FeatureLinks::call("RankCtrl.openMainView",
                                     {Value("LocalRank"), Value(ActionFuBenConst::RankListId)});
    });
}

void ActionFuBenMonUI::onDataUpdate() {
    const Value floor = ctrl ? ctrl->getData().getFuBenFloor() : Value();
    if (!floor.isTable()) return;
    setLessTime(floor["end_time"].toInt(0));
    const Value target = currentTarget(floor);
    if (target.isTable()) {
        const int64_t bid = target["mon_bid"].toInt(0);
        const Value mon = base::Config::get("Mon")[bid];
        // Without a current target or a Mon row for it, the line keeps the text it has.
        if (mon.isTable()) {
            target_label->setString("寻找并击败 <div fontcolor=" + targetColour(bid) +
                                    " href=" + std::to_string(bid) + " >" +
                                    common::escapeRichText(mon["name"].toText()) + "</div>");
            target_label->setPosition(kWidth / 2, kStripY);
        }
    }
    const int64_t score = floor["score"].toInt(0);
    // The first record, or one with an unchanged score, sets the number without a float. From 120
    // to 150 the float gets 30; from 150 to 140 it gets -10.
    if (!targetInfo.isTable() || targetInfo["score"].toInt(0) == score)
        score_value->setValue(score);
    else
        floatScoreNum(score - targetInfo["score"].toInt(0), score);
    // Stored last, since the comparison above needs the former record.
    targetInfo = floor;
}

// Cancels the tick or the shake. The position is restored because a shake stopped midway leaves
// the label up to 5 units off its place.
void ActionFuBenMonUI::stopTime() {
    time_label->stopAllActions();
    time_label->setPosition(time_pos);
    is_shaking = false;
}

// With exactly 180 seconds left the colour is still the normal one; at 179 it is the urgent one.
// At zero or below, stopTime ends the repeating action, so the ended text stays until another
// record restarts the countdown.
bool ActionFuBenMonUI::writeTime(int64_t endTime) {
    const int64_t remaining = endTime - common::TimeTool::serverNow();
    if (remaining <= 0) {
        stopTime();
        time_label->setString(kOver);
        return false;
    }
    const int64_t colour = remaining < kShakeBelow ? kUrgentColour : kNormalColour;
    time_label->setString("剩余时间：<div fontcolor=" + common::tranformC3bTostr(colour) + ">" +
                          common::TimeTool::GetTimeFormatDayII(remaining) + "</div>");
    return true;
}

// stopTime comes first so that a second record does not leave two ticks running on the label. The
// line is written at once, not a second later, and a run already over starts no action.
void ActionFuBenMonUI::setLessTime(int64_t endTime) {
    stopTime();
    if (!writeTime(endTime)) return;
    if (endTime - common::TimeTool::serverNow() < kShakeBelow) {
        shakeTimeLabel(endTime);
        return;
    }
    const std::weak_ptr<ActionFuBenMonUI> weak =
        std::static_pointer_cast<ActionFuBenMonUI>(shared_from_this());
    time_label->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::DelayTime::create(1), engine::CallFunc::create([weak, endTime] {
             // Once the time falls below 180 seconds this tick hands over to shakeTimeLabel, which
             // cancels it and rewrites the time itself.
             auto ui = weak.lock();
             if (!ui || !ui->writeTime(endTime)) return;
             if (endTime - common::TimeTool::serverNow() < kShakeBelow) ui->shakeTimeLabel(endTime);
         })})));
}

void ActionFuBenMonUI::shakeTimeLabel(int64_t endTime) {
    stopTime();
    is_shaking = true;
    const std::weak_ptr<ActionFuBenMonUI> weak =
        std::static_pointer_cast<ActionFuBenMonUI>(shared_from_this());
    // The moves left, up, right and down by 5 add up to zero, so the label is back in place before
    // each pause and does not drift.
    time_label->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::MoveBy::create(kShakeStep, {-5, 0}), engine::MoveBy::create(kShakeStep, {0, 5}),
         engine::MoveBy::create(kShakeStep, {5, 0}), engine::MoveBy::create(kShakeStep, {0, -5}),
         engine::DelayTime::create(1 - 4 * kShakeStep), engine::CallFunc::create([weak, endTime] {
             if (auto ui = weak.lock()) ui->writeTime(endTime);
         })})));
}

// The atlas shows the sign and the digits the magnitude: -10 gives num_red with the text "/10".
// The slash comes just before 0 in ASCII, so with it as the atlas's first character the digits
// take the cells right after it.
void ActionFuBenMonUI::floatScoreNum(int64_t diff, int64_t newScore) {
    float_atlas = diff >= 0 ? "num_green" : "num_red";
    const std::string atlas = PathTool::getAttrRes(float_atlas);
    const int64_t magnitude = diff < 0 ? -diff : diff;
    auto num = engine::TextAtlas::create(std::string("/").append(std::to_string(magnitude)), atlas,
                                         19, 24, "/");
    num->setName("score_float");
    num->setAnchorPoint({0, 0});
    num->setPosition(score_value->getPositionX(), score_value->getPositionY());
    addChild(num, 2);
    // Rise and scaling run together, the fade starts when both are done, and RemoveSelf comes last
    // to take the node off the panel.
    num->runAction(engine::Sequence::create(
        {engine::Spawn::create(
             {engine::MoveBy::create(Param::floatNumTime, {0, Param::floatOffsetY}),
              engine::Sequence::create({engine::ScaleTo::create(Param::scaleTime1, Param::scaleNum),
                                        engine::ScaleTo::create(Param::scaleTime2, 1)})}),
         engine::FadeOut::create(Param::fadeOutTime), engine::RemoveSelf::create()}));
    score_value->setValue(newScore);
}

// Looks the target up at the time of the tap, so the message follows the stored record and not the
// line drawn earlier.
void ActionFuBenMonUI::onStripTapped() {
    const Value floor = ctrl ? ctrl->getData().getFuBenFloor() : Value();
    const Value target = currentTarget(floor);
    if (!target.isTable()) return;
    const int64_t bid = target["mon_bid"].toInt(0);
    common::message2("请在场景中寻找<div fontcolor=" + targetColour(bid) + ">" +
                     common::escapeRichText(monsterName(bid)) + "</div>挑战！");
}

}  // namespace game
