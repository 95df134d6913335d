#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "game/action/holiday_vo.h"
#include "game/action/rank/rank_tools.h"
#include "game/action/view/action_page.h"

namespace base {
class SizedLabel;
}
namespace engine {
class Layout;
class ScrollView;
class Sprite;
}  // namespace engine
namespace common {
class CustomButton;
class RichLabel;
}  // namespace common

namespace game {

class ActionCtrl;
class ActionRankHead;
class ActionRankItem;

// A ranking event's page of the event window: its rules, the leading players as a row of
// heads, the own place, the time to settlement and the reward tiers (paid out by the server).
// The record's keyword picks a button to the matching ranking, a rules-tips button and, for
// the treasure-hunt ranking, a button to the hunt.
class ActionNewRankView : public ActionPage {
  public:
    static constexpr double kWidth = 887;
    static constexpr double kHeight = 559;
    static void registerPanelTypes();

    ActionNewRankView(ActionCtrl* ctrl, engine::NodePtr parent, int64_t holidayBid);
    ~ActionNewRankView() override;
    ActionNewRankView(const ActionNewRankView&) = delete;
    ActionNewRankView& operator=(const ActionNewRankView&) = delete;

    // ---- the page contract
    engine::NodePtr rootWnd() const override;
    void setVisible(bool flag) override;
    void DeleteMe() override;
    std::optional<int64_t> getHolidayBid() const override { return holiday_bid; }
    void setDataVo(const HolidayDetailPtr& record, bool asked) override;

    void updateDataVo(bool asked);
    virtual void updateRankData(const engine::Value& rankList);
    void updateBtnEffect(const HolidayDetailPtr& record);
    void updateDescLabel();
    void setLessTime(int64_t seconds);
    void setTimeFormatString(int64_t seconds);
    void clearItem();

    const std::vector<std::shared_ptr<ActionRankItem>>& rows() const { return item_list; }
    const std::map<int64_t, std::shared_ptr<ActionRankHead>>& heads() const { return rank_heads; }

    // ---- fields (the design's names)
    ActionCtrl* ctrl = nullptr;
    engine::NodePtr parent_wnd;
    int64_t holiday_bid = 0;
    HolidayDetailPtr holiday_vo;
    int64_t rank_list_num = 3;
    rank::Effects item_effects;
    std::shared_ptr<engine::ScrollView> head_scroll_view, scroll_view;
    std::shared_ptr<engine::Sprite> left_arrow, right_arrow;
    std::shared_ptr<base::SizedLabel> rank_label, time_label, caoZuoLabel;
    std::shared_ptr<common::RichLabel> rule_label;
    std::shared_ptr<common::CustomButton> rank_btn, tips_btn, link_btn;
    std::shared_ptr<engine::Layout> root_wnd, top_container, bottom_container;

  protected:
    void build() override;
    virtual void onViewDelete() {}
    std::map<int64_t, std::shared_ptr<ActionRankHead>> rank_heads;

  private:
    void initView();
    void createTopContainer();
    void overrideView();
    void onRankButton();
    void onTipsButton();
    void onLinkButton();

    std::vector<std::shared_ptr<ActionRankItem>> item_list;
    // The keyword of the record that made the ranking button (its target) and of the tips.
    std::string rank_keyword_, tips_keyword_;
};

}  // namespace game
