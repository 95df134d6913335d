#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/action/view/action_base_view.h"
#include "game/action/view/action_cell_page.h"
#include "game/action/view/action_reward_item.h"
#include "game/paid_requests.h"
#include "services/global_event.h"

namespace common {
class GoodsItem;
class CommonNumBar;
}  // namespace common

namespace game {

// One cell of the limited purchase page: the item, its list and current price in gold, the
// purchase limit, a count chooser and "抢购".
class ActionBuyItem : public std::enable_shared_from_this<ActionBuyItem> {
  public:
    static constexpr double WIDTH = 395;
    static constexpr double HEIGHT = 182;
    // Made through New: its touch reaches it through its holder.
    static std::shared_ptr<ActionBuyItem> New(ActionCtrl* ctrl, const engine::NodePtr& parent,
                                              int64_t holiday_bid);

    ActionBuyItem(ActionCtrl* ctrl, const engine::NodePtr& parent, int64_t holiday_bid);
    ~ActionBuyItem();
    ActionBuyItem(const ActionBuyItem&) = delete;
    ActionBuyItem& operator=(const ActionBuyItem&) = delete;

    void setDataVo(const HolidayAim& goal, const ActionRewardItem::Effects* effects);
    std::optional<int64_t> getAim() const;
    void setVisible(bool flag);
    bool isVisible() const;
    void setPosition(double x, double y);
    engine::Vec2 getPosition() const;
    void flyToBackPack();
    const std::shared_ptr<engine::Layout>& getRoot() const { return root; }
    // What a purchase of the chosen count costs now: the sum, the aim, the count and the unit
    // price; nothing while the goal cannot be bought.
    std::optional<PaidRequests::Quote> quote() const;

    // One price row of 175 x 28 with its top-left corner at (x, y) on the cell: the caption, a
    // strip behind it, the asset's icon and the value, both texts in the palette colour.
    struct AssetsRow {
        std::shared_ptr<engine::ImageView> icon;
        std::shared_ptr<base::SizedLabel> value;
        std::shared_ptr<engine::Layout> row;
    };
    AssetsRow createAssets(const std::string& label, int64_t assetCode, const std::string& value,
                           double x, double y, int64_t colour);

    // ---- fields (the design's names)
    ActionCtrl* ctrl = nullptr;
    int64_t holiday_bid = 0;
    std::optional<HolidayAim> holiday_vo;
    std::optional<int64_t> new_price_val;
    std::optional<int64_t> limit_val;
    std::shared_ptr<common::CommonNumBar> num_bar;
    std::shared_ptr<common::GoodsItem> goods_item;

  private:
    void onBuy();

    std::shared_ptr<engine::Layout> root;
    std::shared_ptr<base::SizedLabel> name_label;
    std::shared_ptr<base::SizedLabel> limit_label;
    std::shared_ptr<base::SizedLabel> old_price;
    std::shared_ptr<base::SizedLabel> new_price;
    std::shared_ptr<common::CustomButton> btn;

  private:
    void bindTouch();
};

// The limited purchase page: a holiday's goods sold for gold, on the paged cell page.
class ActionBuyView : public ActionCellPage<ActionBuyItem> {
  public:
    static constexpr int64_t kPanelTypes[] = {3};
    static void registerPanelTypes();

    ActionBuyView(ActionCtrl* ctrl, engine::NodePtr parent_wnd, int64_t holiday_bid,
                  std::vector<HolidaySummary> ranks_list = {});
};

}  // namespace game
