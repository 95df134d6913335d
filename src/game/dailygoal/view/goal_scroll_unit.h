#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/scroll_vertical_unit.h"
#include "engine/core/value.h"
#include "game/dailygoal/goal_vo.h"

namespace base {
class SizedLabel;
}
namespace engine {
class ImageView;
}
namespace common {
class AwardItem;
class CustomButton;
class RichLabel;
}  // namespace common

namespace game {

// One row of the goals window's list: a daily welfare row (login, level, charge) or a task row,
// with its description, progress, rewards and the one button its status calls for. The row
// keeps only its GoalVO and reads every status from the model when told to.
class GoalScrollUnit : public common::ScrollVerticalUnit {
  public:
    static constexpr double kWidth = 624;
    static constexpr double kHeight = 140;

    static std::shared_ptr<GoalScrollUnit> create();
    const char* kind() const override { return "GoalScrollUnit"; }

    // The entry is Value::object(GoalVOPtr); without one only the position is kept.
    void setData(int64_t index, const engine::Value& entry) override;
    void setTouchFunc(TouchFn fn) override { touchFn = std::move(fn); }
    void selectUI(bool selected) override;
    void checkServerData();
    void setRewardStatus(int64_t status);
    void showRechargeBtn(bool show);
    void showAwardList(const engine::Value& items, const engine::Value& assets,
                       const engine::Value& effects = {});

    bool isGroup(int64_t kind) const;
    bool isCharge(int64_t type) const;
    int64_t getID() const { return goalVo ? id : -1; }

    // ---- for the window and the tests
    const GoalVOPtr& getVo() const { return goalVo; }
    int64_t getStatus() const { return status; }
    const std::string& getMoveTargetName() const { return moveTargetName; }
    const std::vector<std::shared_ptr<common::AwardItem>>& getShowList() const { return showList; }

  private:
    void build();
    bool isTask() const;
    void onPick();
    void onMove();
    void onRecharge();

    GoalVOPtr goalVo;
    int64_t id = 0;
    int64_t limit = 0;
    int64_t needLev = 0;
    std::string sourceId = "0";
    int64_t day = 0;
    int64_t status = 0;
    std::string moveTargetName;
    TouchFn touchFn;

    std::shared_ptr<common::RichLabel> lblDesc;
    std::shared_ptr<base::SizedLabel> lblProg;
    std::shared_ptr<common::CustomButton> pickBtn;
    std::shared_ptr<common::CustomButton> moveBtn;
    std::shared_ptr<common::CustomButton> rechargeBtn;
    std::shared_ptr<engine::ImageView> redIcon;
    std::shared_ptr<engine::ImageView> gainFlag;
    std::shared_ptr<engine::ImageView> select;
    std::vector<std::shared_ptr<common::AwardItem>> showList;
};

using GoalScrollUnitPtr = std::shared_ptr<GoalScrollUnit>;

}  // namespace game
