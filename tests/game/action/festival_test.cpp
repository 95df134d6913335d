/*
 * Feeds scripted server messages to the action controller and checks what its data keeps and which
 * events follow. The fixture writes watched events and walk requests as lines into one trace, and
 * take() hands over and empties it, so number, order and arguments are compared together. The sky
 * gifts and the rebate window are also followed on screen, where short waits give layers and
 * windows time to appear or go.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/feature_links.h"
#include "common/common_alert.h"
#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/scene.h"
#include "engine/text/label.h"
#include "game/action/action_events.h"
#include "game/action/action_festival_events.h"
#include "game/action/action_fixture.h"
#include "game/action/christmas/action_chris_effect.h"
#include "game/action/discount/action_discount_panel.h"
#include "game/action/skygift/action_sky_gift_effect.h"
#include "support/config_fixture.h"

namespace {

using action_testing::ActionTest;
using base::FeatureLinks;
using engine::Value;
using Strings = std::vector<std::string>;
namespace A = game::ActionConstants;

// The sky-gift layer, the walk and the festival events traced.
class FestivalTest : public ActionTest {
  protected:
    void SetUp() override {
        ActionTest::SetUp();
        auto& bus = services::GlobalEvent::getInstance();
        for (const char* event : {A::HALLOWEEN_DATA, A::QINGYUAN_RANK, A::LIMIT_TIME_DISCOUNT}) {
            // Keeps what follows the first dot. A name without a dot stays whole, because npos + 1
            // wraps to 0.
            const std::string name = std::string(event).substr(std::string(event).find('.') + 1);
            handles.push_back(bus.Bind(event, [this, name](const services::EventArgs& args) {
                std::string line = name;
                // A table argument is written as "[]" whatever it holds; its content is checked
                // through the data instead.
                for (const Value& a : args)
                    line += " " + (a.isTable() ? std::string("[]") : a.toText());
                trace.push_back(line);
            }));
        }
        // Takes the place of the real walk and notes the second argument, the target, so no scene
        // has to be changed.
        FeatureLinks::fill("MissionUtil.gotoTarget", [this](const base::Args& a) {
            trace.push_back("walk " + a.at(1).toText());
            return Value();
        });
    }
    void TearDown() override {
        // The handlers capture this fixture and must be gone before it is. The last question is
        // cleared too, so none stays for the next test.
        for (const auto h : handles)
            services::GlobalEvent::getInstance().UnBind(h);
        common::CommonAlert::clearLast();
        ActionTest::TearDown();
    }
    static std::string gifts(const Value& list) {
        std::string ids;
        for (const Value& g : list.elements())
            ids += (ids.empty() ? "" : " ") + g["id"].toText();
        return ids;
    }
    std::vector<services::GlobalEvent::Handle> handles;
};

TEST_F(FestivalTest, RetrievalListsSortRetrievableFirstAndPushesAmendInPlace) {
    Value rows = Value::table();
    // Pairs of id and sort key, chosen so that order by id and order by key differ: the keys alone
    // give 3, 1, 2.
    for (const auto& [id, key] : {std::pair{1, 5}, {2, 9}, {3, 2}}) {
        Value row = Value::table();
        row.set("sort_key", Value(key));
        rows.set(id, row);
    }
    replaceTable("RewardBack", rows);
    // A push before any list changes nothing but is told.
    play(R"([{"send": 16648, "fields": {"type": 1, "list": [{"id": 1, "status": 0}]}}])");
    EXPECT_EQ(take(), Strings{"GET_SINGLE_HOLIDAY 20051 false"});
    EXPECT_EQ(data().getSingleHolidayByBid(20051), nullptr);
    play(R"([{"send": 16646, "fields": {"type": 1, "countdown": 60, "list": [
               {"id": 1, "status": 1}, {"id": 2, "status": 0}, {"id": 3, "status": 0}]}},
             {"send": 16648, "fields": {"type": 1, "list": [{"id": 3, "status": 1,
               "tot_time": 0}]}},
             {"send": 16647, "fields": {"code": 1, "msg": "", "id": 3, "type": 1}}])");
    // The last argument of the holiday event tells a full list (true) from a push (false). Type 1
    // is announced under the number 20051.
    EXPECT_EQ(take(), (Strings{"GET_SINGLE_HOLIDAY 20051 true", "GET_SINGLE_HOLIDAY 20051 false",
                               "GET_REWARD_SUCCESS 20051 1 3"}));
    const auto record = data().getSingleHolidayByBid(20051);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->remain_sec, 60);
    const Value& list = record->record["aim_list"];
    ASSERT_EQ(list.size(), 3);
    // Sorted (0, 2), (0, 9), (1, 5); the push kept the order and the sort key.
    EXPECT_EQ(list[1]["id"].toInt(), 3);
    EXPECT_EQ(list[1]["status"].toInt(), 1);
    EXPECT_EQ(list[1]["sort_key"].toInt(), 2);
    EXPECT_EQ(list[2]["id"].toInt(), 2);
    EXPECT_EQ(list[3]["id"].toInt(), 1);
    // The two lookups are separate mappings and not inverses: type 3 leads to 20050, while 20050
    // leads to type 2.
    EXPECT_EQ(game::ActionData::getResourceBidByType(3), 20050);
    EXPECT_EQ(game::ActionData::getResourceTypeByBid(20052), 1);
    EXPECT_EQ(game::ActionData::getResourceTypeByBid(20050), 2);
}

TEST_F(FestivalTest, SkyGiftsPushedWhileShownJoinThemAndTheLayerGoesWithTheLast) {
    // Gift 2 is in both lists but counts once, so 1, 2 and 2, 3 make three cells.
    play(R"([{"send": 20601, "fields": {"item_list": [{"id": 1, "item_bid": 101},
               {"id": 2, "item_bid": 101}]}},
             {"send": 20601, "fields": {"item_list": [{"id": 2, "item_bid": 101},
               {"id": 3, "item_bid": 101}]}}, {"wait": 0.3}])");
    ASSERT_TRUE(ctrl().getSkyGiftLayer());
    EXPECT_EQ(ctrl().getSkyGiftLayer()->cellCount(), 3u);
    EXPECT_EQ(gifts(data().getSkyGiftList()), "1 2 3");
    // Four answers remove two gifts. The refusal and the success for gift 1 take one cell
    // together, the unknown id 9 takes none, and gift 2 takes another: 3 - 2 = 1.
    play(R"([{"send": 20602, "fields": {"state": 0, "id": 1, "msg": "已被拾取"}},
             {"send": 20602, "fields": {"state": 1, "id": 1, "msg": ""}},
             {"send": 20602, "fields": {"state": 1, "id": 9, "msg": ""}},
             {"send": 20602, "fields": {"state": 1, "id": 2, "msg": ""}}])");
    EXPECT_EQ(ctrl().getSkyGiftLayer()->cellCount(), 1u);
    play(R"([{"send": 20602, "fields": {"state": 1, "id": 3, "msg": ""}}])");
    EXPECT_FALSE(ctrl().isSkyGiftEffectShown());
    EXPECT_FALSE(ctrl().getSkyGiftLayer());
    // A later push starts a new layer with its own gifts.
    play(
        R"([{"send": 20601, "fields": {"item_list": [{"id": 5, "item_bid": 101}]}}, {"wait": 0.3}])");
    ASSERT_TRUE(ctrl().getSkyGiftLayer());
    EXPECT_EQ(ctrl().getSkyGiftLayer()->cellCount(), 1u);
    EXPECT_EQ(data().getSkyGiftCount(), 1);
}

TEST_F(FestivalTest, HalloweenFeedingAndScenes) {
    // A feeding answer that arrives before the state of 16644 shows its message but raises no
    // event.
    play(R"([{"send": 16645, "fields": {"code": 1, "msg": "喂食成功", "progress": 5}}])");
    EXPECT_EQ(take(), Strings{});
    EXPECT_EQ(lastToast(), "喂食成功");
    // The state raises the event without an argument, the successful feeding with 1. The failed
    // feeding raises none and its progress of 9 is not kept, so 4 remains.
    play(R"([{"send": 16644, "fields": {"code": 1, "msg": "", "progress": 3}},
             {"send": 16645, "fields": {"code": 1, "msg": "", "progress": 4}},
             {"send": 16645, "fields": {"code": 0, "msg": "糖果不足", "progress": 9}}])");
    EXPECT_EQ(take(), (Strings{"HALLOWEEN_DATA", "HALLOWEEN_DATA 1"}));
    EXPECT_EQ(data().getHalloweenData()["progress"].toInt(), 4);
    // One scene listed: always that one.
    Value rows = Value::table();
    // The level stands at row 2 and the scene list at row 9; the rows between only hold those
    // places. The list is text even with a single scene in it.
    for (int i = 1; i <= 9; ++i) {
        Value row = Value::table();
        row.set("label", Value(i == 2 ? "lev_limit" : i == 9 ? "map_bids" : "x"));
        row.set("val", i == 2 ? Value(32) : i == 9 ? Value("10004") : Value(0));
        rows.append(row);
    }
    replaceTable("HalloweenConst", rows);
    EXPECT_EQ(ctrl().getHalloweenLev(), 32);
    for (int i = 0; i < 4; ++i)
        ctrl().moveToHalloweenScene();
    EXPECT_EQ(take(), (Strings{"walk 10004", "walk 10004", "walk 10004", "walk 10004"}));
}

TEST_F(FestivalTest, CandyIsAskedAtMostOnceInFiveMinutes) {
    // The limit runs on the server clock, which the client's clock steps.
    net.setServerTime(1'000'000);
    EXPECT_TRUE(ctrl().send16658());
    play(R"([{"expect": 16658}, {"wait": 100}])");
    EXPECT_FALSE(ctrl().send16658());
    EXPECT_NE(lastToast().find("距离下次索要还有"), std::string::npos);
    // 100 + 199 = 299 seconds have passed since the request, one short of the limit. The next
    // second makes 300 and opens it, which also shows that refused attempts do not start the wait
    // anew.
    play(R"([{"wait": 199}])");
    EXPECT_FALSE(ctrl().send16658());
    play(R"([{"wait": 1}])");
    EXPECT_TRUE(ctrl().send16658());
    play(R"([{"expect": 16658}, {"send": 16658, "fields": {"code": 1, "string": "已索要"}}])");
    EXPECT_EQ(lastToast(), "已索要");
}

TEST_F(FestivalTest, RebateAndPairRanking) {
    // Status 1 only brings its message; status 0 raises the event, so the trace holds one line for
    // two answers.
    play(R"([{"send": 16664, "fields": {"status": 1, "msg": "暂无返利"}},
             {"send": 16664, "fields": {"status": 0, "rate": 0, "end_time": 0}}])");
    EXPECT_EQ(lastToast(), "暂无返利");
    EXPECT_EQ(take(), Strings{"LIMIT_TIME_DISCOUNT []"});
    EXPECT_EQ(data().getMyOrd().toText(), "暂未上榜");
    EXPECT_EQ(data().getQingYuanRankList().size(), 0);
    play(R"([{"send": 12994, "fields": {"my_ord": 0, "rank_list": [{"ord": 3}, {"ord": 1},
               {"ord": 2}]}}])");
    EXPECT_EQ(take(), Strings{"QINGYUAN_RANK"});
    EXPECT_EQ(data().getMyOrd().toInt(), 0);
    // Before a ranking arrives the own place is a text. Afterwards it is a number even when it is
    // 0, so the type tells the two apart.
    EXPECT_TRUE(data().getMyOrd().isNumber());
    const Value list = data().getQingYuanRankList();
    // Packs the three places into one number: only the order 1, 2, 3 gives 1 * 100 + 2 * 10 + 3 =
    // 123.
    EXPECT_EQ(list[1]["ord"].toInt() * 100 + list[2]["ord"].toInt() * 10 + list[3]["ord"].toInt(),
              123);
}

}  // namespace

namespace {

// The label of the running scene that reads `text`, if any.
engine::NodePtr labelReading(const engine::NodePtr& root, const std::string& text) {
    // Searches depth first, the node before its children, and compares the whole text. A node that
    // is no longer live is passed over with all below it.
    if (!engine::isLive(root)) return nullptr;
    if (const auto l = std::dynamic_pointer_cast<engine::Label>(root); l && l->getString() == text)
        return root;
    for (const auto& c : root->getChildren())
        if (auto found = labelReading(c, text)) return found;
    return nullptr;
}

TEST_F(FestivalTest, ClosingTheRebateAsksWhileAnOfferRunsEvenAtRateZero) {
    net.setServerTime(1'000'000);
    ctrl().openDiscountPanel();
    // The offer ends at 1003600, 3600 seconds after the server time set above, so it is still
    // running in every step below.
    play(R"([{"expect": 16664}, {"send": 16664, "fields": {"status": 0, "rate": 0,
               "end_time": 1003600}}])");
    const auto popup = ctrl().getDiscountPanel();
    ASSERT_TRUE(popup->isOpen());
    Value offer = Value::table();
    offer.set("rate", Value(0));
    offer.set("end_time", Value(1'003'600));
    // Sends a touch to the middle of the label in world coordinates, so it reaches whatever button
    // lies there. A missing label ends only this lambda, not the test.
    const auto tap = [this](const char* label) {
        const auto scene = engine::Director::getInstance().getRunningScene();
        const engine::NodePtr node = labelReading(scene, label);
        ASSERT_NE(node, nullptr) << label;
        const engine::Size size = node->getContentSize();
        engine::EventDispatcher::getInstance().tap(
            node->convertToWorldSpace({size.width / 2, size.height / 2}));
        step(0);
    };
    // "抓住机会" keeps the window.
    ctrl().closeDiscountPanel(offer);
    tap("抓住机会");
    // Waits longer than the closing cases do, so a delayed closing would still be noticed.
    step(0.5);
    EXPECT_TRUE(popup->isOpen());
    // "稍后再看" gives the offer up: without the icon the window goes at once.
    ctrl().closeDiscountPanel(offer);
    tap("稍后再看");
    step(0.1);
    EXPECT_FALSE(popup->isOpen());
    // A touch outside the question gives the offer up too.
    ctrl().openDiscountPanel();
    play(R"([{"expect": 16664}, {"send": 16664, "fields": {"status": 0, "rate": 5,
               "end_time": 1003600}}])");
    // The pointer taken at the first opening is used again, so reopening has to bring back the
    // same window object.
    ASSERT_TRUE(popup->isOpen());
    ctrl().closeDiscountPanel(offer);
    // A point near the corner of the screen, away from the question's box.
    engine::EventDispatcher::getInstance().tap({5, 5});
    step(0.1);
    EXPECT_FALSE(popup->isOpen());
    // Without an offer it closes at once.
    ctrl().openDiscountPanel();
    play(R"([{"expect": 16664}, {"send": 16664, "fields": {"status": 0, "rate": 5,
               "end_time": 1003600}}])");
    ASSERT_TRUE(popup->isOpen());
    // Called without an offer, it asks nothing although the server's offer is still running: the
    // argument decides, not the stored state.
    ctrl().closeDiscountPanel();
    step(0.1);
    EXPECT_FALSE(popup->isOpen());
}

}  // namespace
