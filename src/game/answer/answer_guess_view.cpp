/*
 * Draws the riddle screen and runs one riddle after another from ChangeAnswerData events. A new
 * question id deals the candidate characters and empties the slots; taps fill or free entries of
 * data_list, from which the slots are redrawn. submit locks the riddle and sends the chosen ids,
 * and the arriving correct list triggers the comparison, the marks and a pause. When the pause
 * ends the lock is lifted and the held next question is released, which comes back here as new
 * events. The index event closes the window once the run is over.
 */
#include "game/answer/answer_guess_view.h"

#include <algorithm>

#include "base/lazy_loader.h"
#include "common/alive_binding.h"
#include "common/common_tips_manager.h"
#include "common/custom_button.h"
#include "common/module_helpers.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/safe_call.h"
#include "common/string_format.h"
#include "common/tips_format.h"
#include "common/toasts.h"
#include "config/answer_tables.h"
#include "config/config_color.h"
#include "engine/core/log.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_view.h"
#include "game/answer/answer_constants.h"
#include "game/answer/answer_ctrl.h"
#include "game/answer/answer_data.h"
#include "game/answer/answer_guess_btn.h"
#include "game/answer/quiz_awards.h"
#include "game/answer/quiz_countdown.h"
#include "game/answer_view_consts.h"
#include "game/dungeon/ui/team_lobby.h"

namespace game {

using common::PathTool;
using engine::Value;

namespace {

using answer_view_consts::kLeftW;
using answer_view_consts::kRightW;
constexpr size_t kPerRow = 6;
// Candidates are 75 wide, so this step leaves 9 between neighbours.
constexpr double kCellStep = 84;
// A slot shrinks to 75 * 0.8 = 60, which fits the 66 step used when the slots are placed.
constexpr double kSlotScale = 0.8;
using answer_view_consts::kSummarySeconds;
using answer_view_consts::kWhite;

using common::module_helpers::paletteText;

// Nil for an id without a table row, so callers need a single isNil check.
Value riddle(int64_t id) {
    const Value r = base::Config::get("LanternQuestion")[id];
    return r.isTable() ? r : Value();
}

// The clamp keeps a bad length from turning into a huge size_t in the callers and from asking for
// more characters than there are candidates.
int64_t answerLen(const Value& r) {
    return std::clamp<int64_t>(r["answer_len"].toInt(0), 0,
                               static_cast<int64_t>(AnswerGuessView::kCandidates));
}

// 7 -> "a7".
std::string keyOf(int64_t id) {
    std::string key(1, 'a');
    key += std::to_string(id);
    return key;
}

// "a7" -> 7; nullopt for anything but a key of a candidate.
std::optional<int64_t> idOfKey(const std::string& key) {
    // Two or three characters means the letter and one or two digits.
    if (key.size() < 2 || key.size() > 3 || key[0] != 'a') return std::nullopt;
    int64_t n = 0;
    for (size_t i = 1; i < key.size(); ++i) {
        if (key[i] < '0' || key[i] > '9') return std::nullopt;
        // For "a12" n goes 0, 1, 12.
        n = n * 10 + (key[i] - '0');
    }
    // The digits alone would still let "a0" or a number past the last candidate through.
    if (n < 1 || n > static_cast<int64_t>(AnswerGuessView::kCandidates)) return std::nullopt;
    return n;
}

}  // namespace

AnswerGuessView::AnswerGuessView(AnswerCtrl& c) : ctrl(c), rng(std::random_device{}()) {}

std::shared_ptr<AnswerGuessView> AnswerGuessView::New(AnswerCtrl& ctrl,
                                                      const engine::NodePtr& parent) {
    auto view = std::make_shared<AnswerGuessView>(ctrl);
    view->build(parent);
    return view;
}

// Creates the widgets with their changing texts empty and fills in no state itself: the score,
// index, time and question appear as the field events arrive.
void AnswerGuessView::build(const engine::NodePtr& parent) {
    root_ = engine::Node::create();
    root_->setName("AnswerGuessView");
    root_->setContentSize(kWidth, kHeight);
    if (parent) parent->addChild(root_);
    // Left column.
    common::createImage(root_, PathTool::getBgRes("half_guilder"), kLeftW / 2, kHeight - 110);
    auto bubble =
        common::createImage(root_, PathTool::getCommonRes("bubble"), kLeftW / 2 + 60, kHeight - 30);
    common::createLabel(20, kWhite, {}, 20, 30, std::string("灯谜开始啦"), bubble, 2, {0, 0.5});
    team_lobby::createTitle(root_, kLeftW / 2, 250, "灯谜玩法说明");
    auto info = common::CustomButton::New(root_, PathTool::getCommonRes("tanhao2"));
    info->setPosition(kLeftW - 40, 250);
    info->getRoot()->setName("info_btn");
    info->addTouchEventListener([](engine::Button* b, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED || !b) return;
        const auto windows = config::quizWindows("LanternOpentTime");
        // Only the first configured window is quoted; with none configured the tips show a default
        // QuizWindow.
        const config::QuizWindow w = windows.empty() ? config::QuizWindow{} : windows.front();
        common::CommonTipsManager::getInstance().showCommonTipsII(
            common::tipsFormat(
                "1.活动期间，%s:%s-%s:%s开始猜灯谜。\n2."
                "猜灯谜可获得丰厚的经验和铜钱奖励，以及有几率"
                "获得汤圆等物品奖励。\n3.点击下面的文字按钮输入答案。\n4.再次点击可取消选择。",
                {Value(w.startHour), Value(w.startMinute), Value(w.endHour), Value(w.endMinute)}),
            b->getTouchEndPosition(), 20, 5);
    });
    auto hint = common::createRichLabel(16, 302, {0, 1}, {20, 228}, 0, 0, kLeftW - 30);
    hint->setString(
        "灯谜时间为20分钟内，超时后无法继续答题，点击下面的文字按钮输入答案（再次点击取消选择）");
    root_->addChild(hint);
    common::createLabel(20, kWhite, {}, 20, 175, std::string("准确度"), root_, 2, {0, 0.5});
    score_label = common::createLabel(20, config::ConfigColor::labelColor(310), {}, 90, 175,
                                      std::string(), root_, 2, {0, 0.5});
    score_label->setName("score");
    awards = buildQuizAwards(root_, "LanternAnswerAward", kLeftW);
    // Right column.
    index_label = common::createLabel(22, kWhite, {}, kLeftW + 20, kHeight - 20, std::string(),
                                      root_, 2, {0, 0.5});
    index_label->setName("index");
    common::createLabel(20, kWhite, {}, kLeftW + 330, kHeight - 20, std::string("剩余时间："),
                        root_, 2, {0, 0.5});
    time_label = common::createLabel(20, config::ConfigColor::labelColor(310), {}, kLeftW + 430,
                                     kHeight - 20, std::string(), root_, 2, {0, 0.5});
    time_label->setName("time");
    auto box = common::createScale9Sprite(PathTool::getBgRes("bg_2"), kLeftW + kRightW / 2, 405);
    box->setContentSize(538, 70);
    root_->addChild(box);
    question = common::createRichLabel(22, 302, {0, 1}, {kLeftW + 30, 432}, 0, 0, 480);
    question->setName("question");
    root_->addChild(question);
    common::createImage(root_, PathTool::getImage("answer", "answer_srda"), kLeftW + 40, 325);
    auto submitBtn = common::CustomButton::New(root_, PathTool::getBtnRes("btn1"));
    submitBtn->setBtnLabel("提交");
    submitBtn->setLabelSize(24);
    submitBtn->setPosition(kLeftW + kRightW - 70, 325);
    submitBtn->getRoot()->setName("answer_btn");
    // bindAlive ties the handler to the view's lifetime, as the button may still deliver a touch
    // after the view is gone.
    submitBtn->addTouchEventListener(
        common::bindAlive(this, [this](engine::Button*, common::CustomButton::TouchType t) {
            if (t == common::CustomButton::TouchType::ENDED) submit();
        }));
    for (size_t i = 0; i < kCandidates; ++i) {
        auto btn = AnswerGuessBtn::create();
        btn->setName("candidate" + std::to_string(i + 1));
        // Six to a row, filled left to right and downwards: i = 7 is column 1 of row 1, so x is
        // kLeftW + 60 + 84 and y is 240 - 84 = 156.
        btn->setPosition(kLeftW + 60 + kCellStep * static_cast<double>(i % kPerRow),
                         240 - kCellStep * static_cast<double>(i / kPerRow));
        btn->setVisible(false);
        btn->addCallBack(common::bindAlive(this, &AnswerGuessView::onCandidate));
        root_->addChild(btn);
        answer_list.push_back(btn);
    }
    // Bound last, when every widget that onChange touches exists.
    change_answer_evt = services::GlobalEvent::getInstance().Bind(
        AnswerConstants::ChangeAnswerData,
        common::bindAlive(this, [this](const services::EventArgs& args) {
            if (!args.empty() && args[0].isText()) onChange(args[0].toText());
        }));
}

// The nodes are shared and may outlive the view, so their callbacks are emptied. Stopping the
// question's actions also cancels the verdict pause, which would otherwise move the quiz on after
// the window has closed.
AnswerGuessView::~AnswerGuessView() {
    services::GlobalEvent::getInstance().UnBind(change_answer_evt);
    for (const auto& b : answer_list)
        b->addCallBack({});
    for (const auto& b : select_answers)
        b->addCallBack({});
    if (root_) {
        if (question) question->stopAllActions();
        root_->removeFromParent();
    }
}

// The event brings only the name of the field; the value is read from AnswerData, which has
// already stored it. World quiz fields arrive on the same event and match no branch.
void AnswerGuessView::onChange(const std::string& field) {
    const AnswerData& d = ctrl.getData();
    if (field == "guess_left_time")
        runQuizCountdown(time_label, d.getGuessLeftTime());
    else if (field == "guess_correct_num")
        updateAnswerNum();
    else if (field == "guess_index")
        updateAnswerIndex();
    else if (field == "guess_question_id")
        updateQueationId();
    else if (field == "correct_answer_list")
        checkCorrentAnswer();
}

void AnswerGuessView::onCandidate(const std::string& key) {
    // From submit until the end of the verdict pause the candidates only answer with a message.
    if (ctrl.getData().isGuessAnswering()) {
        common::message2(std::string("你已完成此道猜谜"));
        return;
    }
    clickAnswerBtns(key);
}

// Deals a new riddle onto the existing buttons. An id without a riddle, such as the one that ends
// a run, leaves the old one on screen.
void AnswerGuessView::updateQueationId() {
    const Value r = riddle(ctrl.getData().getGuessQuestionid());
    if (r.isNil()) return;
    question->setString(r["content"].toText());
    // Hidden candidates keep their old key, so later searches by key must not mistake them for
    // dealt ones.
    for (const auto& b : answer_list) {
        b->setVisible(false);
        b->setGray(false);
    }
    for (const auto& s : select_answers) {
        s->setVisible(false);
        s->clearAnswerData();
    }
    std::vector<std::string> keys;
    for (size_t i = 1; i <= kCandidates; ++i)
        keys.push_back(keyOf(static_cast<int64_t>(i)));
    // Keys are shuffled, not texts, so each character keeps the id that the server's answer refers
    // to wherever it lands.
    std::shuffle(keys.begin(), keys.end(), rng);
    size_t next = 0;
    for (const std::string& key : keys) {
        const std::string text = r[key].toText();
        if (text.empty()) continue;
        // There is one key per candidate button, so next cannot run past the list even when no
        // text is empty.
        answer_list[next]->setAnswerData(key, text);
        answer_list[next]->setVisible(true);
        ++next;
    }
    const auto n = static_cast<size_t>(answerLen(r));
    // One empty entry per character of the answer; choices from the previous riddle go with the
    // old contents.
    data_list.assign(n, Slot{});
    const double startX = kLeftW + 110;
    for (size_t i = 0; i < n; ++i) {
        // Slots are created on demand and kept. After a riddle of 4 characters, one of 6 adds two
        // slots, and a later one of 3 shows the first three while the rest stay hidden.
        if (i >= select_answers.size()) {
            auto slot = AnswerGuessBtn::create();
            slot->setName("slot" + std::to_string(i + 1));
            slot->setBackGroundRes(PathTool::getImage("answer", "answer_rect"));
            slot->setScaleNum(kSlotScale);
            slot->setPosition(startX + 66 * static_cast<double>(i), 325);
            slot->addCallBack(
                common::bindAlive(this, [this](const std::string& key) { clickAnswerBtns(key); }));
            root_->addChild(slot);
            select_answers.push_back(slot);
        }
        select_answers[i]->setVisible(true);
    }
}

// Toggles a character: a key already chosen is taken out, another goes into the first free slot.
// Candidates and slots both end up here, so tapping a filled slot takes its character back. The
// optional holds its own copy of the key, which matters because redrawSlots clears the stored key
// of the very slot that was tapped.
void AnswerGuessView::clickAnswerBtns(const std::optional<std::string>& key) {
    if (!key) return;
    const Value r = riddle(ctrl.getData().getGuessQuestionid());
    if (r.isNil()) return;
    const auto n = static_cast<size_t>(answerLen(r));
    if (data_list.size() < n) data_list.resize(n);
    bool added = false;
    // The search covers only the first n entries, the ones that have a visible slot.
    auto held = std::find_if(data_list.begin(), data_list.begin() + static_cast<long>(n),
                             [&](const Slot& s) { return s.is_select && s.key == key; });
    if (held != data_list.begin() + static_cast<long>(n)) {
        *held = Slot{};
    } else {
        // Removing a character leaves a hole instead of shifting the rest. With slots A, B, C,
        // taking out B and then choosing D gives A, D, C.
        auto free = std::find_if(data_list.begin(), data_list.begin() + static_cast<long>(n),
                                 [](const Slot& s) { return !s.key; });
        // With every slot taken nothing is added, and the tapped candidate stays ungrayed.
        if (free != data_list.begin() + static_cast<long>(n)) {
            *free = Slot{key, true};
            added = true;
        }
    }
    redrawSlots(r);
    for (const auto& b : answer_list) {
        // Dealt candidates fill the list from the front, so the first match is the visible one and
        // the search can stop there.
        if (b->getCurChar() != key) continue;
        b->setGray(added);
        break;
    }
}

// Rebuilds every slot from data_list, which is the real choice; the slots only show it.
void AnswerGuessView::redrawSlots(const Value& r) {
    const auto n = std::min(static_cast<size_t>(answerLen(r)), select_answers.size());
    for (size_t i = 0; i < n; ++i) {
        const Slot& s = i < data_list.size() ? data_list[i] : Slot{};
        if (s.is_select && s.key)
            select_answers[i]->setAnswerData(*s.key, r[*s.key].toText());
        else
            select_answers[i]->clearAnswerData();
    }
}

// Sends the chosen ids in slot order, and only when every slot is filled.
void AnswerGuessView::submit() {
    AnswerData& d = ctrl.getData();
    if (d.isGuessAnswering()) {
        common::message2(std::string("你已完成此道猜谜"));
        return;
    }
    const Value r = riddle(d.getGuessQuestionid());
    if (r.isNil()) return;
    const int64_t n = answerLen(r);
    Value list = Value::table();
    for (size_t i = 0; i < static_cast<size_t>(n) && i < data_list.size(); ++i) {
        const Slot& s = data_list[i];
        // Skipped holes make the list shorter than n, which the size check below catches: two
        // characters chosen out of three give size 2 and a request to choose 3.
        if (!s.is_select || !s.key) continue;
        const auto id = idOfKey(*s.key);
        if (!id) continue;
        Value e = Value::table();
        e.set("answer_id", Value(*id));
        list.append(e);
    }
    if (list.size() != n || n == 0) {
        common::message2(common::StringFormat("请选择{0}个字谜底", {Value(n)}));
        return;
    }
    // Lock and answer are stored before sending, because the verdict is compared with this stored
    // list and a second tap must already find the lock.
    d.setGuessAnswerState(true);
    d.setGuessCurAnswer(list);
    ctrl.sender16112(d.getGuessQuestionid(), list);
}

// Compares the submitted ids with the server's, shows the result and schedules the next riddle.
void AnswerGuessView::checkCorrentAnswer() {
    AnswerData& d = ctrl.getData();
    const Value& correct = d.getGuessCorrectAnswer();
    const Value& mine = d.getGuessCurAnswer();
    const int64_t n = correct.isTable() ? correct.size() : 0;
    // An empty correct list is no verdict: nothing to compare, so nothing is called right.
    if (n == 0) {
        engine::logError("lantern riddle %lld: the verdict lists no characters",
                         static_cast<long long>(d.getGuessQuestionid()));
    } else {
        bool right = true;
        // Order counts: each position must hold the same id. The differing fallbacks -1 and -2
        // keep two missing ids from passing as equal.
        for (int64_t i = 1; i <= n; ++i)
            if (!mine.isTable() ||
                mine[i]["answer_id"].toInt(-1) != correct[i]["answer_id"].toInt(-2))
                right = false;
        if (right) {
            common::message2(std::string("回答正确！"));
        } else {
            const Value r = riddle(d.getGuessQuestionid());
            std::string word;
            // Spells the correct word from the riddle's own texts and marks its characters among
            // the candidates one after another: the first at once, the third after 2 * kMarkStep.
            for (int64_t i = 1; i <= n; ++i) {
                const std::string key = keyOf(correct[i]["answer_id"].toInt(0));
                if (r.isTable()) word += r[key].toText();
                for (const auto& b : answer_list) {
                    // The visibility check skips buttons left over from an earlier riddle that
                    // still carry this key.
                    if (!b->isVisible() || b->getCurChar() != key) continue;
                    b->showState(true, kMarkStep * static_cast<double>(i - 1));
                    break;
                }
            }
            common::showRichMsg(common::tipsFormat(
                "<div fontcolor=%s>回答错误</div>，正确答案：<div fontcolor=%s>%s</div>",
                {Value(paletteText(311)), Value(paletteText(310)), Value(word)}));
        }
    }
    // Runs after every verdict, the empty one included, or the lock would stay on and the quiz
    // would stop here. The closure holds the controller rather than the view, and waits on the
    // question node so that the destructor can cancel it.
    AnswerCtrl& c = ctrl;
    common::delayRun(question, kVerdictPause, [&c] {
        // Unlocked first, since the next call fires the events that redraw the screen and may
        // close it.
        c.getData().setGuessAnswerState(false);
        c.getData().updateGuessNextQuestion();
    });
}

// Shows correct answers against the current index, so it has to be redrawn when either number
// changes.
void AnswerGuessView::updateAnswerNum() {
    const AnswerData& d = ctrl.getData();
    score_label->setString(common::tipsFormat(
        "%s/%s", {Value(d.getGuessCorrectNum()), Value(d.getGuessQuestionIndex())}));
    markQuizAwards(awards, d.getGuessCorrectNum());
}

void AnswerGuessView::updateAnswerIndex() {
    updateAnswerNum();
    const AnswerData& d = ctrl.getData();
    const int64_t total = base::Config::get("LanternOther")["question_num"].toInt(0);
    index_label->setString(
        common::tipsFormat("第%s/%s题", {Value(d.getGuessQuestionIndex()), Value(total)}));
    // The run is over only when the index is one past the total and the id is 0; with 10 questions
    // that is index 11. This relies on the id being stored before the index event fires.
    if (d.getGuessQuestionIndex() != total + 1 || d.getGuessQuestionid() != 0) return;
    common::showRichMsg(
        common::tipsFormat("本次猜谜结束，一共答对<div fontcolor=%s>%s</div>题，请下次继续努力!",
                           {Value(paletteText(310)), Value(d.getGuessCorrectNum())}),
        kSummarySeconds);
    // Stays last: closing the window drops this view, so no member may be used afterwards.
    ctrl.closeGuessPanel();
}

}  // namespace game
