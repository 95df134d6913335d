/*
 * Checks the readers for battle tuning and formation, play chains, element damage, asset codes,
 * enumerations and demons against the shipped tables. Tables are reached through Config::get or,
 * for global names, through the lazy loader, and the readers add defaults, copies and limits on
 * top. Several tests compare a reader with the raw table to show that reading neither changes nor
 * extends it. Others verify rules inside the data, such as inverse maps and running sums, so that
 * an edit to one table that forgets its partner is noticed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "base/lazy_loader.h"
#include "config/battle_tables.h"
#include "config/demon_tables.h"
#include "config/enums_tables.h"
#include "support/config_fixture.h"
#include "support/log_capture.h"

using base::Config;
using base::LazyLoader;
using config::BattleTables;
using config::DemonTables;
using config::EnumsTables;
using engine::Value;

namespace {

// The shipped tables, with an empty writable path of the test's own in front of them.
class BaseTablesTest : public testing_support::ConfigTest {
  protected:
    // For names that are looked up as globals, such as ConfBattle or GameSystem, and not through
    // Config::get.
    static Value global(const char* name) { return LazyLoader::getInstance().getGlobal(name); }
};

// ---- battle tuning and formation places

TEST_F(BaseTablesTest, FormationPlacesOnTheShippedGrid) {
    struct Case {
        int64_t position;
        bool own;
        double x, y;
    };
    const Value conf = BattleTables::testConf();
    // Positions 1 to 9 fill the grid three to a column, and position 10 stands apart. Position 5
    // is column 2, row 2, so on the own side x is 34 - 18 = 16 and y is 19 - 12 = 7. The other
    // side adds the column distance to its own offset instead of subtracting it, which mirrors the
    // formation.
    for (const Case& c : std::vector<Case>{{10, true, 16, 48},
                                           {1, true, 22, 19},
                                           {2, true, 34 - 10, 19 - 12},
                                           {9, true, 32 - 26, 19 - 24},
                                           {5, true, 34 - 18, 19 - 12},
                                           {1, false, 48 + 10, 19},
                                           {6, false, 48 + 18, 19 - 24},
                                           {10, false, 46 + 18, 48}}) {
        const auto p = BattleTables::formationGrid(c.position, c.own, conf);
        // Positions outside 1 to 10 have no place, so the result is tested before it is
        // dereferenced.
        ASSERT_TRUE(p) << c.position;
        EXPECT_DOUBLE_EQ(p->x, c.x) << c.position << (c.own ? " own" : " other");
        EXPECT_DOUBLE_EQ(p->y, c.y) << c.position << (c.own ? " own" : " other");
    }
    // Leaving out the configuration must mean the shipped one, not the built-in defaults.
    EXPECT_EQ(BattleTables::formationGrid(1, true), BattleTables::formationGrid(1, true, conf));
    EXPECT_FALSE(BattleTables::formationGrid(0, true));
    EXPECT_FALSE(BattleTables::formationGrid(11, false));
    // Column 1 stands nearest the middle on both sides.
    EXPECT_GT(BattleTables::formationGrid(1, true)->x, BattleTables::formationGrid(7, true)->x);
    EXPECT_LT(BattleTables::formationGrid(1, false)->x, BattleTables::formationGrid(7, false)->x);
}

TEST_F(BaseTablesTest, TuningDefaultsWhenKeysAreAbsent) {
    const Value empty = Value::table();
    struct Case {
        const char* key;
        double shipped, fallback;
    };
    // The shipped value and the fallback differ for each key except shakeRate, so the number shows
    // which source was used. For shakeRate the two are equal and the test cannot tell them apart.
    for (const Case& c : std::vector<Case>{{"back_grid", 2, 4},
                                           {"back_time", 0.07, 0.5},
                                           {"hurt_jump_height", 10, 5},
                                           {"miss_back_time", 0.3, 0.2},
                                           {"miss_return_time", 0.3, 0.1},
                                           {"black_screen_deley", 0.2, 0},
                                           {"max_grid", 80, 24},
                                           {"shakeRate", 0.015, 0.015}}) {
        EXPECT_DOUBLE_EQ(BattleTables::testConfNumber(c.key), c.shipped) << c.key;
        EXPECT_DOUBLE_EQ(BattleTables::testConfNumber(empty, c.key), c.fallback) << c.key;
    }

    // Without the lists: offsets {8, 8, 8, 5} / {9, 9, 9, 5}, distances {1, 3, 5}.
    EXPECT_EQ(BattleTables::formationGrid(1, true, empty), engine::Vec2(8 - 1, 5 - 1));
    EXPECT_EQ(BattleTables::formationGrid(9, false, empty), engine::Vec2(9 + 5, 5 - 5));
    EXPECT_EQ(BattleTables::formationGrid(10, true, empty), engine::Vec2(8 - 3, 5 - 3));

    // Without max_grid a grid unit is a 24th of the screen.
    const engine::Size screen{1200, 720};
    // Each coordinate is divided by the grid size and scaled to the screen, then 190 is added to
    // y: 12 / 24 * 720 = 360, plus 190.
    EXPECT_EQ(BattleTables::gridToScreen({24, 12}, screen, empty), engine::Vec2(1200, 360 + 190));
    EXPECT_EQ(BattleTables::gridToScreen({40, 80}, screen, BattleTables::testConf()),
              engine::Vec2(600, 720 + 190));
    const Value broken = Value::table();
    // A grid size of zero must fall back to 24 like a missing one, otherwise the conversion would
    // divide by zero. With 24, x is 24 / 24 * 1200 = 1200.
    broken.set("max_grid", 0);
    EXPECT_EQ(BattleTables::gridToScreen({24, 0}, screen, broken), engine::Vec2(1200, 190));
}

TEST_F(BaseTablesTest, HitKindsAndAutomaticSkillWeights) {
    const Value fight = global("ConfBattle")["FightType"];
    // MISS is zero, so the default of -1 is needed to tell it from a missing key.
    EXPECT_EQ(fight["MISS"].toInt(-1), 0);
    EXPECT_EQ(fight["HIT"].toInt(), 1);
    EXPECT_EQ(fight["BAOJI"].toInt(), 2);

    EXPECT_EQ(Config::get("AutoSkill").count(), 2u);
    EXPECT_EQ(BattleTables::autoSkillTurns(16300), 2);
    EXPECT_EQ(BattleTables::autoSkillTurns(11300), 2);
    // A skill without an entry gets 1 turn; the two listed ones get 2.
    EXPECT_EQ(BattleTables::autoSkillTurns(10100), 1);
    EXPECT_EQ(BattleTables::autoSkillTurns(0), 1);
    EXPECT_EQ(Config::get("AutoSkill").count(), 2u);  // reads create nothing

    // Both checks are needed: the table has to exist and also hold nothing.
    EXPECT_TRUE(Config::get("client").isTable());
    EXPECT_TRUE(Config::get("client").empty());
}

// ---- play chains

TEST_F(BaseTablesTest, PlayChains) {
    // A step is either a single row number or a list of numbers; both become a vector so that the
    // checks can treat them alike.
    auto ids = [](const Value& step) {
        std::vector<int64_t> out;
        if (step.isNumber()) return std::vector<int64_t>{step.toInt()};
        for (int64_t i = 1; i <= step.size(); ++i)
            out.push_back(step[i].toInt());
        return out;
    };
    const Value chain8 = BattleTables::playOrderChain(8);
    ASSERT_EQ(chain8.size(), 3);
    EXPECT_EQ(ids(chain8[1]), std::vector<int64_t>{9});
    EXPECT_EQ(ids(chain8[2]), std::vector<int64_t>{11});
    EXPECT_EQ(ids(chain8[3]), std::vector<int64_t>{7});

    const Value chain30 = BattleTables::playOrderChain(30);
    EXPECT_EQ(ids(chain30[1]), (std::vector<int64_t>{45, 46, 47}));
    EXPECT_EQ(ids(chain30[2]), std::vector<int64_t>{11});
    EXPECT_EQ(ids(BattleTables::playOrderChain(19020)[1]), std::vector<int64_t>{19020});
    EXPECT_EQ(BattleTables::playOrderChain(16200).debugString(),
              BattleTables::playOrderChain(16400).debugString());

    // The reader gets a copy: taking steps off it leaves the table as it was.
    Value copy = BattleTables::playOrderChain(30);
    copy.remove(1);
    copy[1].set(1, 999);
    // Had the reader handed out the table itself, the remove above would leave two steps here
    // instead of three.
    EXPECT_EQ(Config::get("PlayOrder")[30].size(), 3);
    EXPECT_EQ(ids(Config::get("PlayOrder")[30][1]), (std::vector<int64_t>{45, 46, 47}));
    EXPECT_EQ(Config::get("PlayOrder")[30][2].toInt(), 11);
    EXPECT_TRUE(BattleTables::playOrderChain(12345).isNil());

    // The chains name 132 distinct rows, lists inside lists included.
    std::set<int64_t> rows;
    // Held in a std::function because the lambda calls itself by name, which an auto variable does
    // not allow in its own initializer.
    std::function<void(const Value&)> walk = [&](const Value& v) {
        if (v.isNumber()) rows.insert(v.toInt());
        v.forEach([&](const engine::Key&, const Value& inner) { walk(inner); });
    };
    Config::get("PlayOrder").forEach([&](const engine::Key&, const Value& c) { walk(c); });
    // The set drops repeats, so this counts the distinct rows named by the 80 chains, not the
    // steps.
    EXPECT_EQ(rows.size(), 132u);
    EXPECT_EQ(Config::get("PlayOrder").count(), 80u);
}

TEST_F(BaseTablesTest, PlayRowArguments) {
    const Value first = BattleTables::playOrderRow(1);
    EXPECT_EQ(first[1].toText(), "fadeOut");
    // The arguments are what follows the function name in the row, so the name itself must not be
    // among them.
    EXPECT_EQ(BattleTables::playRowArguments(first).debugString(),
              Value::array({0, 15}).debugString());
    const Value bare = Value::array({"fadeOut"});
    // A row with a name and nothing else still yields one argument, 0.
    EXPECT_EQ(BattleTables::playRowArguments(bare).debugString(), Value::array({0}).debugString());
    EXPECT_TRUE(bare[2].isNil());  // the row itself is left alone
    EXPECT_TRUE(BattleTables::playOrderRow(7).isNil());
}

TEST_F(BaseTablesTest, ElementDamageAndBuffs) {
    EXPECT_EQ(BattleTables::elementDamage(1, 3, 2), 120);  // wind attacking water
    EXPECT_EQ(BattleTables::elementDamage(1, 2, 3), 80);   // water attacking wind
    EXPECT_EQ(BattleTables::elementDamage(1, 4, 5), 120);
    for (int64_t a = 1; a <= 5; ++a) {
        for (int64_t d = 1; d <= 5; ++d)
            EXPECT_EQ(BattleTables::elementDamage(2, a, d), a == d ? 110 : 100) << a << d;
        // The attack field repeats the index of its row, so the row and its content cannot drift
        // apart unnoticed.
        EXPECT_EQ(Config::get("HeroModifyDamage")[1][1][a]["attack"].toInt(), a);
    }
    // An unknown matrix or element gives no value here, so callers have to handle an empty result.
    EXPECT_FALSE(BattleTables::elementDamage(3, 1, 1));
    EXPECT_FALSE(BattleTables::elementDamage(1, 1, 6));

    EXPECT_EQ(BattleTables::buff(10000)["count"].toInt(), 10);
    EXPECT_EQ(BattleTables::buff(10005)["effect"]["animate"].toText(), "M40000");
    EXPECT_EQ(BattleTables::buff(10008)["cli_effect"].toText(), "double");
    // The effect table is present but empty: this buff is described by cli_effect alone, and code
    // reading effect must cope with that.
    EXPECT_TRUE(BattleTables::buff(10008)["effect"].empty());
    EXPECT_TRUE(BattleTables::buff(1).isNil());
    EXPECT_EQ(Config::get("BuffToItem").count(), 9u);
    EXPECT_EQ(Config::get("BuffToItem")[28212].toInt(), 28572);
}

// ---- asset codes and enumerations

TEST_F(BaseTablesTest, AssetTablesAreInverse) {
    const Value codeToKey = Config::get("CodeToAssets");
    const Value keyToCode = Config::get("AssetsEnToCode");
    // Size and count agree, so the codes run from 1 to 46 without a gap and without an additional
    // key. The check is fatal because the loop below relies on that range.
    ASSERT_EQ(codeToKey.size(), 46);
    EXPECT_EQ(codeToKey.count(), 46u);
    EXPECT_EQ(keyToCode.count(), 46u);
    EXPECT_EQ(Config::get("CodeToAssetsName").size(), 46);
    for (int64_t code = 1; code <= 46; ++code) {
        // An unknown code gives an empty key, which is why emptiness is tested before the key is
        // used for the way back.
        const std::string key = EnumsTables::assetKey(code);
        ASSERT_FALSE(key.empty()) << code;
        EXPECT_EQ(EnumsTables::assetCode(key), code) << key;
        EXPECT_FALSE(EnumsTables::assetName(code).empty()) << code;
    }
    // The loop above starts from the codes; this one starts from the keys and would find a key
    // that points to the wrong code.
    keyToCode.forEach([&](const engine::Key& k, const Value& code) {
        EXPECT_EQ(codeToKey[code].toText(), k.asText());
    });
    EXPECT_EQ(EnumsTables::assetKey(2), "coin");
    EXPECT_EQ(EnumsTables::assetName(46), "血晶石");
    EXPECT_EQ(EnumsTables::assetKey(47), "");
    EXPECT_EQ(EnumsTables::assetName(0), "");
    // The way from key to code returns no value for an unknown key, unlike the name readers, which
    // return empty text.
    EXPECT_FALSE(EnumsTables::assetCode("nothing"));
}

TEST_F(BaseTablesTest, ExchangeRates) {
    EXPECT_EQ(EnumsTables::getRate(8, 2, 3), 4800);
    // Without an amount the rate for a single unit is returned, 1600; three units give 3 * 1600 =
    // 4800.
    EXPECT_EQ(EnumsTables::getRate(8, 2), 1600);
    testing_support::LogCapture log;
    // Rates have a direction: 8 to 2 is configured and the reverse is not derived from it. A
    // missing rate gives 0 and a log entry.
    EXPECT_EQ(EnumsTables::getRate(2, 8, 3), 0);
    EXPECT_EQ(EnumsTables::getRate(99, 2), 0);
    EXPECT_TRUE(log.contains("汇率没配置好"));
}

TEST_F(BaseTablesTest, AnExchangeBeyond64BitsIsHeldAtTheLimit) {
    testing_support::LogCapture log;
    const int64_t big = std::numeric_limits<int64_t>::max() / 1000;  // times 1600: too much
    EXPECT_EQ(EnumsTables::getRate(8, 2, big), std::numeric_limits<int64_t>::max());
    // A negative amount has to end at the lower limit; a wrapped product could come out with the
    // opposite sign.
    EXPECT_EQ(EnumsTables::getRate(8, 2, -big), std::numeric_limits<int64_t>::min());
    EXPECT_TRUE(log.contains("does not fit 64 bits"));
    // A small negative amount is multiplied as usual, so the sign alone must not trigger the
    // limit.
    EXPECT_EQ(EnumsTables::getRate(8, 2, -3), -4800);
}

TEST_F(BaseTablesTest, DefeatAdviceIcons) {
    const Value icons = Config::get("Icon");
    EXPECT_EQ(icons.count(), 15u);
    icons.forEach([](const engine::Key& k, const Value& icon) {
        // Each row repeats its own key as icon_id, so a copied row with a forgotten id fails here.
        EXPECT_EQ(icon["icon_id"].toInt(), k.asInt());
        EXPECT_FALSE(icon["desc"].toText().empty());
    });
    // A label holds either numbers or a word. The numbers come out in their order, and a word such
    // as FORM gives an empty list, not an error.
    EXPECT_EQ(EnumsTables::iconLabelNumbers(EnumsTables::icon(1001)["label"]),
              (std::vector<int64_t>{1, 16201}));
    EXPECT_EQ(EnumsTables::iconLabelNumbers(EnumsTables::icon(1007)["label"]),
              std::vector<int64_t>{3});
    EXPECT_EQ(EnumsTables::icon(1006)["label"].toText(), "FORM");
    EXPECT_TRUE(EnumsTables::iconLabelNumbers(Value("FORM")).empty());
    EXPECT_TRUE(EnumsTables::iconLabelNumbers(Value("")).empty());
    EXPECT_TRUE(EnumsTables::icon(2008).isNil());
    // Asking for the missing icon 2008 above must not have added an entry.
    EXPECT_EQ(icons.count(), 15u);
}

TEST_F(BaseTablesTest, Enumerations) {
    const Value gameSystem = global("GameSystem");
    // There are 33 entries because counting starts at 0 and RANK is 32.
    EXPECT_EQ(gameSystem.count(), 33u);
    EXPECT_EQ(gameSystem["UNKNOW"].toInt(-1), 0);
    EXPECT_EQ(gameSystem["RANK"].toInt(), 32);
    const Value demand = global("TaskDemandType");
    // The values are not contiguous: 28 entries, yet QUALIFYING is 1001, so the count must not be
    // used as an upper bound.
    EXPECT_EQ(demand.count(), 28u);
    EXPECT_EQ(demand["SPECIAL_LEVEL"].toInt(), 26);
    EXPECT_EQ(demand["QUALIFYING"].toInt(), 1001);
    EXPECT_EQ(global("SystemNum").toInt(), 30);
    EXPECT_EQ(global("SystemOpenType")["OPEN"].toInt(), 1);
    EXPECT_EQ(global("HeroType").debugString(), Value::array({1000, 1003, 1004}).debugString());
    EXPECT_EQ(global("NewPlayerTaskId").toInt(), 1001);
    EXPECT_TRUE(global("NewPlayerStep").isInt());
    EXPECT_TRUE(global("PROTOCAL_DELAY_INFO").isTable());
}

// ---- demons

TEST_F(BaseTablesTest, DemonTables) {
    const Value demons = Config::get("Demon");
    EXPECT_EQ(demons.count(), 9u);
    // Nine ids in steps of ten, the same number as the table holds, so the loop leaves no demon
    // out.
    for (int64_t id = 90000; id <= 90080; id += 10) {
        const Value d = DemonTables::demon(id);
        ASSERT_TRUE(d.isTable()) << id;
        EXPECT_EQ(d["bid"].toInt(), id);
        const int64_t career = d["career"].toInt(), element = d["nature"].toInt();
        // The chip id follows from element and career, three careers to an element. Demon 90080
        // has 52008, which is 52000 + 3 * 2 + 2, or element 3 and career 3.
        EXPECT_EQ(d["chip"].toInt(), 52000 + 3 * (element - 1) + (career - 1)) << id;
        EXPECT_EQ(d["star_info"].size(), 5);
    }
    EXPECT_EQ(DemonTables::demon(90080)["chip"].toInt(), 52008);
    EXPECT_EQ(DemonTables::skillsAt(90080, 2).debugString(),
              Value::array({11200, 12200}).debugString());
    // There are five star levels, so a sixth has no skills.
    EXPECT_TRUE(DemonTables::skillsAt(90080, 6).isNil());
    EXPECT_TRUE(DemonTables::demon(90001).isNil());
    EXPECT_EQ(demons.count(), 9u);

    EXPECT_EQ(DemonTables::chipsToReach(5), 310);
    // Starting from 0 gives the whole sum, the same 310 as reaching level 5 from nothing.
    EXPECT_EQ(DemonTables::chipsBetween(0, 5), 310);
    EXPECT_EQ(DemonTables::chipsBetween(3, 4), 100);
    EXPECT_FALSE(DemonTables::chipsToReach(6));
    // Going down has no price: the result is empty, neither negative nor zero.
    EXPECT_FALSE(DemonTables::chipsBetween(4, 3));
    // Each level's sum is the level below plus its own step.
    const Value starUp = Config::get("DemonStarUp");
    // Starts at 2 because the sum of each level is compared with the level before it.
    for (int64_t lev = 2; lev <= 5; ++lev)
        EXPECT_EQ(starUp[lev]["chip_sum"].toInt(),
                  starUp[lev - 1]["chip_sum"].toInt() + starUp[lev]["lev_up_chip"].toInt())
            << lev;

    EXPECT_EQ(DemonTables::actionPower(10100, 3), 3);
    EXPECT_EQ(DemonTables::actionPower(14800, 5), 11);
    // Five is the last entry for this action; past it there is no value, and the last one is not
    // carried on.
    EXPECT_FALSE(DemonTables::actionPower(14800, 6));
    EXPECT_EQ(Config::get("DemonKeyValue")["balance_ratio"].toInt(), 1);
}

}  // namespace
