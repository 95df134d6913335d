/*
 * Shows one quiz question with four answer buttons and a countdown, sends the player's choice and
 * marks the result. openAnswerByInfo fills the widgets from the controller's data, so the question
 * has to be stored before it is called. From there the panel ends in one of two ways: the
 * countdown runs out, or a result arrives, is marked and is followed by a pause. The choice and
 * its lock live in the shared data and not in the panel, so closing has to clear them for the next
 * question.
 */
#include "game/actionanswer/action_answer_panel.h"

#include <algorithm>
#include <cmath>

#include "base/lazy_loader.h"
#include "common/custom_button.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/safe_call.h"
#include "common/screen_root.h"
#include "common/string_format.h"
#include "common/tips_format.h"
#include "common/toasts.h"
#include "config/answer_tables.h"
#include "config/config_color.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/loading_bar.h"
#include "game/actionanswer/action_answer_const.h"
#include "game/actionanswer/action_answer_ctrl.h"
#include "game/actionanswer/action_answer_data.h"
#include "game/answer/answer_constants.h"
#include "game/answer_btn.h"
#include "game/answer_deal.h"
#include "services/game_net.h"

namespace game {

using common::PathTool;
using engine::Value;

namespace {

// The tag by which a running countdown is found and stopped on less_time.
constexpr int kTickTag = 19900;

// Whole seconds of server time, the same clock the question's end time is compared with.
int64_t serverNow() {
    return static_cast<int64_t>(std::floor(services::GameNet::getInstance().getTime()));
}

std::string green() {
    return config::ConfigColor::tranformC3bTostr(310);
}

}  // namespace

ActionAnswerPanel::ActionAnswerPanel(ActionAnswerCtrl& c) : ctrl(c), rng(std::random_device{}()) {
    close_mode = base::CloseMode::CLOSE_DESTROY;
    control_mode = false;
}

ActionAnswerPanel::~ActionAnswerPanel() {
    // Covers a panel destroyed without passing through closeCallback, so no listener outlives it.
    services::GlobalEvent::getInstance().UnBind(result_evt);
}

double ActionAnswerPanel::stepOf(int64_t secondsLeft) {
    // A question already due has no step: the bar goes to 0 and the panel closes.
    if (secondsLeft <= 0) return 0;
    // Percent the bar loses per second, rounded down to one decimal: 30 seconds give 100 / 30 =
    // 3.33, stored as 3.3, so after 30 seconds the bar stands at 1. Rounding down keeps it from
    // emptying before the time is up.
    return std::floor(100.0 / static_cast<double>(secondsLeft) * 10) / 10;
}

void ActionAnswerPanel::createRootWnd() {
    auto root = common::ScreenRoot::create(0);
    root->setName("ActionAnswerPanel");
    const std::weak_ptr<ActionAnswerPanel> weak = weak_from_this();
    // A touch on the root, outside the panel, closes the window. The listener holds the panel
    // weakly because the panel owns the root.
    root->addTouchEventListener([weak](engine::Widget*, engine::Widget::TouchEventType t) {
        if (t != engine::Widget::TouchEventType::ENDED) return;
        if (const auto s = weak.lock()) s->close();
    });
    root_wnd = root;
}

void ActionAnswerPanel::loadCallback() {
    const auto& g = common::GlobalConstants::getInstance();
    panel = common::createLayout(root_wnd, g.SCREEN_WIDTH / 2, g.SCREEN_HEIGHT / 2,
                                 engine::Size{kWidth, kHeight}, 0.5, 0.5, true);
    panel->setName("panel");
    panel->setTouchEnabled(true);
    // Without swallowing, a touch on the panel's own surface would pass to the root and close the
    // window.
    panel->setSwallowTouches(true);
    panel->setBackGroundImageScale9Enabled(true);
    panel->setBackGroundImage(PathTool::getBgRes("bg_67"));
    common::createImage(panel, PathTool::getImage("actionanswer", "actionanswer_ball"), 80,
                        kHeight - 80);
    answer_question = common::createRichLabel(22, 302, {0, 1}, {160, kHeight - 30}, 0, 0, 410);
    answer_question->setName("answer_question");
    // Starting text only; updateQueationId replaces it with the question's content.
    answer_question->setString("热气球最早是由哪个国家的人发明的？");
    panel->addChild(answer_question);
    time_progress = engine::LoadingBar::create(PathTool::getCommonRes("progress_bar"), 100);
    time_progress->setName("time_progress");
    time_progress->setPosition(kWidth / 2, 215);
    panel->addChild(time_progress);
    less_time = common::createRichLabel(20, 302, {0.5, 0.5}, {kWidth / 2, 245});
    less_time->setName("less_time");
    less_time->setString(
        common::StringFormat("<div fontcolor={0}>20</div>秒飞走", {Value(green())}));
    panel->addChild(less_time);
    for (int i = 0; i < 4; ++i) {
        auto btn = AnswerBtn::create();
        btn->setName("answer" + std::to_string(i + 1));
        // Lays the buttons out two by two: i = 0 sits 135 left of centre at height 160, i = 3 sits
        // 135 right of centre at height 90.
        btn->setPosition(kWidth / 2 - 135 + 270 * (i % 2), 160 - 70 * (i / 2));
        const std::weak_ptr<ActionAnswerPanel> weak = weak_from_this();
        btn->addCallBack([weak](const std::string& key) {
            if (const auto s = weak.lock()) s->onTap(key);
        });
        panel->addChild(btn);
        answer_list.push_back(btn);
    }
    descLabel = common::createRichLabel(18, 302, {0.5, 0.5}, {kWidth / 2, 25}, 0, 0, kWidth - 40);
    descLabel->setName("descLabel");
    panel->addChild(descLabel);
    auto closeBtn = common::CustomButton::New(panel, PathTool::getCommonRes("btn_close"));
    closeBtn->setPosition(kWidth - 20, kHeight - 20);
    closeBtn->getRoot()->setName("close_btn");
    const std::weak_ptr<ActionAnswerPanel> weak = weak_from_this();
    closeBtn->addTouchEventListener([weak](engine::Button*, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED) return;
        if (const auto s = weak.lock()) s->close();
    });
    result_evt = services::GlobalEvent::getInstance().Bind(
        ActionAnswerConst::GET_ACTIONANSWER_RESULT, [weak](const auto&) {
            if (const auto s = weak.lock()) s->checkCorrentAnswer();
        });
}

// The listener goes first, so a result cannot reach widgets that are being released. Code that may
// run later tests panel or less_time for null to see that this has happened.
void ActionAnswerPanel::closeCallback() {
    services::GlobalEvent::getInstance().UnBind(result_evt);
    result_evt = 0;
    for (const auto& b : answer_list)
        b->addCallBack({});
    answer_list.clear();
    ActionAnswerData& d = ctrl.getData();
    // Left set, the lock would refuse the first tap on the next question.
    d.setAnswerState(false);
    d.setCurAnswer(std::nullopt);
    answer_question.reset();
    time_progress.reset();
    less_time.reset();
    descLabel.reset();
    panel.reset();
}

// The argument is not read; the content comes from the controller's data. A panel already open is
// refilled in place. The local pointer is needed because setLessTime closes the panel at once when
// the question is already due.
void ActionAnswerPanel::openAnswerByInfo(const Value&) {
    const auto keep = shared_from_this();
    if (!isOpen()) open();
    if (!ctrl.getData().hasQuestion() || !panel) return;
    updateQueationId();
    updateDescLabel();
    setLessTime();
}

void ActionAnswerPanel::updateQueationId() {
    const Value record = base::Config::get("BalloonQuestion")[ctrl.getData().getQuestionid()];
    if (!record.isTable()) return;
    answer_question->setString(record["content"].toText());
    showDealtAnswers(answer_list, record, rng);
}

void ActionAnswerPanel::updateDescLabel() {
    // State 0, which is also what a missing state reads as, takes text 15; any other state takes
    // text 16.
    descLabel->setString(config::balloonText(ctrl.getData().getSceneState() == 0 ? 15 : 16));
}

void ActionAnswerPanel::setLessTime() {
    // A refilled panel may still run the previous question's countdown; without this stop both
    // would write to the same label and bar.
    less_time->stopActionByTag(kTickTag);
    const int64_t now = serverNow();
    const int64_t left = ctrl.getData().getMatchTime() - now;
    const double step = stepOf(left);
    // A question already due shows 0 and closes here, without starting a countdown.
    if (left <= 0) {
        less_time->setString(common::tipsFormat("<div fontcolor=%s>%s</div>秒后飞走",
                                                {Value(green()), Value(int64_t{0})}));
        time_progress->setPercent(0);
        timeEndLine();
        return;
    }
    less_time->setString(
        common::tipsFormat("<div fontcolor=%s>%s</div>秒后飞走", {Value(green()), Value(left)}));
    time_progress->setPercent(100);
    const std::weak_ptr<ActionAnswerPanel> weak = weak_from_this();
    // The start time, the seconds left then and the step are captured once. Ticks work from these
    // and the server clock, so a late tick does not make the countdown drift.
    auto action = engine::RepeatForever::create(engine::Sequence::create(
        {engine::DelayTime::create(1), engine::CallFunc::create([weak, now, left, step] {
             if (const auto s = weak.lock()) s->tick(now, left, step);
         })}));
    action->setTag(kTickTag);
    less_time->runAction(action);
}

// Recomputes the display from the time passed: started with 30 seconds at step 3.3, ten seconds
// later it shows 20 and the bar stands at 67.
void ActionAnswerPanel::tick(int64_t started, int64_t startLeft, double step) {
    if (!less_time) return;
    const int64_t now = serverNow();
    const int64_t left = startLeft - (now - started);
    // Below zero and not at zero, so the label can still show 0 before the panel closes.
    if (left < 0) {
        less_time->stopActionByTag(kTickTag);
        // This runs inside an action of less_time, which closing releases, so the close is put
        // off.
        closeSoon();
        return;
    }
    const double passed = static_cast<double>(now - started);
    // Clamped so that a server clock stepping backwards cannot push the bar above 100.
    time_progress->setPercent(std::clamp(100 - passed * step, 0.0, 100.0));
    less_time->setString(
        common::tipsFormat("<div fontcolor=%s>%s</div>秒后飞走", {Value(green()), Value(left)}));
}

double ActionAnswerPanel::barPercent() const {
    return time_progress ? time_progress->getPercent() : 0;
}

void ActionAnswerPanel::onTap(const std::string& key) {
    ActionAnswerData& d = ctrl.getData();
    if (d.isAnswering()) {
        common::message2(std::string("你已完成此道答题"));
        return;
    }
    const auto n = AnswerConstants::CharToNum(key);
    // A key that maps to no number leaves the lock open, so the player can still answer.
    if (!n) return;
    // Locked before the request goes out, so a second tap made while the reply is on its way sends
    // nothing.
    d.setAnswerState(true);
    d.setCurAnswer(*n);
    ctrl.sender19901(d.getQuestionid(), *n);
}

void ActionAnswerPanel::checkCorrentAnswer() {
    const ActionAnswerData& d = ctrl.getData();
    // Without a choice there is nothing to mark and no pause is started; the countdown alone then
    // ends the panel.
    if (!d.getCurAnswer() || !panel) return;
    const int64_t chosen = *d.getCurAnswer();
    const bool right = chosen == d.getCorrectAnswer();
    // Looks the button up by the character it currently carries, not by its place in answer_list,
    // and skips hidden buttons.
    const auto mark = [this](const std::string& key, bool isRight, bool pop) {
        if (key.empty()) return;
        for (const auto& b : answer_list)
            if (b->isVisible() && b->getCurChar() == key) b->showState(isRight, pop);
    };
    // The right answer is marked in either case, with pop set only if it was chosen. With right 3
    // and chosen 1, button 3 is marked right without pop and button 1 wrong with pop.
    mark(AnswerConstants::NumToChar(d.getCorrectAnswer()), true, right);
    if (!right) mark(AnswerConstants::NumToChar(chosen), false, true);
    const std::weak_ptr<ActionAnswerPanel> weak = weak_from_this();
    // The lock stays on through the pause, so the marks can be seen and no new answer is sent
    // meanwhile.
    common::delayRun(panel, kResultPause, [weak] {
        const auto s = weak.lock();
        if (!s) return;
        s->ctrl.getData().setAnswerState(false);
        s->closeSoon();
    });
}

void ActionAnswerPanel::timeEndLine() {
    // close() may drop the last outside owner, as the panel uses CLOSE_DESTROY; this pointer keeps
    // the object alive until the call returns.
    const auto keep = shared_from_this();
    close();
}

void ActionAnswerPanel::closeSoon() {
    // Not from inside an action of the panel's own nodes: the close releases them.
    const std::weak_ptr<ActionAnswerPanel> weak = weak_from_this();
    // The callback tests again whether the panel exists and is open, because the player may have
    // closed it in between.
    common::delayOnce(
        [weak] {
            if (const auto s = weak.lock(); s && s->isOpen()) s->timeEndLine();
        },
        0);
}

}  // namespace game
