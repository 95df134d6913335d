#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/action/view/action_cell_page.h"

namespace common {
class GoodsItem;
class CommonNumBar;
}  // namespace common

namespace game {

// One cell of the exchange page: the item handed in, an arrow with the exchange limit, the item
// received, a count chooser and "兑换".
class ActionExchangeItem : public std::enable_shared_from_this<ActionExchangeItem> {
  public:
    static constexpr double WIDTH = 395;
    static constexpr double HEIGHT = 182;
    // Above this many exchanges the limit reads "不限制".
    static constexpr int64_t kUnlimited = 1000;
    // Made through New: its touch reaches it through its holder.
    static std::shared_ptr<ActionExchangeItem> New(ActionCtrl* ctrl, const engine::NodePtr& parent,
                                                   int64_t holiday_bid);

    ActionExchangeItem(ActionCtrl* ctrl, const engine::NodePtr& parent, int64_t holiday_bid);
    ~ActionExchangeItem();
    ActionExchangeItem(const ActionExchangeItem&) = delete;
    ActionExchangeItem& operator=(const ActionExchangeItem&) = delete;

    void setDataVo(const HolidayAim& goal, const ActionRewardItem::Effects* effects);
    std::optional<int64_t> getAim() const;
    void setVisible(bool flag);
    bool isVisible() const;
    void setPosition(double x, double y);
    engine::Vec2 getPosition() const;
    // Flies the item received.
    void flyToBackPack();
    const std::shared_ptr<engine::Layout>& getRoot() const { return root; }

    ActionCtrl* ctrl = nullptr;
    int64_t holiday_bid = 0;
    std::optional<HolidayAim> holiday_vo;
    std::shared_ptr<common::CommonNumBar> num_bar;
    std::shared_ptr<common::GoodsItem> cost_item;
    std::shared_ptr<common::GoodsItem> gain_item;

  private:
    void onExchange();

    std::shared_ptr<engine::Layout> root;
    std::shared_ptr<base::SizedLabel> cost_name;
    std::shared_ptr<base::SizedLabel> gain_name;
    std::shared_ptr<base::SizedLabel> limit_label;
    std::shared_ptr<common::CustomButton> btn;

  private:
    void bindTouch();
};

// The exchange page: a holiday's trades of held items for rewards, on the paged cell page.
class ActionExchangeView : public ActionCellPage<ActionExchangeItem> {
  public:
    static constexpr int64_t kPanelTypes[] = {5};
    static void registerPanelTypes();

    ActionExchangeView(ActionCtrl* ctrl, engine::NodePtr parent_wnd, int64_t holiday_bid,
                       std::vector<HolidaySummary> ranks_list = {});
};

}  // namespace game
