#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game_services_fixture.h"
#include "game/server_list_caps.h"
#include "support/log_capture.h"

namespace {

using engine::Value;

// Every message is bounded before any handler sees it: a list with a row in the caps table
// arrives cut to its cap, whichever handler keeps it and whichever view walks it later.
class ServerListGateTest : public game_testing::GameServicesTest {
  protected:
    // Keeps what a handler sees, bound as any feature binds, after the feature's own.
    void SetUp() override {
        GameServicesTest::SetUp();
        for (const uint32_t n : kWatched)
            net.RegisterMsgOperate(
                n, [this](const Value& m) { got.push_back(m); }, "ServerListGateTest");
    }
    void TearDown() override {
        for (const uint32_t n : kWatched)
            net.UnregisterMsgOperate(n, "ServerListGateTest");
        GameServicesTest::TearDown();
    }
    static constexpr uint32_t kWatched[] = {16679, 18021};

    static std::string rows(int n, int rewards) {
        std::string out;
        for (int i = 1; i <= n; ++i) {
            if (i > 1) out += ',';
            out += R"({"index": )" + std::to_string(i % 250) + R"(, "rewards": [)";
            for (int k = 1; k <= rewards; ++k)
                out += std::string(k > 1 ? "," : "") + R"({"item_bid": )" +
                       std::to_string(1000 + k) + R"(, "cnt": 1})";
            out += "]}";
        }
        return out;
    }

    std::vector<Value> got;
};

// The auction's page is taken by its handler without a change to the message: a later reader of
// the same record still finds the list cut.
TEST_F(ServerListGateTest, AListALaterReaderWalksArrivesCutToItsRow) {
    const auto row = game::serverListCap(18021, "item_list");
    ASSERT_TRUE(row);
    std::string items;
    for (int i = 1; i <= 3000; ++i)
        items += std::string(i > 1 ? "," : "") + R"({"id": )" + std::to_string(i) +
                 R"(, "item_bid": 10001, "item_number": 1})";
    testing_support::LogCapture log;
    play(R"([{"send": 18021, "fields": {"type": 1, "item_list": [)" + items +
         R"(]}}, {"wait": 0.1}])");
    ASSERT_FALSE(got.empty());
    const Value list = got.back()["item_list"];
    ASSERT_EQ(list.elements().size(), row->cap);
    EXPECT_EQ(list[1]["id"].toInt(), 1);
    EXPECT_TRUE(log.contains("message 18021: list item_list carries 3000 entries"));
}

TEST_F(ServerListGateTest, AListAndTheListsInItsEntriesArriveCutToTheirRows) {
    const auto outer = game::serverListCap(16679, "reward_list");
    const auto inner = game::serverListCap(16679, "reward_list.rewards");
    ASSERT_TRUE(outer && inner);
    testing_support::LogCapture log;
    play(R"([{"send": 16679, "fields": {"code": 1, "reward_list": [)" + rows(300, 40) +
         R"(]}}, {"wait": 0.1}])");
    ASSERT_FALSE(got.empty());
    const Value list = got.back()["reward_list"];
    ASSERT_EQ(list.elements().size(), outer->cap);
    for (const Value& row : list.elements())
        EXPECT_EQ(row["rewards"].elements().size(), inner->cap);
    EXPECT_EQ(list[1]["rewards"][1]["item_bid"].toInt(), 1001) << "the first entries are kept";
    EXPECT_TRUE(log.contains("message 16679: list reward_list carries 300 entries"));
}

TEST_F(ServerListGateTest, ListsWithinTheirCapsArriveWhole) {
    const auto inner = game::serverListCap(16679, "reward_list.rewards");
    ASSERT_TRUE(inner);
    play(R"([{"send": 16679, "fields": {"code": 1, "reward_list": [)" +
         rows(2, static_cast<int>(inner->cap)) + R"(]}}, {"wait": 0.1}])");
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got.back()["reward_list"].elements().size(), 2u);
    EXPECT_EQ(got.back()["reward_list"][2]["rewards"].elements().size(), inner->cap);
}

}  // namespace
