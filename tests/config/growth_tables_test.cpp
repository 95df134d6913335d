/*
 * Checks the lookups of the growth systems, from heroes and formations to fashion, fate stones and
 * life skills, against the loaded config tables. Tests compare literal rows, rules that link one
 * row to the next, and the answers given for ids or levels without a row. Where a rule needs other
 * data, a test replaces a table or edits a row in place, and the lookups called afterwards see the
 * change. Checks on the loaded rows of a table therefore have to stand before its replacement.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/lazy_loader.h"
#include "config/artifact_tables.h"
#include "config/attr_tables.h"
#include "config/destiny_tables.h"
#include "config/fabao_tables.h"
#include "config/fashion_tables.h"
#include "config/formation_tables.h"
#include "config/hero_tables.h"
#include "config/seat_tables.h"
#include "config/star_tables.h"
#include "support/config_fixture.h"

using base::Config;
using config::GrowthSystem;
using engine::Key;
using engine::Value;

namespace {

// The shipped tables of the growth systems. Rules over rows the designers fill are driven by
// small tables set over the shipped ones.
class GrowthTablesTest : public testing_support::ConfigTest {
  protected:
    // Builds a keyed table, whereas Value::array builds a list counted from 1. Keys can be numbers
    // or text, so the same helper makes a single row as well as an index of rows such as {{120,
    // 10}}.
    static Value map(std::initializer_list<std::pair<Key, Value>> entries) {
        const Value t = Value::table();
        for (const auto& [k, v] : entries)
            t.set(k, v);
        return t;
    }
    // Copies the attributes into an ordered map, so a comparison fails on a missing, extra or
    // different entry but not on the order in which the table holds them.
    static std::map<std::string, int64_t> numbers(const Value& attrs) {
        std::map<std::string, int64_t> out;
        attrs.forEach([&](const Key& k, const Value& v) { out[k.toString()] = v.toInt(); });
        return out;
    }
};

using Attrs = std::map<std::string, int64_t>;

// ---------------------------------------------------------------- heroes and head frames

TEST_F(GrowthTablesTest, HeroTables) {
    const Value heroes = Config::get("HeroInfo");
    EXPECT_EQ(heroes.count(), 5u);
    heroes.forEach([&](const Key& k, const Value& h) {
        // Key, bid and model name must agree: hero 30200 carries bid 30200 and resource H30200.
        EXPECT_EQ(h["bid"].toInt(), k.asInt());
        EXPECT_EQ(h["resource"].textRef(), "H" + k.toString());
        EXPECT_FALSE(config::heroCareerName(h["career"].toInt()).isNil());
        EXPECT_EQ(h["attr"]["atk_speed"].toInt(), 10);
        // Skill slots run 0 to 4.
        for (int64_t slot = 0; slot <= 4; ++slot)
            EXPECT_EQ(config::heroSkillIds(k.asInt(), slot).size(), 1) << k.asInt() << ":" << slot;
        // Past the last slot the answer is nil, not an empty list.
        EXPECT_TRUE(config::heroSkillIds(k.asInt(), 5).isNil());
    });
    // Slots count from 0, but the list returned for a slot counts from 1, so [1] is its first
    // skill.
    EXPECT_EQ(config::heroSkillIds(30000, 0)[1].toInt(), 30100);
    EXPECT_EQ(config::heroSkillIds(30400, 4)[1].toInt(), 34500);
    EXPECT_EQ(config::heroInfo(30200)["name"].textRef(), "红孩儿");
    EXPECT_TRUE(config::heroInfo(30500).isNil());

    EXPECT_EQ(Config::get("HeroCareer").count(), 6u);
    EXPECT_EQ(config::heroCareerName(22).textRef(), "贤者");
    // Codes such as 13 and 23 have no name, and the lookup does not fall back to a neighbouring
    // code.
    EXPECT_TRUE(config::heroCareerName(13).isNil());
    EXPECT_TRUE(config::heroCareerName(23).isNil());
    // For these two-digit codes the group is the tens digit, 2 for 22 and 3 for 31; career 0
    // belongs to group 0.
    EXPECT_EQ(config::heroCareerGroup(22), 2);
    EXPECT_EQ(config::heroCareerGroup(31), 3);
    EXPECT_EQ(config::heroCareerGroup(0), 0);

    const Value colors = Config::get("HeroColor");
    const Value steps = Config::get("HeroUpColor");
    EXPECT_EQ(colors.size(), 9);
    EXPECT_EQ(colors.size(), steps.size());
    // Steps 1 and 7 hold equal values, so a colour does not identify its step.
    EXPECT_EQ(colors[7], colors[1]);
    EXPECT_TRUE(steps[1]["cost"].empty());
    // The argument of toInt is the value read when the field is absent. With -1 there, the check
    // tells a stored 0 from a missing field; the same trick is used throughout.
    EXPECT_EQ(steps[1]["need_chip"].toInt(-1), 0);
    // Starts at 2 because each sum builds on the row before it, and row 1 needs no chips and has
    // an empty cost.
    for (int64_t s = 2; s <= steps.size(); ++s) {
        EXPECT_EQ(steps[s]["chip_sum"].toInt(),
                  steps[s - 1]["chip_sum"].toInt() + steps[s]["need_chip"].toInt())
            << s;
        EXPECT_GT(steps[s]["cost"]["coin"].toInt(), 0) << s;
    }
    EXPECT_EQ(steps[9]["chip_sum"].toInt(), 800);

    // HeroBase: level 1 holds no total; from level 2 totals run on.
    EXPECT_EQ(config::heroBaseLevel(0)["exp_total"].toInt(-1), 0);
    EXPECT_EQ(config::heroBaseLevel(1)["exp_max"].toInt(), 20);
    EXPECT_EQ(config::heroBaseLevel(1)["exp_total"].toInt(-1), 0);
    EXPECT_EQ(config::heroBaseLevel(2)["exp_total"].toInt(), 30);
    // A total adds the row's own exp_max to the total before it, so the exp_max used is that of
    // level n and not of level n - 1.
    for (int64_t n = 3; n <= 100; ++n) {
        const Value row = config::heroBaseLevel(n);
        const Value before = config::heroBaseLevel(n - 1);
        // The rule links neighbours, so it is checked just where both levels have a row; a level
        // without one does not fail the test.
        if (row.isTable() && before.isTable()) {
            EXPECT_EQ(row["exp_total"].toInt(),
                      before["exp_total"].toInt() + row["exp_max"].toInt());
        }
    }
    EXPECT_EQ(config::heroBaseLevel(100)["exp_total"].toInt(), 2062440);
    EXPECT_EQ(config::heroLevUp(9)["exp_total"].toInt(), 15832);
    EXPECT_EQ(Config::get("HeroBaseAttr")["hp_max"].toInt(), 2420);

    const Value morale = Config::get("HeroMorale");
    ASSERT_EQ(morale.size(), 5);
    for (int64_t i = 2; i <= 5; ++i) {
        // Stars must rise and chips must fall strictly from row to row, so two swapped rows would
        // fail on both counts.
        EXPECT_GT(morale[i]["morale_star"].toInt(), morale[i - 1]["morale_star"].toInt());
        EXPECT_LT(morale[i]["morale_chip"].toInt(), morale[i - 1]["morale_chip"].toInt());
    }
    EXPECT_EQ(morale[5]["morale_chip"].toInt(-1), 0);

    const Value order = Config::get("HeroSkillOrder")[10000];
    ASSERT_EQ(order.size(), 11);
    for (int64_t r = 1; r <= 11; ++r)
        EXPECT_EQ(order[r].size(), 9) << r;
    // The first of the eleven rows repeats skill 10000 in its nine places; the cells checked below
    // show where later rows switch to other skills.
    for (int64_t p = 1; p <= 9; ++p)
        EXPECT_EQ(order[1][p].toInt(), 10000);
    EXPECT_EQ(order[2][1].toInt(), 10200);
    EXPECT_EQ(order[2][3].toInt(), 10000);
    EXPECT_EQ(order[4][7].toInt(), 10300);
    EXPECT_EQ(order[7][2].toInt(), 10300);
    EXPECT_EQ(order[7][5].toInt(), 10200);
    EXPECT_EQ(Config::get("HeroSkillOrder")[10600][7][5].toInt(), 11200);
}

TEST_F(GrowthTablesTest, HeadFramesHintBySeasonGroup) {
    const Value frames = Config::get("HeadSurface");
    EXPECT_EQ(frames.count(), 21u);
    int season = 0;
    frames.forEach([&](const Key& k, const Value& f) {
        EXPECT_EQ(f["bid"].toInt(), k.asInt());
        EXPECT_EQ(f["res"].textRef(), k.toString());
        EXPECT_TRUE(f["attr"].isTable());
        const bool inSeason = config::isSeasonHeadFrame(k.asInt());
        // Adds 1 for a seasonal frame, as a bool converts to 0 or 1. The total of 7 is checked
        // after the loop.
        season += inSeason;
        EXPECT_EQ(f["hint"].textRef(), inSeason ? "赛季结束时回收" : "永久使用") << k.asInt();
    });
    EXPECT_EQ(season, 7);
    // The group of 10118 is 10116, so a frame's group need not be its own id.
    EXPECT_EQ(config::headSurface(10118)["group"].toInt(), 10116);
    EXPECT_TRUE(config::headSurface(10121).isNil());
    // A frame without a row counts as not seasonal and raises no error.
    EXPECT_FALSE(config::isSeasonHeadFrame(10121));
}

// ---------------------------------------------------------------- formations

TEST_F(GrowthTablesTest, FormationTypesLevelsAndPlaces) {
    const Value types = Config::get("FormationType");
    ASSERT_EQ(types.size(), 8);
    for (int64_t t = 1; t <= 8; ++t) {
        EXPECT_EQ(types[t]["f_type"].toInt(), t);
        const Value& pos = types[t]["formation_pos"];
        ASSERT_EQ(pos.size(), 5) << t;
        // Five strictly rising numbers between 1 and 9 also means that no position is used twice.
        for (int64_t i = 1; i <= 5; ++i) {
            EXPECT_GE(pos[i].toInt(), 1);
            EXPECT_LE(pos[i].toInt(), 9);
            if (i > 1) {
                EXPECT_GT(pos[i].toInt(), pos[i - 1].toInt());
            }
        }
        // Type 1 costs no item, while each other type asks for one kind.
        EXPECT_EQ(types[t]["need_item"].size(), t == 1 ? 0 : 1);
    }
    // Type 4 comes before type 3, so the display order must not be taken from the type number.
    EXPECT_EQ(config::formationTypesInOrder(), (std::vector<int64_t>{1, 2, 4, 3, 5, 6, 7, 8}));
    EXPECT_EQ(config::formationName(0), "云垂阵");
    EXPECT_EQ(config::formationName(4), "风扬阵");
    // A type beyond the table gets an empty name, while type 0 above still has one.
    EXPECT_EQ(config::formationName(9), "");
    // Type 0 is shown as type 1; a real type such as 3 passes through unchanged.
    EXPECT_EQ(config::shownFormationType(0), 1);
    EXPECT_EQ(config::shownFormationType(3), 3);

    const std::vector<config::FormationBonus> first = config::formationBonuses(1, 1);
    // The entries are read by index below, so the test has to stop here if there are fewer.
    ASSERT_EQ(first.size(), 5u);
    EXPECT_EQ(first[0].position, 1);
    EXPECT_EQ(numbers(first[0].attrs), (Attrs{{"hurt", 50}}));
    EXPECT_EQ(numbers(first[1].attrs), (Attrs{{"hurt", 50}}));
    EXPECT_EQ(numbers(first[2].attrs), (Attrs{{"hurt", 75}}));
    EXPECT_EQ(numbers(first[3].attrs), (Attrs{{"atk_speed", 20}}));
    EXPECT_EQ(numbers(config::formationBonuses(1, 10)[2].attrs), (Attrs{{"hurt", 210}}));
    // A bonus can be negative: this position gives up 20 atk_speed for 60 hurt, so code that sums
    // or prints bonuses has to keep the sign.
    EXPECT_EQ(numbers(config::formationBonuses(2, 1)[1].attrs),
              (Attrs{{"atk_speed", -20}, {"hurt", 60}}));
    EXPECT_EQ(numbers(config::formationBonuses(2, 3)[0].attrs), (Attrs{{"hurt", 30}}));
    // Neither a level past the last nor a type without level rows is an error; both give an empty
    // list.
    EXPECT_TRUE(config::formationBonuses(1, 11).empty());
    EXPECT_TRUE(config::formationBonuses(3, 1).empty());

    // Bonuses stand only on the type's own positions; costs grow with the level.
    const std::vector<int64_t> counts = {3, 6, 10, 16, 26, 36, 50, 70, 98};
    for (int64_t t = 1; t <= 2; ++t) {
        std::set<int64_t> own;
        const Value& pos = types[t]["formation_pos"];
        for (int64_t i = 1; i <= pos.size(); ++i)
            own.insert(pos[i].toInt());
        for (int64_t lev = 1; lev <= 10; ++lev) {
            const Value record = config::formationLevel(t, lev);
            // Checks both directions at once: a place of the type must carry a bonus and any other
            // place must be empty.
            for (int64_t p = 1; p <= 9; ++p)
                EXPECT_EQ(record[p].empty(), !own.contains(p)) << t << "/" << lev << "/" << p;
            const Value& item = record["item"];
            // Level 1 is free, so its item list has no first entry to read.
            if (lev == 1) {
                EXPECT_EQ(item.size(), 0);
            } else {
                EXPECT_EQ(item[1][1].toInt(), t == 1 ? 36051 : 36053);
                EXPECT_EQ(item[1][2].toInt(), counts[static_cast<size_t>(lev - 2)]);
            }
        }
    }

    // The levels sit on both sides of each threshold: the fifth line-up place comes at 14, and the
    // support places come at 45, 55 and 65. Level 0 has no places at all, and level 200 shows that
    // the counts stop at 5 and 3.
    for (const auto& [lev, lineUp, support] :
         std::vector<std::tuple<int64_t, int64_t, int64_t>>{{0, 0, 0},
                                                            {1, 4, 0},
                                                            {13, 4, 0},
                                                            {14, 5, 0},
                                                            {17, 5, 0},
                                                            {18, 5, 0},
                                                            {44, 5, 0},
                                                            {45, 5, 1},
                                                            {54, 5, 1},
                                                            {55, 5, 2},
                                                            {64, 5, 2},
                                                            {65, 5, 3},
                                                            {200, 5, 3}}) {
        EXPECT_EQ(config::lineUpPlaces(lev), lineUp) << lev;
        EXPECT_EQ(config::supportPlaces(lev), support) << lev;
    }
}

// ---------------------------------------------------------------- ancient equipment, stars

TEST_F(GrowthTablesTest, AncientEquipmentSlotsAndSuits) {
    const Value slots = Config::get("EqmAncientIndex");
    ASSERT_EQ(slots.size(), 8);
    for (int64_t i = 1; i <= 8; ++i) {
        EXPECT_EQ(slots[i]["show_index"].toInt(), i);
        EXPECT_EQ(slots[i]["flyup_lev"].toInt(-1), 0);
    }
    // The last two slots share type 246, so the type alone does not tell which slot a piece
    // belongs to.
    EXPECT_EQ(slots[7]["eqm_type"], slots[8]["eqm_type"]);
    EXPECT_EQ(slots[8]["eqm_type"].toInt(), 246);

    // Suits run from stage 4 to stage 10, and the stages on either side answer nil.
    EXPECT_TRUE(config::ancientSuit(3).isNil());
    EXPECT_TRUE(config::ancientSuit(11).isNil());
    const std::vector<std::string> order = {"hp_max", "atk_s", "atk_p",   "def_s",   "def_p",
                                            "hit",    "dodge", "atk_abs", "def_abs", "atk_speed"};
    for (int64_t s = 4; s <= 10; ++s) {
        const Value suit = config::ancientSuit(s);
        EXPECT_EQ(suit["stage"].toInt(), s);
        // A next_stage of 0 ends the chain at stage 10.
        EXPECT_EQ(suit["next_stage"].toInt(-1), s == 10 ? 0 : s + 1);
        EXPECT_EQ(suit["cnt"].toInt(), 6);
        const Value& attr = suit["attr"];
        ASSERT_EQ(attr.size(), 10);
        // The attributes form a list whose order is part of the data: readers use positions, such
        // as attr[1] for hp_max.
        for (int64_t i = 1; i <= 10; ++i)
            EXPECT_EQ(attr[i][1].textRef(), order[static_cast<size_t>(i - 1)]);
        // From here the values come in equal pairs, entries 2 and 3, 4 and 5, 6 and 7, 8 and 9, so
        // the two halves of a pair have to be changed together.
        EXPECT_EQ(attr[2][2], attr[3][2]);
        EXPECT_EQ(attr[4][2], attr[5][2]);
        EXPECT_EQ(attr[6][2], attr[7][2]);
        EXPECT_EQ(attr[8][2], attr[9][2]);
    }
    EXPECT_EQ(config::ancientSuit(10)["attr"][1][2].toInt(), 3930);

    EXPECT_FALSE(config::ancientInfusionOpen(107));
    EXPECT_TRUE(config::ancientInfusionOpen(108));
    // This opening level, 93, is separate from the infusion threshold of 108 checked above.
    EXPECT_EQ(Config::get("EqmAncientConstant")["open_lev"].toInt(), 93);

    // The item-link tables load with the module and hold no rows yet: a bid reads nothing.
    for (const char* name : {"EqmAncientRelateAttr", "EqmAncientConds"}) {
        const Value table = Config::get(name);
        ASSERT_TRUE(table.isTable()) << name;
        EXPECT_TRUE(table.empty()) << name;
        EXPECT_TRUE(table[36164].isNil()) << name;
    }
}

TEST_F(GrowthTablesTest, EquipmentStarUpFollowsItsRule) {
    for (const auto& [type, item] :
         std::vector<std::pair<int64_t, int64_t>>{{100, 35050}, {103, 35055}}) {
        // Records start at star 1 and end at 18, and the middle argument has rows just for 0 here.
        // Asking outside that range gives nil.
        EXPECT_TRUE(config::starUpRecord(type, 0, 0).isNil());
        EXPECT_TRUE(config::starUpRecord(type, 0, 19).isNil());
        EXPECT_TRUE(config::starUpRecord(type, 1, 1).isNil());
        for (int64_t g = 1; g <= 18; ++g) {
            const Value r = config::starUpRecord(type, 0, g);
            ASSERT_TRUE(r.isTable()) << type << "/" << g;
            // The bonus is linear, 80 per star, so star 18 reaches 1440.
            EXPECT_EQ(r["attr_per"].toInt(), 80 * g);
            // Up to star 15 the price climbs by 500: star 4 costs 2000 + 500 * 3 = 3500 and star
            // 15 costs 9000. The last three stars leave that line and have prices of their own.
            const int64_t coupon = g <= 15   ? 2000 + 500 * (g - 1)
                                   : g == 16 ? 10000
                                   : g == 17 ? 12000
                                             : 15000;
            // The item count equals the star up to 15 and then jumps to 20, 25 and 30.
            const int64_t num = g <= 15 ? g : g == 16 ? 20 : g == 17 ? 25 : 30;
            EXPECT_EQ(r["coupon"].toInt(), coupon) << g;
            EXPECT_EQ(r["num"].toInt(), num) << g;
            EXPECT_EQ(r["bid"].toInt(), item);
            EXPECT_EQ(r["grid_num"].toInt(), g);
            EXPECT_EQ(r["type"].toInt(), type);
        }
    }
    EXPECT_TRUE(config::starUpRecord(101, 0, 1).isNil());

    // The shipped limits rise with the item level; a level without a row: one star.
    EXPECT_EQ(config::starLimit(60), 8);
    EXPECT_EQ(config::starLimit(120), 18);
    EXPECT_EQ(config::starLimit(125), 1);
    EXPECT_EQ(config::nextStar(100, 0, 0, 125).state, config::NextStar::State::Next);
    // Level 125 has no row and so a limit of 1, which star 1 has already reached.
    EXPECT_EQ(config::nextStar(100, 0, 1, 125).state, config::NextStar::State::AtLimit);
    // Star 18 is over the limit of 1 as well, but Full is the answer: the end of the records
    // outranks the item's limit.
    EXPECT_EQ(config::nextStar(100, 0, 18, 125).state, config::NextStar::State::Full);
    // The shipped limits by item level.
    for (const auto& [lev, grids] :
         std::vector<std::pair<int64_t, int64_t>>{{50, 6}, {80, 12}, {100, 16}, {120, 18}})
        EXPECT_EQ(config::starLimit(lev), grids) << lev;

    // From here on level 120 allows 10 stars, and no other level has a row.
    replaceTable("EqmStarUpMax", map({{120, 10}}));
    // The third argument is the star already held, so 3 yields the record of star 4: 3500 coupons
    // and 4 items.
    const config::NextStar fourth = config::nextStar(100, 0, 3, 120);
    ASSERT_EQ(fourth.state, config::NextStar::State::Next);
    EXPECT_EQ(fourth.record["coupon"].toInt(), 3500);
    EXPECT_EQ(fourth.record["num"].toInt(), 4);
    // attr_per counts thousandths: 320 is 32%, so a base of 1000 gains 320. One decimal survives
    // in the text, as 85 becomes +8.5%.
    EXPECT_EQ(config::starBonusText(fourth.record["attr_per"].toInt()), "+32%");
    EXPECT_DOUBLE_EQ(config::starBonus(1000, 320), 320);
    EXPECT_EQ(config::starBonusText(85), "+8.5%");
    EXPECT_EQ(config::nextStar(100, 0, 10, 120).state, config::NextStar::State::AtLimit);
    // Level 130 has no row in the replaced table, so the limit falls back to 1.
    EXPECT_EQ(config::nextStar(103, 0, 15, 130).state, config::NextStar::State::AtLimit);
    // A limit of 30 lies beyond the last record. Star 18 is still Full, since there is no star 19
    // to move to.
    replaceTable("EqmStarUpMax", map({{120, 30}}));
    EXPECT_EQ(config::nextStar(100, 0, 18, 120).state, config::NextStar::State::Full);
    const config::NextStar sixteenth = config::nextStar(100, 0, 15, 120);
    EXPECT_EQ(sixteenth.record["coupon"].toInt(), 10000);
    EXPECT_EQ(sixteenth.record["num"].toInt(), 20);

    // Makes an item counter that knows a single item, 35050, and answers 0 for any other bid.
    const auto bag = [](int64_t held) {
        return [held](int64_t bid) { return bid == 35050 ? held : 0; };
    };
    EXPECT_EQ(config::starPayment(fourth.record, 3500, bag(4)), config::StarPayment::Ok);
    // Both payments fall short here, and the coupons are reported, so they are checked before the
    // items.
    EXPECT_EQ(config::starPayment(fourth.record, 3499, bag(0)), config::StarPayment::NoCoupons);
    EXPECT_EQ(config::starPayment(fourth.record, 9999, bag(3)), config::StarPayment::NoItems);

    // Each number has its own inclusive minimum, 55 and 50. Missing either by one is enough to
    // refuse.
    EXPECT_TRUE(config::canTakeStars(55, 50));
    EXPECT_FALSE(config::canTakeStars(54, 50));
    EXPECT_FALSE(config::canTakeStars(55, 49));

    // Partners have limits of their own: the EqmStarUpMax table replaced above has no row for 110,
    // yet the answer is 8. A level without a partner row gives 1, as it does for the role.
    EXPECT_EQ(config::starLimit(110, config::StarOwner::Partner), 8);
    EXPECT_EQ(config::starLimit(105, config::StarOwner::Partner), 1);
    EXPECT_TRUE(config::starUpRecord(100, 0, 1, config::StarOwner::Partner).isNil());
}

// ---------------------------------------------------------------- cultivation, spirit beast

TEST_F(GrowthTablesTest, CultivationTables) {
    const Value learn = Config::get("SkillXiulianLearn");
    EXPECT_EQ(learn.count(), 8u);
    std::set<int64_t> orders;
    learn.forEach([&](const Key& k, const Value& c) {
        EXPECT_EQ(c["bid"].toInt(), k.asInt());
        EXPECT_EQ(c["max_lev"].toInt(), 22);
        orders.insert(c["order"].toInt());
    });
    // There are eight rows, so a set holding exactly 1 to 8 proves that no order number is missing
    // or used twice.
    EXPECT_EQ(orders, (std::set<int64_t>{1, 2, 3, 4, 5, 6, 7, 8}));

    const Value up = Config::get("SkillXiulianUp");
    const Value first = up[10101];
    EXPECT_EQ(first["lev"].toInt(), 1);
    EXPECT_EQ(first["group"].toInt(), 10101);
    EXPECT_EQ(first["power"].toInt(), 24);
    EXPECT_EQ(numbers(config::cultivationAttrs(10101)), (Attrs{{"atk_abs", 10}, {"hurt", 10}}));
    EXPECT_EQ(numbers(config::cultivationAttrs(10102)), (Attrs{{"atk_abs", 25}, {"hurt", 20}}));
    EXPECT_TRUE(config::cultivationAttrs(10199).empty());
    // next_bid is the key of the following level's row, so levels are walked by this link.
    EXPECT_EQ(first["next_bid"].toInt(), 10102);
    EXPECT_EQ(up[first["next_bid"].toInt()]["lev"].toInt(), 2);
    // Each of these texts is stored twice: desc2 here repeats the desc of the next level, and an
    // edit has to touch both rows.
    EXPECT_EQ(first["desc2"], up[10102]["desc"]);
    EXPECT_TRUE(first["desc_a"].textRef().ends_with("(帮主+1%)"));

    const Value lev = Config::get("SkillXiulianLev")[10101];
    ASSERT_EQ(lev.size(), 30);
    for (int64_t r = 1; r <= 4; ++r) {
        EXPECT_EQ(lev[r][1].toInt(), 1);
        EXPECT_EQ(lev[r][2].toInt(), 1);
    }
    // From row 5 on a pair spans ten, so row 30, which ends at 150, starts at 140.
    for (int64_t r = 5; r <= 30; ++r)
        EXPECT_EQ(lev[r][2].toInt(), lev[r][1].toInt() + 10) << r;
    EXPECT_EQ(lev[17][1].toInt(), 85);
    // Rows 17 and 19 share the start 85, so the first number does not rise with each row and
    // cannot serve as a key.
    EXPECT_EQ(lev[19][1].toInt(), 85);
    EXPECT_EQ(lev[30][2].toInt(), 150);
}

TEST_F(GrowthTablesTest, SpiritBeastStages) {
    ASSERT_EQ(config::spiritBeastStageCount(), 10);
    for (int64_t s = 1; s <= 10; ++s) {
        const Value stage = config::spiritBeastStage(s);
        EXPECT_EQ(stage["jie"].toInt(), s);
        EXPECT_EQ(stage["next_jie"].toInt(), s < 10 ? s + 1 : 0);
        // The model number runs one behind the stage: stage 1 is L10000 and stage 10 is L10009.
        EXPECT_EQ(stage["res"].textRef(), "L" + std::to_string(10000 + s - 1));
        EXPECT_EQ(stage["is_day_clear"].toInt(), s <= 2 ? 0 : 1);
        EXPECT_EQ(stage["attr"]["atk_p"], stage["attr"]["atk_s"]);
        // Stage 4 is the first that takes pills, and the added skill starts with it as well.
        const bool pills = s >= 4;
        EXPECT_EQ(config::spiritBeastCanUseGrowPill(s, 0), pills) << s;
        EXPECT_EQ(config::spiritBeastCanUseAptitudePill(s, 0), pills) << s;
        EXPECT_EQ(stage["add_skill"].size(), pills ? 1 : 0);
    }
    EXPECT_TRUE(config::spiritBeastStage(0).isNil());
    EXPECT_TRUE(config::spiritBeastStage(11).isNil());
    EXPECT_FALSE(config::spiritBeastAtTopStage(9));
    EXPECT_TRUE(config::spiritBeastAtTopStage(10));
    // Stage 11 has no row, and being past the end does not count as being at the top.
    EXPECT_FALSE(config::spiritBeastAtTopStage(11));
    // The level is capped at ten per stage: 35 on stage 3 becomes 30, 25 stays as it is, and stage
    // 0 leaves 0.
    EXPECT_EQ(config::spiritBeastLevel(35, 3), 30);
    EXPECT_EQ(config::spiritBeastLevel(25, 3), 25);
    EXPECT_EQ(config::spiritBeastLevel(35, 0), 0);
    // Shown luck stops at the stage's cap, 30 for stage 1; a smaller value such as 12 passes
    // unchanged.
    EXPECT_EQ(config::spiritBeastShownLuck(500, 1), 30);
    EXPECT_EQ(config::spiritBeastShownLuck(12, 1), 12);
    // The second argument is the number of pills used: on stage 4 seven grow pills exhaust the
    // allowance, while three aptitude pills leave room.
    EXPECT_FALSE(config::spiritBeastCanUseGrowPill(4, 7));
    EXPECT_TRUE(config::spiritBeastCanUseAptitudePill(4, 3));
    EXPECT_EQ(Config::get("LingShouConstant")["lingshou_timelimit_dan"].toInt(), 27005);
    EXPECT_EQ(Config::get("lingShouOther")["x2"].toInt(), -80);

    EXPECT_EQ(config::spiritBeastRes(1), "Z10000");
    // Entry 2 is present but empty, to show that an empty name falls back to Z10000 just as a
    // missing one does.
    replaceTable("LingshouRes", map({{1, "Z10001"}, {2, ""}}));
    EXPECT_EQ(config::spiritBeastRes(1), "Z10001");
    EXPECT_EQ(config::spiritBeastRes(2), "Z10000");

    // Entry i of n belongs to stage s - n + i, s the 10 shipped stages.
    replaceTable("LingshouAllSkill", Value::array({19211, 19221, 19231}));
    // With three entries and ten stages, entry 1 gives 10 - 3 + 1 = 8. This has to run before
    // LingshouJie is replaced, since the stage count comes from that table.
    EXPECT_EQ(config::spiritBeastSkillStage(1), 8);
    EXPECT_EQ(config::spiritBeastSkillStage(3), 10);

    replaceTable("LingshouJie", Value::array({map({{"jie", 1}, {"next_jie", 2}}),
                                              map({{"jie", 2}, {"next_jie", 0}})}));
    EXPECT_FALSE(config::spiritBeastAtTopStage(1));
    EXPECT_TRUE(config::spiritBeastAtTopStage(2));
    // A last row that names a stage without a row of its own: the beast stops there.
    replaceTable("LingshouJie", Value::array({map({{"jie", 1}, {"next_jie", 2}}),
                                              map({{"jie", 2}, {"next_jie", 3}})}));
    EXPECT_TRUE(config::spiritBeastAtTopStage(2));
    // Stage 3 is named by row 2 but has no row itself, so it is not a top stage.
    EXPECT_FALSE(config::spiritBeastAtTopStage(3));
}

// ---------------------------------------------------------------- seat, halo, footprint

TEST_F(GrowthTablesTest, GrowthStageTablesShareOneForm) {
    // The expected top stage and advance item of one system. The three systems then go through the
    // same checks, which holds their tables to one form.
    struct System {
        GrowthSystem sys;
        int64_t top;
        int64_t material;
    };
    for (const System& s :
         {System{GrowthSystem::Chair, 15, 26701}, System{GrowthSystem::Halo, 17, 25551},
          System{GrowthSystem::FootPrint, 8, 27101}}) {
        ASSERT_EQ(config::growthTopStage(s.sys), s.top);
        EXPECT_TRUE(config::growthStage(s.sys, 0).isNil());
        EXPECT_TRUE(config::growthStage(s.sys, s.top + 1).isNil());
        for (int64_t st = 1; st <= s.top; ++st) {
            const Value r = config::growthStage(s.sys, st);
            EXPECT_EQ(r["stage"].toInt(), st);
            EXPECT_EQ(r["next_stage"].toInt(-1), st == s.top ? 0 : st + 1);
            // Luck starts to clear daily at stage 3, one stage before grow values and skills
            // appear.
            EXPECT_EQ(config::growthLuckClearsDaily(s.sys, st), st > 2);
            EXPECT_EQ(r["max_grow"].toInt() == 0, st <= 3);
            EXPECT_EQ(r["skill_id"].toInt() == 0, st <= 3);
            const auto cost = config::growthAdvanceCost(s.sys, st);
            // The optional is dereferenced in the next lines, so the test must stop if the stage
            // has no cost.
            ASSERT_TRUE(cost);
            EXPECT_EQ(cost->itemBid, s.material);
            EXPECT_EQ(cost->coin, 1000);
        }
        // Not owned: the next stage is 1 and no cap holds the luck.
        EXPECT_EQ(config::growthNextStage(s.sys, 0), 1);
        EXPECT_EQ(config::growthLuckCap(s.sys, 0), 0);
        // Luck 50 is passed in but 0 is shown, because the cap without an owned stage is 0.
        EXPECT_EQ(config::growthShownLuck(s.sys, 0, 50), 0);
        EXPECT_TRUE(config::growthCanAdvance(s.sys, 1));
        EXPECT_FALSE(config::growthCanAdvance(s.sys, s.top));
        // The top stage names itself as the next one, although its row stores next_stage 0.
        // Callers can therefore look up the next stage without handling 0.
        EXPECT_EQ(config::growthNextStage(s.sys, s.top), s.top);
        EXPECT_FALSE(config::growthAdvanceCost(s.sys, 0));
        // Stages 1 to 3 carry no skill, which leaves 12 skills for the chair, 14 for the halo and
        // 5 for the footprint.
        EXPECT_EQ(config::growthSkills(s.sys).size(), static_cast<size_t>(s.top - 3));
    }
    // Stage 2 of the chair caps luck at 90, so 91 is cut and 89 is kept.
    EXPECT_EQ(config::growthShownLuck(GrowthSystem::Chair, 2, 91), 90);
    EXPECT_EQ(config::growthShownLuck(GrowthSystem::Chair, 2, 89), 89);
    // The model cannot be worked out from the stage: chair stage 8 uses X10006, while stage 7 uses
    // X10008.
    EXPECT_EQ(config::growthStage(GrowthSystem::Chair, 8)["res"].textRef(), "X10006");
    EXPECT_EQ(config::growthStage(GrowthSystem::Halo, 17)["res"].textRef(), "E52616");
    EXPECT_EQ(config::growthStage(GrowthSystem::FootPrint, 8)["attr"]["mspd"].toInt(), 18);
    EXPECT_EQ(config::growthStage(GrowthSystem::Halo, 15)["attr"]["def_p"].toInt(), 6778);
    EXPECT_EQ(config::growthAdvanceCost(GrowthSystem::Halo, 17)->itemNum, 60);
    // The gain is the next stage's attributes minus those of the current one, which is why stage 0
    // below gains the whole of stage 1.
    EXPECT_EQ(
        numbers(config::growthAdvanceGain(GrowthSystem::Chair, 1)),
        (Attrs{
            {"atk_p", 88}, {"atk_s", 88}, {"hp_max", 439}, {"red_def_p", 62}, {"red_def_s", 62}}));
    EXPECT_EQ(numbers(config::growthAdvanceGain(GrowthSystem::Chair, 0)),
              numbers(config::growthStage(GrowthSystem::Chair, 1)["attr"]));
    // On the top stage the next stage shown is the top itself: nothing to gain.
    for (const auto& [key, gain] : numbers(config::growthAdvanceGain(GrowthSystem::Chair, 15)))
        EXPECT_EQ(gain, 0) << key;

    const std::vector<config::StageSkill> halo = config::growthSkills(GrowthSystem::Halo);
    EXPECT_EQ(halo.front().skillId, 19401);
    EXPECT_EQ(halo.front().stage, 4);
    // The vector counts from 0 and its first skill belongs to stage 4, so index 8 is the ninth
    // skill.
    EXPECT_EQ(halo[8].skillId, 19481);
    EXPECT_EQ(halo.back().skillId, 60741);
}

TEST_F(GrowthTablesTest, GrowthConstantsAndPills) {
    EXPECT_EQ(config::growthOpenLevel(GrowthSystem::Chair), 73);
    EXPECT_EQ(config::growthOpenLevel(GrowthSystem::Halo), 63);
    EXPECT_EQ(config::growthOpenLevel(GrowthSystem::FootPrint), 98);
    EXPECT_EQ(config::growthMaxEquipLevel(GrowthSystem::FootPrint), 10);
    EXPECT_EQ(config::growthTimeLimitPill(GrowthSystem::Chair), 27003);
    EXPECT_EQ(config::growthTimeLimitPill(GrowthSystem::Halo), 27004);
    EXPECT_EQ(config::growthTimeLimitPill(GrowthSystem::FootPrint), 27102);
    EXPECT_EQ(config::growthTimeLimitEvents(GrowthSystem::Halo),
              (std::vector<int64_t>{7021, 97021}));
    EXPECT_FALSE(config::footprintOpen(97));
    EXPECT_TRUE(config::footprintOpen(98));
    EXPECT_EQ(config::seatSitDelay(), 30);

    // Stage 3 takes no pill even when none has been used. On stage 4 the seventh is still allowed
    // and the eighth is not.
    EXPECT_FALSE(config::growthCanUsePill(GrowthSystem::Chair, 3, 0));
    EXPECT_TRUE(config::growthCanUsePill(GrowthSystem::Chair, 4, 6));
    EXPECT_FALSE(config::growthCanUsePill(GrowthSystem::Chair, 4, 7));
    // The last argument raises the allowance: with 1 extra, seven used pills no longer block the
    // next.
    EXPECT_TRUE(config::growthCanUsePill(GrowthSystem::Chair, 4, 7, 1));
    EXPECT_EQ(numbers(config::growthPillAttrs(GrowthSystem::FootPrint)),
              numbers(config::growthPillAttrs(GrowthSystem::Halo)));
    EXPECT_EQ(config::growthPillAttrs(GrowthSystem::Chair)["red_def_s"].toInt(), 14);

    // Stage 4, skin 101 at star 2 and three pills.
    const Value total = config::growthTotalAttrs(GrowthSystem::Chair, 4, {{101, 2}}, 3);
    EXPECT_EQ(numbers(total), (Attrs{{"atk_p", 549 + 50 * 3 + 60},
                                     {"atk_s", 549 + 50 * 3 + 60},
                                     {"atk_speed", 3 * 3},
                                     {"crit", 30},
                                     {"dodge", 21},
                                     {"hp_max", 2745 + 250 * 3 + 300},
                                     {"red_def_p", 387 + 35 * 3 + 42},
                                     {"red_def_s", 387 + 35 * 3 + 42}}));
    // With no stage, skin or pill the result is an empty table, not a set of zeros.
    EXPECT_TRUE(config::growthTotalAttrs(GrowthSystem::Halo, 0, {}, 0).empty());

    // The table keeps a single row without the delay, so the built-in 20 answers instead of the 30
    // read earlier. It stands last because later chair lookups would read the shortened table.
    Config::set("ChairConstant", Value::array({map({{"id", 1}, {"value", 73}})}));
    EXPECT_EQ(config::seatSitDelay(), 20);
}

TEST_F(GrowthTablesTest, GrowthAppearancesAndSkinStars) {
    // Stages are written as negative ids, so a stage and a skin cannot be mistaken for each other
    // and one list of numbers checks kind, id and order.
    const auto ids = [](const std::vector<config::Appearance>& list) {
        std::vector<int64_t> out;
        for (const auto& a : list)
            out.push_back(a.isStage ? -a.id : a.id);
        return out;
    };
    // Skins come first and stages follow from 1 upwards. Skin 101 suits both sexes, while 102
    // appears just for sex 0 and 103 just for sex 1.
    std::vector<int64_t> male = {101, 102};
    std::vector<int64_t> female = {101, 103};
    for (int64_t s = 1; s <= 15; ++s) {
        male.push_back(-s);
        female.push_back(-s);
    }
    EXPECT_EQ(ids(config::growthAppearances(GrowthSystem::Chair, 0)), male);
    EXPECT_EQ(ids(config::growthAppearances(GrowthSystem::Chair, 1)), female);
    // The size equals the halo's 17 stages, so no skins are listed for it.
    EXPECT_EQ(config::growthAppearances(GrowthSystem::Halo, 0).size(), 17u);
    EXPECT_FALSE(config::growthAppearances(GrowthSystem::FootPrint, 1).front().id > 100);

    // Two separate rules follow. A stage is usable up to the stage owned, the second argument,
    // while a skin depends on this set alone: 102 works at stage 0, and 101 stays locked even at
    // stage 15.
    const std::set<int64_t> active = {102};
    EXPECT_TRUE(config::growthAppearanceActive(3, 3, active));
    EXPECT_FALSE(config::growthAppearanceActive(4, 3, active));
    EXPECT_FALSE(config::growthAppearanceActive(1, 0, active));
    EXPECT_TRUE(config::growthAppearanceActive(102, 0, active));
    EXPECT_FALSE(config::growthAppearanceActive(101, 15, active));
    EXPECT_EQ(config::growthAppearanceModel(GrowthSystem::Chair, 102), "X10101");
    EXPECT_EQ(config::growthAppearanceModel(GrowthSystem::Chair, 7), "X10008");
    EXPECT_EQ(config::growthSkinForItem(GrowthSystem::Chair, 26749), 103);
    // The advance material belongs to no skin, and the answer is 0 for that as well as for an item
    // asked of the wrong system.
    EXPECT_EQ(config::growthSkinForItem(GrowthSystem::Chair, 26701), 0);
    EXPECT_EQ(config::growthSkinForItem(GrowthSystem::Halo, 26749), 0);
    // Without a counter for held items the lookup still names an item.
    EXPECT_EQ(config::growthSkinItem(GrowthSystem::Chair, 101, nullptr), 26750);

    // Stars: 0 carries nothing, the row of star s holds the cost of s + 1.
    const Value stars = Config::get("ChairUpstar")[102];
    EXPECT_TRUE(stars[0]["attr"].empty());
    EXPECT_EQ(stars[0]["name"].textRef(), "心心相印");
    const config::SkinStarStep zero = config::growthSkinNextStar(GrowthSystem::Chair, 101, 0);
    EXPECT_FALSE(zero.top);
    EXPECT_EQ(zero.itemBid, 26750);
    EXPECT_EQ(zero.itemNum, 20);
    EXPECT_EQ(zero.gain["hp_max"].toInt(), 250);
    // At star 2 the cost of the third star is 30 items, against 20 for the first.
    const config::SkinStarStep two = config::growthSkinNextStar(GrowthSystem::Chair, 101, 2);
    EXPECT_EQ(two.itemNum, 30);
    EXPECT_EQ(two.gain["atk_p"].toInt(), 50);
    EXPECT_TRUE(config::growthSkinNextStar(GrowthSystem::Chair, 101, 3).top);
    // A system without a row for the skin also reports top, so top means that no further star can
    // be bought and not that stars were reached.
    EXPECT_TRUE(config::growthSkinNextStar(GrowthSystem::Halo, 101, 0).top);
    // With no stars the skin gives exactly the attributes of its own row. Two stars add 250 hp_max
    // each, so 250 becomes 750 below.
    EXPECT_EQ(numbers(config::growthSkinAttrs(GrowthSystem::Chair, 103, 0)),
              numbers(Config::get("ChairSurface")[103]["attr"]));
    EXPECT_EQ(config::growthSkinAttrs(GrowthSystem::Chair, 103, 2)["hp_max"].toInt(), 750);
    EXPECT_TRUE(config::growthSkinAttrs(GrowthSystem::Chair, 104, 1).empty());

    // Marks the skin as limited in time, which ends star upgrades even at star 0. The write goes
    // into the loaded row, so later calls in this test see it too.
    Config::get("ChairSurface")[101].set("is_time", 1);
    EXPECT_TRUE(config::growthSkinNextStar(GrowthSystem::Chair, 101, 0).top);

    // Several activating items: the first one held, else the first.
    Config::get("ChairSurface")[101].set("item_bid", Value::array({500, 501, 502}));
    // The counter holds just the last of the three items, so the first two have to be skipped to
    // reach 502.
    EXPECT_EQ(config::growthSkinItem(GrowthSystem::Chair, 101,
                                     [](int64_t b) { return b == 502 ? 1 : 0; }),
              502);
    EXPECT_EQ(config::growthSkinItem(GrowthSystem::Chair, 101, [](int64_t) { return 0; }), 500);

    const Value heights = Config::get("ChairHeight");
    EXPECT_EQ(heights.count(), 18u);
    EXPECT_EQ(heights["X10004"].toInt(), 90);
    EXPECT_EQ(heights["X10101"].toInt(), 80);
    // X10003 has a stored height of 0; a model without an entry would read as -1.
    EXPECT_EQ(heights["X10003"].toInt(-1), 0);
}

TEST_F(GrowthTablesTest, GrowthEquipmentLevels) {
    for (const auto& [sys, type, piece] : std::vector<std::tuple<GrowthSystem, int64_t, int64_t>>{
             {GrowthSystem::Halo, 190, 45000}, {GrowthSystem::FootPrint, 219, 45250}}) {
        // The two systems keep their levels in separate tables of the same shape: piece type, then
        // quality, then level.
        const Value levels = Config::get(sys == GrowthSystem::Halo ? "HaloLev" : "FPLev")[type];
        for (int64_t q = 1; q <= 3; ++q) {
            ASSERT_EQ(levels[q].count(), 15u);
            EXPECT_EQ(levels[q][1]["up_exp"].toInt(-1), 0);
            EXPECT_EQ(levels[q][1]["sum_exp"].toInt(-1), 0);
            // sum_exp is a running total that includes the row's own up_exp. It begins at 2
            // because level 1 holds 0 in both fields.
            for (int64_t l = 2; l <= 15; ++l)
                EXPECT_EQ(levels[q][l]["sum_exp"].toInt(),
                          levels[q][l - 1]["sum_exp"].toInt() + levels[q][l]["up_exp"].toInt());
        }
        EXPECT_EQ(levels[1][15]["sum_exp"].toInt(), 70);
        EXPECT_EQ(levels[2][15]["sum_exp"].toInt(), 140);
        EXPECT_EQ(levels[3][10]["sum_exp"].toInt(), 135);
        EXPECT_EQ(levels[3][15]["sum_exp"].toInt(), 285);

        // Level 3 of quality 1 stands for 10 exp, so 2 more make 12 held. The target is the total
        // of the next level, 15.
        const config::EquipLevel at3 = config::growthEquipLevel(sys, piece, type, 1, 3, 2);
        EXPECT_TRUE(at3.known);
        EXPECT_EQ(at3.heldExp, 12);
        EXPECT_EQ(at3.targetExp, 15);
        const config::EquipLevel top = config::growthEquipLevel(sys, piece, type, 3, 15, 0);
        // There is no level 16, so the target stays at the total of level 15.
        EXPECT_EQ(top.targetExp, 285);
        EXPECT_EQ(top.attrs["hp_max"].toInt(), 189);
        // On the top level both fields name one and the same table, not two equal ones, so a write
        // through either would show in the other.
        EXPECT_TRUE(top.nextAttrs.sameTable(top.attrs));
        EXPECT_EQ(config::growthEquipLevel(sys, piece, type, 1, 1, 0).attrs["atk_p"].toInt(), 3);
        // The 7 is the exp passed in and is added to what quality 2 and level 4 are worth.
        EXPECT_EQ(config::growthDevourExp(sys, type, 2, 4, 7), 7 + 5 + 30);
    }
    const config::EquipLevel missing =
        config::growthEquipLevel(GrowthSystem::Halo, 45999, 191, 1, 1, 9);
    EXPECT_FALSE(missing.known);
    // For a piece without rows the exp passed in still comes back, although known is false and
    // there are no attributes.
    EXPECT_EQ(missing.heldExp, 9);
    EXPECT_TRUE(missing.attrs.isNil());
    // Without level rows for the type, just the 4 passed in is counted.
    EXPECT_EQ(config::growthDevourExp(GrowthSystem::Chair, 210, 1, 1, 4), 4);

    const Value sections = Config::get("FPSection");
    EXPECT_EQ(sections.count(), 3u);
    EXPECT_TRUE(sections[5].isNil());
    EXPECT_EQ(sections[7][1]["luck"].toInt(), 192);
}

// ---------------------------------------------------------------- fashion

TEST_F(GrowthTablesTest, FashionModelReaderTakesTextOrCareerPairs) {
    EXPECT_EQ(config::fashionModel(Value(43100), 0, 1), Value("R10101"));
    // An empty model text for the role's sex stays an empty text.
    const Value none = config::fashionModel(Value(43100), 1, 1);
    EXPECT_TRUE(none.isText());
    EXPECT_TRUE(none.textRef().empty());
    EXPECT_EQ(config::fashionModel(Value(43103), 1, 2), Value("R10601"));
    // An unknown fashion, or a sex other than 0 and 1 as in the next check, gives the number 0.
    // Callers can thus tell it from the empty text above.
    EXPECT_EQ(config::fashionModel(Value(43199), 0, 1), Value(0));
    EXPECT_EQ(config::fashionModel(Value(43100), 2, 1), Value(0));

    // The two fields use the two accepted forms of a career entry: a plain pair such as {1,
    // "R50101"} and a table with key and id.
    const Value listed =
        map({{"animate_id_male",
              Value::array({Value::array({1, "R50101"}), Value::array({3, "R50103"})})},
             {"animate_id_female", Value::array({map({{"key", 2}, {"id", "R60102"}})})}});
    EXPECT_EQ(config::fashionModel(listed, 0, 3), Value("R50103"));
    EXPECT_EQ(config::fashionModel(listed, 1, 2), Value("R60102"));
    // A career that is not in the list gives 0; no other career's model is used for it.
    EXPECT_EQ(config::fashionModel(listed, 0, 2), Value(0));
    // A field that is plain text holds for any career, so 9 changes nothing, and a nil field is
    // passed on as nil.
    EXPECT_EQ(config::fashionModelOfField(Value("R1"), 9), Value("R1"));
    EXPECT_TRUE(config::fashionModelOfField(Value(), 1).isNil());

    EXPECT_TRUE(config::isFashionModel("R10101", 1));
    EXPECT_TRUE(config::isFashionModel("R03001", 2));  // a text model is one for every career
    EXPECT_FALSE(config::isFashionModel("R99999", 1));
    // An empty name is refused even though row 43100 carries an empty model text.
    EXPECT_FALSE(config::isFashionModel("", 1));
    // Once the row is in the table its models are recognised, but for their own career: R50103 is
    // listed for 3 and refused for 1.
    Config::get("Fashion").set(43900, listed);
    EXPECT_TRUE(config::isFashionModel("R50103", 3));
    EXPECT_FALSE(config::isFashionModel("R50103", 1));
}

TEST_F(GrowthTablesTest, FashionMatchingStarsAndGrowth) {
    const Value fashions = Config::get("Fashion");
    EXPECT_EQ(fashions.count(), 6u);
    fashions.forEach([&](const Key& k, const Value& f) {
        EXPECT_EQ(f["bid"].toInt(), k.asInt());
        EXPECT_EQ(f["type"].toInt(), 201);
        // Parity of the bid carries the sex: even ids are male and odd ids female.
        EXPECT_EQ(f["sex"].toInt(), (k.asInt() % 2 == 0) ? 0 : 1);
    });
    // A value of 100 fits either sex, and for careers it fits any of them. The sex is given here
    // as text, unlike the career.
    EXPECT_TRUE(config::fashionSexFits(Value("100"), 0));
    EXPECT_TRUE(config::fashionSexFits(Value("100"), 1));
    EXPECT_TRUE(config::fashionSexFits(Value("1"), 1));
    EXPECT_FALSE(config::fashionSexFits(Value("0"), 1));
    EXPECT_TRUE(config::fashionCareerFits(Value(100), 4));
    EXPECT_FALSE(config::fashionCareerFits(Value(2), 3));

    EXPECT_EQ(config::fashionActivatedBy(25611, 2), 43102);
    // The item is known but has no fashion for career 5. The answer is 0, the same as for an
    // unknown item.
    EXPECT_EQ(config::fashionActivatedBy(25611, 5), 0);
    EXPECT_EQ(config::fashionActivatedBy(12345, 1), 0);
    EXPECT_EQ(config::fashionOfKind(201, 3, 1), 43105);
    EXPECT_EQ(config::fashionOfKind(200, 3, 1), 0);
    // Takes from the given list the entry that fits career and sex: with sex 1 that is the odd id
    // 43101.
    EXPECT_EQ(config::fashionListedFor(Value::array({43100, 43101}), 1, 1), 43101);
    EXPECT_EQ(config::fashionListedFor(Value::array({43100, 43101}), 2, 1), 0);
    // From here on the row fits any career. The checks for an exact career stand above because
    // this edit could change their answers.
    fashions[43105].set("career", 100);
    EXPECT_EQ(config::fashionActivatedBy(25610, 7), 43105);
    // 60·106·2 + 5·450 + 42·33·2 + 300·24 = 24942 → 249.42 → 249
    EXPECT_EQ(config::fashionPower(43100), 249);

    const Value stars = Config::get("FashionStar")[43210];
    EXPECT_TRUE(stars[0]["attr"].empty());
    for (int64_t s = 1; s <= 3; ++s) {
        EXPECT_EQ(stars[s]["star"].toInt(), s);
        EXPECT_EQ(stars[s]["attr"][1][1].textRef(), "hp_max");
        EXPECT_EQ(stars[s]["attr"][1][2].toInt(), 150 * s);
    }
    // Makes an item counter that knows just the star item 28520.
    const auto bag = [](int64_t held) {
        return [held](int64_t bid) { return bid == 28520 ? held : 0; };
    };
    EXPECT_TRUE(config::fashionStarReady(43210, 0, bag(20)));
    EXPECT_FALSE(config::fashionStarReady(43210, 0, bag(19)));
    // The second argument is the star held: the step from star 2 costs 30, against 20 from star 0.
    EXPECT_TRUE(config::fashionStarReady(43210, 2, bag(30)));
    // Star 3 is the last one, so no number of items makes it ready. The next check shows the same
    // for a fashion without star rows.
    EXPECT_FALSE(config::fashionStarReady(43210, 3, bag(1000)));
    EXPECT_FALSE(config::fashionStarReady(43100, 0, bag(1000)));
    // The first entry is already at its last star, so the answer rests on the second, for which 25
    // items are enough.
    EXPECT_TRUE(config::anyFashionStarReady({{43210, 3}, {43210, 1}}, bag(25)));
    EXPECT_FALSE(config::anyFashionStarReady({{43210, 3}}, bag(25)));

    const Value constants = Config::get("FashionConstant");
    for (int64_t k = 1; k <= 3; ++k)
        EXPECT_EQ(constants[k]["key"].toInt(), k);
    EXPECT_EQ(config::fashionConstant(1), 10);
    EXPECT_EQ(config::fashionConstant(3), 35);
    // The number of steps is read from constant 2 and the bound is inclusive. Step 0 has a row
    // too, with zero attributes, and step 11 below has none.
    for (int64_t p = 0; p <= config::fashionConstant(2); ++p) {
        const Value step = config::fashionUpgradeStep(43100, 0, p);
        ASSERT_TRUE(step.isTable()) << p;
        EXPECT_EQ(step["need_items"][1][1].toInt(), 25612);
        EXPECT_EQ(numbers(step["add_attr"]), (Attrs{{"atk_p", 2 * p},
                                                    {"atk_s", 2 * p},
                                                    {"atk_speed", 0},
                                                    {"def_p", p},
                                                    {"def_s", p},
                                                    {"hp_max", 10 * p}}));
    }
    EXPECT_TRUE(config::fashionUpgradeStep(43100, 0, 11).isNil());
    EXPECT_TRUE(config::fashionUpgradeStep(43100, 1, 0).isNil());
}

// ---------------------------------------------------------------- fabao, fly-up

TEST_F(GrowthTablesTest, FabaoAndFlyUpTables) {
    const Value fabaos = Config::get("Fabao");
    EXPECT_EQ(fabaos.count(), 5u);
    EXPECT_EQ(fabaos[44001]["init_skill_id"][2][2].toInt(), 19640);
    EXPECT_EQ(fabaos[44004]["init_skill_id"][5][1].toInt(), 5);
    EXPECT_EQ(Config::get("StageLevel")[3]["level"].toInt(), 10);

    // The highest stage is the last of StageLevel; the opening level is the designers'.
    EXPECT_EQ(config::fabaoMaxStage(), Config::get("StageLevel")[3]["stage"].toInt());
    EXPECT_EQ(config::fabaoMaxStage(), 3);
    // The arguments are slot and stage. Slot n opens at stage n, but none waits longer than the
    // highest stage, so slot 4 opens at stage 3 here.
    EXPECT_TRUE(config::fabaoSlotOpen(1, 1));
    EXPECT_FALSE(config::fabaoSlotOpen(2, 1));
    EXPECT_TRUE(config::fabaoSlotOpen(4, 3)) << "every slot is open at the highest stage";
    EXPECT_EQ(config::fabaoSlotUnlockStage(2), 2);
    EXPECT_EQ(config::fabaoSlotUnlockStage(4), 3);
    EXPECT_EQ(config::fabaoOpenLevel(), 58);
    replaceTable("FabaoConstant", Value::array({map({{"value", 1}}), map({{"value", 3}})}));
    EXPECT_EQ(config::fabaoOpenLevel(), 99) << "without row 5";
    // Five rows are needed because the opening level is read from row 5, here 60; rows 3 and 4 are
    // fillers. Row 2 sets the highest stage to 4, which moves slot 4 from stage 3 to stage 4.
    replaceTable("FabaoConstant",
                 Value::array({map({{"value", 1}}), map({{"value", 4}}), map({{"value", 0}}),
                               map({{"value", 0}}), map({{"value", 60}})}));
    EXPECT_EQ(config::fabaoOpenLevel(), 60);
    EXPECT_EQ(config::fabaoMaxStage(), 4);
    EXPECT_TRUE(config::fabaoSlotOpen(2, 2));
    EXPECT_FALSE(config::fabaoSlotOpen(3, 2));
    EXPECT_TRUE(config::fabaoSlotOpen(4, 4));
    EXPECT_EQ(config::fabaoSlotUnlockStage(3), 3);

    // A grid of four by four, counted from 0, in which each effect is named after its own cell.
    // The names returned below thus show which cells were picked.
    const Value effects = Value::table();
    for (int64_t i = 0; i <= 3; ++i) {
        const Value row = Value::table();
        for (int64_t j = 0; j <= 3; ++j)
            row.set(j, map({{"effect_name", std::to_string(i) + "," + std::to_string(j)}}));
        effects.set(i, row);
    }
    replaceTable("FabaoEffect", map({{44000, effects}}));
    const config::EpigraphEffects shown = config::fabaoEpigraphEffects(44000);
    ASSERT_EQ(shown.soul.size(), 4u);
    // The soul effects run along the falling diagonal, where the two indices add up to 3: from
    // "0,3" to "3,0".
    EXPECT_EQ(shown.soul[0]["effect_name"].textRef(), "0,3");
    EXPECT_EQ(shown.soul[3]["effect_name"].textRef(), "3,0");
    ASSERT_EQ(shown.inscription.size(), 2u);
    EXPECT_EQ(shown.inscription[1]["effect_name"].textRef(), "1,0");
    EXPECT_TRUE(config::fabaoEpigraphEffects(44001).soul.empty());

    // Level 1 appears twice on purpose: the later text "c" has to win over "a".
    replaceTable(
        "FabaoEffectDesc",
        map({{7, map({{"desc2", Value::array({Value::array({1, "a"}), Value::array({2, "b"}),
                                              Value::array({1, "c"})})}})}}));
    EXPECT_EQ(config::fabaoEffectText(7, 1), "c");
    EXPECT_EQ(config::fabaoEffectText(7, 2), "b");
    // A level without a text and an effect without a row both give an empty text.
    EXPECT_EQ(config::fabaoEffectText(7, 3), "");
    EXPECT_EQ(config::fabaoEffectText(8, 1), "");

    EXPECT_EQ(config::flyUpOpenLevel(), 93);
    EXPECT_EQ(Config::get("FlyUpConstant")["gift_during_time"].toInt(), 259200);
    const Value level = Config::get("FlyUpData")[1];
    ASSERT_EQ(level.size(), 7);
    // sum_attr runs over nine keys in a fixed order and adds each sub-stage's attr.
    const std::vector<std::string> keys = {"hp_max", "atk_s",    "atk_p",   "def_s",  "def_p",
                                           "crit",   "tenacity", "atk_abs", "def_abs"};
    // Adds up the sub-stages independently of the stored sums. A key that no sub-stage has raised
    // is created as 0 on first access, so it can still be compared.
    std::map<std::string, int64_t> running;
    for (int64_t s = 1; s <= 7; ++s) {
        const Value sub = config::flyUpSubStage(1, s);
        // The current sub-stage is added before the comparison, because its sum_attr already
        // includes its own attr.
        const Value& attr = sub["attr"];
        for (int64_t i = 1; i <= attr.size(); ++i)
            running[attr[i][1].toText()] += attr[i][2].toInt();
        const Value& sum = sub["sum_attr"];
        // The sum lists its nine keys even where a value is still 0, as in the first sub-stage.
        ASSERT_EQ(sum.size(), 9);
        for (int64_t i = 1; i <= 9; ++i) {
            EXPECT_EQ(sum[i][1].toText(), keys[static_cast<size_t>(i - 1)]);
            EXPECT_EQ(sum[i][2].toInt(), running[sum[i][1].toText()]) << s << ":" << i;
        }
        EXPECT_EQ(sub["name"].textRef(), "炼气");
    }
    EXPECT_EQ(config::flyUpSubStage(1, 1)["sum_attr"][1][2].toInt(-1), 0);
    EXPECT_EQ(config::flyUpSubStage(1, 7)["sum_attr"][1][2].toInt(), 417);
    EXPECT_EQ(config::flyUpSubStage(1, 3)["sum_attr"][3][1].textRef(), "atk_p");

    EXPECT_EQ(config::flyUpEngravingBonus(1), 0);
    EXPECT_EQ(config::flyUpEngravingBonus(2), 0);
    // The append changes the loaded row itself, which is how flyUpEngravingBonus gets to see it.
    // Of the two entries with the same name the first counts, so the bonus is 3 and not 9 or 12.
    config::flyUpSubStage(1, 1)["effect"].append(Value::array({"shenqi_mark_max", 3}));
    config::flyUpSubStage(1, 1)["effect"].append(Value::array({"shenqi_mark_max", 9}));
    EXPECT_EQ(config::flyUpEngravingBonus(1), 3);
}

// ---------------------------------------------------------------- fate stones, instruments

TEST_F(GrowthTablesTest, FateStonePlacementAndSuits) {
    EXPECT_EQ(config::destinyStatic("part_type"), 6);
    EXPECT_EQ(config::destinyStatic("intensify_lev_max"), 15);
    EXPECT_EQ(config::destinyStatic("role_lev"), 103);
    for (int64_t i = 0; i < 6; ++i) {
        // The six slots follow the last digit of the id, and each turns the icon by another 60
        // degrees: 39003 is slot 4 at 180 degrees.
        EXPECT_EQ(config::stonePlacementSlot(39000 + i), i + 1);
        EXPECT_DOUBLE_EQ(config::stoneIconRotation(39000 + i), 60.0 * static_cast<double>(i));
        EXPECT_EQ(config::stoneSuit(39000 + i), 1001);
    }
    // A stone for display has slot 0, while a bid without a row gets slot 1, so slot 1 does not
    // prove that the stone exists.
    EXPECT_EQ(config::stonePlacementSlot(39006), 0);
    EXPECT_EQ(config::stoneSuitIcon(39011), "1002");
    // A bid without a row: slot 1, suit 0, no turn, no suit icon.
    EXPECT_EQ(config::stonePlacementSlot(39999), 1);
    EXPECT_EQ(config::stoneSuit(39999), 0);
    EXPECT_DOUBLE_EQ(config::stoneIconRotation(39999), 0);
    EXPECT_EQ(config::stoneSuitIcon(39999), "");
    EXPECT_TRUE(Config::get("DestinyItem")[39999].isNil());

    EXPECT_EQ(config::activeSuits({39000, 39001}), (std::vector<int64_t>{1001}));
    EXPECT_TRUE(config::activeSuits({39000, 39006}).empty());  // display-only counts for nothing
    // Suit 1002 needs four stones, as activate_num below shows, so three activate nothing. Suit
    // 1001 is active with two.
    EXPECT_TRUE(config::activeSuits({39010, 39011, 39012}).empty());
    // Stones without a row fall into suit 0, which does not become active however many there are.
    EXPECT_TRUE(config::activeSuits({39999, 39999}).empty());

    // The suits repeat what their stones carry, in tab order.
    const std::vector<Value> suits = config::destinySuits();
    ASSERT_EQ(suits.size(), 2u);
    EXPECT_EQ(suits[0]["group_id"].toInt(), 1001);
    EXPECT_EQ(suits[1]["group_id"].toInt(), 1002);
    EXPECT_EQ(suits[1]["group_name"].textRef(), "噬血");
    EXPECT_EQ(suits[1]["activate_num"].toInt(), 4);
    Config::get("DestinyItem").forEach([&](const Key& bid, const Value& stone) {
        const Value suit = Config::get("DestinyGroup")[stone["group_id"].toInt()];
        // Inside a lambda this leaves just the current call, so the remaining stones are still
        // checked.
        ASSERT_TRUE(suit.isTable()) << bid.asInt();
        for (const char* field : {"res", "activate_num", "effect_desc"})
            EXPECT_EQ(suit[field], stone[field]) << bid.asInt() << " " << field;
        // The name is compared for stones that go into a slot; one with part_id 0 may carry a
        // different group_name.
        if (stone["part_id"].toInt() > 0) {
            EXPECT_EQ(suit["group_name"], stone["group_name"]) << bid.asInt();
        }
    });

    const Value names = Config::get("DestinyAttrName");
    EXPECT_EQ(names.count(), 18u);
    names.forEach([&](const Key& k, const Value& n) {
        // Compares each pair of rows: two attributes share a sort number exactly when they share a
        // name. This keeps grouping by number and grouping by name the same.
        names.forEach([&](const Key& k2, const Value& n2) {
            EXPECT_EQ(n["sort"] == n2["sort"], n["name"] == n2["name"])
                << k.asText() << k2.asText();
        });
    });
    EXPECT_EQ(config::destinyAttrName("atk"), "攻击");
    EXPECT_EQ(config::destinyAttrName("def_p"), "防御");
    EXPECT_EQ(config::destinyAttrName("red_def"), "破甲");
    EXPECT_EQ(config::destinyAttrName("control"), "控制几率");
    EXPECT_EQ(config::destinyAttrName("hit"), "命中");
    EXPECT_EQ(config::destinyAttrName("nothing"), "");

    // Without a row the icon keeps its own size and place: zoom 1 and no offset.
    const config::IconPlacement plain = config::suitIconPlacement(2, 3);
    EXPECT_DOUBLE_EQ(plain.zoom, 1);
    EXPECT_DOUBLE_EQ(plain.x, 0);
    // The table is nested in the order of the arguments, 2 and then 3, and offset is a pair of x
    // and y.
    replaceTable("DestinyOffset",
                 map({{2, map({{3, map({{"zoom", 0.8}, {"offset", Value::array({4, -2})}})}})}}));
    const config::IconPlacement placed = config::suitIconPlacement(2, 3);
    EXPECT_DOUBLE_EQ(placed.zoom, 0.8);
    EXPECT_DOUBLE_EQ(placed.y, -2);

    // The last two rows match the same part and level, to show that the first match wins and "c"
    // is not reached.
    replaceTable("DestinyRes",
                 Value::array({map({{"part_id", 1}, {"intensify_lev", 0}, {"res", "a"}}),
                               map({{"part_id", 1}, {"intensify_lev", 3}, {"res", "b"}}),
                               map({{"part_id", 1}, {"intensify_lev", 3}, {"res", "c"}})}));
    EXPECT_EQ(config::stoneIcon(1, 3), "b");
    EXPECT_EQ(config::stoneIcon(1, 0), "a");
    EXPECT_EQ(config::stoneIcon(2, 0), "");
}

TEST_F(GrowthTablesTest, FateStoneStrengthening) {
    EXPECT_EQ(config::stoneDisplayName("晶石", 0), "晶石");
    // Each row gives the lowest level for its title. The highest row not above the stone's level
    // applies: 2 has none, 8 takes the title of 6, and 15 keeps that of 9.
    replaceTable("DestinyName",
                 Value::array({map({{"lev", 3}, {"name", "初"}}), map({{"lev", 6}, {"name", "中"}}),
                               map({{"lev", 9}, {"name", "高"}})}));
    EXPECT_EQ(config::stoneTitle(2), "");
    EXPECT_EQ(config::stoneTitle(3), "初");
    EXPECT_EQ(config::stoneTitle(8), "中");
    EXPECT_EQ(config::stoneTitle(15), "高");
    // The level goes in front and the title in brackets behind; at level 0 the name stays bare.
    EXPECT_EQ(config::stoneDisplayName("晶石", 7), "+7 晶石[中]");
    EXPECT_EQ(config::stoneDisplayName("晶石", 0), "晶石");
    // The grade rises every three levels, lev / 3 + 1: level 11 gives 4 and level 15 gives 6. It
    // stops at 6, so level 20 does not reach 7.
    for (const auto& [lev, grade] : std::vector<std::pair<int64_t, int64_t>>{{0, 1},
                                                                             {2, 1},
                                                                             {3, 2},
                                                                             {5, 2},
                                                                             {6, 3},
                                                                             {9, 4},
                                                                             {11, 4},
                                                                             {12, 5},
                                                                             {14, 5},
                                                                             {15, 6},
                                                                             {20, 6}})
        EXPECT_EQ(config::stoneNameGrade(lev), grade) << lev;

    // Level 15 is the maximum stored in intensify_lev_max, so there is no further step.
    EXPECT_TRUE(config::stoneStrengthenStep(15, 3).atMax);
    // A level without a cost row.
    replaceTable("DestinyCost", Value::table());
    const config::StrengthenStep bare = config::stoneStrengthenStep(4, 3);
    EXPECT_FALSE(bare.atMax);
    EXPECT_DOUBLE_EQ(bare.ratePercent, 100);
    EXPECT_EQ(bare.crystalCost, 0);
    // The row is keyed by the level being reached, 5 when coming from 4, and then by the second
    // argument. The pair holds the crystal cost and the rate in thousandths, so 650 reads as 65
    // percent.
    replaceTable("DestinyCost", map({{5, map({{3, Value::array({1200, 650})}})}}));
    const config::StrengthenStep step = config::stoneStrengthenStep(4, 3);
    EXPECT_EQ(step.crystalCost, 1200);
    EXPECT_DOUBLE_EQ(step.ratePercent, 65);

    replaceTable("DestinyUnsetCost", Value::table());
    // A missing row means that taking the stone out is free.
    EXPECT_EQ(config::stoneUnsetCost(3, 4), 0);
    replaceTable("DestinyUnsetCost", map({{3, map({{4, 80}})}}));
    EXPECT_EQ(config::stoneUnsetCost(3, 4), 80);

    replaceTable(
        "DestinyDecompose",
        map({{1, map({{2, Value::array({Value::array({44, 10}), Value::array({7, 99})})}})},
             {2, map({{2, Value::array({Value::array({44, 25})})}})}}));
    // Just the entries of asset 44 are added: 10 + 25 + 10 = 45. The 99 of asset 7 is ignored, and
    // the pair {5, 5} has no row and adds nothing.
    EXPECT_EQ(config::stoneDecomposeSum({{1, 2}, {2, 2}, {1, 2}, {5, 5}}), 45);

    // A row applies when the stone has each attribute the row lists, in any order; extra ones do
    // not matter. The third argument picks the column, here intensify_star3, which holds tenths:
    // 45 gives 4.5.
    replaceTable("DestinyAttr", Value::array({map({{"part_id", 1},
                                                   {"attr", Value::array({"atk_s", "atk_p"})},
                                                   {"intensify_star3", 45}}),
                                              map({{"part_id", 1},
                                                   {"attr", Value::array({"hp_max_per"})},
                                                   {"intensify_star3", 12}})}));
    EXPECT_DOUBLE_EQ(config::stoneStrengthenGain(1, {"atk_p", "atk_s", "crit"}, 3), 4.5);
    EXPECT_DOUBLE_EQ(config::stoneStrengthenGain(1, {"hp_max_per"}, 3), 1.2);
    // One of the two listed attributes is not enough. The lines below show that a part without a
    // row and a star without a column give 0 too.
    EXPECT_DOUBLE_EQ(config::stoneStrengthenGain(1, {"atk_p"}, 3), 0);
    EXPECT_DOUBLE_EQ(config::stoneStrengthenGain(2, {"atk_p", "atk_s"}, 3), 0);
    EXPECT_DOUBLE_EQ(config::stoneStrengthenGain(1, {"atk_p", "atk_s"}, 4), 0);
}

TEST_F(GrowthTablesTest, FateInstrumentTables) {
    const Value all = Config::get("DestinyInstrumentActivate");
    EXPECT_EQ(all.count(), 5u);
    all.forEach([&](const Key& k, const Value& r) {
        EXPECT_DOUBLE_EQ(r["fight_size"].toNumber(), 0.5);
        EXPECT_EQ(r["res"].textRef(), "F" + std::to_string(10000 + k.asInt() - 1000));
        EXPECT_EQ(r["name_res"].textRef(), "N" + k.toString());
        EXPECT_EQ(r["items"][1][2].toInt(), 30);
        EXPECT_EQ(config::attrPower(r["attr"]), 1493);  // 84800 + 16500 + 48000
    });
    EXPECT_TRUE(config::isInstrumentFighter("destiny"));
    EXPECT_FALSE(config::isInstrumentFighter("s1"));
    const config::InstrumentModel model = config::instrumentModel(1002);
    EXPECT_EQ(model.res, "F10002");
    EXPECT_DOUBLE_EQ(model.scale, 0.5);
    // An unknown instrument gives a model with an empty res, while its row reads as nil.
    EXPECT_EQ(config::instrumentModel(1009).res, "");
    EXPECT_TRUE(config::instrument(1009).isNil());

    // The attributes grow in proportion to the level, 24, 16 and 120 per level, so level 9 has
    // 1080 hp_max. The exp needed doubles from 30 to 60 after level 5.
    for (int64_t n = 1; n <= 9; ++n) {
        const Value lev = config::instrumentLevel(1000, n);
        EXPECT_EQ(numbers(lev["attr"]), (Attrs{{"atk_p", 24 * n},
                                               {"atk_s", 24 * n},
                                               {"def_p", 16 * n},
                                               {"def_s", 16 * n},
                                               {"hp_max", 120 * n}}));
        EXPECT_EQ(lev["exp"].toInt(), n <= 5 ? 30 : 60);
        EXPECT_EQ(lev["next_lev"].toInt(), n + 1);
        const Value skill = config::instrumentSkillLevel(62500, n);
        // Each skill level has a bid of its own, one above the last: level 1 is 62500 and level 9
        // is 62508, with next_bid linking them.
        EXPECT_EQ(skill["skill_bid"].toInt(), 62500 + n - 1);
        EXPECT_EQ(skill["next_bid"].toInt(), skill["skill_bid"].toInt() + 1);
        EXPECT_EQ(skill["learn_assets"][1][1].toInt(), 3);
        EXPECT_EQ(skill["learn_item"][1][1].toInt(), 32326);
    }
    EXPECT_TRUE(config::instrumentLevel(1000, 0).isNil());
    EXPECT_EQ(config::instrumentSkillLevel(62500, 5)["magic_attr"]["hurt"].toInt(), 250);
    EXPECT_EQ(config::instrumentSkillLevel(62500, 9)["learn_item"][2][2].toInt(), 2);
    EXPECT_EQ(config::instrumentSkillLevel(62500, 9)["attr"]["atk_speed"].toInt(), 13);

    EXPECT_FALSE(config::instrumentFeatureOpen(74));
    EXPECT_TRUE(config::instrumentFeatureOpen(75));
    EXPECT_EQ(config::instrumentPillAttrs(2)["hp_max"].toInt(), 600);
    // An argument of 0 gives an empty table instead of zero entries.
    EXPECT_TRUE(config::instrumentPillAttrs(0).empty());
}

// ---------------------------------------------------------------- artifact image, life skills

TEST_F(GrowthTablesTest, ArtifactPathAndLifeSkills) {
    // Career 1 serves as the pattern: the other careers must place their seven cells at the same
    // points, so a change of layout has to be made in each list.
    const Value first = config::artifactPlacements(1);
    ASSERT_EQ(first.size(), 7);
    for (int64_t career = 1; career <= 5; ++career) {
        const Value list = config::artifactPlacements(career);
        ASSERT_EQ(list.size(), 7);
        for (int64_t c = 1; c <= 7; ++c)
            for (const char* f : {"icon_x", "icon_y", "no", "txt_x", "txt_y"})
                EXPECT_EQ(list[c][f], first[c][f]) << career << ":" << c << ":" << f;
    }
    EXPECT_EQ(first[5]["no"].toInt(), 3);
    EXPECT_EQ(first[1]["txt_x"].toInt(), -53);
    EXPECT_TRUE(config::artifactPlacements(6).isNil());

    // Rows begin at level 0, and each holds the cost of the next level: 160 at level 0 and 2400 at
    // level 14.
    for (int64_t lev = 0; lev <= 14; ++lev) {
        const Value r = config::liveLearnRecord(1, lev);
        EXPECT_EQ(r["lev"].toInt(), lev);
        EXPECT_EQ(r["next_lev"].toInt(), lev + 1);
        EXPECT_EQ(r["learn_coin"].toInt(), 160 * (lev + 1));
    }
    // The maximum is the last level with a row, 14, even though that row names 15 as next. A skill
    // without rows has maximum 0.
    EXPECT_EQ(config::liveMaxLevel(1), 14);
    EXPECT_EQ(config::liveMaxLevel(2), 0);
    EXPECT_EQ(Config::get("LiveGuild_contrib2coin").toInt(), 1600);

    EXPECT_EQ(config::liveLowestLevel(config::LiveSkill::Charm), 0);
    EXPECT_TRUE(config::liveRecipeAt(config::LiveSkill::Charm, 10).isNil());
    // Builds a charm recipe for a range of levels whose product for career 2 is one id above that
    // for career 1, so the id shows which career was used.
    const auto fu = [](int64_t lo, int64_t hi, int64_t out1) {
        return map({{"lev_min", lo}, {"lev_max", hi}, {"out", map({{1, out1}, {2, out1 + 1}})}});
    };
    replaceTable("LiveFu", Value::array({fu(5, 9, 100), fu(10, 19, 200), fu(20, 29, 300)}));
    EXPECT_EQ(config::liveLowestLevel(config::LiveSkill::Charm), 5);
    // Below the lowest range there is no recipe, so the search does not round up.
    EXPECT_TRUE(config::liveRecipeAt(config::LiveSkill::Charm, 4).isNil());
    EXPECT_EQ(config::liveRecipeAt(config::LiveSkill::Charm, 12)["lev_min"].toInt(), 10);
    // Level 99 is past the last range, and charms then keep using the top recipe.
    const Value top = config::liveRecipeAt(config::LiveSkill::Charm, 99);
    EXPECT_EQ(top["lev_min"].toInt(), 20);
    EXPECT_EQ(config::liveCharmProduct(top, 2), 301);
    EXPECT_EQ(config::liveCharmProduct(top, 13), 300);  // career prefix 1
    EXPECT_EQ(config::liveCharmProduct(top, 4), 0);

    // The ranges overlap from 8 to 10. At level 9 both rows fit and the later one is taken; at 3
    // just the first fits.
    replaceTable("LivePeng",
                 Value::array({map({{"lev_min", 1}, {"lev_max", 10}, {"learn_item_bid", 0}}),
                               map({{"lev_min", 8}, {"lev_max", 20}, {"learn_item_bid", 9}})}));
    EXPECT_EQ(config::liveRecipeAt(config::LiveSkill::Cooking, 9)["learn_item_bid"].toInt(), 9);
    EXPECT_EQ(config::liveRecipeAt(config::LiveSkill::Cooking, 3)["learn_item_bid"].toInt(-1), 0);
    // Cooking has no recipe past its last range, unlike charms, which stay on the top one.
    EXPECT_TRUE(config::liveRecipeAt(config::LiveSkill::Cooking, 21).isNil());

    replaceTable("LiveCai", Value::array({map({{"open_lev", 1}}), map({{"open_lev", 5}}),
                                          map({{"open_lev", 9}})}));
    // open_lev is an inclusive minimum, so level 5 opens the recipes of 1 and 5 but not that of 9.
    EXPECT_EQ(config::liveOpenRecipes(config::LiveSkill::Tailoring, 5).size(), 2u);
    EXPECT_TRUE(config::liveOpenRecipes(config::LiveSkill::Tailoring, 0).empty());
    EXPECT_EQ(config::liveLowestLevel(config::LiveSkill::Tailoring), 1);
    EXPECT_TRUE(config::liveOpenRecipes(config::LiveSkill::Forging, 50).empty());
}

}  // namespace
