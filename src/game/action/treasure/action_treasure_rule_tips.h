#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "common/floating_tips.h"
#include "engine/core/value.h"

namespace game {

// The tips box of how a crowd treasure period's lucky number follows from the server's figures:
// the sum of the last 30 purchase times plus the random number, modulo total / grade, plus
// 10001. Hides with every open tips after its delay or at a touch outside it.
class ActionTreasureRuleTips : public common::FloatingTips {
  public:
    static constexpr double WIDTH = 420;
    static constexpr double title_space = 15;

    static std::shared_ptr<ActionTreasureRuleTips> New(double delay);
    explicit ActionTreasureRuleTips(double delay);
    ~ActionTreasureRuleTips() override;

    void updateRuleData(const engine::Value& data);

    // Through the tips dispatcher, which keeps it among the open tips.
    static void showActionTreasureRuleTips(const engine::Value& data, engine::Vec2 point,
                                           double delay);
    // The divisor as the box writes it: a whole number, or with one decimal.
    static std::string divisorText(int64_t total, int64_t grade);
};

}  // namespace game
