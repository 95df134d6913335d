#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/common_background.h"
#include "common/goods_vo.h"

namespace common {
class AwardItem;
class CustomButton;
}  // namespace common

namespace game {

// The firecracker tower's warehouse: the tower's own bag by tab, taken into the backpack one
// item by a touch or all at once, and tidied with a 15-second cooldown.
class ActionGoldenTowerWareHouse : public common::CommonBackground {
  public:
    static inline bool IS_SHOW = false;
    static constexpr double kTidyCooldown = 15, kTidyReload = 3;

    ActionGoldenTowerWareHouse();
    void openView();
    // The warehouse items a tab shows ("all", "material", "equip", "gem"), by bag position.
    static std::vector<std::shared_ptr<common::GoodsVo>> itemsOf(const std::string& tab);
    void changeIndexHander(size_t index);
    void takeAll();
    void tidy();

    std::string tab = "all";
    bool sorting_state = false;
    std::vector<std::shared_ptr<common::AwardItem>> cells;

  protected:
    void loadCallBack() override;
    void closeCallBack() override;

  private:
    void show(const std::vector<std::shared_ptr<common::GoodsVo>>& items);
    engine::NodePtr grid_;
    std::shared_ptr<common::CustomButton> tidyBtn_;
};

}  // namespace game
