#pragma once

#include <memory>

#include "engine/widgets/layout.h"
#include "game/action/action_treasure_vo.h"

namespace base {
class SizedLabel;
}
namespace common {
class AwardItem;
class CustomButton;
class RichLabel;
}  // namespace common

namespace game {

class ActionCtrl;
class TrainAptitudeBar;

// One of the player's own crowd treasure orders: prize, period, own shares and its state with
// the button that state offers.
class ActionTreasureRecordItem : public std::enable_shared_from_this<ActionTreasureRecordItem> {
  public:
    static constexpr double WIDTH = 1041;
    static constexpr double HEIGHT = 156;
    // The button's states.
    enum BtnState { Winner = 1, Expired = 2, SoldOut = 3, Running = 4 };

    static std::shared_ptr<ActionTreasureRecordItem> New(ActionCtrl* ctrl);
    void updateRecordInfo(const ActionTreasureVoPtr& record);
    void setLessTime(int64_t drawTime);
    void createProgress(bool show);
    const ActionTreasureVoPtr& getRecordInfo() const { return record_info; }
    bool isOldRecord() const { return !record_info || record_info->num("order_status") == 1; }
    // The state a record's button takes.
    static BtnState stateOf(const ActionTreasureVo& record);
    void touchButton();

    ActionCtrl* ctrl = nullptr;
    ActionTreasureVoPtr record_info;
    BtnState btn_state = Running;
    engine::LayoutPtr root;

  private:
    void build();

    std::shared_ptr<common::AwardItem> prize;
    std::shared_ptr<base::SizedLabel> name_label;
    std::shared_ptr<common::RichLabel> version_label, shares_label, status_label, rest_label;
    std::shared_ptr<TrainAptitudeBar> progress;
    std::shared_ptr<common::CustomButton> btn;
};

using ActionTreasureRecordItemPtr = std::shared_ptr<ActionTreasureRecordItem>;

}  // namespace game
