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
#include "engine/widgets/scroll_view.h"
#include "game/chongzhi/recharge/chongzhi_page.h"
#include "services/global_event.h"

namespace base {
class SizedLabel;
}
namespace common {
class AwardItem;
class CustomButton;
class RichLabel;
}  // namespace common
namespace engine {
class ImageView;
class Layout;
}  // namespace engine

namespace game {

// The pointer's final turn in degrees: whole turns between the least and the most, then the
// target piece, less half a piece so that the page's half-piece turn lands it on the cell.
double rotationLong(int pieces, int minTurns, int maxTurns, int target, int turns);

// The VIP wheel page: eight prize cells on a turned wheel, the pointer a turn spins onto the
// prize won, and the record list of prizes won. The recharge controller speaks for it: 11703
// (the state), 11704 (a turn) and 11705 (the stopped turn's prize).
class VipRotView : public ChongzhiPage, public std::enable_shared_from_this<VipRotView> {
  public:
    static constexpr int pieces = 8;
    static constexpr double radius = 220;
    static constexpr double offSetRad = 22.5;
    static constexpr int minNum = 3, maxNum = 6;
    static constexpr double rotTime = 3;
    static constexpr double minScrollH = 338;
    // Tickets a turn spends: 11704 asks for one turn.
    static constexpr int64_t kTurnCost = 1;

    static std::shared_ptr<VipRotView> create(const engine::NodePtr& parent);
    // A new page straight onto the screen layer for views.
    static std::shared_ptr<VipRotView> show();

    void open();
    bool isOpen() const { return isOpen_ && isCompleted; }
    void DeleteMe() override;
    ~VipRotView() override;
    engine::NodePtr getRoot() const override { return root; }

    void turnPointerById(int64_t id);
    // One record line, or nothing for an item without a row.
    std::optional<std::pair<std::shared_ptr<common::RichLabel>, double>> createAwardLabel(
        const std::string& name, int64_t itemId);
    void flyToBackPack(int cell);
    // The state, the cost and owned lines, and the records, from the controller's last 11703.
    void update();
    void upateCost();
    void updateAwardList();
    // The stopped turn's prize, asked of the controller once per turn.
    void request11705();

    engine::Value cfg;
    std::vector<std::pair<std::shared_ptr<common::RichLabel>, double>> awardLabels;
    double labelsH = 0;
    std::vector<std::shared_ptr<common::AwardItem>> awardsList;
    bool isCompleted = false;
    bool isOpen_ = false;
    std::shared_ptr<engine::ImageView> pointer;
    std::shared_ptr<engine::ImageView> select;
    std::shared_ptr<engine::Layout> wheel;
    std::shared_ptr<engine::ScrollView> record_list;

    struct Token {
      private:
        Token() = default;
        friend class VipRotView;
    };
    explicit VipRotView(Token) {}

  private:
    void build(const engine::NodePtr& parent);
    void createGoodsItem();
    void layoutRecords();
    void clickTurn();
    void bindEvents();

    std::shared_ptr<engine::Layout> root;
    std::shared_ptr<common::CustomButton> turn_btn;
    std::shared_ptr<base::SizedLabel> cost_label;
    std::shared_ptr<base::SizedLabel> owned_label;
    // The prize record of the turn the pointer shows, until its prize is asked for.
    std::optional<int64_t> turning_;
    std::vector<services::GlobalEvent::Handle> events_;
};

}  // namespace game
