#pragma once

#include <memory>

#include "common/tips_box.h"
#include "engine/core/value.h"
#include "engine/widgets/layout.h"

namespace game {

// The tips box of how a crowd treasure period's lucky number follows from the server's figures:
// the sum of the last 30 purchase times plus the random number, modulo total / grade, plus
// 10001. Hides with every open tips after its delay or at any touch.
class ActionTreasureRuleTips : public common::TipsBox {
  public:
    static constexpr double WIDTH = 420;
    static constexpr double title_space = 15;

    static std::shared_ptr<ActionTreasureRuleTips> New(double delay);
    explicit ActionTreasureRuleTips(double delay);
    ~ActionTreasureRuleTips() override;

    void updateRuleData(const engine::Value& data);
    void open();
    void close() override;
    void setPosition(double x, double y) override;
    engine::Size getContentSize() const override;

    // Through the tips dispatcher, which keeps it among the open tips.
    static void showActionTreasureRuleTips(const engine::Value& data, engine::Vec2 point,
                                           double delay);
    // The divisor as the box writes it: a whole number, or with one decimal.
    static std::string divisorText(int64_t total, int64_t grade);

    double delay = 10;
    engine::LayoutPtr screen_bg;
    engine::NodePtr root_wnd;
    engine::NodePtr background;
};

}  // namespace game
