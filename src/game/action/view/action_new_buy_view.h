#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/widgets/image_view.h"
#include "game/action/view/action_cell_page.h"
#include "game/paid_requests.h"

namespace common {
class GoodsItem;
}

namespace game {

// A tall card of the discount card page: one unit for gold per press, after a question the
// player may silence for the day; goals priced 0 are free claims; a VIP range may gate it.
// Made through New; lives as long as its root node.
class ActionNewBuyItem : public std::enable_shared_from_this<ActionNewBuyItem> {
  public:
    static constexpr double WIDTH = 218;
    static constexpr double HEIGHT = 287;
    // The day silence of the purchase question, one key for both card kinds.
    static constexpr const char* kSilenceKey = "action_fast_buy_tishi";

    static std::shared_ptr<ActionNewBuyItem> New(ActionCtrl* ctrl, const engine::NodePtr& parent,
                                                 int64_t holiday_bid);
    ActionNewBuyItem(ActionCtrl* ctrl, const engine::NodePtr& parent, int64_t holiday_bid);
    virtual ~ActionNewBuyItem();
    ActionNewBuyItem(const ActionNewBuyItem&) = delete;
    ActionNewBuyItem& operator=(const ActionNewBuyItem&) = delete;

    virtual void setDataVo(const HolidayAim& goal, const ActionRewardItem::Effects* effects);
    std::optional<int64_t> getAim() const;
    void setVisible(bool flag);
    bool isVisible() const;
    void setPosition(double x, double y);
    engine::Vec2 getPosition() const;
    void flyToBackPack();
    const std::shared_ptr<engine::Layout>& getRoot() const { return root; }
    // What one unit costs now (gold, or hundredths of money on the paid card) with the aim and
    // the item; nothing while the card sells nothing.
    std::optional<PaidRequests::Quote> quote() const;

    // One price row of 175 x 28 with its top-left corner at (x, y) on the card: the caption,
    // the value 15 after it and the asset's icon; both texts in the palette colour and size.
    struct AssetsRow {
        std::shared_ptr<engine::ImageView> icon;
        std::shared_ptr<base::SizedLabel> value;
        std::shared_ptr<engine::Layout> row;
    };
    AssetsRow createAssets(const std::string& label, int64_t assetCode, const std::string& value,
                           double x, double y, int64_t colour, double fontSize = 22);

    // ---- fields (the design's names)
    ActionCtrl* ctrl = nullptr;
    int64_t holiday_bid = 0;
    std::optional<HolidayAim> holiday_vo;
    std::optional<int64_t> buy_item_bid;
    std::optional<double> new_price_val;
    int64_t min_vip = 0;
    int64_t max_vip = 0;
    bool is_can_buy = true;
    std::shared_ptr<common::GoodsItem> goods_item;
    std::shared_ptr<common::CustomButton> btn;
    std::shared_ptr<base::SizedLabel> name_label;
    std::shared_ptr<base::SizedLabel> old_price;
    std::shared_ptr<base::SizedLabel> new_price;
    std::shared_ptr<engine::ImageView> new_icon;
    std::shared_ptr<base::SizedLabel> limit_label;

  protected:
    struct Unbuilt {};
    ActionNewBuyItem(Unbuilt, ActionCtrl* ctrl, const engine::NodePtr& parent, int64_t holiday_bid);
    void initView(const engine::NodePtr& parent);
    // Binds the button and the root to the made card.
    void registerEvents();
    virtual void onPress();
    // Reads the goal into the card's fields; false when it carries no item or fewer than three
    // arguments (the card then keeps what it showed).
    bool readGoal(const HolidayAim& goal, double priceScale, double& listPrice, int64_t& limit);
    void showItem(const ActionRewardItem::Effects* effects);
    void applyVipGate();
    // The VIP question; true when it was shown (the card may not be bought).
    bool askVip(const char* templ);
    std::string itemName() const;
    std::string itemColour() const;

    std::shared_ptr<engine::Layout> root;
    std::shared_ptr<engine::ImageView> old_line;
    std::shared_ptr<engine::ImageView> old_icon;
    std::shared_ptr<base::SizedLabel> old_caption;
};

// The card of the paid card page: its price is money, paid through the store; its question is
// never silenced.
class ActionMoneyBuyItem : public ActionNewBuyItem {
  public:
    static std::shared_ptr<ActionMoneyBuyItem> New(ActionCtrl* ctrl, const engine::NodePtr& parent,
                                                   int64_t holiday_bid);
    ActionMoneyBuyItem(ActionCtrl* ctrl, const engine::NodePtr& parent, int64_t holiday_bid);
    void setDataVo(const HolidayAim& goal, const ActionRewardItem::Effects* effects) override;
    // Edition switch: shown prices go through the recharge feature's conversion.
    static inline bool IS_PAY_CHANGE = false;

  protected:
    void onPress() override;
};

// The card pages: three tall cards a screen in one row, paging on at the right end.
template <class Card>
class ActionCardPage : public ActionCellPage<Card> {
  public:
    using Base = ActionCellPage<Card>;
    ActionCardPage(ActionCtrl* ctrl, engine::NodePtr parent_wnd, int64_t holiday_bid,
                   std::vector<HolidaySummary> ranks_list)
        : Base(ctrl, std::move(parent_wnd), holiday_bid, std::move(ranks_list)) {}

    void setDataVo(const HolidayDetailPtr& record, bool asked) override {
        Base::setDataVo(record, asked);
        if (!record || !asked) return;
        const bool more = record->aim_list.size() > 3;
        if (left_arrow) left_arrow->setVisible(more);
        if (right_arrow) right_arrow->setVisible(more);
    }

    void adjustPagesPos() override;

    std::shared_ptr<engine::ImageView> left_arrow;
    std::shared_ptr<engine::ImageView> right_arrow;

  protected:
    void initData() override {
        Base::initData();
        this->one_page_num = 3;
    }
    void overrideView() override;
    bool horizontal() const override { return true; }
};

using ActionNewBuyView = ActionCardPage<ActionNewBuyItem>;
using ActionMoneyBuyView = ActionCardPage<ActionMoneyBuyItem>;

// The panel types of the card pages.
inline constexpr int64_t kNewBuyPanelTypes[] = {7};
inline constexpr int64_t kMoneyBuyPanelTypes[] = {8};
void registerCardPanelTypes();

}  // namespace game
