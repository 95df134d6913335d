#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/award_item.h"
#include "common/custom_button.h"
#include "engine/core/value.h"
#include "engine/widgets/layout.h"

namespace base {
class SizedLabel;
}
namespace common {
class CommonAlert;
class RichLabel;
}  // namespace common

namespace game {

// One level of the level-gift list.
struct LevGiftRecord {
    int64_t lev = 0;
    int64_t gift_bid = 0;
    int64_t lev_btn = 0;  // 0 unclaimed, 1 claimed
    int64_t time = 0;     // the offer's end, server seconds
    int64_t flag = 0;     // 1 the offer was bought
    int64_t limit_bid = 0;
    bool is_show = false;
};

// A row of the level-gift page: the free pack with its claim button, or once claimed the
// time-limited offer with its prices and countdown.
class LevGiftItem : public std::enable_shared_from_this<LevGiftItem> {
  public:
    static constexpr double kWidth = 860;
    static constexpr double kHeight = 127;
    static constexpr double kStripWidth = 490;
    static std::shared_ptr<LevGiftItem> New();

    void setDataVo(const LevGiftRecord& record);
    void updateBuyLevInfo(const LevGiftRecord& record);
    void setBtnStatus(int64_t levBtn);
    void setLimitBtnStatus(int64_t flag, int64_t time);
    void setLessTime(int64_t endTime);
    // {bid, count} of a pack's icons.
    std::vector<std::pair<int64_t, int64_t>> decodeGiftData(int64_t packBid) const;
    const std::optional<LevGiftRecord>& getDataInfo() const { return data_info; }
    // The row's button when it shows that level and can be touched, else null.
    engine::Button* getBtnByLev(int64_t level) const;
    void flyToBackPack();
    void clearItems();
    void DeleteMe();

    // Told of each claim or purchase the row sends, with the icons it showed.
    std::function<void(int64_t level, const std::vector<std::pair<int64_t, engine::Vec2>>&)>
        on_request;

    const engine::LayoutPtr& root() const { return root_; }
    // The purchase question last opened, while it is up.
    std::shared_ptr<common::CommonAlert> buyAlert() const { return alert_.lock(); }
    const common::CustomButtonPtr& button() const { return btn; }
    bool offerShown() const;
    std::string lessTimeText() const;
    const std::map<int64_t, common::AwardItemPtr>& icons() const { return item_list; }
    // The bids of the visible icons with their world centres.
    std::vector<std::pair<int64_t, engine::Vec2>> visibleIcons() const;

    struct Token {
      private:
        Token() = default;
        friend class LevGiftItem;
    };
    explicit LevGiftItem(Token) {}

  private:
    void build();
    void showIcons(int64_t packBid, bool tagged);
    void stopCountdown();
    void onTouch();

    engine::LayoutPtr root_;
    std::optional<LevGiftRecord> data_info;
    std::weak_ptr<common::CommonAlert> alert_;
    std::map<int64_t, common::AwardItemPtr> item_list;
    engine::LayoutPtr strip;
    common::CustomButtonPtr btn;
    std::shared_ptr<engine::Widget> title_container;
    std::shared_ptr<base::SizedLabel> title_label2;
    engine::LayoutPtr buy_container;
    std::shared_ptr<base::SizedLabel> title_label;
    std::shared_ptr<base::SizedLabel> time_less;
    std::shared_ptr<common::RichLabel> old_price;
    std::shared_ptr<common::RichLabel> new_price;
};

using LevGiftItemPtr = std::shared_ptr<LevGiftItem>;

}  // namespace game
