/*
 * Holds the widgets, the candidate pieces and the current selection of the devour page, and is
 * driven from outside through create(), update(), show() and pressEat(). The accessors return
 * const references to the live members or plain copies of the totals, so a caller reads the
 * present state without being able to replace it.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "common/goods_vo.h"
#include "engine/core/node.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"

namespace base {
// Forward declarations are enough here, because a shared_ptr member may be declared on an
// incomplete type.
class SizedLabel;
}
namespace engine {
class LoadingBar;
}
namespace common {
class CustomButton;
class GoodsItem;
}  // namespace common

namespace game {

// The beast window's "吞噬" page: spare bag pieces of one slot devoured into the chosen worn
// piece (the model's getEatVo).
class BeastEatPanel : public std::enable_shared_from_this<BeastEatPanel> {
  public:
    static std::shared_ptr<BeastEatPanel> create(const engine::NodePtr& parent);

    void update();
    // Hiding empties the selection.
    void show(bool flag);
    void pressEat();

    const std::map<int64_t, common::GoodsVoPtr>& eatList() const { return eatList_; }
    int64_t sum() const { return sum_; }
    bool isMaxLev() const { return isMaxLev_; }
    const engine::LayoutPtr& getRoot() const { return root_; }
    const std::vector<std::shared_ptr<common::GoodsItem>>& cells() const { return cells_; }
    // A touch on the k-th bag piece (from 0).
    void touchPiece(size_t k);

    // Public so that std::make_shared can construct the panel; shared_from_this() works only on an
    // object that a shared_ptr already owns.
    BeastEatPanel() = default;

  private:
    void build(const engine::NodePtr& parent);
    void fillList(const common::GoodsVo& chosen);
    void fillComparison(const common::GoodsVo& chosen);
    void computeSum();

    engine::LayoutPtr root_;
    std::shared_ptr<common::GoodsItem> chosenItem_;
    std::shared_ptr<base::SizedLabel> equipLabel_;
    std::shared_ptr<base::SizedLabel> name_;
    std::shared_ptr<base::SizedLabel> lev_;
    std::shared_ptr<engine::LoadingBar> bar_;
    std::shared_ptr<base::SizedLabel> barText_;
    engine::NodePtr compare_;
    engine::ScrollViewPtr goodsScroll;
    std::shared_ptr<base::SizedLabel> emptyText_;
    std::shared_ptr<base::SizedLabel> sumLabel_;
    std::shared_ptr<common::CustomButton> eatBtn_;
    std::vector<std::shared_ptr<common::GoodsItem>> cells_;
    std::vector<common::GoodsVoPtr> pieces_;
    // The map holds at most one piece per key and iterates in rising key order.
    std::map<int64_t, common::GoodsVoPtr> eatList_;
    int64_t sum_ = 0;
    bool isMaxLev_ = false;
    static constexpr int64_t progressValue = 1;
};

}  // namespace game
