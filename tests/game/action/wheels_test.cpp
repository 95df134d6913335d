/*
 * Plays scripted server messages for the wheel, the tower, the lucky cat, the eggs and the
 * lottery, and checks three results: the data kept, the events fired and what the player sees. The
 * fixture listens to the draw events and writes each one as a line of text into the trace. A test
 * plays a script, then compares take() with the lines it expects, so an event too many fails as
 * surely as one missing. Within a test the steps build on each other: a later script relies on the
 * wheel, the tower or the open break that an earlier one left behind.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/feature_links.h"
#include "common/award_item.h"
#include "game/action/action_events.h"
#include "game/action/action_fixture.h"
#include "game/action/action_wheel_events.h"
#include "game/action/goldentower/jbp_award_result.h"

namespace {

using action_testing::ActionTest;
using base::FeatureLinks;
using engine::Value;
using Strings = std::vector<std::string>;
namespace A = game::ActionConstants;

// The draw events traced with their first argument ("[]" for a table).
class WheelsTest : public ActionTest {
  protected:
    // Binding comes after the base SetUp, and each handle is kept because TearDown needs it to
    // unbind.
    void SetUp() override {
        ActionTest::SetUp();
        auto& bus = services::GlobalEvent::getInstance();
        for (const char* event :
             {A::GET_ROTATETABLE_DATA, A::ROTATE_TABLE_EVT, A::GET_TENROTATE_SUCC,
              A::REFLASH_ROTATE_EVT, A::GET_ROTATE_REWARDS, A::PUSH_ROTATE_RECORDS,
              A::TURN_LUCKYCAT, A::GET_BREAKEGGS_BREAK, A::FIRECRACKER_DATA,
              A::DRAW_FIRECRACKER_DATA, A::FIRECRACKER_ONE, A::FIRECRACKER_RECORD, A::LOTTERY}) {
            // Drops everything up to the first dot, so "Owner.EVENT" is traced as "EVENT". A name
            // without a dot stays whole, since npos + 1 wraps round to 0.
            const std::string name = std::string(event).substr(std::string(event).find('.') + 1);
            // The name is captured by value because the loop's string is gone when the event
            // fires; this is captured for the trace, which ties the listener to the life of the
            // test.
            handles.push_back(bus.Bind(event, [this, name](const services::EventArgs& args) {
                std::string line = name;
                // Arguments follow in order after a space, so an event without any leaves its bare
                // name, and a table and a number read as "EVENT [] 1".
                for (const Value& a : args)
                    line += " " + (a.isTable() ? std::string("[]") : a.toText());
                trace.push_back(line);
            }));
        }
    }
    // The bus outlives the test, so a listener left bound would write into a destroyed fixture on
    // the next draw event.
    void TearDown() override {
        for (const auto h : handles)
            services::GlobalEvent::getInstance().UnBind(h);
        ActionTest::TearDown();
    }
    // Joins the names without a separator, so one comparison covers order and count: records A, B
    // and C give "ABC".
    static std::string names(const Value& list) {
        std::string out;
        for (const Value& r : list.elements())
            out += r["name"].toText();
        return out;
    }
    std::vector<services::GlobalEvent::Handle> handles;
};

TEST_F(WheelsTest, WheelRecordsJoinOnCollectAndMultiDraw) {
    // A collect before any kept draw shows its text only.
    play(R"([{"send": 11721, "fields": {"code": 1, "msg": "领取"}}])");
    EXPECT_EQ(lastToast(), "领取");
    EXPECT_EQ(take(), Strings{});
    // A refresh of a wheel never loaded changes nothing.
    play(R"([{"send": 11720, "fields": {"code": 1, "msg": "", "free_time": 2}}])");
    EXPECT_EQ(take(), Strings{});
    // Records before the wheel: counted, not stored.
    play(R"([{"send": 11719, "fields": {"code": 1, "msg": "", "record_server": [
               {"name": "X", "item_bid": 1, "cnt": 1}]}}])");
    // One record arrived, hence the 1. With no wheel loaded there is no list for it to join.
    EXPECT_EQ(take(), (Strings{"PUSH_ROTATE_RECORDS 1", "GET_TENROTATE_SUCC"}));
    // Three steps: a wheel holding C, a draw with id 6 that brings A and B, and a refused draw
    // with id 7 that must not replace the 6.
    play(R"([{"send": 11717, "fields": {"free_time": 1, "holiday_name": "幸运转盘",
               "record_server": [{"name": "C", "item_bid": 1, "cnt": 1}]}},
             {"send": 11718, "fields": {"code": 1, "msg": "", "id": 6, "record_server": [
               {"name": "A", "item_bid": 1, "cnt": 1}, {"name": "B", "item_bid": 2, "cnt": 1}]}},
             {"send": 11718, "fields": {"code": 0, "msg": "元宝不足", "id": 7}}])");
    EXPECT_EQ(take(), (Strings{"GET_ROTATETABLE_DATA", "ROTATE_TABLE_EVT 6"}));
    // Not added until collected; the failed draw keeps the successful one.
    EXPECT_EQ(names(data().getRotateTableData()["record_server"]), "C");
    // The collect releases the draw kept above: its two records are pushed and its id 6 is
    // announced. The multi-draw with an empty list then pushes nothing and fires its success
    // alone, and the refresh comes last.
    play(R"([{"send": 11721, "fields": {"code": 1, "msg": ""}},
             {"send": 11719, "fields": {"code": 1, "msg": "", "record_server": []}},
             {"send": 11720, "fields": {"code": 1, "msg": "", "free_time": 0, "reward_list": [
               {"index": 1, "id": 9}]}}])");
    EXPECT_EQ(take(), (Strings{"PUSH_ROTATE_RECORDS 2", "GET_ROTATE_REWARDS 6",
                               "GET_TENROTATE_SUCC", "REFLASH_ROTATE_EVT"}));
    const Value& wheel = data().getRotateTableData();
    // The released records stand in front of the older C and keep their own order.
    EXPECT_EQ(names(wheel["record_server"]), "ABC");
    EXPECT_EQ(wheel["free_time"].toInt(), 0);
    // Lists count from 1, so [1] is the first reward.
    EXPECT_EQ(wheel["reward_list"][1]["id"].toInt(), 9);
    // The backpack's ten-draw title reads the wheel through its link.
    EXPECT_EQ(FeatureLinks::call("ActionData.getRotateTableData")["holiday_name"].toText(),
              "幸运转盘");
}

TEST_F(WheelsTest, WheelRecordListKeepsTheNewest) {
    // Loads an empty wheel first, because records pushed without one are not stored.
    play(R"([{"send": 11717, "fields": {"record_server": []}}])");
    Value records = Value::table();
    // The batch alone is three over the cap, so the first push already has to cut, and the second
    // meets a full list.
    for (int i = 0; i < game::ActionData::kRotateRecordCap + 3; ++i) {
        Value r = Value::table();
        r.set("name", Value(std::to_string(i)));
        records.append(r);
    }
    data().pushRotateRecord(records);
    data().pushRotateRecord(records);
    const Value& list = data().getRotateTableData()["record_server"];
    EXPECT_EQ(list.size(), game::ActionData::kRotateRecordCap);
    // "0" heads the batch, so the head of a push is what survives and the cut falls on the tail.
    EXPECT_EQ(list[1]["name"].toText(), "0");
}

TEST_F(WheelsTest, TowerDrawsRecordsAndCollects) {
    // Before the tower's state: the run list is kept, the records are not.
    play(R"([{"send": 16666, "fields": {"code": 2, "msg": "", "new_level": 3, "new_index": 4,
               "score": 10, "run_list": [{"sort": 1}]}},
             {"send": 16668, "fields": {"record_list": [{"msg": "m"}]}}])");
    EXPECT_EQ(take(), (Strings{"DRAW_FIRECRACKER_DATA []", "FIRECRACKER_RECORD"}));
    EXPECT_EQ(data().getRunList().size(), 1);
    EXPECT_TRUE(data().getFirecrackerData().isNil());
    // The state counts although its code is 0, while a draw with code 0 is refused: its new_level
    // 9 must leave no event and no trace in the tower.
    play(R"([{"send": 16665, "fields": {"code": 0, "msg": "", "level": 1, "index": 1,
               "score": 0}},
             {"send": 16666, "fields": {"code": 0, "msg": "积分不足", "new_level": 9}},
             {"send": 16666, "fields": {"code": 1, "msg": "", "new_level": 3, "new_index": 4,
               "score": 10, "run_list": []}},
             {"send": 16668, "fields": {"record_list": [{"msg": "m"}]}}])");
    EXPECT_EQ(take(),
              (Strings{"FIRECRACKER_DATA []", "DRAW_FIRECRACKER_DATA []", "FIRECRACKER_RECORD"}));
    const Value& tower = data().getFirecrackerData();
    // The draw's new_level and new_index are stored as level and index, over the 1 and 1 of the
    // state.
    EXPECT_EQ(tower["level"].toInt(), 3);
    EXPECT_EQ(tower["index"].toInt(), 4);
    EXPECT_EQ(tower["score"].toInt(), 10);
    EXPECT_EQ(tower["record_list"].size(), 1);
    // Three sizes of collection: one reward fires FIRECRACKER_ONE, two open the result window
    // without that event, and none does nothing.
    play(R"([{"send": 16667, "fields": {"code": 1, "msg": "", "reward_list": [
               {"item_bid": 5, "num": 1}]}},
             {"send": 16667, "fields": {"code": 1, "msg": "", "reward_list": [
               {"item_bid": 5, "num": 1}, {"item_bid": 6, "num": 2}]}},
             {"send": 16667, "fields": {"code": 1, "msg": "", "reward_list": []}}])");
    EXPECT_EQ(take(), Strings{"FIRECRACKER_ONE []"});
    const auto result = ctrl().getJBPAwardResult();
    ASSERT_TRUE(result->isOpen()) << "two rewards show in the result window";
    // Counts visible cells, not the length of the list, so a hidden cell is not taken for a
    // reward.
    EXPECT_EQ(std::count_if(result->cells.begin(), result->cells.end(),
                            [](const auto& c) { return c->getRoot()->isVisible(); }),
              2);
    // While it shows, a collection neither flies nor shows.
    play(R"([{"send": 16667, "fields": {"code": 1, "msg": "", "reward_list": [
               {"item_bid": 5, "num": 1}]}}])");
    EXPECT_EQ(take(), Strings{});
    result->close();
    // Delivered directly instead of through a script; the lambda is called on the spot to build
    // the message.
    net.deliver(16670, [] {
        Value m = Value::table();
        m.set("msg", Value("活动已结束"));
        return m;
    }());
    EXPECT_EQ(lastToast(), "活动已结束");
}

// An egg break's answer counts only against a break in flight: the server answers in order.
TEST_F(WheelsTest, CatEggsAndLotteryPassTheirAnswersOn) {
    // Counts the break events since the last take(), which it uses up. The space after "[]"
    // demands a second argument, so an event with the table alone is not counted.
    const auto breaks = [this] {
        size_t n = 0;
        for (const std::string& line : take())
            n += line.starts_with("GET_BREAKEGGS_BREAK [] ") ? 1 : 0;
        return n;
    };
    // The cat's answer is passed on even with code 0, and so is the lottery's; the egg answer
    // between them is dropped.
    play(R"([{"send": 16684, "fields": {"code": 0, "msg": "次数不足"}},
             {"send": 16686, "fields": {"code": 1, "msg": ""}},
             {"send": 16905, "fields": {"luck_num": 3}}])");
    EXPECT_EQ(take(), (Strings{"TURN_LUCKYCAT []", "LOTTERY []"})) << "no break was asked";
    ASSERT_TRUE(ctrl().sender16686(1, 1));
    EXPECT_FALSE(ctrl().sender16686(4)) << "one break in flight";
    play(R"([{"expect": 16686, "fields": {"index": 1, "type": 1}},
             {"send": 16686, "fields": {"code": 0, "msg": "锤子不足"}}])");
    EXPECT_EQ(lastToast(), "锤子不足");
    // The refusal closed the first break, so a new one may be sent. Without a second argument its
    // type goes out as 0.
    ASSERT_TRUE(ctrl().sender16686(4));
    // Two successes answer one request, so the second finds no break in flight.
    play(R"([{"expect": 16686, "fields": {"index": 4, "type": 0}},
             {"send": 16686, "fields": {"code": 1, "msg": ""}},
             {"send": 16686, "fields": {"code": 1, "msg": ""}}])");
    EXPECT_EQ(breaks(), 1u) << "the refusal answered the first, the second is the break";
}

}  // namespace
