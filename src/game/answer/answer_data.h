#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/value.h"

namespace game {

// The state of the three quizzes the server runs: the world quiz, the lantern riddles and the
// lucky quiz. Every change of a world quiz or riddle field goes through setAnswerData, which
// fires ChangeAnswerData, so the windows redraw from the event alone.
class AnswerData {
  public:
    // Name of the one-shot timer after which a lucky choice not answered is forgotten.
    static constexpr const char* kSelectTimer = "_LuckAnserSelectIndex";
    static constexpr double kSelectTimeOut = 2;

    AnswerData() = default;
    ~AnswerData();
    AnswerData(const AnswerData&) = delete;
    AnswerData& operator=(const AnswerData&) = delete;

    // Stores a field by name and fires ChangeAnswerData with (key, value). Unknown names are
    // logged and dropped.
    void setAnswerData(const std::string& key, const engine::Value& value);

    // ---- world quiz; the records hold only the fields that passed their checks
    void updateAnswerData(const engine::Value& answer);
    void updateQueationData(const engine::Value& answer);
    void updateNextQuestion();
    int64_t getCorrectNum() const { return correct_num; }
    int64_t getLeftTime() const { return left_time; }
    int64_t getQuestionIndex() const { return index; }
    int64_t getQuestionid() const { return question_id; }
    int64_t getCorrectAnswer() const { return correct_answer; }
    int64_t getCurAnswer() const { return cur_answer; }
    void setCurAnswer(int64_t n) { cur_answer = n; }
    bool isAnswering() const { return is_answering; }
    void setAnswerState(bool flag) { is_answering = flag; }
    bool hasTempData() const { return !temp_data.isNil(); }

    // ---- lantern riddles
    void updateGuessAnswerData(const engine::Value& answer);
    void updateGuessQueationData(const engine::Value& answer);
    void updateGuessNextQuestion();
    int64_t getGuessCorrectNum() const { return guess_correct_num; }
    int64_t getGuessLeftTime() const { return guess_left_time; }
    int64_t getGuessQuestionIndex() const { return guess_index; }
    int64_t getGuessQuestionid() const { return guess_question_id; }
    // {answer_id} records, one per character in order.
    const engine::Value& getGuessCorrectAnswer() const { return correct_answer_list; }
    bool isGuessAnswering() const { return guess_is_answering; }
    void setGuessAnswerState(bool flag) { guess_is_answering = flag; }
    void setGuessCurAnswer(const engine::Value& list) { guess_cur_answer = list; }
    const engine::Value& getGuessCurAnswer() const { return guess_cur_answer; }

    // ---- lucky quiz
    const engine::Value& getLuckAnswerData() const { return lucky_answer_data; }
    bool hasLuckQuestion() const { return lucky_answer_data.isTable(); }
    // A record, or nil to clear. Fires LuckyAnswerData on a move between none and one, and
    // posts a new question to the chat strip.
    void setLuckAnswerData(const engine::Value& record);
    // The held question as chat rich text (the server's texts escaped); empty without one.
    std::string getLuckQuestion() const;
    std::optional<int64_t> getLuckIndex() const { return lucky_index; }
    void setLuckIndex(std::optional<int64_t> n) { lucky_index = n; }
    void addSelectTimeOut();
    bool isLuckSelected() const;
    // The held question's id (0 without one) and its option of that index, if any.
    int64_t luckQuestionId() const;
    engine::Value luckOption(int64_t optionIndex) const;

  private:
    void setIfPresent(const engine::Value& answer, const char* key);

    // World quiz.
    int64_t left_time = 0;
    int64_t index = 0;
    int64_t correct_num = 0;
    int64_t question_id = 0;
    int64_t correct_answer = 0;
    bool is_answering = false;
    int64_t cur_answer = 0;
    engine::Value temp_data;
    // Lantern riddles.
    int64_t guess_left_time = 0;
    int64_t guess_index = 0;
    int64_t guess_correct_num = 0;
    int64_t guess_question_id = 10001;
    engine::Value correct_answer_list = engine::Value::table();
    bool guess_is_answering = false;
    engine::Value guess_cur_answer = engine::Value::table();
    engine::Value guess_temp_data;
    // Lucky quiz.
    engine::Value lucky_answer_data;
    std::optional<int64_t> lucky_index;
};

}  // namespace game
