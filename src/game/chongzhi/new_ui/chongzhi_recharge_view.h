#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/value.h"
#include "engine/widgets/layout.h"
#include "game/chongzhi/recharge/chongzhi_page.h"
#include "services/global_event.h"

namespace base {
class SizedLabel;
}
namespace common {
class AwardItem;
class CustomButton;
class TabSelectBar;
}  // namespace common
namespace engine {
class ImageView;
class Layout;
class TextAtlas;
}  // namespace engine

namespace game {

class TrainAptitudeBar;

// A tier's rewards as (item id, count), in the page's order: the featured item, the reward
// entries, the coin and the coupon.
std::vector<std::pair<int64_t, int64_t>> rechargeTierRewards(const engine::Value& design,
                                                             int64_t career);

// The inner panel both forms of the page stand on, 864 x 566, centred in their 930 x 650
// root: its background and its bottom shade.
std::shared_ptr<engine::Layout> createRechargeInnerPanel(const engine::NodePtr& root);

// The accumulated-recharge page: the total, one tab per tier, and for the tier shown the
// amount still missing, its bar, its rewards with a showcase and the one button (recharge,
// claim, claimed).
class ChongzhiRechargeView : public ChongzhiPage,
                             public std::enable_shared_from_this<ChongzhiRechargeView> {
  public:
    static constexpr double kWidth = 930;
    static constexpr double kHeight = 650;

    static std::shared_ptr<ChongzhiRechargeView> create(const engine::NodePtr& parent);
    ~ChongzhiRechargeView() override;

    void openByType(const engine::Value& key);
    void setDataVo(bool asked);
    void openByChongzhi(const engine::Value& key);
    void changeTabBarIndex(int index);
    void updateBtnState(int64_t key);
    void updateGoodsItem(const std::vector<std::pair<int64_t, int64_t>>& list,
                         const engine::Value& effectPos);
    void flyToBackPack();
    void DeleteMe() override;
    engine::NodePtr getRoot() const override { return root; }

    std::optional<int64_t> cur_key;
    std::string btn_state;
    engine::Value type;
    std::shared_ptr<common::TabSelectBar> tab_bar;
    std::vector<std::shared_ptr<common::AwardItem>> items_list;
    engine::NodePtr effect;
    std::shared_ptr<engine::ImageView> arrow_icon;
    std::shared_ptr<common::CustomButton> button;
    std::unique_ptr<TrainAptitudeBar> bar;

    struct Token {
      private:
        Token() = default;
        friend class ChongzhiRechargeView;
    };
    explicit ChongzhiRechargeView(Token);

  private:
    void build(const engine::NodePtr& parent);
    void onButton();
    void onReceived(int64_t key);
    void showcase(const engine::Value& design,
                  const std::vector<std::pair<int64_t, int64_t>>& list);

    std::shared_ptr<engine::Layout> root;
    std::shared_ptr<engine::Layout> inner;
    std::shared_ptr<engine::Layout> reward_area;
    std::shared_ptr<base::SizedLabel> total_label;
    std::shared_ptr<engine::ImageView> zcz, gold, jklq, ydctj;
    std::shared_ptr<engine::TextAtlas> digits;
    services::GlobalEvent::Handle data_evt_ = 0;
    services::GlobalEvent::Handle receive_evt_ = 0;
    size_t shown_cells_ = 0;
    bool building_ = false;
};

}  // namespace game
