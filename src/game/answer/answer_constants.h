#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/chat/chat_events.h"

namespace game {

// The quizzes' events and option-letter maps.
namespace AnswerConstants {
// (field name, new value) for every change of a world quiz or riddle field.
inline constexpr const char* ChangeAnswerData = "change_answer_data";
// No arguments: the world quiz window redraws score, number and question.
inline constexpr const char* UpdateAnswerData = "update_answer_data";
// LuckyAnswerData (1 when a lucky question is held, 0 when it is cleared) is in the chat's
// event table, which binds it.

// "a" to "d" as 1 to 4; nullopt for anything else.
inline std::optional<int64_t> CharToNum(std::string_view key) {
    if (key.size() != 1 || key[0] < 'a' || key[0] > 'd') return std::nullopt;
    return key[0] - 'a' + 1;
}
// 1 to 4 as "a" to "d"; empty for anything else.
inline std::string NumToChar(int64_t n) {
    if (n < 1 || n > 4) return {};
    return std::string(1, static_cast<char>('a' + n - 1));
}
// The lucky quiz's letters: 1 to 4 as "A" to "D"; empty for anything else.
inline std::string LuckyLetter(int64_t n) {
    if (n < 1 || n > 4) return {};
    return std::string(1, static_cast<char>('A' + n - 1));
}
}  // namespace AnswerConstants

}  // namespace game
