#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/common_background.h"
#include "engine/core/value.h"
#include "services/global_event.h"

namespace engine {
class ImageView;
}
namespace common {
class AwardItem;
class CustomButton;
class RichLabel;
}  // namespace common
namespace base {
class SizedLabel;
}

namespace game {

class IntegralRotate;
class IntegralRotateCtrl;

// The star-light wheel's window: the wheel, the eight reward rows, the ticket count and the
// draw, one-key and take-and-refresh buttons. Every show (a chain of stops or the one-key
// burst) is reported ended once, on its end or on any close.
class IntegralRotatePanel : public common::CommonBackground,
                            public std::enable_shared_from_this<IntegralRotatePanel> {
  public:
    struct Row {
        engine::NodePtr root;
        std::shared_ptr<engine::ImageView> lit;
        std::vector<std::shared_ptr<common::AwardItem>> itemList;
    };
    // The longest wait for the one-key burst to end.
    static constexpr double kOneKeyEffect = 1.0;

    explicit IntegralRotatePanel(IntegralRotateCtrl* ctrl);
    ~IntegralRotatePanel() override;

    void setData(const engine::Value& record);
    void onDataUpdate(bool show = false);
    void onLotteryTouch(int64_t type);
    void onFreshTouch();
    void checkStarRise();
    void flyToBackPack(int64_t row);
    void oneKeyEffect();
    void onItemUpdate();
    void showTishi(bool has);
    void setLessTime(int64_t seconds);

    IntegralRotateCtrl* ctrl = nullptr;
    int64_t propBid = 0;
    std::string propName;
    int64_t starNum = 0;
    bool locking = false;
    std::vector<Row> units;
    std::shared_ptr<IntegralRotate> rotate;
    std::shared_ptr<common::CustomButton> drawBtn, freshBtn, oneKeyBtn, addBtn, ruleBtn;
    std::shared_ptr<common::RichLabel> costLabel;
    std::shared_ptr<base::SizedLabel> timeLabel, countLabel;

  protected:
    void loadCallBack() override;
    void openCallBack() override;
    void closeCallBack() override;

  private:
    void registerEvent(bool on);
    std::vector<services::GlobalEvent::Handle> handles_;
};

}  // namespace game
