#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "common/common_background.h"
#include "game/action/holiday_vo.h"
#include "game/action/view/action_reward_item.h"
#include "services/global_event.h"

namespace engine {
class ScrollView;
}
namespace common {
class AwardItem;
class CustomButton;
class RichLabel;
}  // namespace common
namespace base {
class SizedLabel;
}

namespace game {

class ActionCtrl;

// A goal cell of the first-charge window: its icon, title and text, the finished mark and the
// selection frame.
class ActionFirstChargeItem : public std::enable_shared_from_this<ActionFirstChargeItem> {
  public:
    static constexpr double WIDTH = 109;
    static constexpr double HEIGHT = 109;
    using ClickFn = std::function<void(ActionFirstChargeItem& cell, const HolidayAim& aim)>;

    // Made through New: its touch reaches it through its holder.
    static std::shared_ptr<ActionFirstChargeItem> New(const engine::NodePtr& parent);
    explicit ActionFirstChargeItem(const engine::NodePtr& parent);
    // Takes its root off the screen: a dropped row leaves nothing to see or tap.
    ~ActionFirstChargeItem();
    void addClickCallBack(ClickFn fn) { call_back = std::move(fn); }
    void updateViewInfo(const HolidayAim& aim);
    const std::optional<HolidayAim>& getAimInfo() const { return aimInfo; }
    void autoClickCallBack();
    void setSelected(bool on);
    void setFinishIcon(bool on);
    const std::shared_ptr<engine::Layout>& getRoot() const { return root; }

    std::optional<HolidayAim> aimInfo;
    ClickFn call_back;

  private:
    std::shared_ptr<engine::Layout> root;
    std::shared_ptr<engine::ImageView> icon;
    std::shared_ptr<base::SizedLabel> title;
    std::shared_ptr<common::RichLabel> desc;
    std::shared_ptr<engine::ImageView> finish;
    std::shared_ptr<engine::ImageView> selected;
};

// The first-charge window: the first-recharge holiday's goals, the rewards of the selected one,
// the ingots still to recharge, and one button that recharges or claims.
class ActionFirstChargePanel : public common::CommonBackground,
                               public std::enable_shared_from_this<ActionFirstChargePanel> {
  public:
    static constexpr const char* kPanelTag = "first_charge";

    explicit ActionFirstChargePanel(ActionCtrl* ctrl);
    ~ActionFirstChargePanel() override;

    void openView(int64_t bid);
    void updateViewInfo(bool asked);
    void updateAimInfo(const HolidayAim* aim);
    void updateBtnState(std::optional<int64_t> status);
    void updateGoodsItem(const std::vector<HolidayAim::Item>& rewards);

    ActionCtrl* ctrl = nullptr;
    std::optional<int64_t> holiday_bid;
    HolidayDetailPtr holiday_vo;
    std::vector<HolidayAim> aim_list;
    std::optional<HolidayAim> curAimInfo;
    ActionRewardItem::Effects item_effects;
    bool effects_built = false;
    std::vector<std::shared_ptr<common::AwardItem>> items_list;
    std::vector<std::shared_ptr<ActionFirstChargeItem>> cells;
    std::shared_ptr<common::CustomButton> btn;
    std::shared_ptr<base::SizedLabel> gift_title;
    std::shared_ptr<common::RichLabel> time_label;
    std::shared_ptr<common::RichLabel> desc_label;
    std::shared_ptr<common::RichLabel> need_label;
    std::shared_ptr<base::SizedLabel> empty_label;

  protected:
    void loadCallBack() override;
    void openCallBack() override;
    void closeCallBack() override;

  private:
    void registerEvents();
    void fillList();
    void select(size_t index);
    // Scrolls the goal list towards goal `index` (from 0), as an automatic selection does.
    void scrollToGoal(size_t index);
    void onButton();

    std::shared_ptr<engine::Layout> gift_area;
    std::shared_ptr<engine::Layout> grid;
    std::shared_ptr<engine::ScrollView> list;
    services::GlobalEvent::Handle holiday_evt_ = 0;
};

}  // namespace game
