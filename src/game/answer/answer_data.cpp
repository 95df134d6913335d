/*
 * Stores the fields of three quizzes and announces field changes through GlobalEvent. For the
 * world quiz and the riddles a verdict lands in two steps: the whole record is held back while the
 * score and the correct answer go out at once, and the question id and index follow when the
 * matching next-question method is called. Both flows pass through setAnswerData, which writes the
 * field before firing, so a listener that reads the getters sees the new value. The lucky quiz
 * keeps its whole record instead, with a timer that forgets a choice left unanswered.
 */
#include "game/answer/answer_data.h"

#include "common/richlabel/rich_text_escape.h"
#include "common/tips_format.h"
#include "engine/core/log.h"
#include "game/answer/answer_constants.h"
#include "game/chat/chat_const.h"
#include "game/chat/chat_ctrl.h"
#include "services/global_event.h"
#include "services/global_time_ticket.h"

namespace game {

using engine::Value;

namespace {

// Options past the fourth have no letter and no button; the server sends at most four.
constexpr int64_t kMaxOptions = 4;

}  // namespace

AnswerData::~AnswerData() {
    // The timer callback captures this, so it must not outlive the object.
    services::GlobalTimeTicket::getInstance().remove(kSelectTimer);
}

void AnswerData::setAnswerData(const std::string& key, const Value& value) {
    const auto whole = [&](int64_t& field) { field = value.toInt(0); };
    if (key == "left_time")
        whole(left_time);
    else if (key == "index")
        whole(index);
    else if (key == "correct_num")
        whole(correct_num);
    else if (key == "question_id")
        whole(question_id);
    else if (key == "correct_answer")
        whole(correct_answer);
    else if (key == "guess_left_time")
        whole(guess_left_time);
    else if (key == "guess_index")
        whole(guess_index);
    else if (key == "guess_correct_num")
        whole(guess_correct_num);
    else if (key == "guess_question_id")
        whole(guess_question_id);
    else if (key == "correct_answer_list")
        correct_answer_list = value.isTable() ? value : Value::table();
    else {
        engine::logError("quiz state: no field %s", key.c_str());
        return;
    }
    // The event carries the value as received, before the whole-number or table fallback; the
    // stored form is read through the getters.
    services::GlobalEvent::getInstance().Fire(AnswerConstants::ChangeAnswerData,
                                              {Value(key), value});
}

// An absent field keeps its old value and fires nothing, so a partial record changes only what it
// names.
void AnswerData::setIfPresent(const Value& answer, const char* key) {
    if (!answer[key].isNil()) setAnswerData(key, answer[key]);
}

// ---- world quiz

void AnswerData::updateAnswerData(const Value& answer) {
    is_answering = false;
    for (const char* key : {"left_time", "correct_num", "question_id", "index"})
        setIfPresent(answer, key);
}

void AnswerData::updateQueationData(const Value& answer) {
    temp_data = answer;
    setIfPresent(answer, "correct_num");
    setIfPresent(answer, "correct_answer");
}

void AnswerData::updateNextQuestion() {
    if (temp_data.isNil()) return;
    // Taking the record out before firing makes a repeated call a no-op, even one made from inside
    // a listener.
    const Value held = temp_data;
    temp_data = Value();
    setIfPresent(held, "question_id");
    setIfPresent(held, "index");
}

// ---- lantern riddles

void AnswerData::updateGuessAnswerData(const Value& answer) {
    guess_is_answering = false;
    // question_id comes before index: the riddle view decides on the index event whether the run
    // is over, and reads the id then.
    const std::pair<const char*, const char*> keys[] = {{"left_time", "guess_left_time"},
                                                        {"correct_num", "guess_correct_num"},
                                                        {"question_id", "guess_question_id"},
                                                        {"index", "guess_index"}};
    for (const auto& [from, to] : keys)
        if (!answer[from].isNil()) setAnswerData(to, answer[from]);
}

void AnswerData::updateGuessQueationData(const Value& answer) {
    // The record's question_id and index wait here, so the answered riddle stays on screen while
    // its verdict is shown.
    guess_temp_data = answer;
    if (!answer["correct_num"].isNil()) setAnswerData("guess_correct_num", answer["correct_num"]);
    if (!answer["correct_answer_list"].isNil())
        setAnswerData("correct_answer_list", answer["correct_answer_list"]);
}

void AnswerData::updateGuessNextQuestion() {
    if (guess_temp_data.isNil()) return;
    const Value held = guess_temp_data;
    guess_temp_data = Value();
    if (!held["question_id"].isNil()) setAnswerData("guess_question_id", held["question_id"]);
    if (!held["index"].isNil()) setAnswerData("guess_index", held["index"]);
}

// ---- lucky quiz

void AnswerData::setLuckAnswerData(const Value& record) {
    const Value given = record.isTable() ? record : Value();
    std::optional<int> transition;
    // Compared before the record is replaced. Going from none to one gives 1, from one to none
    // gives 0; swapping one question for another gives no transition, so neither the event nor the
    // chat post follows.
    if (hasLuckQuestion() && given.isNil())
        transition = 0;
    else if (!hasLuckQuestion() && !given.isNil())
        transition = 1;
    // A timer started for the previous choice would otherwise wipe the index set below.
    services::GlobalTimeTicket::getInstance().remove(kSelectTimer);
    lucky_answer_data = given;
    lucky_index.reset();
    if (given.isTable()) lucky_index = given["my_answer"].toInt(0);
    if (!transition) return;
    services::GlobalEvent::getInstance().Fire(AnswerConstants::LuckyAnswerData,
                                              {Value(*transition)});
    if (*transition != 1) return;
    const std::string text = getLuckQuestion();
    if (!text.empty())
        ChatCtrl::getInstance().pushWholeChannelMsg(ChatConst::Channel::LuckyGuess, text);
}

std::string AnswerData::getLuckQuestion() const {
    if (!hasLuckQuestion()) return {};
    // The question and its options are shown as text: markup in them stays visible.
    std::string out =
        common::tipsFormat("<div fontcolor=#00ff00>%s\n</div>",
                           {Value(common::escapeRichText(lucky_answer_data["question"].toText()))});
    const Value& options = lucky_answer_data["answer_list"];
    const int64_t n = options.isTable() ? options.size() : 0;
    for (int64_t i = 1; i <= n; ++i) {
        out += common::tipsFormat("<div fontcolor=#00ff00>%s: %s  </div>",
                                  {Value(AnswerConstants::LuckyLetter(i)),
                                   Value(common::escapeRichText(options[i]["answer"].toText()))});
    }
    out +=
        "<div "
        "fontcolor=#ffff00>\n(可在幸运抢答图标中选择答案或者综合频道输入选项字母回答问题)</div>";
    return out;
}

void AnswerData::addSelectTimeOut() {
    auto& timers = services::GlobalTimeTicket::getInstance();
    // Each new choice restarts the full wait.
    timers.remove(kSelectTimer);
    timers.add([this] { lucky_index.reset(); }, kSelectTimeOut, 1, kSelectTimer);
}

bool AnswerData::isLuckSelected() const {
    // Once the timer has reset a local choice, the record's own my_answer still decides.
    if (lucky_index && *lucky_index > 0) return true;
    return hasLuckQuestion() && lucky_answer_data["my_answer"].toInt(0) > 0;
}

int64_t AnswerData::luckQuestionId() const {
    return hasLuckQuestion() ? lucky_answer_data["question_id"].toInt(0) : 0;
}

Value AnswerData::luckOption(int64_t optionIndex) const {
    const Value& options = lucky_answer_data["answer_list"];
    if (!options.isTable()) return {};
    const int64_t n = std::min(options.size(), kMaxOptions);
    // Matches the option's own index field, not its place in the list; a missing index reads as -1
    // and so fits no positive optionIndex.
    for (int64_t i = 1; i <= n; ++i)
        if (options[i]["index"].toInt(-1) == optionIndex) return options[i];
    return {};
}

}  // namespace game
