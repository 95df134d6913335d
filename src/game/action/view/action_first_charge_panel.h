#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "common/common_background.h"
#include "common/custom_scroll_view.h"
#include "game/action/holiday_vo.h"
#include "game/action/view/action_reward_item.h"
#include "services/global_event.h"

namespace engine {
class ImageView;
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

// A goal cell of the first-charge window, an item of its recycling goal list: its icon, title
// and text, the finished mark and the selection frame. Its entry is the goal's record as
// `entryOf` writes it.
class ActionFirstChargeItem : public common::CustomScrollItem {
  public:
    static constexpr double WIDTH = 109;
    static constexpr double HEIGHT = 109;

    static std::shared_ptr<ActionFirstChargeItem> New();
    const char* kind() const override { return "ActionFirstChargeItem"; }
    // The list entry of goal `index` (from 1): aim, aim_str, status, index, written into `into`
    // (a new table when none is given).
    static engine::Value entryOf(const HolidayAim& aim, size_t index,
                                 engine::Value into = engine::Value());

    void addClickCallBack(ClickFn fn) { call_back = std::move(fn); }
    void updateViewInfo(const engine::Value& aim);
    const engine::Value& getAimInfo() const { return aimInfo; }
    void autoClickCallBack();
    void setFinishIcon(bool on);

    // ---- the recycling list's item protocol
    void updateItem(const engine::Value& entry, const engine::Value&) override {
        updateViewInfo(entry);
    }
    engine::Value getItemInfo() const override { return aimInfo; }
    void setClickCallBack(ClickFn fn) override { addClickCallBack(std::move(fn)); }
    void virtualClick() override { autoClickCallBack(); }
    void setSelected(bool on) override;

    engine::Value aimInfo;
    ClickFn call_back;

  private:
    void build();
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
    std::shared_ptr<common::CustomButton> btn;
    std::shared_ptr<base::SizedLabel> gift_title;
    std::shared_ptr<common::RichLabel> time_label;
    std::shared_ptr<common::RichLabel> desc_label;
    std::shared_ptr<common::RichLabel> need_label;

  protected:
    void loadCallBack() override;
    void openCallBack() override;
    void closeCallBack() override;

  private:
    void registerEvents();
    void fillList();
    void select(size_t index);
    void onButton();

    std::shared_ptr<engine::Layout> gift_area;
    std::shared_ptr<engine::Layout> grid;
    // The list's entry of each goal by its aim, refilled in place by every record: the list knows
    // its selection by the entry itself, so a record keeps the selected goal framed.
    std::map<int64_t, engine::Value> goal_entries_;

  public:
    // The goal list: one column, three rows in view.
    std::shared_ptr<common::CustomScrollView> list;

  private:
    services::GlobalEvent::Handle holiday_evt_ = 0;
};

}  // namespace game
