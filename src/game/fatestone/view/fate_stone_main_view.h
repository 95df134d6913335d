#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "common/goods_vo.h"
#include "engine/core/node.h"
#include "engine/core/value.h"
#include "engine/widgets/layout.h"
#include "services/global_event.h"

namespace base {
class SizedLabel;
}
namespace common {
class CustomButton;
}

namespace game {

class FateStoneCtrl;
class FateStoneEquipCell;
class FateStoneListItem;
class FateStoneListView;
class FateStonePackView;

// The stones page of the fate stone window (1066 x 600). Left, the wearer column; in the
// middle, the six slot cells of the selected wearer in a ring (slot 1 on top, clockwise, as the
// stone images turn), the wearer's active suits and attribute sums under it, and the take-off,
// strengthen and resolve buttons; right, the stone bag of the wear mode (its suit tabs, its
// filter row over the grid and its page bar under it): a tap on a bag stone opens its tips, whose
// wear button puts it on the selected wearer. A tap on a slot cell selects it; the buttons act on
// the selected cell.
class FateStoneMainView : public std::enable_shared_from_this<FateStoneMainView> {
  public:
    static constexpr double kWidth = 1066;
    static constexpr double kHeight = 600;
    static constexpr double kListWidth = 214;
    // The column holds its 204-wide entries. The ring is taller than wide: the room between the
    // column and the bag is narrow, and neighbouring cells keep clear of each other (slots 1 and
    // 2 across, slots 2 and 3 up and down).
    static constexpr double kRingRadiusX = 108;
    static constexpr double kRingRadiusY = 130;

    static std::shared_ptr<FateStoneMainView> New(FateStoneCtrl& ctrl,
                                                  const engine::NodePtr& container);

    // The wearer to show: a partner id, or nothing for the one selected before (the role at
    // first).
    void updateDataVo(std::optional<int64_t> partnerId);
    void setVisible(bool on);
    void DeleteMe();

    // Takes the stone of that slot off the selected wearer; a take-off cost is asked first.
    void takeOffStone(int64_t slot);
    void openStrength();
    void openResolve();
    void selectCell(int64_t slot);

    // 0 for the role.
    int64_t wearerId() const;
    bool wearerIsRole() const { return selectIsRole; }
    FateStoneEquipCell* cell(int64_t slot) const;
    int64_t selectedSlot() const { return selected_slot; }
    const engine::LayoutPtr& getRoot() const { return root_wnd; }
    const engine::LayoutPtr& getBagContainer() const { return bag_container; }
    const std::shared_ptr<FateStoneListView>& listView() const { return list_view; }
    // The guide's nodes in the bag view: its first stone cell and the first button of the open
    // stone tips; null while there is no bag view, no stone listed or no such node.
    engine::NodePtr guideFirstBagCell() const;
    // The stone tips the bag opened, while they stand: their root, and their first button.
    engine::NodePtr guideTipsRoot() const;
    engine::NodePtr guideTipsFirstButton() const;
    // The suit and sum lines shown under the ring.
    std::vector<std::string> summaryLines() const;

    // The selected wearer's record (its id is the partner id; the role's record has none).
    engine::Value selectHeroVo;
    // The stone bag of the wear mode, in the bag column.
    std::shared_ptr<FateStonePackView> backPackView;

    explicit FateStoneMainView(FateStoneCtrl& owner) : ctrl(owner) {}
    ~FateStoneMainView();

  private:
    void build(const engine::NodePtr& container);
    void bindEvents();
    void unbindEvents();
    void onWearer(const engine::Value& record, bool role);
    void refreshCells();
    void refreshSummary();

    FateStoneCtrl& ctrl;
    engine::LayoutPtr root_wnd;
    engine::LayoutPtr list_container;
    engine::LayoutPtr bag_container;
    std::shared_ptr<FateStoneListView> list_view;
    std::array<std::shared_ptr<FateStoneEquipCell>, 6> cells;
    std::shared_ptr<base::SizedLabel> wearer_name;
    std::vector<std::shared_ptr<base::SizedLabel>> summary_labels;
    std::shared_ptr<common::CustomButton> takeoff_btn;
    std::shared_ptr<common::CustomButton> strength_btn;
    std::shared_ptr<common::CustomButton> resolve_btn;
    bool selectIsRole = true;
    int64_t selected_slot = 0;
    std::vector<services::GlobalEvent::Handle> events;
};

}  // namespace game
