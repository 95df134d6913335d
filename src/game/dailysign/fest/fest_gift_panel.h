/*
 * Declares a tab page that New builds in two steps, construction and then build(). The pack list
 * and the cell list are the state behind the page; callers get both by const reference, so they
 * see later changes but cannot make them.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/core/node.h"
#include "game/dailysign/daily_sign_page.h"
#include "game/dailysign/fest/fest_gift_cell.h"
#include "game/dailysign/fest/fest_gift_ctrl.h"
#include "services/global_event.h"

namespace base {
class SizedLabel;
}

namespace game {

// The festival gift tab of the welfare window: the current or next festival's pack on top,
// the next two below "即将到来".
class FestGiftPanel : public DailySignPage, public std::enable_shared_from_this<FestGiftPanel> {
  public:
    static constexpr double kWidth = 880;
    static constexpr double kHeight = 560;

    static std::shared_ptr<FestGiftPanel> New(const engine::NodePtr& parent);

    engine::NodePtr rootWnd() const override;
    void update() override;
    void DeleteMe() override;

    const std::vector<FestGiftCellPtr>& items() const { return items_; }
    const std::vector<FestPack>& data_list() const { return packs_; }
    std::string title() const;

    // The private constructor marks construction as the panel's own step, while the panel's
    // constructor stays public for std::make_shared.
    struct Token {
      private:
        Token() = default;
        friend class FestGiftPanel;
    };
    // shared_from_this() works only once a shared_ptr owns the panel, so set-up that needs it
    // belongs in build().
    explicit FestGiftPanel(Token) {}

  private:
    void build(const engine::NodePtr& parent);
    void refreshDataList();
    bool shown() const;

    engine::LayoutPtr root_;
    std::shared_ptr<base::SizedLabel> title_label;
    std::vector<FestPack> packs_;
    std::vector<FestGiftCellPtr> items_;
    services::GlobalEvent::Handle update_evt = 0;
    services::GlobalEvent::Handle success_evt = 0;
};

}  // namespace game
