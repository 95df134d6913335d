#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/value.h"
#include "engine/widgets/layout.h"
#include "game/backpack/tips/goods_base_tips.h"
#include "services/global_event.h"

namespace game {

// The item tips window: a transparent full-screen layer on the "msg" layer (or its opener's,
// when that lies higher), above the cell or dialog it was opened from, holding the panel that
// GoodsBaseTips builds. A touch outside the panel closes it (and reaches what lies below).
// It follows the bag events of its item: a sale or use refreshes the count or closes it when
// none is left, a market quote fills the description, an opened gift or a sex change closes it.
// An open window keeps itself alive until it closes, so callers may drop it.
class GoodsTips : public GoodsBaseTips {
  public:
    static std::shared_ptr<GoodsTips> New();
    GoodsTips();
    ~GoodsTips() override;

    void initMainContainer();
    // Nothing without a record, a bid or its item row. is_pack_num: the owned count from the
    // bags (absent: true).
    void setDataVo(const engine::Value& vo, bool is_tabBar = false, bool is_role = false,
                   const engine::Value& roleVo = {}, std::optional<int64_t> get_num = {},
                   std::optional<bool> is_pack_num = {});
    // The item row as the record, without buttons; the count from the bags.
    void setDataByBid(int64_t bid, std::optional<int64_t> get_num = {});
    // A new window on the item row (without buttons), or nullptr when it did not open.
    // `opener`: the cell or dialog it is opened from, which it lies above.
    static std::shared_ptr<GoodsTips> openByBid(int64_t bid, const engine::Node* opener = nullptr);
    // A new window on the record with its action buttons, for a use that targets `roleVo`;
    // nullptr when it did not open.
    static std::shared_ptr<GoodsTips> openWithButtons(const engine::Value& vo, bool is_tabBar,
                                                      bool is_role, const engine::Value& roleVo,
                                                      const engine::Node* opener = nullptr);
    // The node the window is opened from, for its next open (weakly held).
    void setOpener(const engine::Node* opener);
    // Hides the ways to obtain (the gift choice's long-press tips show none).
    void hideSourceButton();
    const engine::LayoutPtr& getRootWnd() const { return root_wnd; }
    void open();
    void close() override;
    bool isOpen() const;
    // Accepted and ignored: the window's touch behaviour never changes.
    void setTouchEnabled(bool) {}
    static void setCascadeOpacityEnabled(const engine::NodePtr& node, bool flag);
    // Fills the links through which the tips dispatcher and the item cells open and reach the
    // item tips ("GoodsTips.openByBid", "GoodsTips.openByVo", "GoodsTips.openGoodsSource",
    // "GoodsTips.updateDurable"); role equipment goes on to the equipment tips' links.
    static void fillLinks();

    engine::LayoutPtr root_wnd;
    std::optional<int64_t> get_num;

  private:
    void registerEvents();
    void unRegisterEvent();
    // The sale or use of the shown item succeeded: refresh the count, or close when none left.
    void onCountChanged(const engine::Value& bid);
    bool isShownBid(const engine::Value& bid) const;

    std::weak_ptr<engine::Node> opener_;
    services::GlobalEvent::Handle sell_success_event = 0, use_success_event = 0,
                                  market_change_evt = 0, close_ui_evt = 0, change_sex_evt = 0;
};

using GoodsTipsPtr = std::shared_ptr<GoodsTips>;

}  // namespace game
