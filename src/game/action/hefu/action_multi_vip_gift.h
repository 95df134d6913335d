#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/action/view/action_base_view.h"
#include "game/action/view/kit/page_kit.h"

namespace common {
class AwardItem;
class RichLabel;
}  // namespace common

namespace game {

// A VIP target with two rewards side by side, each with its condition and claim button; one
// lock of 0.2 s covers both.
class ActionMultiVipItem : public std::enable_shared_from_this<ActionMultiVipItem> {
  public:
    static constexpr double WIDTH = 873;
    static constexpr double HEIGHT = 87;
    // The claim argument of the second reward.
    static constexpr int64_t kSecondArg = 27;
    // Made through New: its touch reaches it through its holder.
    static std::shared_ptr<ActionMultiVipItem> New(ActionCtrl* ctrl, const engine::NodePtr& parent,
                                                   int64_t holiday_bid);

    ActionMultiVipItem(ActionCtrl* ctrl, const engine::NodePtr& parent, int64_t holiday_bid);
    ~ActionMultiVipItem();
    ActionMultiVipItem(const ActionMultiVipItem&) = delete;
    ActionMultiVipItem& operator=(const ActionMultiVipItem&) = delete;

    void updateHolidayVo(const HolidayAim& aim, const kit::Effects& marks);
    std::optional<int64_t> getAim() const;
    // arg 0 flies the first reward, any other the second.
    void flyToBackPack(int64_t arg) const;
    void onClaim(int64_t arg);
    void setVisible(bool flag);
    void setPosition(double x, double y);

    ActionCtrl* ctrl = nullptr;
    int64_t holiday_bid = 0;
    std::optional<HolidayAim> holiday_vo;
    kit::Effects item_effects;
    kit::ClaimLock is_geting;
    std::shared_ptr<base::SizedLabel> cond1, cond2;
    std::shared_ptr<common::RichLabel> progress;
    std::shared_ptr<common::AwardItem> cell1, cell2;
    std::shared_ptr<common::CustomButton> btn1, btn2;

  private:
    std::shared_ptr<engine::Layout> root;

  private:
    void bindTouch();
};

// The multi VIP gift page of the merged-server events.
class ActionMultiVipGift : public ActionBaseView {
  public:
    static void registerPanelTypes();

    ActionMultiVipGift(ActionCtrl* ctrl, engine::NodePtr parent_wnd, int64_t holiday_bid,
                       std::vector<HolidaySummary> ranks_list = {});
    ~ActionMultiVipGift() override;

    void setDataVo(const HolidayDetailPtr& detail, bool asked) override;
    void DeleteMe() override;

    kit::RowPool<ActionMultiVipItem> item_list;
    kit::Effects item_effects;
    std::shared_ptr<common::RichLabel> vip_label;
    std::shared_ptr<base::SizedLabel> done_hint;

  protected:
    void overrideView() override;
    void registerEvents() override;

  private:
    int64_t reward_evt_ = 0;
};

}  // namespace game
