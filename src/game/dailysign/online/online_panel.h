#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/node.h"
#include "engine/widgets/scroll_view.h"
#include "game/dailysign/daily_sign_page.h"
#include "game/dailysign/online/online_item.h"
#include "services/global_event.h"

namespace game {

// The online rewards tab of the welfare window: one row per online-time threshold of the day's
// reward set, made one a frame when the tab's own request is answered, their states and the
// next threshold's countdown from the hub's online record.
class OnlinePanel : public DailySignPage, public std::enable_shared_from_this<OnlinePanel> {
  public:
    static constexpr double kWidth = 900;
    static constexpr double kHeight = 566;
    static constexpr double kScrollWidth = 860;
    static constexpr double kScrollHeight = 540;
    static constexpr double kPitch = 94;

    static std::shared_ptr<OnlinePanel> New(const engine::NodePtr& parent);

    engine::NodePtr rootWnd() const override;
    void DeleteMe() override;

    void createItems();
    void updateData();
    void flyToBackPack(int64_t minutes);

    const std::vector<OnlineRecord>& gift_array() const { return gifts_; }
    const std::map<int64_t, OnlineItemPtr>& item_list() const { return items_; }
    const engine::ScrollViewPtr& scroll() const { return scroll_; }

    struct Token {
      private:
        Token() = default;
        friend class OnlinePanel;
    };
    explicit OnlinePanel(Token) {}

  private:
    void build(const engine::NodePtr& parent);
    void fillRow(size_t index, uint64_t serial);

    engine::LayoutPtr root_;
    engine::ScrollViewPtr scroll_;
    std::vector<OnlineRecord> gifts_;
    std::map<int64_t, OnlineItemPtr> items_;
    double content_height = kScrollHeight;
    // Counts rebuilds, so a row call of an earlier rebuild does nothing.
    uint64_t build_serial = 0;
    services::GlobalEvent::Handle online_data_evt = 0;
    services::GlobalEvent::Handle get_reward_evt = 0;
};

}  // namespace game
