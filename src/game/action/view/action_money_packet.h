#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/action/view/action_base_view.h"

namespace common {
class CustomButton;
class RichLabel;
}  // namespace common
namespace engine {
class ImageView;
class PageView;
class Widget;
}  // namespace engine

namespace game {

// A rebate packet: its text, the coin picture until the goal is met, then its gold and coin.
class ActionMoneyPacketItem {
  public:
    static constexpr double WIDTH = 101;
    static constexpr double HEIGHT = 120;

    ActionMoneyPacketItem(ActionCtrl* ctrl, const engine::NodePtr& page, int64_t holiday_bid);
    ~ActionMoneyPacketItem();
    ActionMoneyPacketItem(const ActionMoneyPacketItem&) = delete;
    ActionMoneyPacketItem& operator=(const ActionMoneyPacketItem&) = delete;

    void updateHolidayVo(const HolidayAim& goal);
    void updateBtnState(std::optional<int64_t> status);
    std::optional<int64_t> getAim() const;
    void setVisible(bool flag);
    bool isVisible() const;
    void setPosition(const engine::Vec2& p);
    engine::Vec2 getPosition() const;

    ActionCtrl* ctrl = nullptr;
    int64_t holiday_bid = 0;
    std::optional<HolidayAim> holiday_vo;
    std::optional<int64_t> get_state;
    std::shared_ptr<engine::ImageView> packet;
    std::shared_ptr<engine::ImageView> coin_icon;
    std::shared_ptr<common::RichLabel> gold_label;
    std::shared_ptr<common::RichLabel> coin_label;

  private:
    std::shared_ptr<engine::Layout> root;
    std::shared_ptr<base::SizedLabel> text;
};

// The rebate packet page: the accumulated rebate of a holiday's packets, nine packets a page in
// a page view, when the rebate can be claimed, and one button that claims it whole.
class ActionMoneyPacket : public ActionBaseView {
  public:
    static constexpr int64_t kPanelTypes[] = {17};
    static void registerPanelTypes();

    ActionMoneyPacket(ActionCtrl* ctrl, engine::NodePtr parent_wnd, int64_t holiday_bid,
                      std::vector<HolidaySummary> ranks_list = {});
    ~ActionMoneyPacket() override;

    void setDataVo(const HolidayDetailPtr& record, bool asked) override;
    void updateDescLabel();
    void createPage(int index);
    void pageViewTurning();
    void showPages();
    void DeleteMe() override;

    std::vector<HolidayAim> aim_list;
    std::vector<std::unique_ptr<ActionMoneyPacketItem>> item_list;  // position k at k - 1
    int64_t one_page_num = 9;
    std::optional<int64_t> pages_num;
    std::optional<int64_t> cur_page;
    int64_t max_num = 0;
    std::shared_ptr<engine::PageView> page_view;
    std::shared_ptr<common::RichLabel> rebate_label;
    std::shared_ptr<base::SizedLabel> claim_time_label;
    std::shared_ptr<common::CustomButton> claim_btn;
    std::shared_ptr<engine::ImageView> left_arrow, right_arrow;
    std::shared_ptr<engine::ImageView> packet_title;
    std::shared_ptr<base::SizedLabel> packet_rules;

  protected:
    void initData() override;
    void initView() override;
    void overrideView() override;
    void registerEvents() override;

  private:
    void summarise(const HolidayDetail& record);
    void setClaimTime(int64_t when);
};

}  // namespace game
