#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "common/award_item.h"
#include "common/custom_button.h"
#include "engine/widgets/layout.h"

namespace base {
class SizedLabel;
}

namespace game {

// One threshold of the online rewards: minutes online and the reward, {bid, num} each.
struct OnlineRecord {
    int64_t time = 0;
    std::vector<std::pair<int64_t, int64_t>> item_list;
};

// A row of the online rewards page: the threshold, its reward icons and the claim button, or
// the countdown on the row of the next threshold.
class OnlineItem : public std::enable_shared_from_this<OnlineItem> {
  public:
    static constexpr double kWidth = 860;
    static constexpr double kHeight = 90;
    static constexpr double kStripWidth = 490;
    static std::shared_ptr<OnlineItem> New();

    void setDataVo(const OnlineRecord& record);
    void updateBtnState(std::optional<int64_t> state);
    void setLessTime();
    const std::optional<OnlineRecord>& getDataInfo() const { return data_info; }
    void flyToBackPack();
    void DeleteMe();

    const engine::LayoutPtr& root() const { return root_; }
    const common::CustomButtonPtr& button() const { return btn; }
    std::string lessTimeText() const;
    bool countingDown() const;
    bool claiming() const { return is_geting; }
    const std::map<int64_t, common::AwardItemPtr>& icons() const { return item_list; }

    struct Token {
      private:
        Token() = default;
        friend class OnlineItem;
    };
    explicit OnlineItem(Token) {}

  private:
    void build();
    void stopCountdown();
    void onTouch();

    engine::LayoutPtr root_;
    std::optional<OnlineRecord> data_info;
    std::shared_ptr<base::SizedLabel> lev_tag;
    engine::LayoutPtr strip;
    std::map<int64_t, common::AwardItemPtr> item_list;
    common::CustomButtonPtr btn;
    std::shared_ptr<base::SizedLabel> less_time;
    bool is_geting = false;
    uint64_t claim_serial = 0;
};

using OnlineItemPtr = std::shared_ptr<OnlineItem>;

}  // namespace game
