#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/action/view/action_base_view.h"
#include "game/action/view/action_reward_item.h"

namespace common {
class AwardItem;
class CustomButton;
class RichLabel;
}  // namespace common
namespace engine {
class ImageView;
}

namespace game {

// A card of the wedding discount page: one marriage type with its guest limit, ring, discounted
// cost and banquet rewards, and the way to the wedding NPC.
class ActionWeddingItem : public std::enable_shared_from_this<ActionWeddingItem> {
  public:
    static constexpr double WIDTH = 293;
    static constexpr double HEIGHT = 506;
    // Made through New: its touch reaches it through its holder.
    static std::shared_ptr<ActionWeddingItem> New(ActionCtrl* ctrl, const engine::NodePtr& parent,
                                                  int64_t holiday_bid);

    ActionWeddingItem(ActionCtrl* ctrl, const engine::NodePtr& parent, int64_t holiday_bid);
    ~ActionWeddingItem();
    ActionWeddingItem(const ActionWeddingItem&) = delete;
    ActionWeddingItem& operator=(const ActionWeddingItem&) = delete;

    void updateHolidayVo(const engine::Value& row, const ActionRewardItem::Effects& effects,
                         const HolidayDetailPtr& record);
    void updateGoodsItem(const std::vector<HolidayAim::Item>& list);
    void setVisible(bool flag);
    void setPosition(const engine::Vec2& p);
    const std::shared_ptr<engine::Layout>& getRoot() const { return root; }

    ActionCtrl* ctrl = nullptr;
    int64_t holiday_bid = 0;
    HolidayDetailPtr _holiday;
    engine::Value holiday_vo;
    ActionRewardItem::Effects item_effects;
    std::shared_ptr<common::AwardItem> ring;
    std::shared_ptr<base::SizedLabel> ring_name;
    std::shared_ptr<base::SizedLabel> price;
    std::shared_ptr<base::SizedLabel> guests;
    std::shared_ptr<engine::ImageView> bg;
    std::shared_ptr<engine::ImageView> title;
    std::vector<std::shared_ptr<common::AwardItem>> rewards;
    std::shared_ptr<common::CustomButton> btn;

  private:
    void onButton();
    std::shared_ptr<engine::Layout> root;
    std::shared_ptr<engine::Layout> strip;
    std::shared_ptr<engine::ImageView> cost_icon;

  private:
    void bindTouch();
};

// The wedding discount page: the marriage types at 80 % of their price, a left column with the
// title, remaining time and rules, and the way to the NPC the holiday names.
class ActionDiscountWedding : public ActionBaseView {
  public:
    static constexpr int64_t kPanelTypes[] = {19};
    static void registerPanelTypes();

    ActionDiscountWedding(ActionCtrl* ctrl, engine::NodePtr parent_wnd, int64_t holiday_bid,
                          std::vector<HolidaySummary> ranks_list = {});
    ~ActionDiscountWedding() override;

    void setDataVo(const HolidayDetailPtr& record, bool asked) override;
    void clearItem();
    void DeleteMe() override;

    ActionRewardItem::Effects item_effects;
    std::vector<std::shared_ptr<ActionWeddingItem>> item_list;
    std::shared_ptr<common::RichLabel> wedding_rules;

  protected:
    void initData() override { item_list.clear(); }
    void initView() override;
};

}  // namespace game
