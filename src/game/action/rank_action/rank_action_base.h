#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/common_background.h"
#include "engine/core/value.h"
#include "game/action/holiday_vo.h"
#include "services/global_event.h"

namespace base {
class SizedLabel;
}
namespace engine {
class Layout;
class Sprite;
}  // namespace engine
namespace common {
class BaseRole;
class CustomButton;
class CustomScrollView;
class RichLabel;
}  // namespace common

namespace game {

class ActionCtrl;

// The common layout of the recharge and spending ranking windows: the holiday's reward tiers on
// the left; on the right the selected player's model and name, the ranking of up to 100 players,
// the own place, how much more is needed to climb and a button to recharge or to spend.
class RankActionBase : public common::CommonBackground,
                       public std::enable_shared_from_this<RankActionBase> {
  public:
    // What tells the two windows apart.
    struct Kind {
        int64_t bid = 0, bid2 = 0;  // the holiday pair
        const char* title = "";
        const char* tag = "";
        const char* rankEvent = "";
        int64_t rankRequest = 0;
        const char* valueTitle = "";
        int64_t titleType = 0;
        const char* moreLine = "";
        const char* buttonLabel = "";
        const char* tipsKey = "";
    };

    RankActionBase(ActionCtrl* ctrl, int64_t holidayBid, Kind kind);
    ~RankActionBase() override;

    void setLessTime(int64_t seconds);
    void initRpgRoleModel(const std::string& res, const std::string& appearance, int64_t career);
    void showNoBody(bool flag);
    void setSelectData(const engine::Value& record);
    void setRankData(const engine::Value& answer);
    void setHolidayData(const HolidayDetailPtr& detail);

    const Kind& kindOf() const { return kind_; }
    const std::shared_ptr<common::CustomScrollView>& rankList() const { return rank_list; }
    const std::shared_ptr<common::CustomScrollView>& rewardList() const { return reward_list; }

    ActionCtrl* ctrl = nullptr;
    int64_t holidayBid = 0;
    std::shared_ptr<base::SizedLabel> rank_label, showName, myRankLbl, time_desc_label, time_label;
    std::shared_ptr<engine::Sprite> showSex;
    std::shared_ptr<common::CustomButton> findBtn, gotoBtn, rank_tips;
    std::vector<std::shared_ptr<base::SizedLabel>> noBodyLbl;
    std::shared_ptr<common::BaseRole> role_model;
    std::shared_ptr<common::RichLabel> rankDescLabel, rule_label;
    engine::Value selectData;

  protected:
    void loadCallBack() override;
    void openCallBack() override;
    void closeCallBack() override;

  private:
    void initView();
    void registerEvent();
    void unbindEvents();
    void onGoto();

    Kind kind_;
    std::shared_ptr<common::CustomScrollView> rank_list, reward_list;
    std::shared_ptr<engine::Layout> right_column, model_plate;
    services::GlobalEvent::Handle holiday_evt = 0, rank_evt = 0, show_evt = 0;
};

}  // namespace game
