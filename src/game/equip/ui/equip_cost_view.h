#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/goods_vo.h"
#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "engine/core/value.h"
#include "game/equip/shortfall_quote.h"
#include "game/paid_requests.h"
#include "services/global_event.h"

namespace base {
class SizedLabel;
}
namespace engine {
class Widget;
}
namespace common {
class AwardItem;
class CustomButton;
class GoodsItem;
class RadioButton;
class RichLabel;
}  // namespace common

namespace game {

class EquipCtrl;

// The cost strip of the older equipment page: coin and materials of the next operation of one
// worn item on one tab, their prices, and the make button that checks the rule and sends the
// operation, buying the shortfall with gold when automatic buying is on.
//
// A gold quote counts only for the item and tab it was asked for, only while it is the answer
// to the strip's latest request (by its ticket), and only while the bag still lacks what it
// priced: a quote for anything else is never shown nor used. The strip recounts on every bag
// change, so a tap on a question whose shortfall changed since buys nothing, says so and asks
// again at the new price. Prices count only as the answer to the
// strip's latest price request.
class EquipCostView : public std::enable_shared_from_this<EquipCostView> {
  public:
    struct CostEntry {
        int64_t bid = 0;
        int64_t num = 0;  // need - holding; 0 or less when enough is held
    };
    struct LessEntry {
        int64_t item_bid = 0;
        int64_t count = 0;  // the shortfall
        bool operator==(const LessEntry&) const = default;
    };
    static constexpr const char* kRemindKey = "equip_cost_less_view";

    static std::shared_ptr<EquipCostView> New(EquipCtrl& ctrl, const engine::NodePtr& parent,
                                              const std::string& tab);
    EquipCostView(EquipCtrl& ctrl, const engine::NodePtr& parent, const std::string& tab);
    ~EquipCostView();
    EquipCostView(const EquipCostView&) = delete;
    EquipCostView& operator=(const EquipCostView&) = delete;

    void setDataVo(const common::GoodsVoPtr& item, const std::optional<std::string>& tab = {});
    void setVisible(bool visible);
    const std::shared_ptr<engine::Widget>& getRootWnd() const { return root_wnd; }
    engine::Size getContentSize() const;

    void onMakeBtnTouch();
    bool checkAssetsBuy() const;
    void showBtnLabel();
    void updateItemNum();
    void requirePriceProtocal();
    void analyseNovice();
    bool isStrength() const;
    void DeleteMe();

    // The gold price of the current shortfall, once the quote asked for this item, tab and
    // shortfall came.
    std::optional<int64_t> goldValue() const;
    // What a buying tap would pay now: that gold for the item and the shortfall it prices.
    std::optional<PaidRequests::Quote> paidQuote() const;
    // What a buying request buys: the item and each material short with its shortfall.
    PaidRequests::Goods purchaseGoods() const;

    // ---- state (the design's names)
    EquipCtrl* ctrl = nullptr;
    std::string type;
    common::GoodsVoPtr equip_vo;
    std::vector<CostEntry> cost_goods_list;
    bool has_cost_list = false;
    std::vector<LessEntry> lev_less;
    bool is_cooling = false;
    bool auto_buy = true;  // the check box's state
    std::shared_ptr<common::CustomButton> make_btn;
    std::shared_ptr<common::RadioButton> check_box;

    // ---- nodes
    engine::NodeWeak parent_wnd;
    std::shared_ptr<engine::Widget> root_wnd;
    std::shared_ptr<common::RichLabel> lev_notice;
    std::shared_ptr<engine::Widget> material_panel;
    std::shared_ptr<common::AwardItem> goods_item_0;
    std::array<std::shared_ptr<common::GoodsItem>, 5> goods_items{};   // [1..4]
    std::array<std::shared_ptr<base::SizedLabel>, 5> captions{};       // [0..4]
    std::array<std::shared_ptr<common::RichLabel>, 5> price_labels{};  // [1..4]
    std::shared_ptr<base::SizedLabel> success_title;
    std::shared_ptr<base::SizedLabel> success_label;
    std::shared_ptr<common::GoodsItem> stone_item;
    std::shared_ptr<base::SizedLabel> stone_num;
    std::shared_ptr<base::SizedLabel> coin_cost_label;
    engine::NodePtr coin_icon;

  private:
    struct Quote {
        int64_t item_id = 0;
        std::string tab;
        int64_t val = 0;
        std::vector<LessEntry> less;  // the shortfall it priced
    };
    void build();
    void hideCells();
    void placeCoin(int64_t coin, double x);
    void placeMaterial(int k, int64_t bid, double x);  // material cell k at x, with its caption
    void equipLevCost();
    void equipUpdateStar();
    void equipRefineUpdate();
    void makeBuy();
    void sendOperation(int64_t state);
    void setVerb();
    void askQuote();
    void onGoldQuote(const services::EventArgs& args);
    void onPrice(const services::EventArgs& args);
    void onBagChanged(int64_t bag);
    void recount();
    // A refused question: why, and the quote of the shortfall now asked; whether it comes
    // again at that quote.
    const char* whyChanged() const;
    bool requote();

    struct Asked {
        uint64_t ticket = 0;
        int64_t item_id = 0;
        std::string tab;
        std::vector<LessEntry> less;
    };
    std::optional<Quote> quote_;  // the answer to our latest request, for what it was asked
    // Our latest quote and price requests that went out, until answered.
    std::optional<Asked> asked_;
    std::optional<uint64_t> price_ticket_;
    int cell_count_ = 0;                              // material cells laid out by the last fill
    std::vector<std::pair<int64_t, int64_t>> needs_;  // {bid, need} per material cell
    bool next_is_record_ = false;
    // The question on the shortfall, and the item and tab it was opened for.
    std::shared_ptr<ShortfallQuote> shortfall_;
    common::GoodsVoPtr question_item_;
    std::string question_tab_;
    std::vector<services::GlobalEvent::Handle> events_;
};

using EquipCostViewPtr = std::shared_ptr<EquipCostView>;

}  // namespace game
