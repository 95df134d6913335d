#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "common/rows_near_view.h"
#include "engine/core/value.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"

namespace engine {
class LoadingBar;
}

namespace game {

class FbBossHeadUI;

// The bosses of the current dungeon as a row of heads, right to left, joined by a bar that
// fills as they fall (full when all but one have fallen). A row longer than the screen's left
// edge scrolls, and only the heads near the part shown are made.
class FbBossUI : public engine::Layout {
  public:
    static constexpr double kHeadPitch = 145;

    static std::shared_ptr<FbBossUI> create();
    FbBossUI() = default;
    const char* kind() const override { return "FbBossUI"; }

    // list: {mon_bid, status} entries in row order.
    void setBossList(const engine::Value& list, int64_t dungBid);
    void setBossStatus(int64_t monBid, int64_t status);
    void updateProgress();
    double getPercent() const;
    int64_t getTotal() const { return total; }
    // The head of that boss while it is made, else null.
    std::shared_ptr<FbBossHeadUI> getHead(int64_t monBid) const;
    const engine::ScrollViewPtr& row() const { return strip; }

  private:
    // Makes the heads near the shown part of the row and drops those far from it.
    void makeHeadsNearView();
    engine::NodePtr makeHead(size_t at);
    double headX(size_t at) const;

    // Every boss of the list in row order: its bid and whether it has fallen.
    std::vector<std::pair<int64_t, bool>> bosses;
    std::map<size_t, std::shared_ptr<FbBossHeadUI>> heads;
    std::map<int64_t, std::shared_ptr<FbBossHeadUI>> head_list;
    engine::ScrollViewPtr strip;
    // The heads near the part shown, each made from `bosses` (pushes change it first).
    std::unique_ptr<common::NearViewRows> near_;
    double viewWidth = 0;
    bool vipRow = false;
    int64_t shownDung = 0;  // the dungeon whose row stands
    int64_t total = 0;
    std::shared_ptr<engine::LoadingBar> bar;
};

}  // namespace game
