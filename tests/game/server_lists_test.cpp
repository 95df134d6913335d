/*
 * Feeds the client large server messages and checks two opposite things: that a list at frame size
 * leaves only bounded nodes, timers and records, and that a list of legitimate length is kept
 * whole. The first fixture walks one table of cases through the same steps, which are to open the
 * screen, drain, take a baseline, send, and compare the growth. The second logs a role in and
 * sends lists of known length, then asks the feature's own accessors for the entries, above all
 * the last one. Both build their messages as JSON scripts for play(), and both read results from
 * the game's singletons, so within a test what one message leaves is still there for the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/award_item.h"
#include "config/golden_tower_tables.h"
#include "engine/core/director.h"
#include "engine/core/node.h"
#include "game/achieve/achieve_ctrl.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_data.h"
#include "game/action/breakeggs/action_break_eggs_panel.h"
#include "game/action/goldentower/jbp_award_result.h"
#include "game/actionanswer/action_answer_ctrl.h"
#include "game/actionanswer/action_answer_data.h"
#include "game/actionfuben/action_fuben_ctrl.h"
#include "game/activity/activity_ctrl.h"
#include "game/activity/activity_events.h"
#include "game/activity/activity_fixture.h"
#include "game/arena/new/arena_ctrl.h"
#include "game/arena/new/arena_model.h"
#include "game/arena/trophy_arena_ctrl.h"
#include "game/auction/auction_ctrl.h"
#include "game/auction/auction_model.h"
#include "game/backpack/back_pack_const.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/backpack/back_pack_events.h"
#include "game/beast/beast_model.h"
#include "game/boss/boss_ctrl.h"
#include "game/boss/boss_model.h"
#include "game/build/build_ctrl.h"
#include "game/cash/cash_ctrl.h"
#include "game/chief/chief_ctrl.h"
#include "game/chongzhi/chongzhi_ctrl.h"
#include "game/chongzhi/chongzhi_model.h"
#include "game/dailygoal/goal_ctrl.h"
#include "game/dailysign/daily_sign_ctrl.h"
#include "game/dailysign/daily_sign_events.h"
#include "game/dungeon/dungeon_ctrl.h"
#include "game/dungeon/escort/view/escort_acc_panel.h"
#include "game/dungeon/gang/gangdung_model.h"
#include "game/dungeon/goldencicada/golden_cicada_const.h"
#include "game/dungeon/goldencicada/golden_cicada_data.h"
#include "game/dungeon/goldencicada/golden_cicade_ctrl.h"
#include "game/endless/endless_ctrl.h"
#include "game/endless/endless_model.h"
#include "game/fatestone/fate_stone_ctrl.h"
#include "game/fatestone/fate_stone_data.h"
#include "game/friend/friend_ctrl.h"
#include "game/server_list_caps.h"
#include "services/game_net.h"
#include "services/global_event.h"
#include "support/value_records.h"

namespace {

using engine::Value;

// Every list a server message carries costs bounded work, whatever its length: each message
// goes out at the largest size one frame holds (a list carries at most 65,535 entries), and the
// nodes, timers and records it leaves stay within what the feature's own screen shows.
class ServerListsTest : public activity_testing::ActivityTest {
  protected:
    void SetUp() override {
        ActivityTest::SetUp();
        // What the shipped dungeon and endless tables the windows show hand out.
        giveItemRows({25800, 30643, 30644, 31282, 31350, 31352, 31737, 35044});
    }
    // The table fills this by position, so the order of the members matters: a new member in the
    // middle would shift the values of the cases after it. An empty `open` means the message
    // arrives with no screen opened for it, and an empty `kept` means only nodes and timers are
    // checked.
    struct Case {
        const char* what;
        uint32_t number;
        // The message's other fields, as JSON members ending with a comma, and its list.
        std::string fields;
        // The bare key name; send() adds the quotes around it. It has to differ from the keys in
        // `fields`, or the object would carry the same key twice.
        const char* list;
        // One entry of the list, as a JSON object; `i` counts from 1.
        std::function<std::string(int)> entry;
        // The values one entry decodes into (its fields, and itself).
        int valuesPerEntry;
        // Opens the screen the message fills, as the player does; may be empty.
        std::function<void()> open;
        // The records the feature keeps of the list, where it keeps them.
        std::function<size_t()> kept;
        // An inclusive limit, read only when `kept` is set. The cases that give 0 beside an empty
        // `kept` therefore don't claim that nothing is kept.
        size_t maxKept = 0;
    };

    // The nodes of the running scene and the actions they run (delayed steps among them).
    static size_t workUnder(const engine::Node& n) {
        // The 1 is the node itself. A node with two running actions and two idle leaf children
        // counts 3 + 1 + 1 = 5, so an action queued for each entry shows up even when no node is
        // made for it.
        size_t count = 1 + n.getNumberOfRunningActions();
        for (const engine::NodePtr& c : n.getChildren())
            count += workUnder(*c);
        return count;
    }
    static size_t nodes() {
        // Without a running scene the count is 0, so a baseline taken before a first scene makes
        // that whole scene count as growth.
        const auto scene = engine::Director::getInstance().getRunningScene();
        return scene ? workUnder(*scene) : 0;
    }
    // Counts the scheduler's entries, which are not part of the scene tree and so would be missed
    // by nodes().
    static size_t timers() { return engine::Director::getInstance().getScheduler().entryCount(); }

    // The longest list of this case that one frame holds.
    static int largest(const Case& c) {
        // Sixty-four values are held back from the frame's limit, which leaves room for the fields
        // that travel beside the list.
        const auto budget = static_cast<int>(services::GameNet::kMaxFrameValues) - 64;
        // The division rounds down, so the entries stay within the budget. An entry of 3 values
        // allows about four times as many entries as one of 12, until 65,535 takes over.
        // valuesPerEntry must be at least 1, and one set too low would build a message over the
        // budget.
        return std::min(65535, budget / c.valuesPerEntry);
    }

    // Joins n entries into one message and plays it. Entry numbers start at 1, and n of 0 gives an
    // empty array.
    void send(const Case& c, int n) {
        std::string list;
        // Reserves roughly one entry's text, 120 characters, for each of possibly tens of
        // thousands of entries, so the string seldom has to grow and copy itself.
        list.reserve(static_cast<size_t>(n) * 120);
        for (int i = 1; i <= n; ++i) {
            if (i > 1) list += ',';
            list += c.entry(i);
        }
        // `fields` is either empty or ends with a comma, so the list's key can follow it directly.
        // The half-second wait is part of the script, so delayed steps the message starts have
        // time to show in the counts taken afterwards.
        play(R"([{"send": )" + std::to_string(c.number) + R"(, "fields": {)" + c.fields + "\"" +
             c.list + "\": [" + list + "]}}, {\"wait\": 0.5}]");
    }
};

// Counts the firings of one event (whose first argument passes `which`) while it lives.
class Firings {
  public:
    // With no `which`, each firing counts. The predicate runs on each firing, so it can also be
    // used to note down the arguments, as goalUpdates does further down.
    explicit Firings(const char* event,
                     std::function<bool(const services::EventArgs&)> which = nullptr) {
        // The handler holds `this`, so the object must stay at one address for as long as it is
        // bound.
        handle_ = services::GlobalEvent::getInstance().Bind(
            event, [this, which = std::move(which)](const services::EventArgs& a) {
                if (!which || which(a)) ++count_;
            });
    }
    // Unbinds before the object goes away; a later firing would otherwise write to a counter that
    // no longer exists.
    ~Firings() { services::GlobalEvent::getInstance().UnBind(handle_); }
    // A copy would share the handle and unbind it a second time, while its own count stood still,
    // because the handler points at the first object.
    Firings(const Firings&) = delete;
    Firings& operator=(const Firings&) = delete;
    size_t count() const { return count_; }
    // Restarts the count without binding again. Cases call it from `open`, so firings caused by
    // earlier cases are not held against them.
    void clear() { count_ = 0; }

  private:
    services::GlobalEvent::Handle handle_ = 0;
    size_t count_ = 0;
};

// Shared by the recovery list and the recovery push. Seven fields and the object itself make the 8
// values those cases state.
std::string recoveryEntry(int i) {
    return R"({"id": )" + std::to_string(i) +
           R"(, "order": 1, "tot_time": 1, "status": 0, "reward_list": [], "coin_type1": 1,)"
           R"( "coin1": 1})";
}

// The ids differ from row to row, so rows can't be folded together as repeats of one player. The
// remainder keeps the rank within 16 bits; as a list stops at 65,535 entries, it gives i itself
// here. Ten fields and the object make 11 values.
std::string chiefRow(int i) {
    return R"({"rank": )" + std::to_string(i % 65536) + R"(, "rid": )" + std::to_string(i) +
           R"(, "srv_id": "s1", "name": "n", "career": 1, "sex": 0, "total_score": 1,)"
           R"( "score": 1, "dan_score": 1, "max_floor": 1})";
}

// Rank and bid both follow i, so each opponent is a separate one. Seven fields and the object make
// 8 values.
std::string arenaRow(int i) {
    return R"({"rank": )" + std::to_string(i) +
           R"(, "name": "n", "lev": 50, "career": 1,)"
           R"( "sex": 0, "power": 1, "bid": )" +
           std::to_string(i) + "}";
}

// One row of the mid-autumn settlement: ten fields and the object, 11 values, with a different rid
// in each row.
std::string rankedTeamRow(int i) {
    return R"({"rank": )" + std::to_string(i % 65536) + R"(, "rid": )" + std::to_string(i) +
           R"(, "srv_id": "s1", "name": "n", "lev": 40, "sex": 1, "career": 1, "face_id": 0,)"
           R"( "is_team": 0, "score": 1})";
}

// The cases share one game, one scene and one set of singletons, and they run in table order. Each
// is judged on its own growth, but the records it finds may include those of earlier cases.
TEST_F(ServerListsTest, EveryListAtItsLargestCostsBoundedNodesTimersAndRecords) {
    // The rewards the treasure bowl's result window shows.
    const auto towerRewards = [] {
        // Counts visible cells only, so cells the window holds but keeps hidden don't add to the
        // number of rewards shown.
        const auto result = game::ActionCtrl::getInstance().getJBPAwardResult();
        return static_cast<size_t>(
            std::count_if(result->cells.begin(), result->cells.end(),
                          [](const auto& c) { return c->getRoot()->isVisible(); }));
    };
    // The most rewards one button of the tower can draw, taken from the shipped table. With
    // buttons of 1 and 10 draws, for example, the limit would be 10; an empty table leaves it at
    // 0.
    size_t largestDraw = 0;
    for (const config::GoldenTowerButton& b : config::goldenTowerButtons())
        largestDraw = std::max(largestDraw, static_cast<size_t>(b.count));
    // The bandit icon case repeats one activity id, 102, through its whole list. A count of kept
    // states would see a single state there, so the icon events are counted instead. The empty
    // check comes first because a[0] needs an argument to exist.
    Firings banditIcons(game::ActivityContants::ACTIVITIES_ICON, [](const services::EventArgs& a) {
        return !a.empty() && a[0]["name"].toText() == "qiangdao";
    });
    // These counters live for the whole test, so they also see firings from unrelated cases. The
    // cases that read them clear them first.
    Firings recovered(game::DailySignEvent::ASSETS_FINDBACK_SUCC);
    Firings putOns(game::BackPackEvent::PUT_ON_EQUIP);
    // Holds the length of the list in the latest task update, not a sum over updates, and goes
    // back to 0 when an update carries no argument.
    size_t goalsUpdated = 0;
    // The predicate is used for its side effect: it records the size of the first argument, then
    // returns true so that the firing still counts. The reference capture is fine because
    // goalsUpdated is declared earlier and so outlives this object.
    Firings goalUpdates(game::GoalCtrl::Events::TaskUpdate, [&](const services::EventArgs& a) {
        goalsUpdated = a.empty() ? 0 : a[0].count();
        return true;
    });
    // The lambdas capture the locals above by reference, which works because the table is used and
    // destroyed inside this test. Cases that need an earlier state must stay behind the one that
    // creates it.
    const Case cases[] = {
        {"golden tower claim",
         16667,
         R"("code": 1, "msg": "", )",
         "reward_list",
         [](int i) {
             // The remainder cycles through fifty item ids, 10000 to 10049: entry 49 gives 10049,
             // entry 50 gives 10000 again. The list therefore repeats items many times, as a long
             // reward list would.
             return R"({"item_bid": )" + std::to_string(10000 + i % 50) + R"(, "num": 1})";
         },
         3,
         {},
         towerRewards,
         largestDraw},
        {"goal task push",
         17116,
         "",
         "list",
         [](int i) { return R"({"type": 1, "day": 1, "task_id": )" + std::to_string(i) + "}"; },
         4,
         {},
         [&] { return goalsUpdated; },
         256},
        {"recovery list",
         19600,
         R"("type": 1, )",
         "list",
         recoveryEntry,
         8,
         {},
         [] {
             // Reads back the same type, 1, that the message's fields name.
             return static_cast<size_t>(
                 game::DailySignCtrl::getInstance().getData().getAssetsData(1).size());
         },
         512},
        {"recovery push", 19602, R"("type": 1, )", "list", recoveryEntry, 8,
         [&] { recovered.clear(); }, [&] { return recovered.count(); }, 512},
        {"guild defence monsters",
         21104,
         "",
         "mon_list",
         [](int i) {
             // Each monster has its own mon_id but shares mon_bid 1 and one position, so a limit
             // on kept monsters can't come from merging equal ids.
             return R"({"mon_id": )" + std::to_string(i) +
                    R"(, "mon_bid": 1, "pos_x": 1, "pos_y": 1, "type": 0})";
         },
         6,
         {},
         [] {
             // The list is unset until a message fills it, and unset counts as 0.
             const auto& kept = game::GangDungModel::getInstance().getMonList();
             return kept ? kept->size() : 0;
         },
         game::GangDungModel::kMaxMonsters},
        {"chief ranking page",
         18865,
         R"("career": 0, "ord": 1, "num": 10, "rank": 1, "total_score": 1, "score": 1,)"
         R"( "dan_score": 1, "max_floor": 1, )",
         "rank_list",
         chiefRow,
         11,
         {},
         [] { return game::ChiefCtrl::getInstance().getData().getRankList().size(); },
         game::ChiefData::kMaxRankRows},
        {"arena opponents", 17902, R"("rank": 3, )", "rank_list", arenaRow, 8,
         [] { game::ArenaCtrl::getInstance().openView(); },
         [] { return game::ArenaModel::getInstance().getRList().size(); },
         game::ArenaModel::kMaxOpponents},
        {"arena reports", 17903, "", "his_list",
         [](int i) {
             // The times rise with i, so the reports arrive oldest first and no two share a time.
             return R"({"time": )" + std::to_string(i) + R"(, "type": 1, "name": "n", "rank": 1})";
         },
         5, [] { game::ArenaCtrl::getInstance().openView(); },
         [] { return game::ArenaModel::getInstance().getReportInfo().size(); },
         game::ArenaModel::kMaxReports},
        {"exchange records", 13410, R"("is_sign": 0, )", "record",
         [](int i) {
             return R"({"rid": )" + std::to_string(i) +
                    R"(, "srv_id": "s1", "name": "n", "money": 1, "item_bid": 1, "item_num": 1})";
         },
         7, [] { game::CashCtrl::getInstance().openShopPanelByName(std::nullopt); },
         [] {
             // The record list may be unset, which counts as 0 and so passes the limit.
             const auto& kept = game::CashCtrl::getInstance().getData().getServiceRecord();
             return kept ? kept->size() : 0;
         },
         game::CashData::kMaxRecords},
        {"endless settlement",
         13078,
         R"("type": 2, "wave": 1, "rank": 7, "add_rank": 1, "assets": [], )",
         "rank_list",
         [](int i) {
             return R"({"rank": )" + std::to_string(i % 65536) + R"(, "rid": )" +
                    std::to_string(i) +
                    R"(, "srv_id": "s1", "name": "n", "lev": 1, "sex": 0, "carrer": 1, "type": 1,)"
                    R"( "wave": 1})";
         },
         10,
         {},
         {},
         0},
        {"mid-autumn settlement",
         13091,
         R"("score": 1, "rank": 1, "status_msg": "", )",
         "rank_list",
         rankedTeamRow,
         11,
         {},
         {},
         0},
        {"reward popup",
         10582,
         R"("item_id": 1, "item_bid": 1, "type": 1, "extra_items": [], )",
         "item_list",
         [](int i) { return R"({"bid": )" + std::to_string(10000 + i % 50) + R"(, "cnt": 1})"; },
         3,
         {},
         {},
         0},
        {"field bosses", 16200, R"("count": 4, )", "boss_list",
         [](int i) {
             // The message's own count field stays at 4 however many entries boss_list carries, so
             // the two disagree on purpose of the case and the number kept is measured on the list
             // itself.
             return R"({"mon_bid": )" + std::to_string(i) +
                    R"(, "kill": 0, "map_bid": 1, "x": 1, "y": 1, "left_time": 0, "award": 0})";
         },
         8, [] { game::BossCtrl::getInstance().openView(); },
         [] {
             return static_cast<size_t>(
                 game::BossModel::getInstance().getBossList()["boss_list"].size());
         },
         game::BossModel::kMaxBosses},
        {"sky gifts",
         20601,
         "",
         "item_list",
         [](int i) {
             return R"({"id": )" + std::to_string(i) +
                    R"(, "item_bid": 10000, "num": 1, "bind": 0})";
         },
         5,
         {},
         [] {
             // The limit equals the longest list one message can carry, so all the gifts may be
             // held as records. What this case really bounds is the nodes and timers they cause.
             return static_cast<size_t>(
                 game::ActionCtrl::getInstance().getData().getSkyGiftCount());
         },
         65535},
        {"sweep rewards",
         13081,
         R"("bid": 1, "gain": [], )",
         "items",
         [](int i) {
             // The same fifty-item cycle as the tower claim, here with three fields and so 4
             // values an entry.
             return R"({"item_bid": )" + std::to_string(10000 + i % 50) +
                    R"(, "num": 1, "is_bind": 0})";
         },
         4,
         {},
         {},
         0},
        {"escort settlement",
         19804,
         R"("floor": 1, "hp": 1, "hp_max": 1, "score": 1, "rank": 1, )",
         "rank_list",
         [](int i) {
             // The place is cut to one byte, so it repeats: entry 255 gives 255, entry 256 gives
             // 0. The rid keeps the rows apart. Eleven fields and the object make 12 values.
             return R"({"ord": )" + std::to_string(i % 256) +
                    R"(, "score": 1, "floor": 1, "rid": )" + std::to_string(i) +
                    R"(, "srv_id": "s1", "name": "n", "sex": 0, "career": 1, "lev": 1, "head_bid": 0,)"
                    R"( "face_id": 0})";
         },
         12,
         {},
         {},
         0},
        {"recharge tiers",
         16900,
         R"("charge": 1, )",
         "status",
         [](int i) { return R"({"key": )" + std::to_string(i) + R"(, "state": 0})"; },
         3,
         {},
         [] {
             // Unset recharge data counts as 0; otherwise the number of tiers held is compared
             // with the model's own limit.
             const auto& kept = game::ChongzhiModel::getInstance().getRechargeData();
             return kept ? kept->size() : 0;
         },
         game::ChongzhiModel::kMaxRechargeTiers},
        {"lucky box records", 16612, "", "his_list",
         [](int i) {
             // The names repeat and only num differs, so each record is still a separate draw.
             return R"({"srv_id": "", "name": "n", "type": 1, "item_id": 1, "num": )" +
                    std::to_string(i) + "}";
         },
         6, [] { game::ActionCtrl::getInstance().openLuckBoxPanel(); },
         [] {
             return static_cast<size_t>(
                 game::ActionCtrl::getInstance().getData().getLuckBoxRecord().size());
         },
         game::ActionCtrl::kDrawRecordCap},
        {"golden eggs prizes", 16685,
         R"("remain_sec": 90, "free_time": 1, "lucky": 0, "cli_reward": "", "egg_list": [],)"
         R"( "records": [], )",
         "show_rewards", [](int i) { return R"({"bid": 1, "cnt": )" + std::to_string(i) + "}"; }, 3,
         [] { game::ActionCtrl::getInstance().openBreakEggsPanel(true); },
         [] {
             // Both the panel and its view can be absent. In that case no prize is shown and the
             // count is 0.
             const auto win = game::ActionCtrl::getInstance().getBreakEggsPanel();
             return win && win->view ? win->view->showRewardList.size() : 0;
         },
         game::ActionBreakEggsView::kPrizes},
        {"card flip records", 16624, "", "his_list",
         [](int i) {
             return R"({"srv_id": "", "name": "n", "item_id": 1, "num": )" + std::to_string(i) +
                    "}";
         },
         5, [] { game::ActionCtrl::getInstance().openTurnTablePanel(); },
         [] {
             return static_cast<size_t>(
                 game::ActionCtrl::getInstance().getData().getTurnTableRecord().size());
         },
         game::ActionCtrl::kDrawRecordCap},
        {"wish wall goals",
         16614,
         R"("total_score": 1, "title2": "", "top_banner": "", "rule_str": "", "time_str": "",)"
         R"( "record_list": [], )",
         "aim_list",
         [](int i) {
             return R"({"aim": )" + std::to_string(i) + R"(, "status": 0, "item_list": []})";
         },
         4,
         {},
         [] {
             // The wall's data is kept as a message value rather than a typed record, so the list
             // is reached by its field name. The limit is the default one, not a number of the
             // feature's own.
             return static_cast<size_t>(
                 game::ActionCtrl::getInstance().getData().getLuckWallData()["aim_list"].size());
         },
         game::kDefaultListCap},
        {"auction listings",
         18020,
         R"("code": 1, "msg": "", "buy_list": [], "notice_list": [], )",
         "item_list",
         [](int i) {
             // Each listing has its own id while the item and the prices are the same throughout.
             return R"({"id": )" + std::to_string(i) +
                    R"(, "item_bid": 10000, "item_number": 1, "from_way": 1, "price_assets": 1,)"
                    R"( "last_price": 10, "buy_price": 20, "status": 1, "end_time": 0, "rid": 1,)"
                    R"( "srv_id": "s1"})";
         },
         13,
         {},
         [] { return game::AuctionCtrl::getInstance().getModel().getAuctionSource().size(); },
         game::AuctionModel::kMaxRows},
        {"auction push",
         18021,
         R"("type": 1, )",
         "item_list",
         [](int i) {
             // The previous case leaves listings in the same model, with ids of at most 65,535.
             // Starting at 100,001 makes these entries new ones instead of updates to those, so
             // the limit has to hold for old and new rows together.
             return R"({"id": )" + std::to_string(100000 + i) +
                    R"(, "item_bid": 10000, "item_number": 1, "from_way": 1, "price_assets": 1,)"
                    R"( "last_price": 10, "buy_price": 20, "status": 1, "end_time": 0, "rid": 1,)"
                    R"( "srv_id": "s1"})";
         },
         13,
         {},
         [] { return game::AuctionCtrl::getInstance().getModel().getAuctionSource().size(); },
         game::AuctionModel::kMaxRows},
        {"achievement finishes",
         16402,
         "",
         "chengjiu",
         [](int i) {
             // Only twenty achievement ids occur, 10000 to 10019, so the same achievement is
             // reported finished again and again: entry 20 gives 10000 and entry 21 gives 10001.
             return R"({"bid": )" + std::to_string(10000 + i % 20) + R"(, "time_out": 100})";
         },
         3,
         {},
         {},
         0},
        {"golden cicada bar rewards",
         19809,
         R"("wave": 1, "my_score": 1, "wave_score": 1, )",
         "rewards",
         [](int i) { return R"({"bid": )" + std::to_string(i) + R"(, "cnt": 1})"; },
         3,
         {},
         [] {
             // The limit is the number of rows in the CodeToAssets table, read while the case
             // table is built. The entries run through distinct bids from 1 upwards, so repeats
             // alone can't keep the number down.
             return static_cast<size_t>(
                 game::GoldenCicadeCtrl::getInstance().getData().getBattleVo()["rewards"].size());
         },
         static_cast<size_t>(base::Config::get("CodeToAssets").size())},
        {"golden cicada result rewards",
         19810,
         R"("wave": 1, "score": 1, "end_time": 0, "rewards2": [], "items": [], "show_rewards": [],)"
         R"( "leader_rewards": [], )",
         "rewards",
         [](int i) { return R"({"bid": )" + std::to_string(10000 + i % 50) + R"(, "cnt": 1})"; },
         3,
         {},
         [] {
             // Read from the stored result, so this measures what stays after the message rather
             // than what the window draws.
             return static_cast<size_t>(
                 game::GoldenCicadeCtrl::getInstance().getData().getResultData()["rewards"].size());
         },
         game::kDefaultListCap},
        {"golden cicada lobby rewards",
         19808,
         R"("wave": 1, "score": 1, "my_rank": 0, "daily_cnt": 1, "leader_rewards": [], )",
         "daily_rewards",
         [](int i) { return R"({"bid": )" + std::to_string(10000 + i % 50) + R"(, "cnt": 1})"; },
         3,
         {},
         [] {
             return static_cast<size_t>(game::GoldenCicadeCtrl::getInstance()
                                            .getData()
                                            .getInitData()["daily_rewards"]
                                            .size());
         },
         game::kDefaultListCap},
        {"golden cicada supplies",
         19812,
         R"("wave": 1, "end_time": 1900000000, "my_supply": [], )",
         "supply_list",
         [](int i) { return R"({"id": )" + std::to_string(i) + R"(, "assets": 1, "cnt": 1})"; },
         4,
         {},
         {},
         0},
        {"gift choice candidates",
         10578,
         R"("gift_id": 88, )",
         "item_list",
         [](int i) {
             // The candidate id is cut to one byte and so repeats after 256 entries, while bid and
             // count are the same for each.
             return R"({"id": )" + std::to_string(i % 256) +
                    R"(, "bid": 10000, "cnt": 1, "bind": 0})";
         },
         5,
         [this] {
             // Puts an item with id 88 in bag 1, the id the message then names as gift_id. It runs
             // as the opening step, before the baseline, so whatever this message leaves is not
             // charged to the case.
             play(R"([{"send": 10500, "fields": {"bag_code": 1, "items": [
                       {"id": 88, "bid": 10000, "quantity": 1}]}}])");
         },
         {},
         0},
        {"beast look stars",
         15801,
         R"("jie": 1, "jie_luck": 0, "grow": 0, "zz": 0, "face": 0, "use": 1, "skill_list": [],)"
         R"( "attr_list": [], "can_item_list": [], "items": [], "surface_list": [], )",
         "surface_star",
         [](int i) { return R"({"surface_id": )" + std::to_string(i) + R"(, "star": 1})"; },
         3,
         {},
         [] { return static_cast<size_t>(game::BeastModel::getInstance().getStarList().size()); },
         size_t{65535}},
        {"trophy box prizes",
         11309,
         R"("code": 1, "msg": "", )",
         "prize",
         [](int i) { return R"({"bid": )" + std::to_string(10000 + i % 50) + R"(, "cnt": 1})"; },
         3,
         {},
         {},
         0},
        // Last: the hub keeps states only once a role has logged in.
        {"activity states", 10924, "", "act_list",
         [](int i) {
             return R"({"id": )" + std::to_string(i) + R"(, "status": 1, "int_args": []})";
         },
         4, [this] { login(); },
         [] {
             // Asks for each id an entry can carry, 1 to 65,535, since the list's entries are
             // numbered from 1. The probe finds the states held wherever in that range they lie.
             size_t open = 0;
             for (int64_t id = 1; id <= 65535; ++id)
                 if (game::ActivityCtrl::getInstance().getActiData(id)) ++open;
             return open;
         },
         game::ActivityContants::kMaxActivityStates},
        {"bandit icon states", 10924, "", "act_list",
         [](int) { return std::string(R"({"id": 102, "status": 1, "int_args": []})"); }, 4,
         [&] { banditIcons.clear(); }, [&] { return banditIcons.count(); },
         game::ActivityContants::kMaxActivityStates},
        {"endless partner bonuses",
         13074,
         R"("start_type": 1, "type": 1, "max_wave": 1, "rank": 1, "coin_status": 0, )",
         "partner_list",
         [](int i) {
             return R"({"partner_bid": )" + std::to_string(i) + R"(, "attr_id": 1, "attr_val": 1})";
         },
         4,
         {},
         [] {
             // A null record counts as 0. This limit, like others below, is looked up by message
             // number and list name, so both must match the message the case sends.
             const auto& kept = game::EndlessModel::getInstance().getMyRecord();
             return kept ? kept->partner_list.size() : 0;
         },
         game::serverListCapOf(13074, "partner_list")},
        {"endless ranking page",
         13075,
         R"("type": 1, )",
         "rank_list",
         [](int i) {
             return R"({"rank": )" + std::to_string(i % 65536) + R"(, "rid": )" +
                    std::to_string(i) +
                    R"(, "srv_id": "s1", "name": "n", "lev": 1, "sex": 0, "carrer": 1, "type": 1,)"
                    R"( "wave": 1})";
         },
         10,
         {},
         [] {
             const auto& kept = game::EndlessModel::getInstance().getMergeList();
             return kept ? kept->size() : 0;
         },
         game::serverListCapOf(13075, "rank_list")},
        {"endless wave assets",
         13077,
         R"("type": 1, "wave": 1, "rank": 1, "per_name": "", )",
         "assets",
         [](int i) { return R"({"assets_code": )" + std::to_string(i % 256) + R"(, "val": 1})"; },
         3,
         {},
         [] {
             // The asset codes are cut to one byte and so repeat in a long list; the number kept
             // is measured after any such repeats have been handled.
             const auto& kept = game::EndlessModel::getInstance().getRoundData();
             return kept ? kept->assets.size() : 0;
         },
         game::serverListCapOf(13077, "assets")},
        {"endless hire offers",
         18710,
         R"("code": 1, "tips": "", "refresh_times": 0, )",
         "partner_list",
         [](int i) {
             return R"({"hero_bid": 1, "partner_id": )" + std::to_string(i) +
                    R"(, "lev": 1, "power": 1, "rid": 1, "srv_id": "s1", "color": 1,)"
                    R"( "rebirth": 0, "role_name": "n"})";
         },
         10,
         {},
         [] {
             const auto& kept = game::EndlessModel::getInstance().getHireData();
             return kept ? kept->partner_list.size() : 0;
         },
         game::serverListCapOf(18710, "partner_list")},
        {"one-key equip", 10514, R"("code": 1, "msg": "", )", "bag_to_eqm",
         [](int i) {
             // The target slot wraps after 255 while the item ids go on rising. The case counts
             // the put-on events the reply sets off, because each one costs its listeners work.
             return R"({"bag_item_id": )" + std::to_string(i) + R"(, "eqm_new_pos": )" +
                    std::to_string(i % 256) + "}";
         },
         3, [&] { putOns.clear(); }, [&] { return putOns.count(); },
         game::serverListCapOf(10514, "bag_to_eqm")},
        {"treasure page orders",
         16630,
         R"("holiday_bid": 1, "time_str": "", "page": 1, )",
         "list",
         [](int i) {
             return R"({"type": 1, "order_bid": )" + std::to_string(i) +
                    R"(, "version": 1, "tag": 0, "status": 1, "rest": 1, "total": 1,)"
                    R"( "dead_line": 0, "item_list": [], "shelf": 0})";
         },
         11,
         {},
         [] {
             // Pages are kept by number and the message fills page 1. Using find leaves the map as
             // it is when the page is missing, and that counts as 0.
             const auto& pages = game::ActionCtrl::getInstance().getData().getTreasureList();
             const auto page = pages.find(1);
             return page == pages.end() ? 0 : page->second.size();
         },
         game::serverListCapOf(16630, "list")},
        {"own treasure orders",
         16635,
         "",
         "order_list",
         [](int i) {
             // The widest entry in the table: sixteen fields and the object make 17 values, so the
             // frame holds fewer of these than of the other kinds.
             return R"({"type": 1, "order_bid": )" + std::to_string(i) +
                    R"(, "version": 1, "buy_cnt": 1, "buy_time": 1, "rest": 1, "total": 1,)"
                    R"( "item_list": [], "number": 1, "role_id": 1, "srv_id": "", "role_name": "",)"
                    R"( "open_time": 1, "dead_line": 0, "order_status": 1, "shelf": 0})";
         },
         17,
         {},
         [] {
             const auto& kept = game::ActionCtrl::getInstance().getData().getMyTreasureRecord();
             return kept ? kept->size() : 0;
         },
         game::serverListCapOf(16635, "order_list")},
        {"guild defence ranking",
         21112,
         R"("my_ord": 1, "my_val": 1, )",
         "rank_list",
         [](int i) {
             // The place wraps after 255, so it can't serve as a unique key in a long list; the
             // rid can.
             return R"({"ord": )" + std::to_string(i % 256) + R"(, "rid": )" + std::to_string(i) +
                    R"(, "srv_id": "s1", "name": "n", "lev": 1, "val": 1})";
         },
         7,
         {},
         [] { return game::GangDungModel::getInstance().getRankList().size(); },
         game::serverListCapOf(21112, "rank_list")},
        {"recharge products", 13901, R"("month_card_timeout": 0, "is_imperial_card": 0, )",
         "charge_list",
         [](int i) {
             return R"({"use_val": )" + std::to_string(i) +
                    R"(, "get_val": 1, "add_val": 0, "ico": 0, "pic": 1, "is_firset": 0})";
         },
         7, [] { game::ChongzhiCtrl::getInstance().openView(); },
         [] {
             // The limit is one above the list's cap, so the kept list may hold one record more
             // than the capped entries.
             const auto& kept = game::ChongzhiModel::getInstance().getSrvData();
             return kept ? kept->list.size() : 0;
         },
         game::serverListCapOf(13901, "charge_list") + 1},
        {"exchange products", 13906, R"("label": 2, )", "val_list",
         [](int i) {
             // The message's label 2 goes with the 2 passed to openView, so the window is open on
             // the kind of list that arrives.
             return R"({"use_val": )" + std::to_string(i % 65536) +
                    R"(, "get_val": 1, "add_val": 0, "ico": 0, "pic": 1})";
         },
         6, [] { game::ChongzhiCtrl::getInstance().openView(engine::Value(2)); },
         [] {
             // Reads the same stored list as the recharge products case, so this case measures
             // what that list holds after the second message.
             const auto& kept = game::ChongzhiModel::getInstance().getSrvData();
             return kept ? kept->list.size() : 0;
         },
         game::serverListCapOf(13906, "val_list")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Opened before the baseline, so the nodes and timers of the screen itself are not counted
        // as the message's cost.
        if (c.open) c.open();
        // Drains once more before measuring, so that work still pending from the opening or from
        // the previous case doesn't land in this one's growth.
        drain();
        // Taken afresh for each case. What earlier cases left is in the baseline, so the limits
        // below apply to the growth of one message.
        const size_t nodesBefore = nodes(), timersBefore = timers();
        send(c, largest(c));
        // A screen of a few hundred rows at the most, each of a handful of nodes.
        EXPECT_LT(nodes(), nodesBefore + 5000);
        // Two hundred new timers are allowed in total, not per entry, so a timer for each entry of
        // a long list goes over at once.
        EXPECT_LT(timers(), timersBefore + 200);
        // Calling an empty std::function throws, so cases without a record count have to be
        // skipped here.
        if (c.kept) {
            // An exactly full list passes. This is an upper limit only; that legitimate lists are
            // kept whole is checked by the tests of the second fixture.
            EXPECT_LE(c.kept(), c.maxKept);
        }
    }
}

// Each list the game legitimately sends at its full size, as the player's screen reads it: the
// count comes from its source (the design's count, the field that numbers the
// entries), and every entry is kept.
class ServerListSizesTest : public activity_testing::ActivityTest {
  protected:
    // Logs in after the base set-up, so each test below starts with a role present. The ranking
    // test depends on this, since it looks for the own role, id 7, among the rows.
    void SetUp() override {
        ActivityTest::SetUp();
        login();
    }

    // Returns the text of a whole JSON array, ready to follow a key. Entry i carries `key` with
    // number(i) and then the fixed fields, so entries(3, "rid") numbers its entries 1, 2 and 3. A
    // different `number` places unknown or repeated ids where a test wants them.
    static std::string entries(
        int n, const std::string& key, const std::string& fields = "",
        const std::function<int(int)>& number = [](int i) { return i; }) {
        return testing_support::numberedEntries(n, key, fields, number);
    }
    // Unlike the case table's fields, `fields` here is the complete body and must not end with a
    // comma.
    void send(uint32_t number, const std::string& fields) {
        play(R"([{"send": )" + std::to_string(number) + R"(, "fields": {)" + fields +
             R"(}}, {"wait": 0.1}])");
    }
    // Searches depth first, testing a parent before its children, and returns the first match or
    // null. The pointer doesn't own the node, so the caller has to hold the scene while using it.
    template <class T>
    static T* find(engine::Node& n) {
        // The cast also accepts classes derived from T.
        if (auto* hit = dynamic_cast<T*>(&n)) return hit;
        for (const engine::NodePtr& child : n.getChildren())
            if (T* hit = find<T>(*child)) return hit;
        return nullptr;
    }
};

// The passed dungeons, chapter stars and boxes are kept by their ids on the tables that ship
// (five dungeons, three chapters): 112 passed dungeons, an unknown one first, all read as
// passed, 20001 among them; and 60 chapters' stars and boxes, an unknown chapter first, keep the
// shipped chapters' too.
TEST_F(ServerListSizesTest, EveryPassedDungeonAndChapterIsKeptWhateverTheShippedTables) {
    // Both counts go well beyond the shipped five dungeons and three chapters, so storage sized by
    // those tables would lose entries.
    constexpr int kDungeons = 112, kChapters = 60;
    auto& dungeon = game::DungeonCtrl::getInstance();
    // 99999 first (no row), then 20001 (a shipped row), then 110 more without rows.
    const auto passed = [](int i) { return i == 1 ? 99999 : i == 2 ? 20001 : 30000 + i; };
    // The ids come out as 99999, 20001, 30003 and so on up to 30112, all different. With the
    // unknown one first, a handler that stopped at a missing row would also lose 20001 behind it.
    send(13010, R"("bids": )" + entries(kDungeons, "bid", R"("star": 3)", passed));
    // Checks each id sent, so one dropped in the middle is found too, and the message names it.
    for (int i = 1; i <= kDungeons; ++i)
        EXPECT_TRUE(dungeon.getData().isDungPass(passed(i))) << "dungeon " << passed(i);
    EXPECT_TRUE(dungeon.getData().isDungCross(20001));
    // Chapter 999 first, then chapters 1 to 60, each twice (its two sides).
    const auto side = [](int i) { return i <= 2 ? 999 : (i - 1) / 2; };
    // 122 entries: 1 and 2 belong to chapter 999, 3 and 4 to chapter 1 (2 / 2 and 3 / 2 both give
    // 1), and 121 and 122 to chapter 60.
    send(13011, R"("chapter_star": )" +
                    entries(2 * kChapters + 2, "chapter_id", R"("flag": 1, "star": 4)", side));
    // The first and the last shipped chapter, then the last one sent, which has no shipped row.
    for (int chapter : {1, 3, kChapters})
        EXPECT_TRUE(dungeon.getData().getChapterStar(chapter, 1).has_value())
            << "chapter " << chapter;
    // Four boxes of chapter 999 first, then four of each chapter.
    const auto box = [](int i) { return i <= 4 ? 999 : (i - 1) / 4; };
    // 244 entries: 1 to 4 belong to chapter 999, 5 to 8 to chapter 1 (4 / 4 and 7 / 4 both give
    // 1), and 241 to 244 to chapter 60.
    send(13015, R"("chapter_reward": )" +
                    entries(4 * kChapters + 4, "chapter_id", R"("flag": 1, "star": 5)", box));
    // A box that was not kept gives no value, and value_or turns that into a failure instead of an
    // error on reading it.
    for (int chapter : {1, 3, kChapters})
        EXPECT_TRUE(dungeon.getData().getBoxIsGain(chapter, 1, 5).value_or(false))
            << "chapter " << chapter;
}

// A learned dish and a beast's look are kept by their ids, whether the shipped tables have
// their rows or not (the dishes ship empty, the looks with six).
TEST_F(ServerListSizesTest, EveryLearnedDishAndLookIsKeptWithoutItsShippedRow) {
    constexpr int kDishes = 40, kLooks = 40;
    // The dishes get ids 501 to 540, so the last one is 500 + kDishes.
    send(13741, R"("lev": 1, "learn_list": )" +
                    entries(kDishes, "item_bid", "", [](int i) { return 500 + i; }));
    const auto& foods = game::BuildCtrl::getInstance().stack_foods;
    // Has to stop the test here, because the lines below look inside the optional.
    ASSERT_TRUE(foods.has_value());
    EXPECT_EQ(foods->size(), size_t{kDishes});
    EXPECT_TRUE(foods->contains(500 + kDishes)) << "the last dish";

    // Looks and their stars are two lists with the same ids, 1 to 40, in one message; the stars
    // are the ones counted below.
    send(15801, R"("jie": 1, "jie_luck": 0, "grow": 0, "zz": 0, "face": 0, "use": 1,)"
                R"( "skill_list": [], "attr_list": [], "can_item_list": [], "items": [],)"
                R"( "surface_list": )" +
                    entries(kLooks, "surface_id", R"("surface_time": 0)") +
                    R"(, "surface_star": )" + entries(kLooks, "surface_id", R"("star": 2)"));
    EXPECT_EQ(game::BeastModel::getInstance().getStarList().size(), kLooks);
}

// What every partner wears arrives whole: the worn pieces of the partners' bag and the fate
// stones in six slots a partner; a bag of cells still holds its one-byte volume.
TEST_F(ServerListSizesTest, EveryPartnerKeepsWhatItWears) {
    namespace Bag_Code = game::BackPackConst::Bag_Code;
    constexpr int kPartners = 60, kPieces = 6;
    // Rounds up, so six pieces in a row share a wearer: pieces 1 to 6 give 1, piece 7 gives 12 / 6
    // = 2, and piece 360 gives 365 / 6 = 60.
    const auto wearer = [](int i) { return (i + kPieces - 1) / kPieces; };
    std::string worn = "[";
    // 360 pieces with ids from 1. The position runs 1 to 6 for each partner, so no two pieces of
    // one partner share a slot.
    for (int i = 1; i <= kPartners * kPieces; ++i)
        worn += std::string(i > 1 ? "," : "") + R"({"id": )" + std::to_string(i) +
                R"(, "bid": 10001, "quantity": 1, "pos": )" +
                std::to_string((i - 1) % kPieces + 1) + R"(, "hero_bid": )" +
                std::to_string(wearer(i)) + "}";
    worn += "]";
    send(10502, R"("bag_code": )" + std::to_string(Bag_Code::HERO_EQUIP) + R"(, "items": )" + worn);
    auto& bag = game::BackPackCtrl::getInstance().getData();
    // 360 entries are more than the 255 that an ordinary bag keeps, so this holds only if the worn
    // pieces are not cut at that limit.
    EXPECT_EQ(bag.getBagItemList(Bag_Code::HERO_EQUIP).size(), size_t{kPartners * kPieces});
    // The last partner wears pieces 355 to 360, which a cut at the end of the list would remove
    // first.
    EXPECT_EQ(bag.getHeroEquipsByBid(kPartners).size(), size_t{kPieces}) << "the last partner";

    // The worn pieces of many partners replaced at once.
    constexpr int kReplaced = 120;
    std::string replaced = "[";
    // The new pieces have ids 5001 to 5120, clear of the 1 to 360 already worn.
    for (int i = 1; i <= kReplaced; ++i)
        replaced += std::string(i > 1 ? "," : "") + R"({"hero_bid": )" + std::to_string(i) +
                    R"(, "items": [{"id": )" + std::to_string(5000 + i) +
                    R"(, "bid": 10001, "quantity": 1, "pos": 1, "hero_bid": )" + std::to_string(i) +
                    "}]}";
    send(10540, R"("eqm_list": )" + replaced + "]");
    // Partner 120 wore nothing before, so its single piece can only come from the end of this
    // list.
    EXPECT_EQ(bag.getHeroEquipsByBid(kReplaced).size(), 1u) << "the last partner replaced";

    // The counterpart to the worn pieces: 300 items go to the main bag, and the 45 beyond its 255
    // cells are not kept.
    send(10502, R"("bag_code": )" + std::to_string(Bag_Code::BACKPACK) + R"(, "items": )" +
                    entries(300, "id", R"("bid": 10001, "quantity": 1)"));
    EXPECT_EQ(bag.getBagItemList(Bag_Code::BACKPACK).size(), 255u) << "a bag's cells";

    constexpr int kStonePartners = 30;
    std::string stones = "[";
    // 180 stones, six to a partner: stone 6 gives partner 11 / 6 = 1 at position 6, stone 7 gives
    // partner 2 at position 1, and stone 180 gives partner 30.
    for (int i = 1; i <= kStonePartners * 6; ++i)
        stones += std::string(i > 1 ? "," : "") + R"({"id": )" + std::to_string(i) +
                  R"(, "bid": 10001, "quantity": 1, "pos": )" + std::to_string((i - 1) % 6 + 1) +
                  R"(, "hero_bid": )" + std::to_string((i + 5) / 6) + "}";
    send(21430, R"("role_eqm": [], "partner_eqm": )" + stones + "]");
    const auto* held =
        game::FateStoneCtrl::getInstance().getData().getBagListByCode(Bag_Code::FATESTONE_HEROPACK);
    // Stops here when there is no such bag, since the next line reads through the pointer.
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->size(), size_t{kStonePartners * 6});
}

// Every partner's worn pieces changed in one frame: counted, moved, worn down and removed, each
// keeps every entry; another bag's overflow in the same frame takes none of them.
TEST_F(ServerListSizesTest, EveryWornPieceChangesInOneFrame) {
    namespace Bag_Code = game::BackPackConst::Bag_Code;
    // 255 partners with 6 pieces each make 1,530 pieces. The constants are reused for the ids
    // below, so kWorn is both the number of pieces and the id of the last one.
    constexpr int kPartners = 255, kPieces = 6, kWorn = kPartners * kPieces;
    const std::string worn = std::to_string(Bag_Code::HERO_EQUIP);
    const auto wearer = [](int i) { return (i + kPieces - 1) / kPieces; };
    std::string pieces = "[";
    // Each piece starts with quantity 1, durability 100 and a position from 1 to 6. The updates
    // below use other values, so a piece that was passed over can be told from one that changed.
    for (int i = 1; i <= kWorn; ++i)
        pieces += std::string(i > 1 ? "," : "") + R"({"id": )" + std::to_string(i) +
                  R"(, "bid": 10001, "quantity": 1, "durable": 100, "pos": )" +
                  std::to_string((i - 1) % kPieces + 1) + R"(, "hero_bid": )" +
                  std::to_string(wearer(i)) + "}";
    send(10502, R"("bag_code": )" + worn + R"(, "items": )" + pieces + "]");
    auto& bag = game::BackPackCtrl::getInstance().getData();
    // The updates that follow need these pieces in the bag, so a short list ends the test here.
    ASSERT_EQ(bag.getBagItemList(Bag_Code::HERO_EQUIP).size(), size_t{kWorn});

    send(10501, R"("code": )" + worn + R"(, "num_up_arr": )" +
                    entries(kWorn, "item_id", R"("new_qty": 2)"));
    // Makes sure the last piece is there before the lines below read its fields.
    ASSERT_TRUE(bag.getBagItemById(Bag_Code::HERO_EQUIP, kWorn));
    EXPECT_EQ(bag.getBagItemById(Bag_Code::HERO_EQUIP, kWorn)->quantity, 2) << "the last piece";

    // Position 9 lies outside the 1 to 6 given at the start, so finding it proves that the move
    // arrived.
    send(10508, R"("code": )" + worn + R"(, "pos_up_arr": )" +
                    entries(kWorn, "item_id", R"("new_pos": 9)"));
    EXPECT_EQ(bag.getBagItemById(Bag_Code::HERO_EQUIP, kWorn)->pos, 9) << "the last piece";

    // The main bag's 300 entries first, past its cells, then every worn piece.
    const auto otherBagFirst = [](int i) { return i <= 300 ? i : i - 300; };
    // Entries 1 to 300 name ids 1 to 300 of the main bag; entry 301 starts again at id 1 and entry
    // 1,830 reaches 1,530, now for worn pieces. The ids overlap, so only bag_code tells the two
    // groups apart.
    std::string durable = "[";
    for (int i = 1; i <= 300 + kWorn; ++i)
        durable += std::string(i > 1 ? "," : "") + R"({"bag_code": )" +
                   std::to_string(i <= 300 ? Bag_Code::BACKPACK : Bag_Code::HERO_EQUIP) +
                   R"(, "item_id": )" + std::to_string(otherBagFirst(i)) + R"(, "durable": 7})";
    // One list carries both bags. A limit counted over the whole list, rather than for each bag,
    // would use up room on the first 300 entries and lose worn pieces at the end.
    send(10515, R"("durable_update": )" + durable + "]");
    EXPECT_EQ(bag.getBagItemById(Bag_Code::HERO_EQUIP, kWorn)->durable, 7) << "the last piece";

    send(10503, R"("code": )" + worn + R"(, "del_ids_arr": )" + entries(kWorn, "item_id"));
    // The bag's list and the lookup by partner are checked separately, because a removal has to
    // reach both.
    EXPECT_TRUE(bag.getBagItemList(Bag_Code::HERO_EQUIP).empty());
    EXPECT_TRUE(bag.getHeroEquipsByBid(kPartners).empty()) << "the last partner";

    // Every partner of a full partner bag given the 32 pieces a shown partner wears (11221), in
    // one change: 8,160 entries, all kept.
    constexpr int kShownWorn = 32, kEveryPiece = kPartners * kShownWorn;
    std::string added = "[";
    // 32 pieces share a partner: piece 32 gives 63 / 32 = 1, piece 33 gives 2, and piece 8,160
    // gives 8,191 / 32 = 255.
    for (int i = 1; i <= kEveryPiece; ++i)
        added += std::string(i > 1 ? "," : "") + R"({"id": )" + std::to_string(i) +
                 R"(, "bid": 10001, "quantity": 1, "pos": )" +
                 std::to_string((i - 1) % kShownWorn + 1) + R"(, "hero_bid": )" +
                 std::to_string((i + kShownWorn - 1) / kShownWorn) + "}";
    send(10500, R"("bag_code": )" + worn + R"(, "items": )" + added + "]");
    // Checks the total and the last piece, so neither a shortened list nor a wrong set of the
    // right length passes.
    EXPECT_EQ(bag.getBagItemList(Bag_Code::HERO_EQUIP).size(), size_t{kEveryPiece});
    EXPECT_TRUE(bag.getBagItemById(Bag_Code::HERO_EQUIP, kEveryPiece)) << "the last piece";
}

// No friend limit is stated: a friend, a request or a blocked player past a bag's 255 is kept.
TEST_F(ServerListSizesTest, EveryFriendRequestAndBlockedPlayerIsKept) {
    // Above 255 on purpose, so a limit borrowed from the bags would drop the last 45 of each list.
    constexpr int kPlayers = 300;
    const std::string player = R"("srv_id": "s1_3", "name": "A")";
    send(13300, R"("friend_list": )" + entries(kPlayers, "rid", player));
    send(13321, R"("request_list": )" + entries(kPlayers, "rid", player));
    send(13369, R"("black_list": )" + entries(kPlayers, "rid", player));
    auto& friends = game::FriendCtrl::getInstance();
    // A player is identified by server and rid together. isFriend takes the server first, isBlack
    // the rid first.
    EXPECT_TRUE(friends.isFriend("s1_3", kPlayers)) << "the last friend";
    EXPECT_EQ(friends.appCount(), kPlayers);
    EXPECT_TRUE(friends.isBlack(kPlayers, "s1_3")) << "the last blocked player";

    // The added friends have rids 1001 to 1300, so none repeats one of the 300 already in the
    // list, and the list has to grow to 600.
    send(13322,
         R"("add_list": )" + entries(kPlayers, "rid", player, [](int i) { return 1000 + i; }));
    EXPECT_TRUE(friends.isFriend("s1_3", 1000 + kPlayers)) << "the last added";
    // Names the first 300 friends again by rid and server. The last of them is checked, since a
    // shortened removal would leave it a friend.
    send(13309, R"("del_list2": )" + entries(kPlayers, "rid", R"("srv_id": "s1_3")"));
    EXPECT_FALSE(friends.isFriend("s1_3", kPlayers)) << "the last removed";
}

// A ranking whose places reach past a hundred keeps them: the quiz's round of 150 players tells
// the 120th its place, the escort settlement lists every place sent past the shipped bands.
TEST_F(ServerListSizesTest, APlayerRankedDeepInALegitimateRankingFindsItsPlace) {
    // The own role is the 120th of 150.
    const auto own = [](int i) { return i == 120 ? 7 : 1000 + i; };
    // Entry 120 has the id 7 and the others 1001 to 1150 without 1120, so the own role occurs
    // once.
    send(19902, R"("code": 1, "round": 1, "status": 1, "role_num": 150, "rank_list": )" +
                    entries(150, "role_id", R"("srv_id": "s1_3")", own));
    const Value& ranks =
        game::ActionAnswerCtrl::getInstance().getData().getFloorUiData()["rank_list"];
    ASSERT_EQ(ranks.size(), 150);
    // The value counts list entries from 1, so index 120 is the 120th entry and not the one after
    // it.
    EXPECT_EQ(ranks[120]["role_id"].toInt(), 7);

    // The shipped reward bands reach place 100; the one-byte places reach further, and the
    // settlement shows every row it is sent.
    const auto ownAt110 = [](int i) { return i == 110 ? 7 : 1000 + i; };
    // 120 rows with the own role as the 110th. Each row says "ord": 1, so the place checked below
    // can't have come from that field.
    send(19804, R"("score": 1, "rank": 110, "rank_list": )" +
                    entries(120, "rid", R"("ord": 1, "srv_id": "s1_3", "name": "A")", ownAt110));
    // Lets the game run on before the panel is looked for in the scene.
    step(5);
    const auto scene = engine::Director::getInstance().getRunningScene();
    // The scene is held in a local while the panel is used, because find() returns a pointer that
    // owns nothing.
    ASSERT_TRUE(scene);
    const auto* panel = find<game::EscortAccPanel>(*scene);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->ownPlace(), 110);
    // The ten rows after the own one count as well, so the list may not end at the player's place.
    EXPECT_EQ(panel->getUnits().size(), 120u) << "every row sent";
}

// Reports arrive oldest first and the window lists the newest first: a state of more reports
// than are kept keeps the newest, and reports pushed frame after frame keep the newest the
// window lists, not every one ever sent.
TEST_F(ServerListSizesTest, FightReportsKeepTheNewest) {
    // Must be larger than the number kept, or there would be nothing to drop and the subtraction
    // below would wrap around.
    constexpr int kState = 150;
    send(11300, R"("trophy": 1, "pk_show": [], "pk_record": )" +
                    entries(kState, "rid", R"("srv_id": "s1")"));
    // Taken from the same cap lookup as the limits of the case table, so the test follows a change
    // of the cap as long as it stays below 150.
    const size_t kept = game::serverListCapOf(11300, "pk_record");
    {
        const auto arena = game::TrophyArenaCtrl::getInstance().getArenaInfo();
        ASSERT_TRUE(arena);
        ASSERT_EQ(arena->pk_record.size(), kept);
        EXPECT_EQ(arena->pk_record.back().rid, kState) << "the newest of the state";
        // Reports 1 to 150 arrive and the last `kept` of them stay. If 100 were kept, for example,
        // the first would be 150 - 100 + 1 = 51 and the last 150.
        EXPECT_EQ(arena->pk_record.front().rid, static_cast<int64_t>(kState - kept + 1));
    }
    // Sends a short state first, so the pushes below are added to a list that already holds
    // reports.
    send(11300, R"("trophy": 1, "pk_show": [], "pk_record": )" + entries(10, "rid"));
    // Each frame brings a full list of its own: rids from 1, then from 1001, up to 4001 in the
    // fifth. The thousands keep the frames apart as long as no more than 1,000 reports are kept.
    for (int frame = 0; frame < 5; ++frame)
        send(11307, R"("trophy": 2, "pk_record": )" +
                        entries(static_cast<int>(kept), "rid", R"("srv_id": "s1")",
                                [frame](int i) { return frame * 1000 + i; }));
    const auto arena = game::TrophyArenaCtrl::getInstance().getArenaInfo();
    ASSERT_TRUE(arena);
    // Five full pushes have arrived, yet the size is that of one, so the limit holds across
    // messages and not just within each.
    ASSERT_EQ(arena->pk_record.size(), kept);
    EXPECT_EQ(arena->pk_record.back().rid, static_cast<int64_t>(4000 + kept)) << "the newest";
    // The last push alone fills the list, so its first report, 4001, is the oldest left and
    // nothing of the earlier frames remains.
    EXPECT_EQ(arena->pk_record.front().rid, 4001);
}

}  // namespace
