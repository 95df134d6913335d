#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/node.h"
#include "engine/widgets/layout.h"
#include "game/action/holiday_vo.h"

namespace base {
class SizedLabel;
}
namespace common {
class AwardItem;
class CustomButton;
}  // namespace common
namespace engine {
class ImageView;
}

namespace game {

class ActionCtrl;
class ActionDailyGiftEffect;

// One day of the daily gift: its reward, the multiplier roller and the claim button. A claim
// rolls the roller to the day's multiplier for 2 s, then sends 16604.
class ActionDailiyGiftUnit : public std::enable_shared_from_this<ActionDailiyGiftUnit> {
  public:
    static constexpr double WIDTH = 215;
    static constexpr double HEIGHT = 282;
    static constexpr double kRollSeconds = 2;
    // Made through New: its touch reaches it through its holder.
    static std::shared_ptr<ActionDailiyGiftUnit> New(ActionCtrl* ctrl,
                                                     const engine::NodePtr& parent,
                                                     int64_t holiday_bid);

    ActionDailiyGiftUnit(ActionCtrl* ctrl, const engine::NodePtr& parent, int64_t holiday_bid);
    ~ActionDailiyGiftUnit();
    ActionDailiyGiftUnit(const ActionDailiyGiftUnit&) = delete;
    ActionDailiyGiftUnit& operator=(const ActionDailiyGiftUnit&) = delete;

    void setData(const HolidayAim& aim);
    void onGainTouch();
    void showTishi(bool on);
    void Delete();
    void setVisible(bool on);
    void setPosition(const engine::Vec2& p);

    const engine::LayoutPtr& getRoot() const { return root; }
    ActionDailyGiftEffect& roller() { return *effect; }

    ActionCtrl* ctrl = nullptr;
    int64_t holiday_bid = 0;
    std::optional<HolidayAim> unitD;
    int64_t times = 1;
    bool running = false;

  private:
    engine::LayoutPtr root;
    std::shared_ptr<base::SizedLabel> dayLabel;
    std::shared_ptr<base::SizedLabel> countLabel;
    std::shared_ptr<common::AwardItem> item;
    std::shared_ptr<engine::ImageView> sign;
    std::shared_ptr<engine::ImageView> rollBg;
    std::shared_ptr<engine::ImageView> rollMask;
    std::shared_ptr<engine::ImageView> resultImg;
    std::shared_ptr<engine::ImageView> tishi;
    std::shared_ptr<common::CustomButton> btn;
    std::shared_ptr<ActionDailyGiftEffect> effect;

  private:
    void bindTouch();
};

}  // namespace game
