#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/award_item.h"
#include "common/scroll_rows.h"
#include "engine/core/value.h"
#include "engine/widgets/widget.h"
#include "services/global_event.h"

namespace base {
class SizedLabel;
}
namespace common {
class RichLabel;
class ScrollVerticalView;
class TabSelectBar;
}  // namespace common
namespace engine {
class ScrollView;
}

namespace game {

// A reward cell of a strip that makes its cells as they scroll in; the cell goes with it.
struct GoldenCicadaRewardCell {
    std::shared_ptr<common::AwardItem> cell;
    explicit GoldenCicadaRewardCell(std::shared_ptr<common::AwardItem> c) : cell(std::move(c)) {}
    GoldenCicadaRewardCell(const GoldenCicadaRewardCell&) = delete;
    GoldenCicadaRewardCell& operator=(const GoldenCicadaRewardCell&) = delete;
    ~GoldenCicadaRewardCell() {
        if (cell) cell->DeleteMe();
    }
};

// The golden cicada lobby page: today's rewards, the week's best, the own place and zone, the
// zone's ranking page by page, and the team and challenge buttons. Hosted by the golden cicada
// window and by the fate stone window's tab "十世金蝉" (create(), then DeleteMe() when done).
class GoldenCicadaJoinUI : public engine::Widget {
  public:
    static constexpr double kWidth = 1055;
    static constexpr double kHeight = 574;
    static constexpr int64_t page_num = 5;

    static std::shared_ptr<GoldenCicadaJoinUI> create();
    GoldenCicadaJoinUI();
    ~GoldenCicadaJoinUI() override;

    void registerNotifers(bool on);
    void onDataUpdate(const engine::Value& summary);
    void onRankUpdate(const engine::Value& rankRecord);
    void senderRankCmd(std::optional<int64_t> start = {}, std::optional<int64_t> count = {});
    void onCreateTeam();
    void onJoinDung();
    void pressChallenge();
    void pressTab(bool all);
    void DeleteMe();

    int64_t total_num = 0;
    std::optional<int64_t> daily_cnt;
    const std::vector<engine::Value>& rankRows() const { return myList; }
    common::ScrollVerticalView* rankList() const { return list.get(); }
    // Today's reward cells on screen (the strip makes those in view as it scrolls).
    size_t dailyCells() const;
    const common::ScrollRows<GoldenCicadaRewardCell>& dailyRows() const { return daily_rows; }
    // The reward cells of the role's rank.
    const std::vector<std::shared_ptr<common::AwardItem>>& rankRewards() const {
        return reward_list;
    }

  private:
    void build();
    void fillDaily(GoldenCicadaRewardCell& cell, size_t pos) const;
    void dropDaily();

    engine::Value uiData;
    // The summary last drawn: the same again keeps the rows, their scroll and a finger on them.
    std::string shown_summary;
    std::vector<engine::Value> myList;
    // Today's rewards, leader rewards first and marked.
    std::vector<std::pair<engine::Value, bool>> daily_entries;
    common::ScrollRows<GoldenCicadaRewardCell> daily_rows;
    std::vector<std::shared_ptr<common::AwardItem>> reward_list;
    services::GlobalEvent::Handle info_evt = 0;
    services::GlobalEvent::Handle rank_evt = 0;
    std::shared_ptr<common::ScrollVerticalView> list;
    std::shared_ptr<engine::ScrollView> rewardStrip;
    engine::NodePtr dailyStrip;
    engine::NodePtr freeMark;
    engine::NodePtr leftArrow;
    engine::NodePtr rightArrow;
    std::shared_ptr<base::SizedLabel> emptyText;
    std::shared_ptr<base::SizedLabel> myPlace;
    std::shared_ptr<base::SizedLabel> wave;
    std::shared_ptr<base::SizedLabel> score;
    std::shared_ptr<base::SizedLabel> rewardTitle;
    std::shared_ptr<base::SizedLabel> curRank;
    std::shared_ptr<common::RichLabel> count;
    std::shared_ptr<common::TabSelectBar> tabs;
};

}  // namespace game
