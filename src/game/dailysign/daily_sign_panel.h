#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "engine/core/node.h"
#include "engine/core/value.h"
#include "engine/widgets/scroll_view.h"
#include "game/dailysign/daily_sign_item.h"
#include "game/dailysign/daily_sign_page.h"
#include "services/global_event.h"

namespace common {
class RichLabel;
}
namespace engine {
class Layout;
}

namespace game {

// The monthly sign-in tab of the welfare window: the month's 30 sign-ins as a grid of cells
// made one per frame, the count line and the rules; it redraws on the hub's sign-in events and
// flies and announces each claim's rewards.
class DailySignPanel : public DailySignPage, public std::enable_shared_from_this<DailySignPanel> {
  public:
    static constexpr double kWidth = 900;
    static constexpr double kHeight = 566;
    // Five columns of 174: the design's 864 would cut 3 off each side column.
    static constexpr double kScrollWidth = 870;
    static constexpr double kScrollHeight = 500;
    static constexpr int kCells = 30;
    static constexpr int kColumns = 5;

    static std::shared_ptr<DailySignPanel> New(const engine::NodePtr& parent);

    engine::NodePtr rootWnd() const override;
    void DeleteMe() override;

    void updateData();
    void flyToBackPack();
    void showAwardMessage(const engine::Value& assets, const engine::Value& items);

    const std::map<int64_t, DailySignItemPtr>& item_list() const { return items_; }
    DailySignItem* cur_item() const { return cur_item_; }
    const engine::ScrollViewPtr& scroll() const { return scroll_; }
    std::string countText() const;

    struct Token {
      private:
        Token() = default;
        friend class DailySignPanel;
    };
    explicit DailySignPanel(Token) {}

  private:
    void build(const engine::NodePtr& parent);
    void makeCell(int64_t n);

    std::shared_ptr<engine::Layout> root_;
    engine::ScrollViewPtr scroll_;
    std::shared_ptr<common::RichLabel> count_;
    std::map<int64_t, DailySignItemPtr> items_;
    DailySignItem* cur_item_ = nullptr;
    int64_t cur_days = 0;
    int64_t next_day = 1;
    int64_t is_get = 0;
    bool can_get = false;
    services::GlobalEvent::Handle sign_evt = 0;
    services::GlobalEvent::Handle call_evt = 0;
    int64_t vip_evt = 0;
};

}  // namespace game
