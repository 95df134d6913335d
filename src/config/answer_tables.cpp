/*
 * Answers questions about the quiz, riddle and balloon tables: which options exist, whether a
 * riddle can be submitted, which rewards are reached and when a feature opens. Each function looks
 * its table up afresh and keeps no state. Missing rows or fields lead to empty lists, zeros or
 * false, so callers need no nil checks.
 */
#include "config/answer_tables.h"

#include <climits>

#include "config/activity_table_support.h"
#include "config/world_table_support.h"

namespace config {

using engine::Value;

namespace {

bool hasText(const Value& v) {
    return v.isText() && !v.textRef().empty();
}

}  // namespace

std::vector<int64_t> quizOptions(const char* bank, int64_t questionId) {
    std::vector<int64_t> out;
    const Value row = worldRow(bank, Value(questionId));
    if (row.isNil()) return out;
    const char* letters[] = {"a", "b", "c", "d"};
    // Results are option numbers, not a count: with texts only in a and c the list is 1, 3.
    for (int64_t i = 0; i < 4; ++i)
        if (hasText(row[letters[i]])) out.push_back(i + 1);
    return out;
}

std::vector<int64_t> riddleCandidates(int64_t riddleId) {
    std::vector<int64_t> out;
    const Value row = worldRow("LanternQuestion", Value(riddleId));
    if (row.isNil()) return out;
    // Candidates sit in fields a1 to a16, and blank ones leave gaps in the numbering.
    for (int64_t n = 1; n <= 16; ++n)
        if (hasText(row[std::string("a").append(std::to_string(n))])) out.push_back(n);
    return out;
}

int64_t riddleAnswerLen(int64_t riddleId) {
    const Value row = worldRow("LanternQuestion", Value(riddleId));
    return row.isNil() ? 0 : fieldInt("LanternQuestion", row, "answer_len", 0);
}

bool riddleSubmittable(int64_t riddleId, int64_t picks) {
    const int64_t len = riddleAnswerLen(riddleId);
    // An unknown riddle has length 0, so even zero picks cannot be submitted for it.
    return len > 0 && picks == len;
}

std::vector<QuizReward> quizRewards(const char* table, int64_t correct) {
    std::vector<QuizReward> out;
    const Value& rows = worldTable(table)["answer_reward"];
    // At most two rows are used. A bad one is skipped, so a position in the result may differ from
    // the row number.
    for (int64_t i = 1; rows.isTable() && i <= rows.size() && i <= 2; ++i) {
        const Value& r = rows[i];
        if (!r.isTable()) {
            reportWorldRowFault(table, Value(i), "a reward row is not a list");
            continue;
        }
        // Without a readable threshold the reward stays out of reach for any real count; a
        // threshold of 5 is reached at 5.
        QuizReward q{elementInt(table, r, 1, INT64_MAX), elementInt(table, r, 2, 0),
                     elementInt(table, r, 3, 0), elementInt(table, r, 4, 0), false};
        q.reached = correct >= q.threshold;
        out.push_back(q);
    }
    return out;
}

std::vector<QuizWindow> quizWindows(const char* table) {
    std::vector<QuizWindow> out;
    const Value rows = worldTable(table);
    for (int64_t i = 1; i <= rows.size(); ++i) {
        const Value& w = rows[i];
        if (!w.isTable()) continue;
        out.push_back(
            {elementInt(table, w["start_time"], 1, 0), elementInt(table, w["start_time"], 2, 0),
             elementInt(table, w["end_time"], 1, 0), elementInt(table, w["end_time"], 2, 0)});
    }
    return out;
}

int64_t lanternOpenLevel() {
    return fieldInt("LanternOther", worldTable("LanternOther"), "lev", 0);
}

int64_t balloonOpenLevel() {
    return fieldInt("BalloonConst", worldRow("BalloonConst", Value(1)), "val", 0);
}

int64_t answerSayOpenLevel() {
    return fieldInt("AnswerSayStatic", worldTable("AnswerSayStatic"), "role_lev", 0);
}

bool balloonCountdownWarning(int64_t secondsLeft) {
    const Value row = worldRow("BalloonConst", Value(8));
    if (row.isNil()) return false;
    // The limit itself does not warn: with val 10, 9 seconds does and 10 does not. An absent val
    // gives INT64_MIN, which nothing is below.
    return secondsLeft < fieldInt("BalloonConst", row, "val", INT64_MIN);
}

std::string balloonText(int64_t row) {
    const Value r = worldRow("BalloonConst", Value(row));
    const Value& val = r["val"];
    // A numeric val gives an empty text; it is not converted.
    return val.isText() ? val.textRef() : "";
}

}  // namespace config
