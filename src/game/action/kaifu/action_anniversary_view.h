#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/widgets/scroll_view.h"
#include "game/action/view/action_base_view.h"
#include "game/action/view/kit/page_kit.h"

namespace common {
class CommonNumBar;
class RichLabel;
}  // namespace common
namespace engine {
class Sprite;
}

namespace game {

// The anniversary gift packs: the rare items a pack may give, the price of the chosen number of
// packs (the first few of a day at the special price), the player's holding, and the purchase.
class ActionAnniversaryView : public ActionBaseView {
  public:
    static void registerPanelTypes();
    // The pack item whose tips the gift box opens.
    static constexpr int64_t kPackItem = 31701;

    // The price fields of the first aim (keys 41 to 45), all or none.
    struct Price {
        int64_t pay_type = 0, pay_price = 0, youhui_price = 0, buy_time = 0, youhui_time = 0;
    };
    static std::optional<Price> priceOf(const HolidayAim& aim);
    // The total of n packs after b bought today, d a day at the special price q, else p.
    static int64_t totalPrice(const Price& price, int64_t n);

    ActionAnniversaryView(ActionCtrl* ctrl, engine::NodePtr parent_wnd, int64_t holiday_bid,
                          std::vector<HolidaySummary> ranks_list = {});
    ~ActionAnniversaryView() override;

    void setDataVo(const HolidayDetailPtr& record, bool asked) override;
    void onBuy();
    // What the chosen number of packs costs now: the price, its asset, the count and today's
    // purchases.
    std::optional<PaidRequests::Quote> quote() const;
    void DeleteMe() override;

    std::optional<Price> price;
    std::optional<int64_t> maxPrice;
    kit::Effects item_effects;
    kit::RewardStrip items_list;
    std::shared_ptr<common::CommonNumBar> num_bar;
    std::shared_ptr<base::SizedLabel> pack_name, cost_label, own_label;
    std::shared_ptr<engine::Sprite> pack_arrow;
    std::shared_ptr<engine::ImageView> cost_icon, own_icon;
    std::shared_ptr<common::RichLabel> bought_label;
    std::shared_ptr<common::CustomButton> buy_btn;

  protected:
    void overrideView() override;
    void registerEvents() override;

  private:
    void onNumber(int64_t n);
    void showHolding();
    engine::ScrollViewPtr grid_;
    int64_t role_evt_ = 0;
    std::vector<std::shared_ptr<common::CustomButton>> buttons_;
};

}  // namespace game
