#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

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
namespace common {
class CustomButton;
}
namespace engine {
class Widget;
}

namespace game {

class EquipCtrl;
class InlayPackGrids;

// The jewel bag beside the socket row: inlays into an empty socket ("xq"), levels up or
// removes the jewel of a filled one ("sj"), or shows the inlay rules for a locked one ("lock").
class InlayPackView : public std::enable_shared_from_this<InlayPackView> {
  public:
    static std::shared_ptr<InlayPackView> New(EquipCtrl* ctrl, const engine::NodePtr& parent,
                                              const engine::Value& type = {});
    InlayPackView(EquipCtrl* ctrl, const engine::NodePtr& parent, const engine::Value& type);
    ~InlayPackView();
    InlayPackView(const InlayPackView&) = delete;
    InlayPackView& operator=(const InlayPackView&) = delete;

    void setDataVo(const common::GoodsVoPtr& item);
    void canPickInlayVo(const common::GoodsVoPtr& item, const engine::Value& jewel);
    void pickInlayVo(const common::GoodsVoPtr& item = nullptr);
    engine::Size getContentSize() const;
    void DeleteMe();

    const std::string& mode() const { return btn_flag; }
    const std::shared_ptr<engine::Widget>& getRootWnd() const { return root_wnd; }
    base::SizedLabel* getTitle() const { return title_label.get(); }
    base::SizedLabel* getRulesLabel() const { return rules_label.get(); }
    common::CustomButton* getRemoveButton() const { return inlay_btn.get(); }

    // Read by the forge window's guide.
    std::shared_ptr<common::CustomButton> up_btn;
    engine::Value pre_select_info;
    std::shared_ptr<InlayPackGrids> jewel_pack;

  private:
    void onSelect(const engine::Value& record);
    void onQuote(const services::EventArgs& args);
    void askQuote();
    void onAction();
    void onRemove();
    // `number`: the request `send` makes, paid when it buys the missing jewel.
    // `buying`: the request lets the server buy what is short (a level-up with state 1).
    void purchaseGate(uint32_t number, bool buying, const std::function<void()>& send);
    // What buying the missing jewel or material pays: its gold quote, the jewel selected, the
    // one missing and how many, and the quote's extra costs; nothing before the quote came.
    std::optional<PaidRequests::Quote> paidQuote() const;
    // The same counted from the bag now: a count the quote did not price has no price.
    std::optional<PaidRequests::Quote> quoteNow() const;
    // The bag changed while a question is open: counted again.
    void onBagChanged(int64_t bag);
    // A selection whose count changed is counted and priced again.
    void recount();
    // A refused question asks the price of the count now; whether one is short.
    bool requote();
    // Once the selected jewel's price and quote both came, a refused question comes again.
    void askAgainIfQuoted();
    // How many of `record`'s jewel the bag lacks now for the mode shown (none: no level-up),
    // and how many the pick counted short and priced.
    std::optional<int64_t> shortNow(const engine::Value& record) const;
    int64_t shortPriced() const;
    void setActionLabel();
    void showModeWidgets(bool grid, bool remove, bool rules);

    EquipCtrl* ctrl = nullptr;
    engine::Value type;
    common::GoodsVoPtr equip_vo;
    engine::Value jewel_vo;
    std::string btn_flag;
    std::set<int64_t> already_list;
    engine::Value use_goods_list;
    int64_t less_stone_num = 0;
    bool missing_made = false;
    int64_t missing_bid = 0;  // the selected jewel when the player lacks it
    // The gold quote of the missing jewels; none until the answer to our own request came.
    std::optional<int64_t> coupon_price;
    engine::Value asked_tab;
    int64_t asked_id = 0;
    std::optional<uint64_t> quote_ticket;  // of our latest quote request, until answered
    engine::Value costAssetsPrice;
    uint64_t quote_handle = 0;
    uint64_t price_handle = 0;
    std::shared_ptr<ShortfallQuote> shortfall_;
    std::shared_ptr<engine::Widget> root_wnd;
    std::shared_ptr<engine::Widget> grid_panel;
    std::shared_ptr<base::SizedLabel> title_label;
    std::shared_ptr<base::SizedLabel> rules_label;
    std::shared_ptr<base::SizedLabel> advice_label;
    std::shared_ptr<common::CustomButton> inlay_btn;
};

}  // namespace game
