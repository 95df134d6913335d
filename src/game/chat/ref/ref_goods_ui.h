#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/value.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/list_view.h"
#include "game/chat/ref/ref_double_tap.h"
#include "game/chat/ref/ref_view.h"

namespace game {

// The bag page of the link window: the player's items (fashions, worn equipment, partner
// items and bag equipment first, then the other bag items) in a grid on the right, the chosen
// item's details on the left; a double tap or the send button shares it.
class RefGoodsUI : public RefPage {
  public:
    // The bags the page reads (the bag service's codes).
    static constexpr int64_t BACKPACK = 1;
    static constexpr int64_t ROLE_EQUIP = 2;
    static constexpr int64_t HERO_PACK = 3;
    static constexpr int64_t FASHION_PACK = 4;
    static constexpr int64_t kFashionType = 201;

    RefGoodsUI();
    engine::NodePtr node() override { return root_; }
    void sendHandle() override;
    void onGoodsTouched(int64_t id);
    void showPack(const engine::Value& item);
    // The items in grid order, each with its from_code.
    const std::vector<engine::Value>& items() const { return items_; }
    const engine::ListViewPtr& detail() const { return list_view; }

  private:
    void gather();
    void makeGrid();

    engine::LayoutPtr root_;
    engine::ListViewPtr list_view;
    engine::NodePtr use_tips;
    std::vector<engine::Value> items_;
    int64_t select_id = 0;
    engine::Value goods_obj;
    RefDoubleTap doubleTap_;
};

}  // namespace game
