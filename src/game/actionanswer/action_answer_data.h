/*
 * Keeps the quiz's state between messages and screens as plain values, without checks or change
 * notices: the controller stores questions, floor data and results, the panel stores the choice
 * and its lock, and a reader has to be told separately that something changed.
 */
#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/value.h"

namespace game {

// The balloon quiz as the client knows it: the last question (19900 with code 1), the last
// floor data (19902), the answer chosen, its lock and the last result.
class ActionAnswerData {
  public:
    void setAnswerData(const engine::Value& message) { answerData = message; }
    const engine::Value& getAnswerData() const { return answerData; }
    bool hasQuestion() const { return answerData.isTable(); }
    // Ask hasQuestion() first; 0 stands for a question without this field.
    int64_t getQuestionid() const { return answerData["question_id"].toInt(0); }
    int64_t getMatchTime() const { return answerData["end_time"].toInt(0); }
    int64_t getSceneState() const { return answerData["state"].toInt(0); }
    void setCurAnswer(std::optional<int64_t> n) { curAnswer = n; }
    std::optional<int64_t> getCurAnswer() const { return curAnswer; }
    void setAnswerState(bool flag) { isAnswer = flag; }
    bool isAnswering() const { return isAnswer; }
    void setCorrectAnswer(int64_t n) { correctAnswer = n; }
    int64_t getCorrectAnswer() const { return correctAnswer; }
    void setFloorUiData(const engine::Value& message) { floorUiData = message; }
    const engine::Value& getFloorUiData() const { return floorUiData; }
    void isCurRandAnswer(bool flag) { CurRandAnswer = flag; }
    bool getCurRandAnswer() const { return CurRandAnswer; }

  private:
    engine::Value answerData;
    engine::Value floorUiData;
    // Empty means nothing chosen; closing the panel empties it again.
    std::optional<int64_t> curAnswer;
    // Set by the accepted tap and cleared after the result's pause or on close; while true,
    // further taps are refused.
    bool isAnswer = false;
    int64_t correctAnswer = 0;
    bool CurRandAnswer = false;
};

}  // namespace game
