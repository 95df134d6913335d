#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/action/view/action_base_view.h"
#include "game/action/view/action_reward_item.h"
#include "services/global_event.h"

namespace common {
class AwardItem;
}
namespace engine {
class ImageView;
}

namespace game {

// A card of the login reward page: the goal's text, its first reward, a red dot while it can be
// claimed and the claimed mark; a touch claims it, or shows the reward's tips.
class ActionLoginItem : public std::enable_shared_from_this<ActionLoginItem> {
  public:
    static constexpr double WIDTH = 172;
    static constexpr double HEIGHT = 172;
    static constexpr double kClaimGuard = 1.0;
    // Made through New: its touch reaches it through its holder.
    static std::shared_ptr<ActionLoginItem> New(ActionCtrl* ctrl, const engine::NodePtr& parent,
                                                int64_t holiday_bid);

    ActionLoginItem(ActionCtrl* ctrl, const engine::NodePtr& parent, int64_t holiday_bid);
    ~ActionLoginItem();
    ActionLoginItem(const ActionLoginItem&) = delete;
    ActionLoginItem& operator=(const ActionLoginItem&) = delete;

    void updateHolidayVo(const HolidayAim& goal, const ActionRewardItem::Effects& effects);
    void updateBtnState(std::optional<int64_t> status);
    std::optional<int64_t> getAim() const;
    void flyToBackPack();
    void setVisible(bool flag);
    void setPosition(const engine::Vec2& p);
    const std::shared_ptr<engine::Layout>& getRoot() const { return root; }

    ActionCtrl* ctrl = nullptr;
    int64_t holiday_bid = 0;
    std::optional<HolidayAim> holiday_vo;
    ActionRewardItem::Effects item_effects;
    std::optional<int64_t> get_state;
    bool is_geting = false;
    std::optional<int64_t> cur_goods_bid;
    std::shared_ptr<common::AwardItem> goods_item;
    std::shared_ptr<engine::ImageView> red_dot;
    std::shared_ptr<engine::Layout> claimed_mark;

  private:
    void onTouch();

    std::shared_ptr<engine::Layout> root;
    std::shared_ptr<base::SizedLabel> title;
    std::shared_ptr<base::SizedLabel> name_label;

  private:
    void bindTouch();
};

// The login reward page: one card per goal, five a row.
class ActionLoginView : public ActionBaseView {
  public:
    static constexpr int64_t kPanelTypes[] = {12};
    static void registerPanelTypes();

    ActionLoginView(ActionCtrl* ctrl, engine::NodePtr parent_wnd, int64_t holiday_bid,
                    std::vector<HolidaySummary> ranks_list = {});
    ~ActionLoginView() override;

    void setDataVo(const HolidayDetailPtr& record, bool asked) override;
    void clearItem();
    void DeleteMe() override;

    std::vector<std::shared_ptr<ActionLoginItem>> item_list;
    int64_t one_row_num = 5;
    ActionRewardItem::Effects item_effects;

  protected:
    void initData() override {
        item_list.clear();
        one_row_num = 5;
    }
    void overrideView() override;
    void registerEvents() override;

  private:
    services::GlobalEvent::Handle reward_evt_ = 0;
};

}  // namespace game
