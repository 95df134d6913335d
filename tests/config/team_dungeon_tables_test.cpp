/*
 * Pins the shipped data of the team dungeons and the activities around them, and the config
 * readers that turn those rows into prices, rank bands, rewards and texts. Most tests call a
 * reader at the edges of its range and compare the answer with known values, or with the raw row
 * from Config::get. Others walk a table to prove a rule of its data, such as bands without gaps.
 * Where faulty or replaced data matters, a test patches the module or swaps the table first and
 * then reads, counting log lines to see that a fault is not repeated. The last test covers which
 * modules load at start.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/lazy_loader.h"
#include "config/config_loader.h"
#include "config/dongtian_tables.h"
#include "config/endless_tables.h"
#include "config/escort_tables.h"
#include "config/golden_cicada_tables.h"
#include "config/hero_trial_tables.h"
#include "config/huaguo_mountain_tables.h"
#include "config/rune_tower_tables.h"
#include "config/seal_demon_tables.h"
#include "support/config_fixture.h"
#include "support/log_capture.h"

using base::Config;
using config::AwardCell;
using engine::Key;
using engine::Value;

namespace {

using Cells = std::vector<AwardCell>;

// The faults the readers report as they read; the rows check of each load reports its own
// (with the module's file).
size_t readerFaults(const testing_support::LogCapture& log) {
    // Kept in a local so that begin and end below belong to the same vector.
    const std::vector<std::string> errors = log.errors();
    // The load's own check writes the module file into its line, ending in ".json): ", so lines
    // without that mark are the readers'.
    return static_cast<size_t>(std::count_if(
        errors.begin(), errors.end(),
        [](const std::string& l) { return l.find(".json): ") == std::string::npos; }));
}

class TeamDungeonTablesTest : public testing_support::ConfigTest {
  protected:
    // Rows {min, max, pp} run from 1 to the total without gap or overlap.
    static void expectCovers(const Value& rows, int64_t total, const std::string& where) {
        // next is the min the coming row must have. Rows {1, 600, 600} and {601, 1000, 400} move
        // it from 1 to 601 to 1001, and 1001 - 1 is the total. An empty list leaves it at 1 and so
        // fits only a total of 0.
        int64_t next = 1;
        for (int64_t i = 1; i <= rows.size(); ++i) {
            const Value& r = rows[i];
            EXPECT_EQ(r["min"].toInt(), next) << where << " row " << i;
            // pp is the width of the range with both ends counted, hence the + 1.
            EXPECT_EQ(r["pp"].toInt(), r["max"].toInt() - r["min"].toInt() + 1) << where;
            next = r["max"].toInt() + 1;
        }
        EXPECT_EQ(next - 1, total) << where;
    }
};

// ---------------------------------------------------------------- data of other screens

TEST_F(TeamDungeonTablesTest, WeightedDropListsCoverTheirTotals) {
    const Value groups = Config::get("DropItem");
    EXPECT_EQ(groups.count(), 17u);
    groups.forEach([&](const Key& k, const Value& g) {
        // p_sum must equal the last max; a roll between the two would otherwise match no row.
        expectCovers(g["item_list"], g["p_sum"].toInt(), "DropItem " + k.toString());
        for (int64_t i = 1; i <= g["item_list"].size(); ++i)
            EXPECT_EQ(g["item_list"][i]["bid"].toInt(), k.asInt());
    });
    EXPECT_EQ(groups[3002]["item_list"][3]["item_num"].toInt(), 5);
    // Groups 4001 and 4002 name one item in both rows.
    for (const int64_t g : {4001, 4002})
        EXPECT_EQ(groups[g]["item_list"][1]["item_bid"].toInt(),
                  groups[g]["item_list"][2]["item_bid"].toInt());

    const Value drops = Config::get("Drop");
    EXPECT_EQ(drops.count(), 6u);
    drops.forEach([&](const Key& k, const Value& d) {
        EXPECT_EQ(d["mon_bid"].toInt(), k.asInt());
        // The keys of normal are DropItem groups, so each must exist there, and the total for its
        // rows is held in normal_sum under the same key.
        d["normal"].forEach([&](const Key& g, const Value& rows) {
            EXPECT_TRUE(groups.has(g)) << k.asInt();
            expectCovers(rows, d["normal_sum"][g].toInt(), "Drop normal " + k.toString());
        });
        expectCovers(d["core_p"], d["core_p_sum"].toInt(), "Drop core " + k.toString());
        // This field stays a text in the table; it is not turned into a list on loading.
        EXPECT_EQ(d["holiday_p"].textRef(), "[{1,1000}]");
    });
    EXPECT_EQ(drops[20004]["core"].toInt(), 2001);
    EXPECT_EQ(drops[20004]["core_interval"].toInt(), 3);
    EXPECT_EQ(drops[20004]["normal"].count(), 2u);
    EXPECT_EQ(drops[20006]["wood"].textRef(), "{600}");
}

TEST_F(TeamDungeonTablesTest, ResourceMapAndElementRows) {
    const Value points = Config::get("DnfBase");
    ASSERT_EQ(points.size(), 20);
    for (int64_t i = 1; i <= 20; ++i) {
        const Value p = points[i];
        // Five levels to a type, counted from 1: type 2 at level 3 gives 5 + 3 = 8, the row read
        // by name below. With the next check, the id is also the row's position.
        EXPECT_EQ(p["id"].toInt(), (p["type"].toInt() - 1) * 5 + p["lev"].toInt());
        EXPECT_EQ(p["id"].toInt(), i);
    }
    EXPECT_EQ(points[8]["name"].textRef(), "3级木材");
    EXPECT_EQ(points[20]["item"].toInt(), 10605);
    EXPECT_EQ(points[20]["map_res"][5].toInt(), 33009);
    EXPECT_EQ(points[15]["speed"].toInt(), 25);
    EXPECT_EQ(points[5]["ratio"].toInt(), 9);
    EXPECT_EQ(points[5]["time"].toInt(), 8);

    const Value mons = Config::get("DnfMons");
    ASSERT_EQ(mons.size(), 20);
    // The first and last rows pin both ends of the list, so a shifted or shortened table is
    // noticed.
    EXPECT_EQ(mons[1]["lev"].toInt(), 5);
    EXPECT_EQ(mons[1]["cost"][3].toInt(), 300);
    EXPECT_EQ(mons[20]["lev"].toInt(), 100);
    EXPECT_EQ(mons[20]["cost"][1].toInt(), 1050);
    EXPECT_EQ(mons[20]["cost"][2].toInt(), 2050);
    EXPECT_EQ(mons[20]["cost"][3].toInt(), 3150);
    EXPECT_EQ(Config::get("MapRefresh").count(), 12u);
    EXPECT_EQ(Config::get("MapRefresh")[120]["time"].toInt(), 900);
    EXPECT_EQ(Config::get("LossRob")[99]["food"].toInt(), 20);
    EXPECT_EQ(Config::get("DnfRobHeroNum")[3].toInt(), 99);
    EXPECT_EQ(Config::get("DungeonLabel")[7].textRef(), "仙将经验");

    const Value elems = Config::get("MapElem");
    EXPECT_EQ(elems.count(), 13u);
    EXPECT_EQ(elems[10005]["args"][1].toInt(), 10005);
    EXPECT_EQ(elems[10025]["args"][3].toInt(), 12);
    EXPECT_EQ(elems[10023]["res_id"].textRef(), "E60499");
    // The module keeps its element damage table beside the map elements.
    EXPECT_TRUE(Config::get("HeroModifyDamage")[1].isTable());
}

TEST_F(TeamDungeonTablesTest, StoryGuideAndTimingTables) {
    EXPECT_EQ(Config::get("AdventureMission").count(), 6u);
    EXPECT_EQ(Config::get("AdventureMission")[50010]["difficulty"].toInt(), 4);
    EXPECT_EQ(Config::get("AdventureMission")[50040]["npc_id"].toInt(), 10017);
    const Value login = Config::get("Login");
    EXPECT_EQ(login.count(), 16u);
    EXPECT_DOUBLE_EQ(login["bgScaleT"].toNumber(), 0.3);
    EXPECT_TRUE(login["panel_open_effect"].toBool());
    EXPECT_DOUBLE_EQ(Config::get("MainUI")["panel_T"].toNumber(), 4.5);
    EXPECT_EQ(Config::get("NPC_AUTO_TALK")["rang"].toInt(), 24);
    // Story moments and guides are the designers': present and empty.
    EXPECT_TRUE(Config::get("Drama").isTable());
    // Present but empty matters: a caller can index the table and find nothing, without having to
    // handle a missing one.
    EXPECT_TRUE(Config::get("Drama").empty());
    EXPECT_TRUE(Config::get("Lead").isTable());
}

// ---------------------------------------------------------------- endless trial

TEST_F(TeamDungeonTablesTest, EndlessRankBands) {
    struct Case {
        int64_t rank;
        // Zero marks a rank that must get no row, since positions count from 1.
        int64_t band;  // position, 0 for none
    };
    const Value bands = Config::get("DungeonEndlessRankReward");
    // The ranks sit on both sides of band edges, 3 and 4, 10 and 11, 100 and 101, and just outside
    // the whole range at 0 and 10000.
    for (const Case& c :
         {Case{0, 0}, Case{1, 1}, Case{3, 1}, Case{4, 2}, Case{10, 3}, Case{11, 4}, Case{80, 9},
          Case{100, 10}, Case{101, 11}, Case{9999, 11}, Case{10000, 0}, Case{-1, 0}}) {
        const Value band = config::endlessRankBand(c.rank);
        if (c.band == 0) {
            EXPECT_TRUE(band.isNil()) << c.rank;
        } else {
            // The reader hands back the table's own row, not a copy, so changing the result would
            // change the config.
            EXPECT_TRUE(band.sameTable(bands[c.band])) << c.rank;
        }
    }
    EXPECT_EQ(config::endlessBandRewards(bands[1]), (Cells{{30644, 6}, {25800, 10}}));
    EXPECT_EQ(config::endlessBandRewards(bands[11]), (Cells{{30640, 1}, {3, 500}}));  // coupon
    // Bands run from 1 to 9999 without gaps.
    for (int64_t i = 2; i <= bands.size(); ++i)
        EXPECT_EQ(bands[i]["start_rank"].toInt(), bands[i - 1]["end_rank"].toInt() + 1);
}

TEST_F(TeamDungeonTablesTest, EndlessPricesOffersAndModes) {
    struct Case {
        int64_t refreshes, price;
    };
    // The first refresh is free, then the price rises to 200 at the tenth and stays there. A
    // negative count is charged that top price too, not treated as free.
    for (const Case& c : {Case{0, 0}, Case{1, 20}, Case{5, 100}, Case{10, 200}, Case{11, 200},
                          Case{50, 200}, Case{-1, 200}})
        EXPECT_EQ(config::endlessRefreshPrice(c.refreshes), c.price) << c.refreshes;
    // The leading space is part of the label. The free wording goes with a count of zero.
    EXPECT_EQ(config::endlessRefreshLabel(0), " 免费换一批");
    EXPECT_EQ(config::endlessRefreshLabel(40), " 换一批");

    // Offers are numbered 1 to 44, and either side of that gives nil.
    EXPECT_TRUE(config::endlessOffer(0).isNil());
    EXPECT_TRUE(config::endlessOffer(45).isNil());
    EXPECT_EQ(config::endlessOffer(1)["item_bid"].toInt(), 25327);
    EXPECT_EQ(config::endlessOffer(44)["old_price"].toInt(), 1280);
    EXPECT_EQ(config::endlessOffer(44)["price"].toInt(), 980);
    EXPECT_EQ(config::endlessOffer(21)["bind"].toInt(), 0);
    EXPECT_EQ(config::endlessOfferPayType(config::endlessOffer(7)), 1);
    const Value noPayType = Value::table();
    // An offer that names no pay type is read as type 1.
    EXPECT_EQ(config::endlessOfferPayType(noPayType), 1);

    // Modes 1 to 3 map to 50500, 50501 and 50502; any other mode tried here gives 0, which callers
    // can take as no dungeon.
    EXPECT_EQ(config::endlessDungeonBid(1), 50500);
    EXPECT_EQ(config::endlessDungeonBid(2), 50501);
    EXPECT_EQ(config::endlessDungeonBid(3), 50502);
    EXPECT_EQ(config::endlessDungeonBid(0), 0);
    EXPECT_EQ(config::endlessDungeonBid(4), 0);
    EXPECT_EQ(Config::get("DungeonEndlessStatic")["hell_max_wave"].toInt(), 140);
}

TEST_F(TeamDungeonTablesTest, EndlessRowsOfTheWrongShape) {
    patch("config/config_dungeon_endless_data", R"({
        "DungeonEndlessRankReward": [5, {"start_rank": 2, "end_rank": 4}],
        "DungeonEndlessRefreshCost": {"0": "free", "1": ["gold"]},
        "DungeonEndlessShop": [3, {"item_bid": 1}]})");
    testing_support::LogCapture log;
    // The second round repeats the same reads: the answers must hold, and the fault count below
    // shows that nothing is logged again.
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(config::endlessRankBand(1).isNil());
        // Row 1 is a bare number and is passed over; the search goes on to row 2, whose 2 to 4
        // holds rank 3.
        EXPECT_EQ(config::endlessRankBand(3)["end_rank"].toInt(), 4);
        EXPECT_EQ(config::endlessRefreshPrice(0), 0);
        EXPECT_TRUE(config::endlessOffer(1).isNil());
        EXPECT_EQ(config::endlessOfferPayType(config::endlessOffer(2)), 1);
        // The patch gives no DungeonEndlessStatic, so the dungeon id falls back to 0.
        EXPECT_EQ(config::endlessDungeonBid(1), 0);
    }
    // One fault for each broken row that was read: band 1, price 0 and offer 1. The broken price
    // under key 1 is not asked for, so it adds none.
    EXPECT_EQ(readerFaults(log), 3u);
    EXPECT_TRUE(log.contains("DungeonEndlessRankReward[1]"));
    EXPECT_TRUE(log.contains("DungeonEndlessRefreshCost[0]"));
    EXPECT_TRUE(log.contains("DungeonEndlessShop[1]"));
}

// ---------------------------------------------------------------- escort and golden cicada

TEST_F(TeamDungeonTablesTest, EscortFloorsRouteAndRanks) {
    EXPECT_EQ(config::escortFloorName(1), "梦境一层");
    EXPECT_EQ(config::escortFloorName(3), "梦境三层");
    EXPECT_FALSE(config::escortFloorName(4));
    EXPECT_FALSE(config::escortFloorName(0));
    for (int64_t floor = 1; floor <= 3; ++floor) {
        // The three floors share one route. An unknown floor gives an empty list, as tested after
        // the loop.
        EXPECT_EQ(config::escortRouteStops(floor), (std::vector<int64_t>{56, 101, 146}));
        const Value points = Config::get("DungeonEscortFloor")[floor]["list"];
        ASSERT_EQ(points.size(), 9);
        // Boss numbers run on from floor to floor: floor 2 has 3 * 2 - 2 = 4 at its third point
        // and 3 * 2 = 6 at its last.
        EXPECT_EQ(points[3]["boss_index"].toInt(), 3 * floor - 2);
        EXPECT_EQ(points[9]["boss_index"].toInt(), 3 * floor);
    }
    EXPECT_TRUE(config::escortRouteStops(4).empty());
    EXPECT_TRUE(config::escortHasNextFloor(2));
    EXPECT_FALSE(config::escortHasNextFloor(3));

    struct Case {
        int64_t rank, title, firstItemCount;  // firstItemCount 0: no band
    };
    // Titles stop after rank 10 while items go on to rank 100, so rank 11 has title 0 and still
    // gets items.
    for (const Case& c : {Case{0, 0, 0}, Case{1, 15100, 2}, Case{10, 15100, 2}, Case{11, 0, 2},
                          Case{51, 0, 1}, Case{100, 0, 1}, Case{101, 0, 0}}) {
        EXPECT_EQ(config::escortRankTitle(c.rank), c.title) << c.rank;
        const Cells items = config::escortRankItems(c.rank);
        // Calling front on an empty list is undefined, so an empty answer is turned into 0 first,
        // the mark for no band.
        EXPECT_EQ(items.empty() ? 0 : items.front().count, c.firstItemCount) << c.rank;
    }
    EXPECT_EQ(config::escortRankItems(30), (Cells{{31352, 2}, {35043, 1}, {31282, 2}, {31350, 6}}));
}

TEST_F(TeamDungeonTablesTest, GoldenCicadaGroupsAndRankRewards) {
    struct Group {
        int64_t level, group, list;
    };
    // The groups are levels 100 to 110, 111 to 120 and 121 to 999, tried at both ends. A level
    // outside them is group 0, which still gets a ranking list, the same 440 as group 1.
    for (const Group& g :
         {Group{99, 0, 440}, Group{100, 1, 440}, Group{110, 1, 440}, Group{111, 2, 441},
          Group{120, 2, 441}, Group{121, 3, 442}, Group{999, 3, 442}, Group{1000, 0, 440}}) {
        EXPECT_EQ(config::cicadaLevelGroup(g.level), g.group) << g.level;
        EXPECT_EQ(config::cicadaRankingList(config::cicadaLevelGroup(g.level)), g.list);
    }
    EXPECT_EQ(config::cicadaRankingRequest(1), 19814);
    EXPECT_EQ(config::cicadaRankingRequest(3), 19816);
    // Unlike the list, the request has no fallback: group 0 gives 0.
    EXPECT_EQ(config::cicadaRankingRequest(0), 0);

    // Level 115 falls in group 2, which has three reward rows to preview. A level in no group has
    // nothing to preview.
    const auto rows = config::cicadaPreviewRows(115);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]["desc"].textRef(), "第1~20名");
    EXPECT_EQ(rows[2]["max_index"].toInt(), 200);
    EXPECT_TRUE(config::cicadaPreviewRows(99).empty());

    struct Reward {
        int64_t level, rank;
        Cells cells;
    };
    // Level picks the group and rank the row within it, so ranks 1 and 20 at level 115 share one
    // reward. Equal cells stay separate and in table order; they are not merged into a count of
    // three. A rank past the last row, rank 0 and a level without a group all give an empty list.
    const Reward rewards[] = {
        {115, 1, {{32036, 1}, {32036, 1}, {32036, 1}, {44, 8000}}},
        {115, 20, {{32036, 1}, {32036, 1}, {32036, 1}, {44, 8000}}},
        {105, 21, {{32036, 1}, {32035, 1}, {32035, 1}, {44, 6000}}},
        {130, 200, {{32036, 1}, {32036, 1}, {32035, 1}, {44, 3000}}},
        {130, 201, {}},
        {130, 0, {}},
        {99, 1, {}},
    };
    for (const Reward& r : rewards)
        EXPECT_EQ(config::cicadaCurrentRewards(r.level, r.rank), r.cells)
            << r.level << " rank " << r.rank;
}

TEST_F(TeamDungeonTablesTest, GoldenCicadaSuppliesAndLimits) {
    // 1001 is in the list twice on purpose: the bonus is worked out from the whole list, and the
    // order of the ids does not matter.
    const std::vector<int64_t> held = {1001, 1003, 1001};
    EXPECT_EQ(config::cicadaSupplyBonus(1001, held), 20);
    EXPECT_EQ(config::cicadaSupplyBonus(1002, held), 0);
    EXPECT_EQ(config::cicadaSupplyBonus(1003, held), 1);
    EXPECT_EQ(config::cicadaSupplyBonus(1001, {}), 0);
    EXPECT_EQ(config::cicadaSupplyText(1002), "攻击加20%");
    EXPECT_EQ(config::cicadaSupplyText(1003), "随机复活1个队友");
    EXPECT_EQ(Config::get("DunEscort2Supply")[1002]["star_use"][2].toInt(), 1000);
    EXPECT_TRUE(config::cicadaFreeMark(6));
    EXPECT_TRUE(config::cicadaFreeMark(7));
    EXPECT_FALSE(config::cicadaFreeMark(5));
    EXPECT_TRUE(config::cicadaDayRewards(1).empty());  // the designers' preview
    EXPECT_EQ(Config::get("DunEscort2FirstReward").size(), 18);
    EXPECT_EQ(Config::get("DunEscort2Const")["reward_time"][2][2].toInt(), 5);

    // A preview list given by the designers mixes item ids, codes and asset words.
    const Value days = Value::table();
    // "coin" is turned into asset id 2. The unknown word drops its own row without costing the
    // rows beside it.
    days.set(3, Value::array({Value::array({36177, 2}), Value::array({"coin", 500}),
                              Value::array({"no_such_asset", 1})}));
    // The config now holds this same table, so the rows set for day 4 further down are seen
    // without replacing it again.
    replaceTable("DunEscort2DayReward", days);
    EXPECT_EQ(config::cicadaDayRewards(3), (Cells{{36177, 2}, {2, 500}}));
    // Numbers that are not whole, or too large for 64 bits, are no ids.
    days.set(4, Value::array({Value::array({1e30, 1}), Value::array({2.5, 1}),
                              Value::array({36177.0, 3.0}), Value::array({36177, "x"})}));
    // 1e30 and 2.5 are dropped as ids, and so is the row whose count is "x". 36177.0 and 3.0 are
    // whole, so that row is kept as {36177, 3}.
    EXPECT_EQ(config::cicadaDayRewards(4), (Cells{{36177, 3}}));
}

// ---------------------------------------------------------------- seal demon and mid-autumn

TEST_F(TeamDungeonTablesTest, SealDemonAndMidAutumn) {
    EXPECT_EQ(config::sealDemonFloorText(80010, 1), "疯狂的汨罗水将，越战越勇，越战越狂！");
    EXPECT_EQ(config::sealDemonFloorText(80010, 5), "凶残的汨罗江龙王，小心他狂放的法术！");
    // This dungeon has texts for floors 1 to 5. A floor past them, or a dungeon without texts,
    // gives an empty string.
    EXPECT_EQ(config::sealDemonFloorText(80010, 6), "");
    EXPECT_EQ(config::sealDemonFloorText(80001, 1), "");
    EXPECT_EQ(Config::get("DungeonSealDemonNormalDesc")[80003].size(), 10);
    EXPECT_EQ(Config::get("DungeonSealDemonSceneType")[2].size(), 3);
    EXPECT_EQ(Config::get("DungeonSealDemonEffigy")[80002]["items"][1][1].toInt(), 30991);
    // The server's copy of the reward names its asset in the server's notation: empty here.
    const Value effigy = Config::get("DungeonSealDemonStatic")["effigy_down_reward"][1];
    // The asset that could not be read still keeps its place, so the amount stays at position 2.
    EXPECT_TRUE(effigy[1].isNil());
    EXPECT_EQ(effigy[2].toInt(), 1000);

    EXPECT_EQ(config::zhongqiuTargetColor(12200), 324);
    EXPECT_EQ(config::zhongqiuTargetColor(12204), 334);
    // An unknown target still gets a colour, palette entry 310, but no image name.
    EXPECT_EQ(config::zhongqiuTargetColor(99999), 310);
    EXPECT_EQ(config::zhongqiuTargetImage(12203), "actionfuben_target2");
    EXPECT_EQ(config::zhongqiuTargetImage(99999), "");

    struct Rank {
        int64_t rank;
        // No value means the rank lies in no band, which is a different answer from a band with an
        // empty reward list.
        std::optional<Cells> cells;
    };
    // Ranks 5 and 6 sit on either side of a band edge, and 10 is the last rank with a reward.
    const Rank ranks[] = {{1, Cells{{31737, 6}, {25301, 1}}},
                          {3, Cells{{31737, 6}, {30036, 3}}},
                          {5, Cells{{31737, 4}, {30036, 2}}},
                          {6, Cells{{31737, 2}, {30036, 1}}},
                          {10, Cells{{31737, 2}, {30036, 1}}},
                          {11, std::nullopt},
                          {0, std::nullopt}};
    for (const Rank& r : ranks)
        EXPECT_EQ(config::zhongqiuRankRewards(r.rank), r.cells) << r.rank;
}

// ---------------------------------------------------------------- rune tower

TEST_F(TeamDungeonTablesTest, RuneTowerPalacesAndConditions) {
    // The arguments are the heaven and then the palace within it, both counted from 1.
    const Value p = config::runePalace(1, 3);
    EXPECT_EQ(p["desc"].textRef(), "一重天3层");
    EXPECT_EQ(p["power"].toInt(), 59181);
    EXPECT_EQ(p["assets"][2][2].toInt(), 60);
    EXPECT_EQ(p["effect"][1].toInt(), 36122);
    EXPECT_EQ(config::runePalace(2, 6)["desc"].textRef(), "二重天6层");
    EXPECT_EQ(config::runePalace(2, 6)["clear_conds"]["round_less"].toInt(), 30);
    EXPECT_TRUE(config::runePalace(3, 1).isNil());  // heavens 3 to 11 are the designers'
    // Each heaven has six palaces, so a seventh is nil.
    EXPECT_TRUE(config::runePalace(1, 7).isNil());
    EXPECT_EQ(config::runeHeavenBid(1), 50100);
    EXPECT_EQ(config::runeHeavenBid(2), 50101);
    // A heaven without a dungeon gives 0, not a number continued from 50101.
    EXPECT_EQ(config::runeHeavenBid(3), 0);
    EXPECT_EQ(config::runeNextHeaven(1), 2);
    // The step to the next heaven ends at 11 and does not depend on palace rows: heaven 10 leads
    // to 11 although neither has rows here.
    EXPECT_EQ(config::runeNextHeaven(10), 11);
    EXPECT_EQ(config::runeNextHeaven(11), 0);
    EXPECT_EQ(config::runeNextHeaven(12), 0);
    EXPECT_EQ(config::runePalaceNames(50110).size(), 6u);
    // The names come back in a plain vector that counts from 0, so the sixth palace is at 5.
    EXPECT_EQ(config::runePalaceNames(50110)[5], "宫殿六");
    EXPECT_TRUE(config::runePalaceNames(50111).empty());
    EXPECT_EQ(config::runeClearConditionText("round_less", 30), "30回合内击败敌军");
    EXPECT_EQ(config::runeClearConditionText("dead_less", 2), "全队阵亡少于2人");
    // This condition needs the career name as a third argument; the count alone does not complete
    // its text.
    EXPECT_EQ(config::runeClearConditionText("career_unit", 2, "法师"), "上阵2位法师伙伴");
    // A condition without a text gives an empty string, not its raw key.
    EXPECT_EQ(config::runeClearConditionText("no_such", 2), "");
}

// ---------------------------------------------------------------- event constants and gates

TEST_F(TeamDungeonTablesTest, HeroTrialPrices) {
    struct Case {
        int64_t level, coupon, gold;
    };
    // Gold is the coupon price over 125, rounded to nearest: 5150 / 125 = 41.2 gives 41, and 5350
    // / 125 = 42.8 gives 43. Levels 45 and 49 show one price shared by several levels.
    for (const Case& c :
         {Case{45, 5000, 40}, Case{49, 5000, 40}, Case{50, 5150, 41}, Case{59, 5350, 43},
          Case{104, 7250, 58}, Case{125, 8600, 69}, Case{149, 9850, 79}, Case{150, 10200, 82}}) {
        const auto price = config::trialCost(c.level);
        ASSERT_TRUE(price) << c.level;
        EXPECT_EQ(price->coupon, c.coupon) << c.level;
        EXPECT_EQ(price->gold, c.gold) << c.level;
    }
    // No price at all outside 45 to 150, so a caller has to test the result before using it.
    EXPECT_FALSE(config::trialCost(44));
    EXPECT_FALSE(config::trialCost(151));
    // Every level of 45 to 150, gold = coupon / 125 rounded.
    for (int64_t level = 45; level <= 150; ++level) {
        const auto price = config::trialCost(level);
        ASSERT_TRUE(price) << level;
        EXPECT_EQ(price->gold, std::lround(static_cast<double>(price->coupon) / 125)) << level;
    }
    const Value fog = Config::get("TrialFog");
    ASSERT_EQ(fog.size(), 11);
    // The first row is empty: it has no start or end to read, so the loop begins at 2.
    EXPECT_TRUE(fog[1].empty());
    for (int64_t i = 2; i <= 11; ++i) {
        EXPECT_EQ(fog[i][2].toInt() - fog[i][1].toInt(), 15);
        // Row 2 has no end before it to follow. From there each row takes 16 levels, ends
        // included, so ten rows ending at 194 start at 35.
        if (i > 2) {
            EXPECT_EQ(fog[i][1].toInt(), fog[i - 1][2].toInt() + 1);
        }
    }
    EXPECT_EQ(fog[11][2].toInt(), 194);

    // As shipped: the tip from VIP 3.
    EXPECT_EQ(config::trialExtraRewardTip(2), "");
    EXPECT_EQ(config::trialExtraRewardTip(3), "VIP特权：试炼奖励已额外提升");
    // Each replacement holds just the field under test. With the gate moved to 4, VIP 3 loses the
    // tip, which shows that the level and the text are both read from the tables.
    const Value gate = Value::table();
    gate.set("extra_reward_vip2", Value(4));
    replaceTable("TrialCostant", gate);
    const Value tip = Value::table();
    tip.set("extra_reward_tip", Value("额外奖励"));
    replaceTable("TrialStrConst", tip);
    EXPECT_EQ(config::trialExtraRewardTip(3), "");
    EXPECT_EQ(config::trialExtraRewardTip(4), "额外奖励");
}

TEST_F(TeamDungeonTablesTest, ActivityGates) {
    EXPECT_EQ(config::dongtianOpenLevel(), 93);
    // The opening level itself counts as open, and the level just below it does not.
    EXPECT_FALSE(config::dongtianOpen(92));
    EXPECT_TRUE(config::dongtianOpen(93));
    EXPECT_EQ(config::huaguoOpenLevel(), 40);
    EXPECT_FALSE(config::huaguoOpen(39));
    EXPECT_TRUE(config::huaguoOpen(40));
    EXPECT_EQ(Config::get("DongtianLev")[9]["name"].textRef(), "9级洞天福地");
    EXPECT_EQ(Config::get("DongtianCoolDown").size(), 10);
    EXPECT_EQ(Config::get("DongtianShopRefresh")[6][1].textRef(), "gold");
    EXPECT_EQ(Config::get("HuaguoMountainStatic")["mon_refresh_area"][1][2].toInt(), 90);

    const Value bad = Value::table();
    // A level that is not a number keeps the activity closed even for level 200, instead of
    // reading as 0 and opening it to everyone.
    bad.set("role_lev", Value("soon"));
    replaceTable("HuaguoMountainStatic", bad);
    testing_support::LogCapture log;
    EXPECT_FALSE(config::huaguoOpen(200));
    EXPECT_FALSE(config::huaguoOpen(200));
    // Two calls, one error: the gate may be asked often, and the fault is logged just once.
    EXPECT_EQ(log.errors().size(), 1u);
    // With the table gone altogether the other gate closes as well.
    replaceTable("DongtianStatic", Value());
    EXPECT_FALSE(config::dongtianOpen(200));
}

TEST_F(TeamDungeonTablesTest, SwornBrotherhoodTables) {
    const Value s = Config::get("JieBaiStatic");
    EXPECT_EQ(s["cost_coin"].toInt(), 1500000);
    EXPECT_EQ(s["cli_assets"][1][1].textRef(), "coin");
    EXPECT_TRUE(s["srv_assets"][1][1].isNil());  // server notation reads as empty
    EXPECT_EQ(s["srv_assets"][1][2].toInt(), 1500000);
    EXPECT_EQ(s["create_loop_sec_4"].toInt(), 180);
    EXPECT_EQ(Config::get("JieBaiSkill").count(), 7u);
    EXPECT_EQ(Config::get("JieBaiSkill")[60106]["sort"].toInt(), 1);
    // Skill levels count from 0 here, so the second index is a key of the table and not a position
    // from 1.
    EXPECT_EQ(Config::get("JieBaiSkillLev")[60100][0]["assets"][2][2].toInt(), 160);
    const Value rates = Config::get("JieBaiLev2ExpRate");
    ASSERT_EQ(rates.size(), 6);
    // The braces are part of the stored text; the table hands them over unchanged.
    EXPECT_EQ(rates[6]["lev_desc"].textRef(),
              "组队状态下，队伍中结拜成员封妖经验增加{96%}，封妖物品掉落概率增加{6%}");
    EXPECT_EQ(rates[3]["rate"].toInt(), 480);
    EXPECT_EQ(rates[3]["drop_rate"].toInt(), 30);
}

TEST_F(TeamDungeonTablesTest, ModulesLoadAtStartOrOnFirstUse) {
    struct Case {
        const char* module;
        bool preloaded;
    };
    // preloaded is true for a module that loads at start and false for one that waits for its
    // first use. A module moved from one group to the other has to be changed here too.
    const Case cases[] = {
        {"config_dungeon_new", false},
        {"config_dungeon_vip_single", false},
        {"config_dungeon_vip_single2", true},
        {"config_chapter", false},
        {"config_chapter2", true},
        {"config_lead_data", false},
        {"config_boss", false},
        {"config_guaji", false},
        {"config_drop", false},
        {"config_drop_item", false},
        {"config_elem_data", false},
        {"config_dnf_data", false},
        {"config_dungeon_reward_desc", false},
        {"config_drama_data", false},
        {"config_adventure_mission", false},
        {"config_login", false},
        {"config_dungeon_tower", false},
        {"config_dungeon_endless_data", false},
        {"config_dungeon_escort_data", true},
        {"config_dungeon_escort_data2", true},
        {"config_dungeon_seal_demon2_data", true},
        {"config_dungeon_seal_demon_data", false},
        {"config_dungeon_zhongqiu_data", true},
        {"config_dungeon_rune", true},
        {"config_hero_trial_challenge", true},
        {"config_dongtian_data", true},
        {"config_huaguo_mountain_data", false},
        {"config_jiebai_data", true},
        {"config_dungeon_jieyi", true},
        {"config_fangyao", false},
    };
    const auto& ignored = config::ConfigLoader::ignoreConfig();
    for (const Case& c : cases) {
        const std::string path = std::string("config/") + c.module;
        // The ignore set lists what the start skips, under the full config/ path, so being absent
        // from it means preloaded.
        EXPECT_EQ(!ignored.contains(path), c.preloaded) << path;
        // Both kinds must load when asked for by path; being skipped at the start does not block a
        // direct load.
        EXPECT_TRUE(config::ConfigLoader::loadDataModule(path)) << path;
    }
}

}  // namespace
