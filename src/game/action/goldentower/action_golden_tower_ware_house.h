#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/common_background.h"
#include "common/goods_vo.h"

namespace common {
class CustomButton;
class TabBarButton;
}  // namespace common

namespace game {

class RolePackView;

// The firecracker tower's warehouse: the tower's own bag by tab, taken into the backpack one
// item by a touch or all at once, and tidied with a 15-second cooldown.
class ActionGoldenTowerWareHouse : public common::CommonBackground,
                                   public std::enable_shared_from_this<ActionGoldenTowerWareHouse> {
  public:
    static inline bool IS_SHOW = false;
    static constexpr double kTidyCooldown = 15, kTidyReload = 3;

    ActionGoldenTowerWareHouse();
    void openView();
    // The warehouse items a tab shows ("all", "material", "equip", "gem"), by bag position.
    static std::vector<std::shared_ptr<common::GoodsVo>> itemsOf(const std::string& tab);
    // The tab at that position (1 to 4) was chosen.
    void changeIndexHander(int index);
    void takeAll();
    void tidy();

    std::string tab = "all";
    bool sorting_state = false;
    // The bag grid: 4 rows of 8 cells a page.
    std::shared_ptr<RolePackView> packGrid;

  protected:
    void loadCallBack() override;
    void closeCallBack() override;

  private:
    void show(const std::vector<std::shared_ptr<common::GoodsVo>>& items);
    std::shared_ptr<common::CustomButton> tidyBtn_;
    std::shared_ptr<common::TabBarButton> tab_bar_;
};

}  // namespace game
