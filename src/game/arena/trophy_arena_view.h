#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/node.h"
#include "game/arena/arena_item_cs.h"
#include "game/arena/arena_report_item.h"
#include "game/arena/trophy_arena_box.h"
#include "game/arena/trophy_arena_data.h"

namespace game {

// The trophy arena page on the editor layout "game/arena/arena_cs": the own record in the top
// row, the five offered opponents in the middle band, the latest reports in the bottom band and
// the star-soul box. A plain object whose layout root its host places; it lives with that root.
// It keeps no game state: every request goes through the trophy arena controller.
class TrophyArenaView : public std::enable_shared_from_this<TrophyArenaView> {
  public:
    static constexpr double kReportStep = ArenaReportItem::HEIGHT + 4;
    static constexpr int kMinReportRows = 4;

    // Builds the layout, adds its root to `parent` (when given) at (x, y) and places the box.
    static std::shared_ptr<TrophyArenaView> New(const engine::NodePtr& parent = nullptr,
                                                std::optional<double> x = {},
                                                std::optional<double> y = {});

    // Draws an arena state (the controller's slot 1); null does nothing.
    void setData(const TrophyArenaInfoPtr& record);
    void setSelfData(int64_t trophy, int64_t fame, int64_t times);
    void setEnemyData(const std::vector<TrophyOpponent>& opponents, int64_t indexState);
    void setReportData(const std::vector<TrophyReport>& reports);
    void onBoxUpdate();

    // The node of an opponent slot ("hero_<id>"), null when the layout has none.
    engine::NodePtr slot(int64_t id) const;

    LayoutRecord view;
    engine::NodePtr root;
    TrophyArenaBoxPtr box;
    std::vector<ArenaReportItemPtr> report_list;

    // The rules of the info button.
    static const char* rulesText();

    TrophyArenaView() = default;

  private:
    void build(const engine::NodePtr& parent, std::optional<double> x, std::optional<double> y);
    void showOpponent(const engine::NodePtr& slot, const TrophyOpponent& opponent, bool masked);
    void clearSlot(const engine::NodePtr& slot);
    ArenaReportItemPtr reportRow(size_t index, double contentHeight);

    // Counts setReportData calls: a delayed fill of an earlier list does nothing.
    uint64_t reportSerial_ = 0;
};

using TrophyArenaViewPtr = std::shared_ptr<TrophyArenaView>;

}  // namespace game
