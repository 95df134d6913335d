#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/value.h"
#include "engine/widgets/widget.h"
#include "game/dailygoal/goal_vo.h"

namespace base {
class SizedLabel;
}
namespace engine {
class DrawNode;
class ImageView;
class Layout;
}  // namespace engine
namespace common {
class AwardItem;
class CustomButton;
class RichLabel;
}  // namespace common

namespace game {

// The half-price offer of one goal day: its rewards, value and price, the purchases the whole
// server has left today, and the purchase after a confirmation that shows the price.
class GoalBuyUnit : public engine::Widget {
  public:
    static constexpr double kWidth = 579;
    static constexpr double kHeight = 373;

    static std::shared_ptr<GoalBuyUnit> create();
    const char* kind() const override { return "GoalBuyUnit"; }

    void setConf(const GoalVOPtr& vo, int64_t day, int64_t group);
    void checkServerData();
    void showItems(const engine::Value& items, const engine::Value& assets);
    int64_t getDay() const { return day.value_or(-1); }
    void showAlert();

    // ---- for the window and the tests
    std::optional<int64_t> remaining() const { return remain; }
    const std::vector<std::shared_ptr<common::AwardItem>>& cells() const { return itemList; }

  private:
    void build();

    GoalVOPtr unitD;
    std::optional<int64_t> day;
    int64_t group = 0;
    std::optional<int64_t> costPrice;
    std::optional<int64_t> limit;
    std::optional<int64_t> remain;

    std::shared_ptr<engine::Layout> band;
    std::vector<std::shared_ptr<common::AwardItem>> itemList;
    std::shared_ptr<common::RichLabel> richTimes;
    std::shared_ptr<base::SizedLabel> lblPrice;
    std::shared_ptr<base::SizedLabel> lblPriceNow;
    std::shared_ptr<engine::ImageView> priceIcon;
    std::shared_ptr<engine::ImageView> priceNowIcon;
    std::shared_ptr<engine::DrawNode> line;
    std::shared_ptr<common::CustomButton> buyBtn;
};

using GoalBuyUnitPtr = std::shared_ptr<GoalBuyUnit>;

}  // namespace game
