#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/value.h"
#include "engine/widgets/scroll_view.h"
#include "game/dailysign/daily_sign_page.h"
#include "game/dailysign/lev_gift_item.h"
#include "services/global_event.h"

namespace base {
class SizedLabel;
}

namespace game {

// The level-gift tab of the welfare window: one row per design level not yet finished, the
// free pack to claim or, once claimed, its time-limited offer. The bag keeps the claims; the
// page redraws on its list events and the role's level.
class LevGiftPanel : public DailySignPage, public std::enable_shared_from_this<LevGiftPanel> {
  public:
    static constexpr double kWidth = 900;
    static constexpr double kHeight = 566;
    static constexpr double kScrollWidth = 860;
    static constexpr double kScrollHeight = 500;
    static constexpr double kPitch = 132;

    static std::shared_ptr<LevGiftPanel> New(const engine::NodePtr& parent);

    engine::NodePtr rootWnd() const override;
    bool updateSecondArgsName(const engine::Value& subName) override;
    void DeleteMe() override;

    void updateData();
    void flyToBackPack(int64_t level);
    // The claim or offer purchase of a row, remembered so the claimed pack is what flies.
    void noteRequest(int64_t level, const std::vector<std::pair<int64_t, engine::Vec2>>& icons);

    const std::map<int64_t, LevGiftItemPtr>& item_list() const { return items_; }
    const std::vector<LevGiftRecord>& gift_array() const { return gifts_; }
    const engine::ScrollViewPtr& scroll() const { return scroll_; }
    bool emptyShown() const;

    struct Token {
      private:
        Token() = default;
        friend class LevGiftPanel;
    };
    explicit LevGiftPanel(Token) {}

  private:
    void build(const engine::NodePtr& parent);

    engine::LayoutPtr root_;
    engine::ScrollViewPtr scroll_;
    std::shared_ptr<base::SizedLabel> tips_label;
    std::vector<LevGiftRecord> gifts_;
    std::map<int64_t, LevGiftItemPtr> items_;
    struct Pending {
        int64_t level = 0;
        std::vector<std::pair<int64_t, engine::Vec2>> icons;
    };
    std::optional<Pending> pending_;
    services::GlobalEvent::Handle update_state_evt = 0;
    services::GlobalEvent::Handle open_gift_event = 0;
    int64_t update_lev_evt = 0;
};

}  // namespace game
