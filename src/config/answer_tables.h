#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace config {

// The options of a multiple-choice question (bank "Question" or "BalloonQuestion"): the
// numbers 1 to 4 (a to d) whose text is not empty; empty for an id without a row.
std::vector<int64_t> quizOptions(const char* bank, int64_t questionId);
// The candidates of a riddle: the numbers n of a1 .. a16 whose text is not empty.
std::vector<int64_t> riddleCandidates(int64_t riddleId);
// The characters the answer needs (answer_len; 0 without a row).
int64_t riddleAnswerLen(int64_t riddleId);
// A submission is sent only with exactly answer_len picks.
bool riddleSubmittable(int64_t riddleId, int64_t picks);

// The score rewards shown (the first two rows of answer_reward of "AnswerAward" or
// "LanternAnswerAward"): reached once the correct count is at least the row's threshold.
struct QuizReward {
    int64_t threshold = 0;
    int64_t item = 0;
    int64_t count = 0;
    int64_t bind = 0;
    bool reached = false;
};
std::vector<QuizReward> quizRewards(const char* table, int64_t correct);

// Opening levels of the quiz icons; 0 when the constant is missing (the icon is then not held
// back).
int64_t lanternOpenLevel();    // LanternOther.lev
int64_t balloonOpenLevel();    // row 1 of BalloonConst
int64_t answerSayOpenLevel();  // AnswerSayStatic.role_lev
constexpr int64_t kWorldQuizOpenLevel = 20;

// Balloon rounds: below the seconds of row 8 the countdowns turn to palette 311 and shake.
bool balloonCountdownWarning(int64_t secondsLeft);
// A text row of BalloonConst (13 the event's name, 14 the rules ...); empty when missing.
std::string balloonText(int64_t row);

}  // namespace config
