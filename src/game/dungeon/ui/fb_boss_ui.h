#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "engine/core/value.h"
#include "engine/widgets/layout.h"

namespace engine {
class LoadingBar;
}

namespace game {

class FbBossHeadUI;

// The bosses of the current dungeon as a row of heads, right to left, joined by a bar that
// fills as they fall (full when all but one have fallen).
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
    std::shared_ptr<FbBossHeadUI> getHead(int64_t monBid) const;

  private:
    std::map<int64_t, std::shared_ptr<FbBossHeadUI>> head_list;
    int64_t total = 0;
    std::shared_ptr<engine::LoadingBar> bar;
};

}  // namespace game
