#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/value.h"
#include "game/action/view/action_base_view.h"
#include "game/action/view/kit/page_kit.h"

namespace common {
class AwardItem;
class RichLabel;
}  // namespace common

namespace game {

// A player who opened VIP today: badge, name and the flower button.
class ActionVipGiftItem : public std::enable_shared_from_this<ActionVipGiftItem> {
  public:
    static constexpr double WIDTH = 458;
    static constexpr double HEIGHT = 59;
    // Made through New: its touch reaches it through its holder.
    static std::shared_ptr<ActionVipGiftItem> New(ActionCtrl* ctrl, const engine::NodePtr& parent,
                                                  int64_t holiday_bid);

    ActionVipGiftItem(ActionCtrl* ctrl, const engine::NodePtr& parent, int64_t holiday_bid);
    ~ActionVipGiftItem();
    ActionVipGiftItem(const ActionVipGiftItem&) = delete;
    ActionVipGiftItem& operator=(const ActionVipGiftItem&) = delete;

    void setDataVo(const engine::Value& entry);
    void setPosition(double x, double y);
    void setVisible(bool flag);
    const std::shared_ptr<engine::Layout>& getRoot() const { return root; }

    engine::Value rank_vo;
    std::shared_ptr<engine::ImageView> badge;
    std::shared_ptr<base::SizedLabel> name;
    std::shared_ptr<common::CustomButton> flower_btn;

  private:
    std::shared_ptr<engine::Layout> root;

  private:
    void bindTouch();
};

// The VIP opening gift page: today's new VIP players, the newest named with a flower link, and
// the gift their openings bring, claimed with no lock (the next record sets the button).
class ActionVipGift : public ActionBaseView {
  public:
    static void registerPanelTypes();

    ActionVipGift(ActionCtrl* ctrl, engine::NodePtr parent_wnd, int64_t holiday_bid,
                  std::vector<HolidaySummary> ranks_list = {});
    ~ActionVipGift() override;

    void setDataVo(const HolidayDetailPtr& record, bool asked) override;
    void createOnePageItem();
    void adjustPagesPos();
    void updateBtnState(std::optional<int64_t> status);
    void onClaim();
    void DeleteMe() override;

    std::vector<engine::Value> rank_list;
    std::optional<int64_t> aim;
    kit::Pager pager;
    kit::RowPool<ActionVipGiftItem> item_list;
    std::shared_ptr<common::RichLabel> vip_label, count_label, newest_label, limit_label;
    std::shared_ptr<base::SizedLabel> empty_hint;
    std::shared_ptr<common::AwardItem> gift;
    std::shared_ptr<common::CustomButton> claim_btn;

  protected:
    void initData() override;
    void overrideView() override;
    void registerEvents() override;

  private:
    int64_t reward_evt_ = 0;
};

}  // namespace game
