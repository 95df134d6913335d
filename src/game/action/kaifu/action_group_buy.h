#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/countdown.h"
#include "game/action/view/action_base_view.h"
#include "game/action/view/kit/gathered_aims.h"
#include "game/action/view/kit/page_kit.h"
#include "game/action/view/kit/scroll_rows.h"

namespace common {
class RichLabel;
}
namespace engine {
class LoadingBar;
}

namespace game {

// One group-buy offer: the item, the limit, the old and the current price, the time left, the
// tier bar with the group's progress, and the buy button.
class ActionGroupBuyItem : public std::enable_shared_from_this<ActionGroupBuyItem> {
  public:
    static constexpr double WIDTH = 873;
    static constexpr double HEIGHT = 157;
    static constexpr double kBarW = 648;
    // Made through New: its touch reaches it through its holder.
    static std::shared_ptr<ActionGroupBuyItem> New(ActionCtrl* ctrl, const engine::NodePtr& parent,
                                                   int64_t holiday_bid);

    ActionGroupBuyItem(ActionCtrl* ctrl, const engine::NodePtr& parent, int64_t holiday_bid);
    ~ActionGroupBuyItem();
    ActionGroupBuyItem(const ActionGroupBuyItem&) = delete;
    ActionGroupBuyItem& operator=(const ActionGroupBuyItem&) = delete;

    // `aim` carries its holiday's bid, remain_sec, the server time it ends at and client_reward
    // beside it.
    struct Offer {
        HolidayAim aim;
        int64_t holiday_bid = 0;
        int64_t remain_sec = 0;
        std::string client_reward;
        int64_t end_at = 0;
    };
    void updateHolidayVo(const Offer& offer, const kit::Effects& item_effects);
    std::optional<int64_t> getAim() const;
    std::optional<int64_t> getHolidayBid() const { return holiday_bid; }
    void flyToBackPack() const { items_list.flyToBag(); }
    void setVisible(bool flag);
    void setPosition(const engine::Vec2& point);
    const std::shared_ptr<engine::Layout>& getRoot() const { return root; }
    // How a price is paid: vouchers first (whole ones, as many as cover the price, at most those
    // held), the rest in the asset.
    struct Payment {
        int64_t vouchers = 0;
        int64_t rest = 0;
    };
    static Payment splitPrice(int64_t price, int64_t worth, int64_t held);
    // The buy tap.
    void onBuy();
    // What the offer costs now: the price, its asset, the aim and the vouchers it spends.
    std::optional<PaidRequests::Quote> quote() const;

    ActionCtrl* ctrl = nullptr;
    std::optional<Offer> holiday_vo;
    std::optional<int64_t> holiday_bid;
    std::optional<int64_t> cur_assets_code;
    std::optional<int64_t> cur_new_price;
    int64_t cur_good_bid = 0;
    std::string showTipsString;
    kit::ClaimLock is_geting;
    std::vector<std::shared_ptr<base::SizedLabel>> kedu_list;
    kit::RewardStrip items_list;
    std::shared_ptr<engine::LoadingBar> bar;
    std::shared_ptr<common::CustomButton> btn;
    std::shared_ptr<base::SizedLabel> name_label, limit_label, old_price, new_price;
    std::shared_ptr<common::RichLabel> time_label;

  private:
    common::CountdownTo count_;
    void updateBar(const HolidayAim& aim);
    std::shared_ptr<engine::Layout> root;
    std::shared_ptr<engine::ImageView> old_icon, new_icon;

  private:
    void bindTouch();
    engine::LayoutPtr barBg_;
};

// The group-buy page: every group-buy holiday of the group in one tab, one row per offer. Its
// rows are those in view, handed over as the player scrolls; a record pushed again redraws the
// rows of its own offers only.
class ActionGroupBuy : public ActionBaseView {
  public:
    static void registerPanelTypes();

    ActionGroupBuy(ActionCtrl* ctrl, engine::NodePtr parent_wnd, int64_t holiday_bid,
                   std::vector<HolidaySummary> ranks_list = {});
    ~ActionGroupBuy() override;

    void updateComboxHoliday(int64_t panelType, const HolidayDetailPtr& record,
                             bool asked) override;
    // Several records that came together: each joins the gathered ones, then one draw.
    void setMultiDataVo(int64_t panelType, const std::vector<HolidayDetailPtr>& records,
                        bool asked) override;
    using ActionBaseView::setDataVo;
    void setDataVo(const std::vector<HolidayDetailPtr>& list, bool asked);
    void DeleteMe() override;

    // The row on screen for an offer, none when it is out of view.
    ActionGroupBuyItem* rowOf(int64_t holidayBid, int64_t aim) const;
    // An offer laid out at pos (from 1), with what its row copies from its holiday.
    std::optional<ActionGroupBuyItem::Offer> offerAt(size_t pos) const;

    kit::HolidayGather holiday_list;
    // The offers laid out, each with the holiday it came from, found by (holiday bid, aim).
    kit::GatheredAims aim_list;
    kit::Effects item_effects;
    kit::ScrollRows<ActionGroupBuyItem> item_list;

  protected:
    void overrideView() override;
    void registerEvents() override;

  private:
    void gathered(const HolidayDetailPtr& record);
    void fillRow(ActionGroupBuyItem& row, size_t pos);

    int64_t reward_evt_ = 0;
    // The latest record of each holiday, for when it ends: a row drawn later counts down from
    // what is left, and a record repeating its time left keeps its end.
    std::map<int64_t, HolidayDetailPtr> ends_;
};

}  // namespace game
