/*
 * Declares the list form of the accumulated-recharge tiers and the row it is made of. The list
 * owns its rows and hands each a copy of one tier; a row knows nothing of the list and sends its
 * claim straight to the controller. Both are made through create, which builds the nodes once a
 * shared_ptr owns the object. After that setDataVo fills the list, either called directly or on
 * GET_RECHARGE_DATA.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/node.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "game/chongzhi/chongzhi_model.h"
#include "services/global_event.h"

namespace base {
class SizedLabel;
}
namespace common {
class AwardItem;
class CustomButton;
}  // namespace common

namespace game {

class TrainAptitudeBar;

// One row of the list form: the tier's key, its bar against the total, its rewards and its
// state control (not reached, claim, claimed).
class ChongzhiRechargeItem : public std::enable_shared_from_this<ChongzhiRechargeItem> {
  public:
    static constexpr double WIDTH = 858;
    // Also sets the step between rows and the margin within which the list keeps a row shown.
    static constexpr double HEIGHT = 87;

    static std::shared_ptr<ChongzhiRechargeItem> create(const engine::NodePtr& parent);
    ~ChongzhiRechargeItem();

    void setData(const RechargeTier& record);
    void updateGoodsItem(const std::vector<std::pair<int64_t, int64_t>>& list);
    // An empty state, or the one already shown, leaves the control as it is.
    void updateBtnState(std::optional<int64_t> state);
    void flyToBackPack();
    std::optional<int64_t> getKey() const;
    const std::optional<RechargeTier>& getDataVo() const { return data; }
    // Forgets the tier only: the nodes and the shown state stay for the next setData, and getKey
    // is empty until then.
    void clear() { data.reset(); }
    const std::shared_ptr<engine::Layout>& getRoot() const { return root; }

    // make_shared needs a public constructor; since only the row can make a Token, other code
    // still has to go through create.
    struct Token {
      private:
        Token() = default;
        friend class ChongzhiRechargeItem;
    };
    explicit ChongzhiRechargeItem(Token);

  private:
    void build(const engine::NodePtr& parent);

    std::optional<RechargeTier> data;
    // The state the present control was built for; empty before the first one.
    std::optional<int64_t> shown_state;
    std::shared_ptr<engine::Layout> root;
    std::shared_ptr<engine::Layout> reward_area;
    std::shared_ptr<base::SizedLabel> key_label;
    std::unique_ptr<TrainAptitudeBar> bar;
    // The label of state 0 or the picture of state 2. The button of state 1 is held in
    // control_btn, and at most one of the two is set.
    engine::NodePtr control;
    std::shared_ptr<common::CustomButton> control_btn;
    // Only grows; cells beyond the current tier's rewards are hidden, not removed.
    std::vector<std::shared_ptr<common::AwardItem>> cells;
};

// The list form of the tiers: one row per tier, made six at a time as the list is scrolled to
// its bottom; rows outside the view are hidden.
class ChongzhiRecharge : public std::enable_shared_from_this<ChongzhiRecharge> {
  public:
    // Six rows need 557 of height, more than kViewH, so a full first page can be scrolled and the
    // bottom reached.
    static constexpr int one_page_num = 6;
    static constexpr double space_height = 5;
    static constexpr double kViewH = 460;

    static std::shared_ptr<ChongzhiRecharge> create(const engine::NodePtr& parent);
    ~ChongzhiRecharge();

    void setDataVo();
    void createOnePageItem();
    void adjustPagesPos();
    void checkUnvisible();
    void clearItemList();
    void DeleteMe();

    const std::vector<std::shared_ptr<ChongzhiRechargeItem>>& rows() const { return item_list; }
    const std::shared_ptr<engine::ScrollView>& getScroll() const { return scroll; }
    const std::shared_ptr<engine::Layout>& getRoot() const { return root; }

    struct Token {
      private:
        Token() = default;
        friend class ChongzhiRecharge;
    };
    explicit ChongzhiRecharge(Token) {}

  private:
    void build(const engine::NodePtr& parent);
    size_t madeCount() const;

    std::shared_ptr<engine::Layout> root;
    std::shared_ptr<engine::ScrollView> scroll;
    // A copy, so the indexes that tie rows to tiers hold until the next setDataVo, whatever the
    // model does.
    std::vector<RechargeTier> tiers;
    std::vector<std::shared_ptr<ChongzhiRechargeItem>> item_list;
    // Pages made so far: 0 before the first, page_count when every tier has its row.
    int page = 0;
    int page_count = 0;
    services::GlobalEvent::Handle data_evt_ = 0;
    services::GlobalEvent::Handle receive_evt_ = 0;
};

}  // namespace game
