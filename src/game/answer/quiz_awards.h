#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/node.h"

namespace common {
class GoodsItem;
}

namespace game {

// The score rewards under a quiz's rules: at most two item cells ("award1", "award2"), each
// with its "答对N题" line below, and the correct-answer count each needs.
struct QuizAwards {
    std::vector<std::shared_ptr<common::GoodsItem>> items;
    std::vector<int64_t> need;
};

// Builds the cells of the reward table (`AnswerAward`, `LanternAnswerAward`) across a column of
// `width`, centred on the two quarters.
QuizAwards buildQuizAwards(const engine::NodePtr& root, const char* table, double width);

// Marks as finished every cell whose count is reached; a reached cell stays marked.
void markQuizAwards(const QuizAwards& awards, int64_t correct);

}  // namespace game
