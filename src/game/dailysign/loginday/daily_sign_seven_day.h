#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/node.h"
#include "engine/widgets/scroll_view.h"
#include "game/dailysign/daily_sign_page.h"
#include "game/dailysign/loginday/seven_day_cell.h"

namespace base {
class SizedLabel;
}
namespace common {
class AwardItem;
class CustomButton;
}  // namespace common
namespace engine {
class Layout;
}

namespace game {

// The seven-day login content: the day cells, the selected day's rewards with its VIP extra and
// the claim button. As the welfare tab (`DailySignSevenDay`) five cells are in view in a
// scrolling row; as the stand-alone body (`SevenDayView`) all seven stand in one row.
class DailySignSevenDay : public DailySignPage,
                          public std::enable_shared_from_this<DailySignSevenDay> {
  public:
    enum class Style { Tab, Row };
    static constexpr double kTabWidth = 887;
    static constexpr double kTabHeight = 559;
    static constexpr double kRowWidth = 1053;
    static constexpr double kRowHeight = 576;
    static constexpr double kScrollWidth = 792;
    static constexpr double kScrollHeight = 260;
    static constexpr int kInView = 5;

    static std::shared_ptr<DailySignSevenDay> New(const engine::NodePtr& parent,
                                                  Style style = Style::Tab);

    engine::NodePtr rootWnd() const override;
    void DeleteMe() override;

    void selectHandler(SevenDayCell* cell);
    // The detail of the selected day.
    void update() override;
    void dayGotChange();

    SevenDayCell* selected() const { return selected_; }
    const std::map<int64_t, SevenDayCellPtr>& dayList() const { return dayList_; }
    common::CustomButton* claimButton() const { return button_.get(); }
    const std::vector<std::shared_ptr<common::AwardItem>>& goodsList() const { return goodsList_; }
    const engine::ScrollViewPtr& scroll() const { return scroll_; }
    bool vipShown() const;

    struct Token {
      private:
        Token() = default;
        friend class DailySignSevenDay;
    };
    DailySignSevenDay(Token, Style style) : style_(style) {}

  private:
    void build(const engine::NodePtr& parent);
    void buildDetail();
    void onClaim();
    void releaseGoods();
    void showButton();

    Style style_;
    bool isCompleted = false;
    std::shared_ptr<engine::Layout> root_;
    engine::ScrollViewPtr scroll_;
    std::map<int64_t, SevenDayCellPtr> dayList_;
    SevenDayCell* selected_ = nullptr;
    std::vector<std::shared_ptr<common::AwardItem>> goodsList_;
    std::shared_ptr<base::SizedLabel> dayLabel_;
    engine::NodePtr goodsRow_;
    engine::NodePtr vipPart_;
    std::shared_ptr<base::SizedLabel> vipLabel_;
    std::shared_ptr<common::AwardItem> vipCell_;
    std::shared_ptr<common::CustomButton> button_;
};

}  // namespace game
