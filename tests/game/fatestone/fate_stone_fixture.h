#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/goods_vo.h"
#include "engine/core/value.h"
#include "game/activity/activity_fixture.h"
#include "game/fatestone/fate_stone_ctrl.h"
#include "game/fatestone/fate_stone_data.h"
#include "services/global_event.h"

namespace fatestone_testing {

// The fate stones over the loopback peer on small design tables. Stones (DestinyItem):
// 7001 slot 1 and 7002 slot 2 of suit 1001 (2 needed), 7003 slot 3 and 7011 slot 1 of suit
// 1002 (4 needed), 7009 display-only (slot 0). Item names "甲石" (7001), "乙石" (7002) ...
// The state's and the bag's events are traced as "EVENT bag ids..." lines.
class FateStoneTest : public activity_testing::ActivityTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // A wire stone: id, bid, partner, slot, strengthen level, star, quality.
    static std::string stone(int64_t id, int64_t bid, int64_t heroBid = 0, int64_t pos = 0,
                             int64_t lev = 0, int64_t star = 0, int64_t quality = 0);
    // The stone bag (10502 of bag 12) holding these wire stones.
    void stoneBag(const std::string& stones);
    // A full worn list (21430).
    void worn(const std::string& roleStones, const std::string& partnerStones);
    void traceEvents();
    std::vector<std::string> take();

    game::FateStoneCtrl& ctrl() { return game::FateStoneCtrl::getInstance(); }
    game::FateStoneData& data() { return ctrl().getData(); }
    // The ids of a worn bag, ascending.
    std::vector<int64_t> wornIds(int64_t bag);
    // The ids of the stone bag, ascending.
    static std::vector<int64_t> stoneBagIds();

    std::vector<std::string> trace;
    std::vector<services::GlobalEvent::Handle> handles;
};

engine::Value json(const std::string& text);

}  // namespace fatestone_testing
