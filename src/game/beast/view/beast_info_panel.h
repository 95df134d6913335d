/*
 * Declares the information page, whose labels and rebate cell are created once and refilled by
 * update().
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/core/node.h"
#include "engine/widgets/layout.h"

namespace base {
class SizedLabel;
}
namespace common {
class CustomButton;
}

namespace game {

class BeastEquipCell;

// The beast window's "信息" page: power, the twelve attribute totals and the stage rebate.
class BeastInfoPanel : public std::enable_shared_from_this<BeastInfoPanel> {
  public:
    static std::shared_ptr<BeastInfoPanel> create(const engine::NodePtr& parent);

    void update();
    void show(bool flag);
    void pressGetGift();

    // Stage of the rebate last displayed, or 0 before the first one; hiding the rebate area leaves
    // it as it was.
    int64_t giftState() const { return gift_state; }
    const std::shared_ptr<BeastEquipCell>& gift() const { return gift_; }
    const engine::LayoutPtr& getRoot() const { return root_; }

    BeastInfoPanel() = default;

  private:
    void build(const engine::NodePtr& parent);
    void showRebate(bool visible);

    engine::LayoutPtr root_;
    // Value labels by attribute key. The map sorts by key, so its iteration order is not the order
    // on screen.
    std::map<std::string, std::shared_ptr<base::SizedLabel>> values_;
    std::shared_ptr<base::SizedLabel> fight;
    std::shared_ptr<base::SizedLabel> gift_label;
    engine::NodePtr gift_label_con;
    engine::NodePtr giftContainer;
    // Display-only cell for the rebate item, reused from one rebate to the next.
    std::shared_ptr<BeastEquipCell> gift_;
    std::shared_ptr<common::CustomButton> btn_getGift;
    int64_t state = 0;
    int64_t gift_state = 0;
};

}  // namespace game
