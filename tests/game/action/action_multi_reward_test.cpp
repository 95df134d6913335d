/*
 * Checks the page that merges several holidays of one kind into a single list. It asks for each
 * holiday's record and draws its rows only when the last has arrived, so the first test sends the
 * two answers apart and looks in between. record() keeps the holidays alike except for their
 * counter and reward, which is how the tests tell whose value is shown and whose reward flies. The
 * second test looks at the header above the list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/label_sizing.h"
#include "common/common_background.h"
#include "engine/core/screen_dump.h"
#include "engine/widgets/layout.h"
#include "game/action/action_const.h"
#include "game/action/action_events.h"
#include "game/action/action_fixture.h"
#include "game/action/action_nodes.h"
#include "game/action/view/action_multi_reward_view.h"
#include "game/action/view/action_panel.h"
#include "services/global_event.h"
#include "support/skeleton_files.h"

namespace {

using action_testing::ActionTest;
using engine::Value;

// Builds a record with one claimable aim. The aim is 1 in every record, so rows of two holidays
// differ only by holiday, reward and the key and value of their counter: record(7102, 18, 4, 202)
// counts 4 under key 18 and gives item 202.
std::string record(int64_t bid, int64_t key, int64_t val, int64_t rewardBid) {
    return R"({"bid": )" + std::to_string(bid) + R"(, "aim_list": [{"aim": 1, "aim_str": "目标",
              "status": 1, "item_list": [{"bid": )" +
           std::to_string(rewardBid) + R"(, "num": 1}], "int_args": [{"key": )" +
           std::to_string(key) + R"(, "val": )" + std::to_string(val) + "}]}]}";
}

class MultiRewardTest : public ActionTest {
  protected:
    void TearDown() override {
        // The list is static and outlives the page, so it is emptied between tests.
        common::CommonBackground::view_tag_list().clear();
        ActionTest::TearDown();
    }
};

TEST_F(MultiRewardTest, ThePageDrawsOnceEveryHolidayOfTheKindAnswered) {
    ctrl().openMainPanel(game::ActionIDConstants::YunYing);
    play(R"([{"expect": 16601},
             {"send": 16601, "fields": {"holiday_list": [{"bid": 7101, "panel_type": 34},
                                                         {"bid": 7102, "panel_type": 34}]}},
             {"expect": 16603, "fields": {"bid": 7101}}, {"expect": 16603, "fields": {"bid": 7102}},
             {"send": 16603, "fields": )" +
         record(7101, 23, 9, 201) + "}]");
    auto* page = dynamic_cast<game::ActionMultiRewardView*>(ctrl().getMainPanel()->currentPage());
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->item_list.shownRows().empty()) << "one holiday still to answer";
    EXPECT_TRUE(page->tips_label->isVisible());
    // The second answer completes the set. Its counter value 4 is the one the progress line shows,
    // although the holiday that answered first carries 9.
    play(R"([{"send": 16603, "fields": )" + record(7102, 18, 4, 202) + "}]");
    const auto rows = page->item_list.shownRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].second->getHolidayBid(), 7101);
    EXPECT_EQ(rows[1].second->getHolidayBid(), 7102);
    EXPECT_FALSE(page->tips_label->isVisible());
    // The digs come first in the counter's order, whichever holiday carries them.
    EXPECT_EQ(page->progress_label->getString(), "当前挖宝次数：4");
    // The same aim in both holidays: only the claimed holiday's row flies.
    std::vector<int64_t> flown;
    auto& bus = services::GlobalEvent::getInstance();
    const auto h = bus.Bind(game::NavContants::SHOW_GOODS,
                            [&flown](const auto& a) { flown.push_back(a.at(0).toInt()); });
    // Taps the second row, so a claim sent for the first holiday would fail the expected request
    // below.
    action_testing::tapNode(action_testing::named(rows[1].second->getRoot(), "btn"));
    // The reply names neither holiday nor aim, and both rows have aim 1. Only the holiday
    // remembered from the request can pick 202 over 201.
    play(R"([{"expect": 16604, "fields": {"bid": 7102, "aim": 1}},
             {"send": 16604, "fields": {"code": 1}}])");
    // Unbound before `flown` goes out of scope, since the callback holds a reference to it.
    bus.UnBind(h);
    EXPECT_EQ(flown, std::vector<int64_t>{202});
}

// The three captions stand on a strip that spans the header.
TEST_F(MultiRewardTest, TheCaptionsStandOnAStripAcrossTheHeader) {
    // The picture has to exist before the window opens, so that the strip's description can name
    // it.
    testing_support::writePng(writableDir() / "resource" / "common" / "bg_title.png");
    ctrl().openMainPanel(game::ActionIDConstants::YunYing);
    play(R"([{"expect": 16601},
             {"send": 16601, "fields": {"holiday_list": [{"bid": 7101, "panel_type": 34}]}},
             {"expect": 16603, "fields": {"bid": 7101}},
             {"send": 16603, "fields": )" +
         record(7101, 23, 9, 201) + "}]");
    auto* page = dynamic_cast<game::ActionMultiRewardView*>(ctrl().getMainPanel()->currentPage());
    ASSERT_NE(page, nullptr);
    const engine::NodePtr header = page->rootWnd()->findDescendantByName("bottom_title");
    ASSERT_NE(header, nullptr);
    // Only the header's own subtree is dumped, so a caption standing elsewhere on the page would
    // not count. The same text serves as the failure message.
    const std::string dump = engine::dumpScreenTree(*header);
    const engine::NodePtr strip = header->findDescendantByName("header_strip");
    ASSERT_NE(strip, nullptr) << dump;
    EXPECT_NE(strip->describe().find("bg_title"), std::string::npos) << strip->describe();
    // The strip has to match the header's full size, which the next check pins at 873 by 34.
    EXPECT_EQ(strip->getContentSize(), header->getContentSize());
    EXPECT_EQ(header->getContentSize(), (engine::Size{873, 34}));
    for (const char* caption : {"领奖条件", "丰厚奖励", "奖励领取"})
        EXPECT_NE(dump.find(caption), std::string::npos) << caption;
}

}  // namespace
