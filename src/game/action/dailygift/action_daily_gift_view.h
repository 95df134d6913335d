#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/action/view/action_base_view.h"
#include "game/paid_requests.h"

namespace game {

class ActionDailiyGiftUnit;

// The daily gift page: one card per day in a horizontal strip, the buy button with the gift's
// price while it can be bought (16654), and the tips button.
class ActionDailyGiftView : public ActionBaseView {
  public:
    static constexpr double kStripW = 870, kStripH = 290, kCardPitch = 217;
    static void registerPanelTypes();

    ActionDailyGiftView(ActionCtrl* ctrl, engine::NodePtr parent_wnd, int64_t holiday_bid,
                        std::vector<HolidaySummary> ranks_list = {});
    ~ActionDailyGiftView() override;

    void setDataVo(const HolidayDetailPtr& record, bool asked) override;
    void onBuyBtnClick();
    // What the gift costs now: its price and holiday.
    std::optional<PaidRequests::Quote> quote() const;
    void DeleteMe() override;

    std::vector<std::shared_ptr<ActionDailiyGiftUnit>> units;
    std::optional<int64_t> buyGold;
    std::shared_ptr<common::CustomButton> buyBtn;
    std::shared_ptr<base::SizedLabel> boughtText;

  private:
    std::shared_ptr<common::CustomButton> buttons_keep_;

  protected:
    void overrideView() override;
};

}  // namespace game
