#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/action/kaifu/action_luck_day_view.h"
#include "game/action/view/kit/page_kit.h"

namespace common {
class AwardItem;
class RichLabel;
}  // namespace common
namespace engine {
class ImageView;
class TextAtlas;
}  // namespace engine

namespace game {

// A row of the VIP daily welfare page: the goal's VIP level, "专属福利", the rewards, what is
// still to recharge, and the button that recharges or claims.
// Made through New; lives as long as its root node.
class ActionVipWelfareItem : public std::enable_shared_from_this<ActionVipWelfareItem> {
  public:
    static constexpr double WIDTH = 645;
    static constexpr double HEIGHT = 155;

    static std::shared_ptr<ActionVipWelfareItem> New(ActionCtrl* ctrl,
                                                     const engine::NodePtr& parent);
    ActionVipWelfareItem(ActionCtrl* ctrl, const engine::NodePtr& parent);
    ~ActionVipWelfareItem();
    ActionVipWelfareItem(const ActionVipWelfareItem&) = delete;
    ActionVipWelfareItem& operator=(const ActionVipWelfareItem&) = delete;

    void updateInfo(const HolidayAim& goal, int64_t bid);
    const std::shared_ptr<engine::Layout>& getRoot() const { return root; }
    void DeleteMe();

    ActionCtrl* ctrl = nullptr;
    std::optional<int64_t> btn_status;
    std::optional<int64_t> cur_aim;
    int64_t bid = 0;
    std::vector<std::shared_ptr<common::AwardItem>> item_list;
    // The cells, centred in their band while they fit it, dragged along it when more.
    kit::CellBand band;
    std::shared_ptr<common::CustomButton> btn;
    std::shared_ptr<common::RichLabel> desc;
    std::shared_ptr<engine::TextAtlas> level;  // digits "num5"

  private:
    void onButton();
    std::shared_ptr<engine::Layout> root;
};

// The VIP daily welfare page: the goals of the player's bracket and the claimable ones first,
// then the last goal not met, then the claimed ones.
class ActionVipView : public ActionLuckDayView {
  public:
    static constexpr int64_t kPanelTypes[] = {13};
    static void registerPanelTypes();

    ActionVipView(ActionCtrl* ctrl, engine::NodePtr parent_wnd, int64_t holiday_bid,
                  std::vector<HolidaySummary> ranks_list = {});
    ~ActionVipView() override;

    void setDataVo(const HolidayDetailPtr& record, bool asked) override;
    void setLessTime(int64_t seconds) override;
    void updateDescLabel();
    void clearItem();
    void DeleteMe() override;

    // The rows of the current fill, top to bottom.
    std::vector<std::shared_ptr<ActionVipWelfareItem>> item_list;
    std::shared_ptr<common::RichLabel> vip_time_label;
    std::shared_ptr<common::RichLabel> desc_label;
    std::shared_ptr<engine::ImageView> vip_title;

  protected:
    void initData() override { item_list.clear(); }
    void overrideView() override;

  private:
    // What the rows of the current fill draw, top to bottom, and for which holiday and height.
    std::vector<HolidayAim> filled;
    int64_t filled_bid = 0;
    double filled_height = 0;
};

}  // namespace game
