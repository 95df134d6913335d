#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "common/common_background.h"
#include "engine/core/value.h"
#include "game/backpack/back_pack_data.h"

namespace common {
class TabBarButton;
}

namespace game {

class BackPackBagView;

// The framed bag window: the role display on the left, the bag grid on the right and four
// vertical tabs (all, equipment, props, materials) hanging off the frame's left edge.
class BackPackView : public common::CommonBackground,
                     public std::enable_shared_from_this<BackPackView> {
  public:
    static constexpr double kTabTitleSize = 26;

    BackPackView();
    // Opens on a tab (1 when absent).
    void open(std::optional<int64_t> tab);
    void open() override { open(std::nullopt); }
    void updateBagInfo(const BackPackData::ItemArray& list);

    int64_t index = 1;
    std::shared_ptr<BackPackBagView> bag_view;
    engine::Value role_show_view;  // the role display, made by its owner
    std::shared_ptr<common::TabBarButton> tab_bar;
    bool is_init = false;

  protected:
    void loadCallBack() override;
    void viewAutoSize() override;
    void openCallBack() override;
    void closeCallBack() override;

  private:
    void initView();
    void createTabBar();
};

}  // namespace game
