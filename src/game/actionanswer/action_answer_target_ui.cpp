/*
 * Shows the round countdown between two title images, with a line for players and balloons on a
 * strip below. A floor table comes in through updateTargetUi, which restarts the countdown and
 * rewrites the counts. The countdown text is written by step, once at the start and then each
 * second, until the end time is reached and the repeating action is stopped.
 */
#include "game/actionanswer/action_answer_target_ui.h"

#include "common/module_helpers.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/string_format.h"
#include "config/answer_tables.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/widgets/image_view.h"
#include "game/actionanswer/action_answer_side_ui.h"
#include "game/actionanswer/action_answer_ui_helpers.h"

namespace game {

using engine::Value;

namespace {

// Marks the repeating tick on this node, so that a new floor message can replace it and step can
// end it.
constexpr int kAnswerTargetUiCountTag = 19903;
constexpr double kStripH = 30;

using action_answer_ui::secondsTo;

using common::module_helpers::paletteText;

}  // namespace

// build() passes shared_from_this() to the image factory, so it has to run after the shared
// pointer exists and not in the constructor.
std::shared_ptr<ActionAnswerTargetUi> ActionAnswerTargetUi::create(ActionAnswerCtrl& ctrl) {
    auto ui = engine::Node::make<ActionAnswerTargetUi>(ctrl);
    ui->build();
    return ui;
}

void ActionAnswerTargetUi::build() {
    setName("ActionAnswerTargetUi");
    setContentSize(kWidth, kHeight);
    // Anchored at its top centre, so the position given by the owner is where the strip hangs
    // from: the middle of the screen's top edge.
    setAnchorPoint(0.5, 1);
    setTouchEnabled(true);
    const std::string title = common::PathTool::getCommonRes("title_bg");
    common::createImage(shared_from_this(), title, kWidth / 4, kHeight - 20);
    // The same image mirrored, so the pair is symmetric: at a width of 420 the centres lie at x
    // 105 and 315.
    common::createImage(shared_from_this(), title, kWidth * 3 / 4, kHeight - 20)->setScaleX(-1);
    time_label = common::createRichLabel(20, 302, {0.5, 0.5}, {kWidth / 2, kHeight - 20});
    time_label->setName("target_time");
    // The 10s is only a placeholder and stays until the first floor table arrives.
    time_label->setString(common::StringFormat("本轮剩余时间：<div fontcolor={0}>10s</div> ",
                                               {Value(paletteText(310))}));
    addChild(time_label);
    // The players-and-balloons line stands on a strip of its own under the countdown.
    auto strip = common::createScale9Sprite(common::PathTool::getCommonRes("common_1029"),
                                            kWidth / 2, kStripH / 2 + 3);
    strip->setContentSize(kWidth, kStripH);
    strip->setName("target_strip");
    addChild(strip);
    targetLabel = common::createRichLabel(18, 302, {0.5, 0.5}, {kWidth / 2, kStripH / 2 + 3});
    targetLabel->setName("targetLabel");
    addChild(targetLabel);
}

void ActionAnswerTargetUi::updateTargetUi(const Value& floor) {
    if (!floor.isTable()) return;
    setLessTime(floor["end_time"].toInt(0), floor["round"].toInt(0), floor["status"].toInt(0));
    targetLabel->setString(common::StringFormat(
        "场内人数：<div fontcolor={0}>{1}</div> ，剩余气球：<div fontcolor={0}>{2}</div>",
        {Value(paletteText(310)), floor["role_num"], floor["balloon_num"]}));
}

void ActionAnswerTargetUi::setLessTime(int64_t endTime, int64_t round, int64_t status) {
    stopActionByTag(kAnswerTargetUiCountTag);
    // The first step runs at once, so the text is right before the first one-second delay has
    // passed. If the time is already up it writes the closing sentence, and no action is started.
    if (!step(endTime, round, status)) return;
    // A weak pointer, because the node holds the action and the action holds this callback; a
    // strong one would close a cycle.
    const std::weak_ptr<ActionAnswerTargetUi> weak =
        std::static_pointer_cast<ActionAnswerTargetUi>(shared_from_this());
    auto action = engine::RepeatForever::create(engine::Sequence::create(
        {engine::DelayTime::create(1), engine::CallFunc::create([weak, endTime, round, status] {
             // The result can be ignored here, since step itself stops the repeating action when
             // the time runs out.
             if (const auto s = weak.lock()) s->step(endTime, round, status);
         })}));
    action->setTag(kAnswerTargetUiCountTag);
    runAction(action);
}

// Writes the text for the present moment and returns whether time is left. Status 1 counts towards
// the start of a round, any other status towards its end.
bool ActionAnswerTargetUi::step(int64_t endTime, int64_t round, int64_t status) {
    const int64_t left = secondsTo(endTime);
    // Round 0 is shown as 1, as in the side panel's texts.
    const Value r(balloonRound(round));
    if (left <= 0) {
        stopActionByTag(kAnswerTargetUiCountTag);
        time_label->setString(common::StringFormat(status == 1
                                                       ? "第<div fontcolor={0}>{1}</div>轮开始"
                                                       : "第<div fontcolor={0}>{1}</div>轮已结束",
                                                   {Value(paletteText(310)), r}));
        return false;
    }
    const std::string c = paletteText(config::balloonCountdownWarning(left) ? 311 : 310);
    // The numbers in the templates pick the arguments, not their order in the sentence: the round
    // is {2} though it is read before the seconds, {1}. With 25 seconds left in round 3 the text
    // names round 3 and then 25s.
    time_label->setString(common::StringFormat(
        status == 1
            ? "距第<div fontcolor={0}>{2}</div>轮开始剩余时间：<div fontcolor={0}>{1}s</div>"
            : "第<div fontcolor={0}>{2}</div>轮结束剩余时间：<div fontcolor={0}>{1}s</div>",
        {Value(c), Value(left), r}));
    return true;
}

}  // namespace game
