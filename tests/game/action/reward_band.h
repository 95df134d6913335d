#pragma once

// The checks of a row of reward cells at the most rewards a record may carry: the cells stand in
// their band and a finger on them brings the last in; entries a cell cannot show change nothing.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/award_item.h"
#include "common/tips_help.h"
#include "engine/core/event_dispatcher.h"
#include "engine/widgets/scroll_view.h"
#include "support/finger.h"
#include "support/screen_box.h"

namespace action_testing {

// A goal's most rewards, as the message gate lets them through.
inline constexpr int kMostRewards = 20;

// `n` rewards of items the tables have (`bid`/`num`, or the record's own names), then `padding`
// (whole entries).
inline std::string rewardEntries(int n, const std::string& bid = "bid",
                                 const std::string& num = "num", const std::string& padding = "") {
    std::string out;
    for (int i = 1; i <= n; ++i)
        out += std::string(i > 1 ? ", " : "") + "{\"" + bid + "\": " + (i % 2 ? "101" : "10001") +
               ", \"" + num + "\": " + std::to_string(i) + "}";
    if (!padding.empty()) out += (n > 0 ? ", " : "") + padding;
    return "[" + out + "]";
}

// The paddings a row must draw as without: a reward naming no row, a zero-filled one.
inline std::vector<std::string> unshownRewards(const std::string& bid = "bid",
                                               const std::string& num = "num") {
    return {"{\"" + bid + "\": 987654, \"" + num + "\": 1}",
            "{\"" + bid + "\": 0, \"" + num + "\": 0}"};
}

// The band a cell stands in.
inline std::shared_ptr<engine::ScrollView> bandOf(const common::AwardItem& cell) {
    const engine::Node* inner = cell.getRoot() ? cell.getRoot()->getParent() : nullptr;
    if (!inner || !inner->getParent()) return nullptr;
    return std::dynamic_pointer_cast<engine::ScrollView>(inner->getParent()->shared_from_this());
}

// The first cell stands inside the band and the last outside it; dragged by `by` from its cells
// to its end, the band shows the last, whose tap opens its tips.
inline void expectEveryCellReached(const std::vector<std::shared_ptr<common::AwardItem>>& cells,
                                   engine::Vec2 by) {
    ASSERT_GE(cells.size(), 2u);
    const auto band = bandOf(*cells.front());
    ASSERT_TRUE(band);
    const engine::Rect box = testing_support::screenBox(*band);
    EXPECT_TRUE(
        testing_support::inside(testing_support::screenBox(*cells.front()->getRoot()), box));
    const auto& last = cells.back();
    EXPECT_FALSE(testing_support::inside(testing_support::screenBox(*last->getRoot()), box));
    testing_support::dragCellsToEnd(*band, by);
    EXPECT_TRUE(testing_support::inside(testing_support::screenBox(*last->getRoot()), box))
        << "the last reward, dragged in";
    common::TipsHelp::clearTips();
    engine::EventDispatcher::getInstance().tap(testing_support::centreOf(*last->getRoot()));
    EXPECT_FALSE(common::TipsHelp::tips().isNil()) << "its tips open";
}

}  // namespace action_testing
