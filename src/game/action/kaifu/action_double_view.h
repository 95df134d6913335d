#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/action/view/action_base_view.h"
#include "game/action/view/kit/page_kit.h"

namespace game {

// A running double-reward event: its banner, title, rewards with the double mark and "前往".
class ActionDoubleItem : public std::enable_shared_from_this<ActionDoubleItem> {
  public:
    static constexpr double WIDTH = 242;
    static constexpr double HEIGHT = 361;
    // The art shown when a holiday has none of its own.
    static constexpr int64_t kDefaultArt = 20010;
    // Made through New: its touch reaches it through its holder.
    static std::shared_ptr<ActionDoubleItem> New(ActionCtrl* ctrl, const engine::NodePtr& parent);

    ActionDoubleItem(ActionCtrl* ctrl, const engine::NodePtr& parent);
    ~ActionDoubleItem();
    ActionDoubleItem(const ActionDoubleItem&) = delete;
    ActionDoubleItem& operator=(const ActionDoubleItem&) = delete;

    void setDataVo(const HolidayDetailPtr& record);
    int64_t getHolidayBid() const { return holiday_vo ? holiday_vo->bid : 0; }
    void onGo();
    void setVisible(bool flag);
    void setPosition(double x, double y);
    engine::Vec2 getPosition() const;

    ActionCtrl* ctrl = nullptr;
    HolidayDetailPtr holiday_vo;
    kit::Effects item_effects;
    kit::RewardStrip items_list;
    std::shared_ptr<engine::ImageView> banner, title, mark;
    std::shared_ptr<common::CustomButton> go_btn;

  private:
    std::shared_ptr<engine::Layout> root;

  private:
    void bindTouch();
};

// All running double-reward events in one tab, three cards a page, loaded as the player
// scrolls to the right end.
class ActionDoubleView : public ActionBaseView {
  public:
    static void registerPanelTypes();
    static const std::vector<kit::JumpEntry>& jumps();
    // The x of each of k loaded cards in a view w wide.
    static std::vector<double> cardXs(double w, size_t k);

    ActionDoubleView(ActionCtrl* ctrl, engine::NodePtr parent_wnd, int64_t holiday_bid,
                     std::vector<HolidaySummary> ranks_list = {});
    ~ActionDoubleView() override;

    void updateComboxHoliday(int64_t panelType, const HolidayDetailPtr& record,
                             bool asked) override;
    using ActionBaseView::setDataVo;
    void setDataVo(const std::vector<HolidayDetailPtr>& list, bool asked);
    void createOnePageItem();
    void DeleteMe() override;

    kit::HolidayGather holiday_list;
    kit::RowPool<ActionDoubleItem> item_list;
    kit::Pager pager;
    std::shared_ptr<engine::ImageView> left_arrow, right_arrow;

  protected:
    void overrideView() override;
    void registerEvents() override;

  private:
    void placeCards();
};

}  // namespace game
