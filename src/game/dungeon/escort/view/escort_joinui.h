/*
 * Declares the lobby content widget that EscortMainPanel creates through create(), adds to its
 * window and tells to unbind with registerNotifers(false) when the lobby closes. The paging
 * counters, the event handles and the label pointers are kept as members, so they last as long as
 * the widget does.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "config/world_table_support.h"
#include "engine/core/value.h"
#include "engine/widgets/widget.h"
#include "services/global_event.h"

namespace base {
class SizedLabel;
}
namespace engine {
class Sprite;
}
namespace common {
class AwardItem;
class ScrollVerticalView;
class ScrollVerticalUnit;
class RichLabel;
}  // namespace common

namespace game {

// The lobby's content: the weekly ranking page by page, the own rank and its expected reward,
// the dungeon's description and the team and entry buttons.
class EscortJoinUI : public engine::Widget {
  public:
    static constexpr double kWidth = 524;
    static constexpr double kHeight = 494;
    // The list box is 6 wider than an EscortRankUnit row (412 against 406). Rows are 87 high, so
    // 418 shows fewer than five whole ones: 4 * 87 = 348, 5 * 87 = 435.
    static constexpr double kListWidth = 412;
    static constexpr double kListHeight = 418;
    static constexpr int kPageNum = 5;

    static std::shared_ptr<EscortJoinUI> create();
    const char* kind() const override { return "EscortJoinUI"; }

    // The owner has to pass false before it lets go of the widget; EscortMainPanel::closeCallback
    // does so.
    void registerNotifers(bool bind);
    void onDataUpdate(const engine::Value& record);
    void onRankUpdate();
    void checkMyRank();
    void showAwardList(const std::vector<config::AwardCell>& items, int64_t title);
    void onCreateTeam();
    void onJoinDung();
    void onSelectUnit(int64_t position, common::ScrollVerticalUnit* unit, const engine::Value& row);
    void onScrollBottom();

    int64_t totalNum() const { return total_num; }
    const engine::Value& selected() const { return selectD; }
    const std::shared_ptr<common::ScrollVerticalView>& list() const { return rankList; }
    size_t visibleAwardCells() const;

  private:
    void build();

    int64_t dung_bid = 0;
    int64_t total_num = 0;
    int page_num = kPageNum;
    // Empty until a record has been stored, which keeps "nothing yet" apart from a record that
    // holds a nil value.
    std::optional<engine::Value> uiData;
    std::optional<std::vector<engine::Value>> myList;
    engine::Value selectD;
    std::vector<std::shared_ptr<common::AwardItem>> showList;
    std::shared_ptr<engine::Sprite> title;
    engine::NodePtr right;
    std::shared_ptr<base::SizedLabel> rankLabel;
    std::shared_ptr<base::SizedLabel> rewardLabel;
    std::shared_ptr<base::SizedLabel> noRank;
    std::shared_ptr<base::SizedLabel> myRank;
    std::shared_ptr<base::SizedLabel> myName;
    std::shared_ptr<base::SizedLabel> myScore;
    std::shared_ptr<common::ScrollVerticalView> rankList;
    services::GlobalEvent::Handle main_evt = 0;
    services::GlobalEvent::Handle rank_evt = 0;
};

}  // namespace game
