#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "common/common_background.h"
#include "common/scroll_rows.h"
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

class YearRotateCtrl;

// The anniversary wheel's window: a disc of eight prizes under a fixed needle that turns onto
// the server's prize and reports the stop (16663) exactly once, on the stop or on any close.
class YearRotatePanel : public common::CommonBackground,
                        public std::enable_shared_from_this<YearRotatePanel> {
  public:
    static constexpr int64_t socres = 8;
    static constexpr double radius = 180;

    explicit YearRotatePanel(YearRotateCtrl* ctrl);
    ~YearRotatePanel() override;

    void close() override;

    void updateRotatePanelInfo(const engine::Value& record);
    void showExtraRewardList(const engine::Value& record);
    void updateMatrial(const engine::Value& record);
    void showItemCount();
    void updateExtraReward(const engine::Value& record);
    void turnPointerByIndex(int64_t prize);
    void setLessTime(int64_t endTime);
    void clickOneTimeBtn();
    void clickTenTimeBtn();
    void flyToBackPack();
    // Reports the turn in progress stopped; nothing when none is.
    void reportStop();
    int64_t getReceiveLen() const { return receive_len; }
    std::optional<int64_t> getLotteryNum() const { return lottery_num; }

    YearRotateCtrl* ctrl = nullptr;
    int64_t reward_id = 0;
    std::optional<int64_t> lottery_num;
    int64_t receive_len = 0;
    bool isRotateTableing = false;
    double discTarget = 0;
    std::vector<std::shared_ptr<common::AwardItem>> awards_list;
    // The extra rewards' cells made so far: each list's row makes those in view as it scrolls.
    std::vector<std::shared_ptr<common::AwardItem>> itemTenList, itemThirtyList;
    common::ScrollRows<common::AwardItem> tenRows, perRows;
    std::vector<engine::Value> tenRewards, perRewards;
    engine::NodePtr disc;
    std::shared_ptr<engine::ImageView> select;
    std::shared_ptr<common::RichLabel> timeLabel;
    std::shared_ptr<base::SizedLabel> countLabel, itemLabel;
    std::shared_ptr<common::CustomButton> oneBtn, tenBtn, needleBtn, addBtn;

  protected:
    void loadCallBack() override;
    void openCallBack() override;
    void closeCallBack() override;

  private:
    void draw(int64_t drawKey);
    engine::NodePtr tenRow, perRow;
    std::vector<services::GlobalEvent::Handle> handles_;
};

}  // namespace game
