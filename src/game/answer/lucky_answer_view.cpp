/*
 * Draws the lucky question record held in AnswerData: the question, up to four answers, the last
 * round's lucky players and a countdown. onDataUpdate redraws it all and passes the record's
 * end_time to showLeftTime, which starts a one-second tick that reads the GameNet clock afresh.
 * showPercent turns the seconds into bar and text and also sets is_running, the flag onTap checks
 * before it sends an answer through sender16115. A tap therefore counts only after a record with
 * time left has been drawn.
 */
#include "game/answer/lucky_answer_view.h"

#include <algorithm>
#include <cmath>

#include "common/alive_binding.h"
#include "common/common_tips_manager.h"
#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/richlabel/rich_text_escape.h"
#include "common/tips_format.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/loading_bar.h"
#include "game/answer/answer_constants.h"
#include "game/answer/answer_ctrl.h"
#include "game/answer/answer_data.h"
#include "game/answer_btn.h"
#include "game/answer_view_consts.h"
#include "game/dungeon/ui/team_lobby.h"
#include "services/game_net.h"

namespace game {

using common::PathTool;
using engine::Value;

namespace {

using answer_view_consts::kLeftW;
using answer_view_consts::kRightW;
// Marks the countdown action on lblProg, so that it can be found and stopped without keeping a
// pointer to it.
constexpr int kTickTag = 16114;
constexpr size_t kLuckyRows = 3;
using answer_view_consts::kWhite;

constexpr const char* kRules =
    "<div fontcolor=#00ff00>状元抢答说明：</div>\n1.每天<div fontcolor=#00ff00>9:00-24:00</div>"
    "每隔<div fontcolor=#00ff00>20分钟</div>随机出题\n2.玩家在题目出现后<div fontcolor=#00ff00>60秒"
    "</div>内作答，答案在答题倒计时结束时公布\n3.参与玩家均有奖励，<div fontcolor=#00ff00>前10名"
    "</div>答对玩家随机抽取<div fontcolor=#00ff00>3</div>名获得幸运大奖\n4.<div "
    "fontcolor=#00ff00>每天12点，14点，18点，19点整点</div>必出题目";

// Flooring the clock rounds the remainder up to whole seconds: at 100.7 with an end of 160 the
// result is 60, and 0 is reached only when the clock gets to 160. Past the end the result is
// negative, so callers test for zero or less.
int64_t secondsLeft(int64_t endTime) {
    return endTime - static_cast<int64_t>(std::floor(services::GameNet::getInstance().getTime()));
}

}  // namespace

LuckyAnswerView::LuckyAnswerView(AnswerCtrl& c) : ctrl(c) {}

std::shared_ptr<LuckyAnswerView> LuckyAnswerView::New(AnswerCtrl& ctrl,
                                                      const engine::NodePtr& parent) {
    // Ownership has to exist before build runs, because the answer buttons are bound to the view
    // weakly.
    auto view = std::make_shared<LuckyAnswerView>(ctrl);
    view->build(parent);
    return view;
}

void LuckyAnswerView::build(const engine::NodePtr& parent) {
    root_ = engine::Node::create();
    root_->setName("LuckyAnswerView");
    root_->setContentSize(kWidth, kHeight);
    if (parent) parent->addChild(root_);
    // Left column.
    common::createImage(root_, PathTool::getChongzhiRes("chongzhi_bg1"), kLeftW / 2, kHeight - 90);
    common::createImage(root_, PathTool::getChongzhiRes("chongzhi_girl_bg"), kLeftW / 2 - 60,
                        kHeight - 90);
    common::createLabel(20, kWhite, {}, kLeftW / 2, kHeight - 20, std::string("亲，抢答开始咯~"),
                        root_, 2, {0.5, 0.5});
    team_lobby::createTitle(root_, kLeftW / 2, 290, "幸运抢答说明");
    auto intro = common::createRichLabel(18, 302, {0, 1}, {20, 270}, 0, 0, 270);
    intro->setString(
        "参与玩家均有奖励，前<div fontcolor=#00ff00>10</div>名答对玩家随机抽取<div "
        "fontcolor=#00ff00>3</div>名获得幸运大奖。");
    root_->addChild(intro);
    auto rule = common::CustomButton::New(root_, PathTool::getCommonRes("btn2"));
    rule->setImageLabel(PathTool::getTxtRes("detail_rule"));
    rule->setPosition(kLeftW / 2, 190);
    rule->getRoot()->setName("ruleBtn");
    rule->addTouchEventListener([](engine::Button* b, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED || !b) return;
        common::CommonTipsManager::getInstance().showCommonTipsII(kRules, b->getTouchEndPosition(),
                                                                  20, 5);
    });
    // The rows sit at y 130, 90 and 50; the stripe goes in before the text of the middle row,
    // which it backs.
    for (size_t i = 0; i < kLuckyRows; ++i) {
        const double y = 130 - 40 * static_cast<double>(i);
        if (i == 1) {
            auto stripe =
                common::createScale9Sprite(PathTool::getCommonRes("common_1029"), kLeftW / 2, y);
            stripe->setContentSize(kLeftW - 20, 36);
            root_->addChild(stripe);
        }
        auto row = common::createRichLabel(18, 302, {0, 0.5}, {20, y}, 0, 0, kLeftW - 40);
        row->setName("lucky_role" + std::to_string(i + 1));
        root_->addChild(row);
        roleBgList.push_back(row);
    }
    // Right column.
    common::createLabel(24, kWhite, {}, kLeftW + kRightW / 2, kHeight - 20, std::string("幸运答题"),
                        root_, 2, {0.5, 0.5});
    auto box = common::createScale9Sprite(PathTool::getBgRes("bg_2"), kLeftW + kRightW / 2, 330);
    box->setContentSize(538, 150);
    root_->addChild(box);
    question = common::createRichLabel(22, 302, {0, 1}, {kLeftW + 30, 395}, 0, 0, 480);
    question->setName("question");
    root_->addChild(question);
    for (size_t i = 0; i < 4; ++i) {
        auto btn = AnswerBtn::create();
        btn->setName("answer" + std::to_string(i + 1));
        // Blank until a question comes, yet a tap is told that answering is shut.
        btn->setAnswerData("", "");
        btn->setPosition(kLeftW + 150 + 270 * static_cast<double>(i % 2),
                         200 - 75 * static_cast<double>(i / 2));
        // The callback ignores the button's letter and passes its position, which indexes both
        // answer_list and answer_index. The letter is blank until a record comes and could not
        // tell the buttons apart.
        btn->addCallBack(common::bindAlive(this, [this, i](const std::string&) { onTap(i); }));
        root_->addChild(btn);
        answer_list.push_back(btn);
        // Keeps answer_index the same length as answer_list; 0 stands for a button with no option
        // behind it.
        answer_index.push_back(0);
    }
    common::createImage(root_, PathTool::getCommonRes("clock"), kLeftW + 40, 40);
    loadingBar = engine::LoadingBar::create(PathTool::getCommonRes("progress_bar"), 0);
    loadingBar->setName("loadingBar");
    loadingBar->setPosition(kLeftW + kRightW / 2 + 20, 40);
    root_->addChild(loadingBar);
    lblProg = common::createLabel(20, kWhite, {}, kLeftW + kRightW / 2 + 20, 40, std::string(),
                                  root_, 2, {0.5, 0.5});
    lblProg->setName("lblProg");
}

// Stops the tick and empties the button callbacks before the nodes are detached. The labels exist
// only if build ran, which the test of root_ covers.
LuckyAnswerView::~LuckyAnswerView() {
    question_id.reset();
    is_running.reset();
    for (const auto& b : answer_list)
        b->addCallBack({});
    if (root_) {
        if (lblProg) lblProg->stopAllActions();
        root_->removeFromParent();
    }
}

// Without a table record nothing is redrawn, and question_id keeps its earlier value or stays
// unset. With one, each part is rebuilt from the record, so repeated calls with the same data are
// fine.
void LuckyAnswerView::onDataUpdate() {
    const AnswerData& d = ctrl.getData();
    const Value& record = d.getLuckAnswerData();
    if (!record.isTable()) return;
    question_id = record["question_id"].toInt(0);
    const Value& options = record["answer_list"];
    const int64_t myAnswer = record["my_answer"].toInt(0);
    for (size_t i = 0; i < answer_list.size(); ++i) {
        // Record lists count from 1 while the buttons count from 0, so button 0 takes option 1.
        const Value& option = options.isTable() ? options[static_cast<int64_t>(i + 1)] : Value();
        const auto& btn = answer_list[i];
        // A question with fewer than four options hides the spare buttons and clears their index,
        // so no index from an earlier question lingers there.
        if (!option.isTable()) {
            btn->setVisible(false);
            answer_index[i] = 0;
            continue;
        }
        const int64_t index = option["index"].toInt(0);
        std::string letter = AnswerConstants::LuckyLetter(index);
        // An index that has no letter is shown as A, so the label never starts with a bare colon.
        if (letter.empty()) letter.assign(1, 'A');
        btn->setAnswerData(
            letter, common::tipsFormat("%s:%s", {Value(letter), Value(option["answer"].toText())}));
        btn->setVisible(true);
        answer_index[i] = index;
        // The pick is known from the record's my_answer or from the index onTap stored, so it can
        // be marked even if the record does not carry it yet. A missing my_answer reads as 0, and
        // the test above zero keeps that from matching an option index of 0.
        if ((myAnswer > 0 && myAnswer == index) || d.getLuckIndex() == index) btn->showState(true);
    }
    // A rich label reads markup, so the text is escaped to show characters such as angle brackets
    // as they are. The player names below get the same treatment.
    question->setString(common::escapeRichText(record["question"].toText()));
    const Value& lucky = record["lucky_role"];
    for (size_t i = 0; i < roleBgList.size(); ++i) {
        // The three rows are filled even when the list is short or absent; a row without a player
        // shows the placeholder name.
        const Value& role = lucky.isTable() ? lucky[static_cast<int64_t>(i + 1)] : Value();
        const std::string name =
            role.isTable() ? common::escapeRichText(role["role_name"].toText()) : "暂无";
        roleBgList[i]->setString(common::tipsFormat("上轮幸运玩家：%s", {Value(name)}));
    }
    showLeftTime(record["end_time"].toInt(0));
}

// Any earlier tick is stopped first: it captured its own end time, and two ticks would overwrite
// each other's text. When the time is already up, the ended state is shown and no tick is started.
void LuckyAnswerView::showLeftTime(int64_t endTime) {
    lblProg->stopActionByTag(kTickTag);
    const int64_t left = secondsLeft(endTime);
    if (left <= 0) {
        showPercent(0);
        return;
    }
    // Drawn at once, because the first tick comes only after a full second.
    showPercent(left);
    auto action = engine::RepeatForever::create(engine::Sequence::create(
        {engine::DelayTime::create(1),
         engine::CallFunc::create(common::bindAlive(this, [this, endTime] { tick(endTime); }))}));
    action->setTag(kTickTag);
    lblProg->runAction(action);
}

// Reads the clock on each call instead of subtracting one, so late frames or a pause add no drift.
// At zero it removes its own repeating action, which would otherwise run on.
void LuckyAnswerView::tick(int64_t endTime) {
    const int64_t left = secondsLeft(endTime);
    if (left <= 0) {
        lblProg->stopActionByTag(kTickTag);
        showPercent(0);
        return;
    }
    showPercent(left);
}

// Sets the display and is_running together, so the screen and onTap agree on whether answering is
// open.
void LuckyAnswerView::showPercent(int64_t seconds) {
    if (seconds <= 0) {
        loadingBar->setVisible(false);
        lblProg->setString("答题时间已经结束");
        is_running = false;
        return;
    }
    const double percent = static_cast<double>(seconds) / kBarSpan * 100;
    loadingBar->setVisible(true);
    // The bar is full at kBarSpan seconds or more and half of that computes to 50 percent; near
    // the end kMinPercent keeps a sliver visible. The text is not clamped and shows the real
    // seconds.
    loadingBar->setPercent(std::min(100.0, std::max(percent, kMinPercent)));
    lblProg->setString(common::tipsFormat("%s秒", {Value(seconds)}));
    is_running = true;
}

// is_running is unset until the first record and false after the end; comparing with true turns
// both away with the same message. A tap beyond that needs an unanswered question and a known
// question_id.
void LuckyAnswerView::onTap(size_t button) {
    if (is_running != true) {
        common::message(std::string("答题时间已经结束"));
        return;
    }
    AnswerData& d = ctrl.getData();
    if (d.isLuckSelected()) {
        common::message2(std::string("你已完成此道答题"));
        return;
    }
    if (!question_id) return;
    // An option index that is not positive is sent as 1, and the same number is stored for later
    // redraws.
    const int64_t n = answer_index[button] > 0 ? answer_index[button] : 1;
    ctrl.sender16115(*question_id, n, true);
    d.setLuckIndex(n);
    answer_list[button]->showState(true, true);
}

}  // namespace game
