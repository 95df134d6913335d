#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/lazy_loader.h"
#include "engine/core/value.h"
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
    static constexpr uint32_t kWatched[] = {16679, 18714, 22000, 12766, 13003, 10502,
                                            12722, 16603, 16633, 16635, 16646};

    // `n` entries, numbered from 1 in their field `key`, each with `fields` besides.
    static std::string entries(int n, const std::string& key, const std::string& fields = "") {
        std::string out = "[";
        for (int i = 1; i <= n; ++i)
            out += std::string(i > 1 ? "," : "") + "{\"" + key + "\": " + std::to_string(i) +
                   (fields.empty() ? "" : ", " + fields) + "}";
        return out + "]";
    }
    static size_t lines(const testing_support::LogCapture& log, const std::string& part) {
        return static_cast<size_t>(std::count_if(
            log.lines().begin(), log.lines().end(),
            [&](const std::string& line) { return line.find(part) != std::string::npos; }));
    }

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

// The hired partners are taken by their handler without a change to the message: a later reader
// of the same record still finds the list cut.
TEST_F(ServerListGateTest, AListALaterReaderWalksArrivesCutToItsRow) {
    const auto row = game::serverListCap(18714, "partner_list");
    ASSERT_TRUE(row);
    std::string items;
    for (int i = 1; i <= 3000; ++i)
        items += std::string(i > 1 ? "," : "") + R"({"id": )" + std::to_string(i) +
                 R"(, "bid": 10001, "lev": 1})";
    testing_support::LogCapture log;
    play(R"([{"send": 18714, "fields": {"rid": 1, "srv_id": "s1", "partner_list": [)" + items +
         R"(]}}, {"wait": 0.1}])");
    ASSERT_FALSE(got.empty());
    const Value list = got.back()["partner_list"];
    ASSERT_EQ(list.elements().size(), row->cap);
    EXPECT_EQ(list[1]["id"].toInt(), 1);
    EXPECT_TRUE(log.contains("message 18714: list partner_list carries 3000 entries"));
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

// Each list arrives at the size its row gives, or the default without one, and a cut keeps the
// end its row names.
TEST_F(ServerListGateTest, EveryListArrivesAtItsRowsSizeOrTheDefault) {
    struct Case {
        const char* what;
        uint32_t number;
        const char* list;
        std::string fields;  // the message's other fields, each followed by a comma
        const char* key;     // the entry's field that numbers it
        std::string entry;   // each entry's other fields
        int sent;
        size_t kept;
        int firstKept;
    };
    const Case cases[] = {
        {"a list without a row takes the default", 22000, "mission_list1", "", "id", "", 3000,
         game::kDefaultListCap, 1},
        {"a history that arrives oldest first keeps its newest lines", 12766, "msg_list", "",
         "tick", R"("role_list": [], "channel": 1, "len": 0, "msg": "line")", 150, 100, 51},
        {"the victory screen's two pages of six arrive whole", 13003, "items",
         R"("bid": 10010, "star": 3, "min_round": 1, "max_round": 1, "time": 1, "gain": [], )",
         "item_bid", R"("num": 1, "is_bind": 0)", 12, 12, 1},
        {"a bag's whole contents arrive whole", 10502, "items", R"("bag_code": 1, )", "id",
         R"("bid": 10001, "quantity": 1)", 255, 255, 1},
        {"a period's buyers arrive whole: as many as its numbers", 16633, "list", "", "time",
         R"("role_id": 1, "srv_id": "s1", "role_name": "A", "buy_cnt": 1)", 1000, 1000, 1},
        {"a holiday's ranking keeps the ranking service's one-byte places", 16603, "rank_list",
         R"("bid": 1, "remain_sec": 0, "finish": 0, "aim_list": [], "item_effect_list": [], )"
         R"("int_args": [], "client_reward": "", )",
         "val", R"("rid": 1, "srv_id": "s1", "name": "A")", 300, 255, 1},
        {"the resource recovery's entries arrive whole", 16646, "list",
         R"("type": 1, "countdown": 0, )", "id",
         R"("order": 1, "tot_time": 1, "status": 0, "reward_list": [], "coin_type1": 1, "coin1": 1)",
         300, 300, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        got.clear();
        play(R"([{"send": )" + std::to_string(c.number) + R"(, "fields": {)" + c.fields + "\"" +
             c.list + R"(": )" + entries(c.sent, c.key, c.entry) + R"(}}, {"wait": 0.1}])");
        ASSERT_FALSE(got.empty());
        const Value list = got.back()[c.list];
        ASSERT_EQ(list.elements().size(), c.kept);
        EXPECT_EQ(list[1][c.key].toInt(), c.firstKept);
        EXPECT_EQ(list[static_cast<int64_t>(c.kept)][c.key].toInt(),
                  c.firstKept + static_cast<int>(c.kept) - 1);
    }
}

// A list without a row is cut at every depth: the goals of a holiday; each goal's rewards and
// keyed arguments, which have rows, at theirs.
TEST_F(ServerListGateTest, ListsWithoutARowAreCutInEveryEntryKept) {
    const auto items = game::serverListCap(16603, "aim_list.item_list");
    const auto args = game::serverListCap(16603, "aim_list.int_args");
    ASSERT_TRUE(items && args);
    const std::string aim = R"("aim_str": "", "status": 0, "int_args": )" +
                            entries(300, "val", R"("key": 1)") + R"(, "item_list": )" +
                            entries(150, "bid", R"("num": 1)");
    play(R"([{"send": 16603, "fields": {"bid": 1, "remain_sec": 0, "finish": 0, "aim_list": )" +
         entries(150, "aim", aim) +
         R"(, "item_effect_list": [], "int_args": [], "client_reward": "", "rank_list": []}},
             {"wait": 0.1}])");
    ASSERT_FALSE(got.empty());
    const Value list = got.back()["aim_list"];
    ASSERT_EQ(list.elements().size(), game::kDefaultListCap);
    for (const Value& goal : list.elements()) {
        ASSERT_EQ(goal["int_args"].elements().size(), args->cap);
        ASSERT_EQ(goal["item_list"].elements().size(), items->cap);
    }
}

// What a handler keeps of a cut frame is the part kept: the whole frame it was cut from is
// freed once its handlers have run.
TEST_F(ServerListGateTest, ARecordKeptFromACutFrameHoldsNoMoreThanTheCut) {
    const size_t before = engine::valueArenaStats().arenas;
    play(R"([{"send": 22000, "fields": {"mission_list1": )" + entries(20000, "id") +
         R"(}}, {"wait": 0.1}])");
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got.back()["mission_list1"].elements().size(), game::kDefaultListCap);
    EXPECT_EQ(engine::valueArenaStats().arenas, before) << "no decoded frame is held";
}

// The own orders keep as many periods as the design keeps, and every running order, however
// many closed ones the server sends first.
TEST_F(ServerListGateTest, NoRunningOrderIsCut) {
    const int keeps =
        static_cast<int>(base::Config::get("CrowdLotteryConstant")["buyrec_limit"][1].toInt(0));
    ASSERT_GT(keeps, 0);
    const int closed = keeps + 50, running = 30;
    std::string orders = "[";
    for (int i = 1; i <= closed + running; ++i)
        orders += std::string(i > 1 ? "," : "") + R"({"type": 1, "order_bid": )" +
                  std::to_string(i) + R"(, "version": 1, "item_list": [], "order_status": )" +
                  (i <= closed ? "1" : "0") + "}";
    play(R"([{"send": 16635, "fields": {"order_list": )" + orders + R"(]}}, {"wait": 0.1}])");
    ASSERT_FALSE(got.empty());
    const Value list = got.back()["order_list"];
    ASSERT_EQ(list.elements().size(), static_cast<size_t>(keeps));
    const auto isRunning = [](const Value& o) { return o["order_status"].toInt() != 1; };
    EXPECT_EQ(std::count_if(list.elements().begin(), list.elements().end(), isRunning), running);
    // The first closed ones, then the running ones, in the list's order.
    const int keptClosed = keeps - running;
    EXPECT_EQ(list[keptClosed]["order_bid"].toInt(), keptClosed);
    EXPECT_EQ(list[keptClosed + 1]["order_bid"].toInt(), closed + 1);
}

// A nested list cut in every entry of the list around it is logged once for its message and
// list, saying what was cut; its entries keep the newest lines. A list on its default that is
// not cut writes nothing.
TEST_F(ServerListGateTest, ACutIsLoggedOnceForItsMessageAndListAndAnUncutListNever) {
    const std::string sender = R"("srv_id": "s1", "name": "A", "msg_list": )" +
                               entries(150, "tick", R"("len": 0, "msg": "hi")");
    const std::string frame = R"([{"send": 12722, "fields": {"offline_list": )" +
                              entries(40, "rid", sender) + R"(}}, {"wait": 0.1}])";
    testing_support::LogCapture log;
    play(R"([{"send": 13027, "fields": {"bid": 10001, "items": )" +
         entries(100, "item_bid", R"("num": 1)") + R"(}}, {"wait": 0.1}])");
    EXPECT_EQ(lines(log, "message 13027"), 0u) << "a list on its default, not cut";
    play(frame);
    ASSERT_FALSE(got.empty());
    const Value senders = got.back()["offline_list"];
    ASSERT_EQ(senders.elements().size(), 40u);
    for (const Value& s : senders.elements()) {
        ASSERT_EQ(s["msg_list"].elements().size(), 100u);
        EXPECT_EQ(s["msg_list"][1]["tick"].toInt(), 51) << "the newest lines are kept";
    }
    EXPECT_EQ(lines(log,
                    "list offline_list.msg_list carries 150 entries, past its cap of 100: "
                    "the first 50 are cut"),
              1u);
    play(frame);
    play(R"([{"wait": 61}])");
    play(frame);
    EXPECT_EQ(lines(log, "list offline_list.msg_list"), 1u) << "once for the message and list";
}

}  // namespace
