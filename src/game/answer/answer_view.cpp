/*
 * Draws one quiz question at a time from AnswerData and sends the player's pick through
 * AnswerCtrl. Two GlobalEvent bindings drive it: ChangeAnswerData names a changed field and
 * redraws its part, while UpdateAnswerData redraws score, index and question together. A tap takes
 * the answer lock and calls sender16102; a change of correct_answer marks the verdict, and after
 * the pause the lock is released and updateNextQuestion is called. When the index has passed the
 * last question and no question id is left, a summary is shown and the controller is asked to
 * close the window.
 */
#include "game/answer/answer_view.h"

#include "base/lazy_loader.h"
#include "common/alive_binding.h"
#include "common/common_tips_manager.h"
#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/safe_call.h"
#include "common/tips_format.h"
#include "common/toasts.h"
#include "config/answer_tables.h"
#include "config/config_color.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_view.h"
#include "game/answer/answer_constants.h"
#include "game/answer/answer_ctrl.h"
#include "game/answer/answer_data.h"
#include "game/answer/quiz_awards.h"
#include "game/answer/quiz_countdown.h"
#include "game/answer_btn.h"
#include "game/answer_deal.h"
#include "game/answer_view_consts.h"
#include "game/dungeon/ui/team_lobby.h"

namespace game {

using common::PathTool;
using engine::Value;

namespace {

using answer_view_consts::kLeftW;
using answer_view_consts::kRightW;
constexpr double kBoxW = 538;
constexpr double kBoxH = 170;
using answer_view_consts::kSummarySeconds;
using answer_view_consts::kWhite;

int64_t questionNum() {
    return base::Config::get("Other")["question_num"].toInt(0);
}

// Text form of colour 310, the id the score and time labels also use, for the fontcolor attribute
// in the closing summary.
std::string green() {
    return config::ConfigColor::tranformC3bTostr(310);
}

}  // namespace

// The generator is handed to showDealtAnswers for every question; setSeed replaces this random
// seed when a repeatable sequence is needed.
AnswerView::AnswerView(AnswerCtrl& c) : ctrl(c), rng(std::random_device{}()) {}

// build cannot move into the constructor: it binds handlers through weak references to this view,
// and those exist only once make_shared has taken ownership.
std::shared_ptr<AnswerView> AnswerView::New(AnswerCtrl& ctrl, const engine::NodePtr& parent) {
    auto view = std::make_shared<AnswerView>(ctrl);
    view->build(parent);
    return view;
}

void AnswerView::build(const engine::NodePtr& parent) {
    root_ = engine::Node::create();
    root_->setName("AnswerView");
    root_->setContentSize(kWidth, kHeight);
    if (parent) parent->addChild(root_);
    // Left column.
    common::createImage(root_, PathTool::getBgRes("half_guilder"), kLeftW / 2, kHeight - 110);
    auto bubble =
        common::createImage(root_, PathTool::getCommonRes("bubble"), kLeftW / 2 + 60, kHeight - 30);
    common::createLabel(20, kWhite, {}, 20, 30, std::string("答题开始啦~ \n你要加油呦~"), bubble, 2,
                        {0, 0.5});
    team_lobby::createTitle(root_, kLeftW / 2, 250, "答题玩法说明");
    auto info = common::CustomButton::New(root_, PathTool::getCommonRes("tanhao2"));
    info->setPosition(kLeftW - 40, 250);
    info->getRoot()->setName("info_btn");
    // The listener captures nothing of the view, so unlike the other handlers here it needs no
    // bindAlive.
    info->addTouchEventListener([](engine::Button* b, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED || !b) return;
        const auto windows = config::quizWindows("OpentTime");
        std::vector<Value> hours;
        // The tip has four hour places, so two windows are filled in whatever the config holds.
        // Windows of 12 to 14 and 18 to 20 give 12, 14, 18, 20; a missing window is replaced by a
        // default QuizWindow, so the argument count still fits the text.
        for (size_t i = 0; i < 2; ++i) {
            const config::QuizWindow w = i < windows.size() ? windows[i] : config::QuizWindow{};
            hours.emplace_back(w.startHour);
            hours.emplace_back(w.endHour);
        }
        common::CommonTipsManager::getInstance().showCommonTipsII(
            common::tipsFormat("1.每天%s:00-%s:00,%s:00-%s:00可进行答题。\n2.答题可获得丰厚的经验和"
                               "铜钱奖励，以及有几率可获得物品奖励。",
                               hours),
            b->getTouchEndPosition(), 20, 5);
    });
    common::createLabel(18, kWhite, {}, 20, 215,
                        std::string("答题时间为20分钟内，超时后无法继续答题"), root_, 2, {0, 0.5});
    common::createLabel(20, kWhite, {}, 20, 180, std::string("准确度"), root_, 2, {0, 0.5});
    score_label = common::createLabel(20, config::ConfigColor::labelColor(310), {}, 90, 180,
                                      std::string(), root_, 2, {0, 0.5});
    score_label->setName("score");
    awards = buildQuizAwards(root_, "AnswerAward", kLeftW);
    // Right column.
    index_label = common::createLabel(22, kWhite, {}, kLeftW + 20, kHeight - 25, std::string(),
                                      root_, 2, {0, 0.5});
    index_label->setName("index");
    common::createLabel(20, kWhite, {}, kLeftW + 330, kHeight - 25, std::string("剩余时间："),
                        root_, 2, {0, 0.5});
    time_label = common::createLabel(20, config::ConfigColor::labelColor(310), {}, kLeftW + 430,
                                     kHeight - 25, std::string(), root_, 2, {0, 0.5});
    time_label->setName("time");
    auto box = common::createScale9Sprite(PathTool::getBgRes("bg_2"), kLeftW + kRightW / 2,
                                          kHeight - 50 - kBoxH / 2);
    box->setContentSize(kBoxW, kBoxH);
    root_->addChild(box);
    question = common::createRichLabel(24, 302, {0, 1}, {kLeftW + 30, kHeight - 65}, 0, 0, 480);
    question->setName("question");
    root_->addChild(question);
    // Integer division and remainder lay out a two by two grid: answers 1 and 2 sit at y 157,
    // answers 3 and 4 at y 72, with the columns 270 apart.
    for (int i = 0; i < 4; ++i) {
        auto btn = AnswerBtn::create();
        btn->setName("answer" + std::to_string(i + 1));
        btn->setPosition(kLeftW + 150 + 270 * (i % 2), 157 - 85 * (i / 2));
        btn->addCallBack(common::bindAlive(this, &AnswerView::onTap));
        root_->addChild(btn);
        answer_list.push_back(btn);
    }
    auto& bus = services::GlobalEvent::getInstance();
    // The first argument must be the text name of the changed field; an event without one is
    // ignored. Both handles are kept because the destructor needs them to unbind.
    change_answer_evt = bus.Bind(AnswerConstants::ChangeAnswerData,
                                 common::bindAlive(this, [this](const services::EventArgs& args) {
                                     if (!args.empty() && args[0].isText())
                                         onChange(args[0].toText());
                                 }));
    update_answer_evt = bus.Bind(AnswerConstants::UpdateAnswerData,
                                 common::bindAlive(this, &AnswerView::setDataVo));
}

// Cuts the ways back into the view, bus bindings and button callbacks, before the nodes are
// detached, since others may still hold the buttons. root_ is null if build never ran.
AnswerView::~AnswerView() {
    auto& bus = services::GlobalEvent::getInstance();
    bus.UnBind(change_answer_evt);
    bus.UnBind(update_answer_evt);
    for (const auto& b : answer_list)
        b->addCallBack({});
    if (root_) {
        root_->stopAllActions();
        root_->removeFromParent();
    }
}

// Maps a field name of AnswerData to the smallest redraw that covers it; a name not listed here
// changes nothing on screen.
void AnswerView::onChange(const std::string& field) {
    const AnswerData& d = ctrl.getData();
    if (field == "left_time")
        setLessTime(d.getLeftTime());
    else if (field == "correct_num")
        updateAnswerNum();
    else if (field == "index")
        updateAnswerIndex();
    else if (field == "question_id")
        updateQueationId();
    else if (field == "correct_answer")
        checkCorrentAnswer();
}

// The full redraw leaves the time left alone; that label follows the left_time field in onChange.
void AnswerView::setDataVo() {
    updateAnswerNum();
    updateAnswerIndex();
    updateQueationId();
}

void AnswerView::setLessTime(int64_t seconds) {
    runQuizCountdown(time_label, seconds);
}

// With 3 right answers at question 5 the label reads 3/5: the second number is the current
// question index, not the length of the quiz. The reward marks depend on the right answers alone.
void AnswerView::updateAnswerNum() {
    const AnswerData& d = ctrl.getData();
    score_label->setString(
        common::tipsFormat("%s/%s", {Value(d.getCorrectNum()), Value(d.getQuestionIndex())}));
    markQuizAwards(awards, d.getCorrectNum());
}

// The score label carries the question index too, so a new index has to redraw both labels.
void AnswerView::updateQuestionNum() {
    updateAnswerNum();
    index_label->setString(common::tipsFormat(
        "第%s/%s题", {Value(ctrl.getData().getQuestionIndex()), Value(questionNum())}));
}

void AnswerView::updateAnswerIndex() {
    updateQuestionNum();
    const AnswerData& d = ctrl.getData();
    // With a question_num of 20 the run is over at index 21 with question id 0. Both are needed:
    // at index 21 with an id still set, the labels are redrawn but the window stays open.
    if (d.getQuestionIndex() != questionNum() + 1 || d.getQuestionid() != 0) return;
    common::showRichMsg(
        common::tipsFormat("本次答题结束，一共答对<div fontcolor=%s>%s</div>题，请下次继续努力!",
                           {Value(green()), Value(d.getCorrectNum())}),
        kSummarySeconds);
    // The window closes a frame later; nothing of this view runs after this call.
    ctrl.closeMainPanel();
}

void AnswerView::updateQueationId() {
    const Value record = base::Config::get("Question")[ctrl.getData().getQuestionid()];
    // An id without a record in the Question table leaves the previous question and its answers on
    // screen.
    if (!record.isTable()) return;
    question->setString(record["content"].toText());
    showDealtAnswers(answer_list, record, rng);
}

// Compares answer numbers but finds the buttons by their letter, because the dealt order need not
// follow the numbers. For a pick of 2 when 3 is correct, the button for 3 is marked right without
// the pop, then the button for 2 is marked wrong with it. A right pick gets a single mark, with
// the pop.
void AnswerView::checkCorrentAnswer() {
    const AnswerData& d = ctrl.getData();
    const bool right = d.getCurAnswer() == d.getCorrectAnswer();
    const auto mark = [this](const std::string& key, bool isRight, bool pop) {
        // A number that yields no letter marks nothing; without this test an empty key could match
        // a visible button whose own key is empty.
        if (key.empty()) return;
        for (const auto& b : answer_list)
            if (b->isVisible() && b->getCurChar() == key) b->showState(isRight, pop);
    };
    mark(AnswerConstants::NumToChar(d.getCorrectAnswer()), true, right);
    if (!right) mark(AnswerConstants::NumToChar(d.getCurAnswer()), false, true);
    // The delayed step holds the controller instead of the view, so it never reads view members;
    // the controller must outlive the pause.
    AnswerCtrl& c = ctrl;
    common::delayRun(question, kVerdictPause, [&c] {
        // The lock is released before moving on, so that onTap does not refuse the first tap on
        // the next question.
        c.getData().setAnswerState(false);
        c.getData().updateNextQuestion();
    });
}

// The lock is taken before the request goes out, so a second tap during the wait or the verdict
// pause gets the message and sends nothing. The stored number is what checkCorrentAnswer later
// compares with the correct one.
void AnswerView::onTap(const std::string& key) {
    AnswerData& d = ctrl.getData();
    if (d.isAnswering()) {
        common::message2(std::string("你已完成此道答题"));
        return;
    }
    const auto n = AnswerConstants::CharToNum(key);
    // A key without a number is dropped before the lock is taken; locking first would block
    // further taps with no answer on its way.
    if (!n) return;
    d.setAnswerState(true);
    d.setCurAnswer(*n);
    ctrl.sender16102(d.getQuestionid(), *n);
}

}  // namespace game
