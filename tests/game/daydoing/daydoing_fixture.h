#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/event_dispatcher.h"
#include "engine/core/node.h"
#include "engine/core/value.h"
#include "game/daily/daily_fixture.h"
#include "game/daydoing/day_doing_ctrl.h"

namespace daydoing_testing {

// The must-do controller after a login over the loopback peer, with a small task list and a
// level table of five levels. The must-do events are traced as "GetData check" and the like.
class DayDoingTest : public daily_testing::DailyTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    game::DayDoingCtrl& ctrl() { return game::DayDoingCtrl::getInstance(); }
    // A task row as the list builder makes it.
    static engine::Value taskRow(int64_t id, int64_t richang, int64_t done, int64_t count,
                                 int64_t isGuild = 0);

    // Whether the window reads the must-do tables the client ships, not the fixture's own.
    virtual bool shippedTables() const { return false; }

    std::vector<std::string> traced;
    std::vector<engine::Value> payloads;
};

// Taps the middle of a node.
inline void tap(const engine::Node* node) {
    ASSERT_TRUE(node);
    const engine::Size size = node->getContentSize();
    engine::EventDispatcher::getInstance().tap(
        node->convertToWorldSpace({size.width / 2, size.height / 2}));
}

}  // namespace daydoing_testing
