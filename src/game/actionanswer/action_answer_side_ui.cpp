/*
 * Lays out the rules, the round's figures and a countdown, and refreshes them from the floor table
 * held by the controller's data. Each refresh runs onDataUpdate, which hands end time, round and
 * status to setLessTime. That draws the first second at once and then starts one of two repeating
 * actions: a plain tick, or a tick with a shaking label once the warning range is reached. Both
 * ticks go through step, which redraws the texts and stops the count at zero.
 */
#include "game/actionanswer/action_answer_side_ui.h"

#include <algorithm>

#include "common/game_data.h"
#include "common/module_helpers.h"
#include "common/node_factories.h"
#include "common/richlabel/rich_label.h"
#include "common/string_format.h"
#include "config/answer_tables.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/widgets/scroll_view.h"
#include "game/actionanswer/action_answer_ctrl.h"
#include "game/actionanswer/action_answer_data.h"
#include "game/actionanswer/action_answer_ui_helpers.h"

namespace game {

using engine::Value;

namespace {

// The plain and the shaking tick share this tag, so a single stop by tag ends whichever of them is
// running.
constexpr int kCountTag = 19902;
constexpr double kShakeMove = 5;
constexpr double kShakeTime = 0.03;
constexpr double kRulesH = 120;

using action_answer_ui::secondsTo;

using common::module_helpers::paletteText;

}  // namespace

int64_t balloonRound(int64_t round) {
    return round == 0 ? 1 : round;
}

// Building is a separate step because build() calls shared_from_this(), which works only once a
// shared pointer owns the object.
std::shared_ptr<ActionAnswerSideUI> ActionAnswerSideUI::create(ActionAnswerCtrl& ctrl) {
    auto ui = engine::Node::make<ActionAnswerSideUI>(ctrl);
    ui->build();
    return ui;
}

void ActionAnswerSideUI::build() {
    setName("ActionAnswerSideUI");
    setContentSize(kWidth, kHeight);
    setTouchEnabled(true);
    auto scroll =
        common::createScrollView(kWidth - 10, kRulesH, 5, kHeight - 125, shared_from_this());
    scroll->setName("rules_scroll");
    auto rules = common::createRichLabel(16, 302, {0, 1}, {0, kRulesH}, 0, 0, kWidth - 20);
    rules->setName("rules");
    rules->setString(config::balloonText(14));
    // Rules longer than the area scroll: the inner area takes their height, the first line on top.
    const double inner = std::max(kRulesH, rules->getSize().height);
    // For example, rules 200 high give an inner area of 200 with the label's top at y 200, while
    // rules 80 high keep the area at 120 and start at its top edge.
    scroll->setInnerContainerSize(engine::Size{kWidth - 10, inner});
    rules->setPosition({0, inner});
    scroll->addChild(rules);
    const auto line = [this](const char* name, double y) {
        auto l = common::createRichLabel(18, 302, {0, 0.5}, {10, y}, 0, 0, kWidth - 20);
        l->setName(name);
        addChild(l);
        return l;
    };
    correctLabel = line("correctLabel", 150);
    rankLabel = line("rankLabel", 120);
    preTimeLabel = line("preTimeLabel", 90);
    time_label = common::createRichLabel(18, 302, {0, 0.5}, {10, 90});
    time_label->setName("time_label");
    addChild(time_label);
    stateLabel = line("stateLabel", 50);
    stateLabel->setString(config::balloonText(17));
    // Must stay last: with floor data already present, this call writes to all the labels created
    // above.
    onDataUpdate();
}

void ActionAnswerSideUI::onDataUpdate() {
    const Value& floor = ctrl.getData().getFloorUiData();
    // Without a floor table the labels keep what they last showed, and a running countdown goes
    // on.
    if (!floor.isTable()) return;
    const Value role = common::GameData::getInstance().getRoleVo();
    int64_t place = 0;
    const Value& ranks = floor["rank_list"];
    const int64_t n = ranks.isTable() ? ranks.size() : 0;
    // The list counts from 1, so the matching index is itself the place. Place stays 0 when the
    // role is unknown or not listed, and the rank line then reads 未上榜.
    for (int64_t i = 1; i <= n && role.isTable(); ++i) {
        // A role is matched by server and id together, as the id alone is not taken as unique. The
        // fallbacks -1 and -2 differ on purpose: an entry and a role that both lack an id do not
        // count as equal.
        if (ranks[i]["srv_id"].toText() == role["srv_id"].toText() &&
            ranks[i]["role_id"].toInt(-1) == role["rid"].toInt(-2)) {
            place = i;
            break;
        }
    }
    setLessTime(floor["end_time"].toInt(0), floor["round"].toInt(0), floor["status"].toInt(0));
    correctLabel->setString(common::StringFormat("本轮答对人数：<div fontcolor={0}>{1}</div>",
                                                 {Value(paletteText(310)), floor["right_num"]}));
    rankLabel->setString(place > 0
                             ? common::StringFormat("本轮我的排名：<div fontcolor={0}>{1}</div>",
                                                    {Value(paletteText(310)), Value(place)})
                             : common::StringFormat("本轮我的排名：<div fontcolor={0}>未上榜</div>",
                                                    {Value(paletteText(310))}));
}

// Restarts the countdown from scratch, so it may be called on every floor update without ticks
// piling up.
void ActionAnswerSideUI::setLessTime(int64_t endTime, int64_t round, int64_t status) {
    stopActionByTag(kCountTag);
    // The shake runs on the label and not on this node, so stopping by tag above does not reach
    // it.
    time_label->stopAllActions();
    // The clock is rounded down first: an end time of 1000 at clock 990.7 gives 10 seconds left.
    // Zero or less means the phase is over, and no action is started.
    const int64_t left = secondsTo(endTime);
    if (left <= 0) {
        getResultLabel(status);
        getTimeLabelII(round, status);
        return;
    }
    getResultLabel(status);
    getTimeLabelI(left, round, status);
    // An update that arrives when the warning range has already begun goes straight to the shaking
    // count, which brings its own tick.
    if (config::balloonCountdownWarning(left)) {
        shakeTimeLabel(endTime, round, status);
        return;
    }
    // This node owns the action and the action owns the callback, so a strong pointer captured
    // here would keep the panel alive in a cycle.
    const std::weak_ptr<ActionAnswerSideUI> weak =
        std::static_pointer_cast<ActionAnswerSideUI>(shared_from_this());
    auto action = engine::RepeatForever::create(engine::Sequence::create(
        {engine::DelayTime::create(1), engine::CallFunc::create([weak, endTime, round, status] {
             const auto s = weak.lock();
             if (!s || !s->step(endTime, round, status)) return;
             // Handover to the shaking count. The plain tick has to stop first, since
             // shakeTimeLabel starts another under the same tag and two would otherwise run side
             // by side.
             if (config::balloonCountdownWarning(secondsTo(endTime))) {
                 s->stopActionByTag(kCountTag);
                 s->shakeTimeLabel(endTime, round, status);
             }
         })}));
    action->setTag(kCountTag);
    runAction(action);
}

// The seconds left are worked out anew from the end time on each tick and not counted down, so a
// late or skipped tick cannot make the display drift.
bool ActionAnswerSideUI::step(int64_t endTime, int64_t round, int64_t status) {
    const int64_t left = secondsTo(endTime);
    if (left <= 0) {
        stopActionByTag(kCountTag);
        getResultLabel(status);
        getTimeLabelII(round, status);
        return false;
    }
    getResultLabel(status);
    getTimeLabelI(left, round, status);
    return true;
}

// Status 1 is the wait before a round: the answered mark in the shared data is reset through
// isCurRandAnswer(false), again on each tick while that status lasts. Otherwise the mark decides
// between waiting for the settlement and looking for a balloon.
void ActionAnswerSideUI::getResultLabel(int64_t status) {
    ActionAnswerData& d = ctrl.getData();
    if (status == 1) {
        d.isCurRandAnswer(false);
        stateLabel->setString("等待刷新气球");
        return;
    }
    stateLabel->setString(d.getCurRandAnswer() ? "等待结算" : "找到气球进行答题");
}

void ActionAnswerSideUI::getTimeLabelI(int64_t seconds, int64_t round, int64_t status) {
    // One colour serves both the round number and the seconds, so they change together when the
    // warning range begins.
    const std::string c = paletteText(config::balloonCountdownWarning(seconds) ? 311 : 310);
    preTimeLabel->setString(
        common::StringFormat(status == 1 ? "距第<div fontcolor={0}>{1}</div>轮开始剩余时间："
                                         : "第<div fontcolor={0}>{1}</div>轮结束剩余时间：",
                             {Value(c), Value(balloonRound(round))}));
    // The seconds follow directly after the sentence, so its text must be set before its width is
    // read. With the sentence at x 10 and 170 wide, the seconds start at x 180.
    time_label->setPositionX(preTimeLabel->getPositionX() + preTimeLabel->getContentSize().width);
    time_label->setString(
        common::StringFormat("<div fontcolor={0}>{1}s</div>", {Value(c), Value(seconds)}));
}

void ActionAnswerSideUI::getTimeLabelII(int64_t round, int64_t status) {
    preTimeLabel->setString(
        common::StringFormat(status == 1 ? "第<div fontcolor={0}>{1}</div>轮开始"
                                         : "第<div fontcolor={0}>{1}</div>轮已结束",
                             {Value(paletteText(310)), Value(balloonRound(round))}));
    // The closing sentence carries no seconds, so the number left by the last tick is cleared.
    time_label->setString("");
}

// Starts two actions, the shake on the label and the tick on this node. It stops nothing itself,
// so the caller must have ended any earlier count.
void ActionAnswerSideUI::shakeTimeLabel(int64_t endTime, int64_t round, int64_t status) {
    const std::weak_ptr<ActionAnswerSideUI> weak =
        std::static_pointer_cast<ActionAnswerSideUI>(shared_from_this());
    // The four moves trace a square of side 5 and add up to zero, so each full round ends where it
    // began.
    auto shake = engine::Sequence::create({engine::MoveBy::create(kShakeTime, {-kShakeMove, 0}),
                                           engine::MoveBy::create(kShakeTime, {0, kShakeMove}),
                                           engine::MoveBy::create(kShakeTime, {kShakeMove, 0}),
                                           engine::MoveBy::create(kShakeTime, {0, -kShakeMove})});
    // The moves take 4 * 0.03 = 0.12 seconds and the pause the other 0.88, which makes one shake
    // per second, in pace with the tick.
    time_label->runAction(engine::RepeatForever::create(
        engine::Sequence::create({shake, engine::DelayTime::create(1 - 4 * kShakeTime)})));
    auto action = engine::RepeatForever::create(engine::Sequence::create(
        {engine::DelayTime::create(1), engine::CallFunc::create([weak, endTime, round, status] {
             const auto s = weak.lock();
             // At zero step has already stopped the tick, but the shake belongs to the label and
             // would go on without this call.
             if (s && !s->step(endTime, round, status)) s->time_label->stopAllActions();
         })}));
    action->setTag(kCountTag);
    runAction(action);
}

}  // namespace game
