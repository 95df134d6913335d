#pragma once

#include <string>
#include <vector>

#include "engine/core/event_dispatcher.h"
#include "engine/core/node.h"
#include "engine/core/value.h"
#include "game/build/build_ctrl.h"
#include "game/daily/daily_fixture.h"

namespace build_testing {

// The life-skill controller after a login over the loopback peer, with small product and level
// tables. Life-skill events are traced as "BUILD_RESULT_FLAG 3 1", "Hunger.UPDATE_INFO".
//   LiveFu: tiers 5-9 (huoli 10, 100/101 by career), 10-19 (20, 200), 20-29 (30, 300).
//   LivePeng: 1-10 food 501 (huoli 5), 5-20 food 502 recipe 9502 (8), 15-30 food 503 (12).
//   LiveCai: open_lev 2, 5, 10 making 601, 602, 603 (huoli 4, 6, 8); LiveDa: 3, 6 -> 701, 702.
//   LiveLev: type 1 levels 0-5 at 160 x (lev + 1) coin; type 3 levels 0-3 at 100 coin and
//   10 contribution each; types 2 and 4 levels 0-30 at 10 coin.
class BuildTest : public daily_testing::DailyTest {
  protected:
    void SetUp() override;
    void login(int64_t level = 30);
    // Own role's assets and vitality.
    void setRole(const std::string& key, int64_t value);

    game::BuildCtrl& ctrl() { return game::BuildCtrl::getInstance(); }
    std::vector<std::string> buildEvents;
};

// Taps the middle of a node.
inline void tapCentre(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    engine::EventDispatcher::getInstance().tap(
        node->convertToWorldSpace({size.width / 2, size.height / 2}));
}

}  // namespace build_testing
