/*
 * Checks the attribute vocabulary, the power formula, the arithmetic on attribute sets and the
 * hero growth tables. An attribute set may be a table keyed by name or by id, or a list of pairs,
 * and the readers are expected to treat these forms alike. Names and ids are resolved through the
 * vocabulary tables, power is a weighted sum over the weight tables, and shown lines take their
 * order from the ids. Tests that need other data either write into a loaded table or patch the
 * module text before their first read. Malformed input has to be logged and skipped without
 * spoiling the rest.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "base/base_class.h"
#include "base/lazy_loader.h"
#include "config/attr_tables.h"
#include "config/config_loader.h"
#include "support/config_fixture.h"
#include "support/log_capture.h"

using base::Config;
using engine::Key;
using engine::Value;

namespace {

// The shipped tables, with a writable path of the test's own for patched module files.
class AttrTablesTest : public testing_support::ConfigTest {
  protected:
    // The entries are keyed by name; tests that want id keys set them on the table by number.
    static Value attrs(std::initializer_list<std::pair<const char*, Value>> entries) {
        const Value t = Value::table();
        for (const auto& [k, v] : entries)
            t.set(k, v);
        return t;
    }
};

TEST_F(AttrTablesTest, VocabularyTablesAreExactInversesOverSixtyIds) {
    const Value id2key = Config::get("AttrId2Key");
    const Value key2id = Config::get("AttrKey2Id");
    const Value id2str = Config::get("AttrId2Str");
    const Value key2str = Config::get("AttrKey2Str");
    EXPECT_EQ(Config::get("AttrLen").toInt(), 60);
    // Equal counts matter here: together with the round trip of each id below they rule out two
    // ids sharing a key and stray entries in one direction.
    for (const Value& t : {id2key, key2id, id2str, key2str, Config::get("AttrPower"),
                           Config::get("AttrPartnerPower")})
        EXPECT_EQ(t.count(), 60u);

    // The ids come in two blocks, 101 to 156 and 201 to 204, which makes 56 + 4 = 60, the value of
    // AttrLen.
    std::vector<int64_t> ids;
    for (int64_t id = 101; id <= 156; ++id)
        ids.push_back(id);
    for (int64_t id = 201; id <= 204; ++id)
        ids.push_back(id);
    for (const int64_t id : ids) {
        const Value key = config::attrKeyOfId(id);
        // The check is fatal because textRef is called on the key right after it.
        ASSERT_TRUE(key.isText()) << id;
        EXPECT_EQ(config::attrIdOfKey(key.textRef()).toInt(), id) << id;
        EXPECT_EQ(config::attrNameOfKey(key.textRef()), config::attrNameOfId(id)) << id;
        EXPECT_FALSE(config::attrNameOfId(id).textRef().empty()) << id;
    }
    // Every key of the inverse map leads back to itself.
    key2id.forEach([&](const Key& k, const Value& id) {
        EXPECT_EQ(config::attrKeyOfId(id.toInt()).textRef(), k.asText());
    });

    EXPECT_EQ(config::attrKeyOfId(104).textRef(), "constiution");
    EXPECT_EQ(config::attrNameOfId(146).textRef(), "伤害提高");
    EXPECT_EQ(config::attrNameOfId(147).textRef(), "伤害减免");
    EXPECT_EQ(config::attrNameOfKey("res_s").textRef(), "物理伤害减免");
    EXPECT_EQ(config::attrNameOfKey("dam_p").textRef(), "法术伤害提高");
    EXPECT_EQ(config::attrNameOfId(204).textRef(), "总抗暴率");

    // These values sit just outside both ends of the two blocks, so a range check that is off by
    // one would show up here.
    for (const int64_t outside : {0, 100, 157, 200, 205, -101}) {
        EXPECT_TRUE(config::attrKeyOfId(outside).isNil()) << outside;
        EXPECT_TRUE(config::attrNameOfId(outside).isNil()) << outside;
    }
    EXPECT_TRUE(config::attrIdOfKey("hp_max_per").isNil());
    EXPECT_TRUE(config::attrNameOfKey("").isNil());
    // Missing reads create nothing.
    EXPECT_EQ(id2key.count(), 60u);
    EXPECT_EQ(key2id.count(), 60u);
}

TEST_F(AttrTablesTest, PartnerWeightsEqualRoleWeightsKeyForKey) {
    const Value role = Config::get("AttrPower");
    const Value partner = Config::get("AttrPartnerPower");
    int64_t weighted = 0;
    role.forEach([&](const Key& k, const Value& w) {
        // A key missing from the partner table reads as -1 and is reported, where a default of 0
        // would hide it behind the many keys of weight 0.
        EXPECT_EQ(partner[k].toInt(-1), w.toInt()) << k.asText();
        EXPECT_TRUE(config::attrIdOfKey(k.asText()).isInt()) << k.asText();
        if (w.toInt() > 0) ++weighted;
    });
    // Just 20 of the 60 keys carry a positive weight. A set made of the others, such as hp or
    // hurt, therefore has power 0.
    EXPECT_EQ(weighted, 20);
    // Weights are hundredths of a point of power: 450 means that one atk_speed is worth 4.5.
    EXPECT_EQ(role["atk_speed"].toInt(), 450);
    EXPECT_EQ(role["atk_abs_p"].toInt(), 41);
}

TEST_F(AttrTablesTest, PowerRoundsHalfUpAfterWeighting) {
    struct Case {
        const char* what;
        Value attrs;
        int64_t power;
    };
    // Power is the weighted sum divided by 100, plus 0.5, rounded down. One atk_speed gives 4.5 +
    // 0.5 = 5, and minus one gives -4.5 + 0.5 = -4, so halves go up on the negative side too. Keys
    // without a weight and percent keys add 0, and numeric text counts as its number.
    const std::vector<Case> cases = {
        {"empty set", Value::table(), 0},
        {"hp_max 100", attrs({{"hp_max", 100}}), 24},
        {"atk_s 1: 1.06 + 0.5", attrs({{"atk_s", 1}}), 1},
        {"atk_speed 10", attrs({{"atk_speed", 10}}), 45},
        {"atk_speed 1: exactly 4.5", attrs({{"atk_speed", 1}}), 5},
        {"def_s 50: exactly 16.5", attrs({{"def_s", 50}}), 17},
        {"hp_max 25: 6.0", attrs({{"hp_max", 25}}), 6},
        {"crit 1: 1.83", attrs({{"crit", 1}}), 2},
        {"atk_speed -1: -4.5 up to -4", attrs({{"atk_speed", -1}}), -4},
        {"atk_speed -2: -9", attrs({{"atk_speed", -2}}), -9},
        {"hp alone", attrs({{"hp", 100000}}), 0},
        {"hurt alone", attrs({{"hurt", 500}}), 0},
        {"crit_rate_show alone", attrs({{"crit_rate_show", 77}}), 0},
        {"percent key", attrs({{"hp_max_per", 50}}), 0},
        {"key outside the vocabulary", attrs({{"luck", 9}}), 0},
        {"numeric text", attrs({{"hp_max", "100"}}), 24},
        {"sum before rounding", attrs({{"atk_s", 1}, {"atk_p", 1}, {"crit", 1}}), 4},
        {"id keys",
         [] {
             // Id 109 is hp_max and 111 is atk_speed, so the set gives 24 + 45 = 69.
             const Value t = Value::table();
             t.set(109, 100);
             t.set(111, 10);
             return t;
         }(),
         69},
        {"pairs", Value::array({Value::array({"hp_max", 100}), Value::array({"atk_s", 1})}), 25},
        {"pairs by id", Value::array({Value::array({109, 100})}), 24},
    };
    // Both weight tables hold the same numbers, so one expected value serves for the default and
    // for the partner weights.
    for (const Case& c : cases) {
        EXPECT_EQ(config::attrPower(c.attrs), c.power) << c.what;
        EXPECT_EQ(config::attrPower(c.attrs, config::PowerWeights::Partner), c.power) << c.what;
    }
    EXPECT_EQ(config::powerOfWeightedSum(450), 5);
    // Just under the half: 4.49999 + 0.5 is still below 5 and rounds down to 4.
    EXPECT_EQ(config::powerOfWeightedSum(449.999), 4);
    EXPECT_EQ(config::powerOfWeightedSum(-50), 0);
    // -0.51 + 0.5 is slightly below zero, and rounding down makes it -1. Cutting off the fraction
    // would give 0.
    EXPECT_EQ(config::powerOfWeightedSum(-51), -1);
}

TEST_F(AttrTablesTest, APowerBeyond64BitsIsHeldAtTheLimit) {
    testing_support::LogCapture log;
    // 2^62 points of a weight-1000 key: a hundredth of that is past what 64 bits hold.
    EXPECT_EQ(config::powerOfWeightedSum(4.6e18 * 1000), std::numeric_limits<int64_t>::max());
    // The limit has to be applied before the conversion, since turning a double outside the range
    // of int64_t into an integer is undefined in C++.
    EXPECT_EQ(config::powerOfWeightedSum(-1e30), std::numeric_limits<int64_t>::min());
    // 9.2e18 is still below the maximum of about 9.22e18, so this sum must pass through unchanged
    // and not be held at the limit.
    EXPECT_EQ(config::powerOfWeightedSum(9.2e20), 9200000000000000000);
    EXPECT_TRUE(log.contains("does not fit 64 bits"));
}

TEST_F(AttrTablesTest, MalformedAttributeSetsAreLoggedAndAddNothing) {
    testing_support::LogCapture log;
    // The unreadable hp_max entry is dropped on its own; atk_speed still brings its 45.
    EXPECT_EQ(config::attrPower(attrs({{"hp_max", "lots"}, {"atk_speed", 10}})), 45);
    EXPECT_TRUE(log.contains("hp_max"));
    // Cleared so that the next check on errors cannot be satisfied by the hp_max message above.
    log.clear();
    EXPECT_EQ(config::attrPower(Value("hp_max")), 0);
    EXPECT_FALSE(log.errors().empty());
    EXPECT_EQ(config::attrPower(Value()), 0);
    // A pair whose first element is a table names no attribute and adds nothing.
    EXPECT_EQ(config::attrPower(Value::array({Value::array({Value::table(), 5})})), 0);
}

// Lines are ordered by id, and a percent key takes the id and name of its bare key. hp_max_per and
// hp_max therefore share 109, with the percent line first. An unknown key gets id 0 yet goes to
// the end, so the order is not simply that of the id field.
TEST_F(AttrTablesTest, ShownListsSortByIdWithPercentKeysUnderTheirBareKey) {
    const Value set =
        attrs({{"dodge", 7}, {"hp_max_per", 5}, {"atk_s", 20}, {"mystery", 1}, {"hp_max", 100}});
    set.set(111, 3);  // an id entry
    const std::vector<config::AttrLine> lines = config::attrLines(set);
    // A fatal check, because the lines below index the vector without a bounds check.
    ASSERT_EQ(lines.size(), 6u);
    const std::vector<std::string> keys = {"atk_s",     "hp_max_per", "hp_max",
                                           "atk_speed", "dodge",      "mystery"};
    for (size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(lines[i].key, keys[i]) << i;
    // The line keeps the full key hp_max_per, while id and name belong to hp_max; the percent flag
    // is what tells the two lines apart.
    EXPECT_EQ(lines[1].id, 109);
    EXPECT_EQ(lines[1].name, "生命");
    EXPECT_TRUE(lines[1].percent);
    EXPECT_FALSE(lines[2].percent);
    // The entry set under id 111 comes out under its key, atk_speed, with its name resolved.
    EXPECT_EQ(lines[3].name, "速度");
    EXPECT_EQ(lines[3].value, 3);
    EXPECT_EQ(lines[5].id, 0);
    EXPECT_TRUE(lines[5].name.empty());

    EXPECT_TRUE(config::isPercentAttrKey("atk_p_per"));
    // The suffix alone has no bare key in front of it and does not count as a percent key.
    EXPECT_FALSE(config::isPercentAttrKey("_per"));
    EXPECT_EQ(config::bareAttrKey("atk_p_per"), "atk_p");
    // Membership goes by the exact key, not by a prefix: reduce_p belongs to the group and
    // reduce_s does not.
    for (const char* tenths : {"hurt", "reduce", "hurt_s", "hurt_p", "reduce_p"})
        EXPECT_TRUE(config::isTenthPercentAttrKey(tenths)) << tenths;
    EXPECT_FALSE(config::isTenthPercentAttrKey("reduce_s"));
}

TEST_F(AttrTablesTest, AttributeSumsAndDifferences) {
    const Value total = Value::table();
    config::addAttrs(total, attrs({{"hp_max", 100}, {"atk_s", 5}}));
    // The last argument multiplies the added set: 100 + 50 * 2 = 200. The total is changed in
    // place.
    config::addAttrs(total, Value::array({Value::array({"hp_max", 50})}), 2);
    EXPECT_EQ(total["hp_max"], Value(200));
    // Whole numbers must stay integers after adding; a total becomes fractional when a fraction is
    // added to it, as atk_s does below.
    EXPECT_TRUE(total["hp_max"].isInt());
    EXPECT_EQ(total["atk_s"], Value(5));
    config::addAttrs(total, attrs({{"atk_s", 0.5}}));
    EXPECT_DOUBLE_EQ(total["atk_s"].toNumber(), 5.5);

    // The result is the first set minus the second: 810 - 371 = 439. A key missing from the second
    // counts as zero there, and one found just in the second, like crit, is left out instead of
    // appearing as -3.
    const Value gain = config::attrDifference(attrs({{"hp_max", 810}, {"atk_s", 162}}),
                                              attrs({{"hp_max", 371}, {"crit", 3}}));
    EXPECT_EQ(gain["hp_max"], Value(439));
    EXPECT_EQ(gain["atk_s"], Value(162));
    EXPECT_TRUE(gain["crit"].isNil());
}

TEST_F(AttrTablesTest, RoleAttrKeyToValueReadsEnToCn) {
    // The shipped table has no entry for gold, so the value read further down can come only from
    // the one this test sets.
    EXPECT_TRUE(config::roleAttrKeyToValue("gold").isNil());
    const Value names = Config::get("EnToCn");
    ASSERT_TRUE(names.isTable());
    names.set("gold", "金币");
    EXPECT_EQ(config::roleAttrKeyToValue("gold").textRef(), "金币");
    EXPECT_TRUE(config::roleAttrKeyToValue("silver").isNil());

    // The global class exists once its module has loaded, and a second load keeps it.
    const base::ClassRef cls = base::getClass("Config_RoleAttr");
    ASSERT_TRUE(cls);
    base::InstanceRef probe = cls->New();
    EXPECT_EQ(probe->call("keyToValue", {Value("gold")}).textRef(), "金币");
    // A call without an argument has to give nil as well, not fail.
    EXPECT_TRUE(probe->call("keyToValue", {}).isNil());
    ASSERT_TRUE(config::ConfigLoader::loadDataModule("config/config_role_attribute"));
    EXPECT_EQ(base::getClass("Config_RoleAttr"), cls);
}

TEST_F(AttrTablesTest, HeroGrowthRowsKeepTheirPairsAndRunningTotals) {
    const Value base = Config::get("HeroAttrBase")[1];
    ASSERT_TRUE(base.isTable());
    struct Row {
        int64_t level, atk, def, hp, hit, crit;
    };
    for (const Row& r : std::vector<Row>{{1, 8, 5, 51, 1, 2},
                                         {2, 15, 11, 102, 2, 4},
                                         {10, 76, 54, 509, 11, 17},
                                         {11, 91, 64, 605, 13, 20},
                                         {18, 192, 135, 1281, 28, 42}}) {
        const Value& lev = base[r.level];
        // Nine entries are exactly the attributes checked below: four pairs of equal values (atk,
        // def, hit with dodge, crit with tenacity) plus hp_max. A tenth would be noticed here.
        EXPECT_EQ(lev.count(), 9u) << r.level;
        EXPECT_EQ(lev["atk_p"].toInt(), r.atk) << r.level;
        EXPECT_EQ(lev["atk_s"].toInt(), r.atk) << r.level;
        EXPECT_EQ(lev["def_p"], lev["def_s"]) << r.level;
        EXPECT_EQ(lev["def_p"].toInt(), r.def) << r.level;
        EXPECT_EQ(lev["hp_max"].toInt(), r.hp) << r.level;
        EXPECT_EQ(lev["hit"], lev["dodge"]) << r.level;
        EXPECT_EQ(lev["hit"].toInt(), r.hit) << r.level;
        EXPECT_EQ(lev["crit"], lev["tenacity"]) << r.level;
        EXPECT_EQ(lev["crit"].toInt(), r.crit) << r.level;
    }

    const Value steps = Config::get("HeroAttrQuality")[30000];
    ASSERT_EQ(steps.size(), 9);
    // Aptitudes grow in proportion to the step: atk_p is 2.2 at step 1 and 19.8 at step 9. They
    // are fractions, so they are compared within a tolerance.
    for (int64_t k = 1; k <= 9; ++k) {
        const Value& step = steps[k];
        EXPECT_EQ(step["model"].toInt(), 1);
        EXPECT_NEAR(step["aptitude"]["atk_p"].toNumber(), 2.2 * k, 1e-9);
        EXPECT_NEAR(step["aptitude"]["def_s"].toNumber(), 1.6 * k, 1e-9);
        EXPECT_NEAR(step["aptitude"]["hp_max"].toNumber(), 1.8 * k, 1e-9);
        // The default of -1 tells a shipped zero from a missing key; the ratio check below does
        // the same.
        EXPECT_EQ(step["aptitude"]["atk_s"].toNumber(-1), 0);
        const Value& ratio = step["ratio"];
        EXPECT_EQ(ratio.count(), 9u);
        EXPECT_EQ(ratio["atk_p"], ratio["def_p"]);
        EXPECT_EQ(ratio["atk_s"].toInt(-1), 0);
        for (const char* same : {"dodge", "hit", "tenacity"})
            EXPECT_EQ(ratio[same], ratio["crit"]) << same;
    }
    EXPECT_EQ(steps[1]["ratio"]["crit"].toInt(), 1525);
    EXPECT_EQ(steps[9]["ratio"]["atk_p"].toInt(), 10500);
    EXPECT_EQ(steps[9]["ratio"]["crit"].toInt(), 65494);
    EXPECT_TRUE(Config::get("HeroAttrQuality")[30100].isNil());

    // exp_total of n is exp_total of n − 1 plus exp_max of n, wherever both rows ship.
    const Value lev = Config::get("HeroLevUp");
    // Level 0 must exist with zeros, because the running total of level 1 builds on it.
    EXPECT_EQ(lev[0]["exp_max"].toInt(-1), 0);
    EXPECT_EQ(lev[0]["exp_total"].toInt(-1), 0);
    int checked = 0;
    for (int64_t n = 1; n <= 100; ++n) {
        // Not each level ships a row, so a pair with a gap on either side is skipped.
        if (!lev[n].isTable() || !lev[n - 1].isTable()) continue;
        EXPECT_EQ(lev[n]["exp_total"].toInt(),
                  lev[n - 1]["exp_total"].toInt() + lev[n]["exp_max"].toInt())
            << n;
        ++checked;
    }
    // Keeps the test from passing without having compared anything, should the gaps leave no
    // neighbouring rows.
    EXPECT_GE(checked, 3);
    EXPECT_EQ(lev[100]["exp_total"].toInt(), 214087392);
    EXPECT_EQ(lev[60]["exp_total"].toInt(), 10800844);
    EXPECT_TRUE(lev[101].isNil());
}

TEST_F(AttrTablesTest, ElementMatricesMirrorTheirAdvantages) {
    const Value opp = Config::get("HeroAttrOpp");
    ASSERT_EQ(opp.size(), 2);
    for (int64_t i = 1; i <= 5; ++i) {
        ASSERT_EQ(opp[1][i].size(), 5) << i;
        for (int64_t j = 1; j <= 5; ++j) {
            // Matrix 2 just favours equal elements: 110 on the diagonal and 100 elsewhere.
            EXPECT_EQ(config::elementDamagePercent(2, i, j), i == j ? 110 : 100);
            const int64_t there = config::elementDamagePercent(1, i, j);
            const int64_t back = config::elementDamagePercent(1, j, i);
            if (i == j) {
                EXPECT_EQ(there, 100);
            }
            // The rule holds in one direction only. Where one side deals 80 the other deals 120,
            // but 4 and 5 deal 120 to each other, so 120 does not imply 80 on the way back.
            if (there == 80) {
                EXPECT_EQ(back, 120) << i << "," << j;
            }
        }
    }
    EXPECT_EQ(config::elementDamagePercent(1, 1, 3), 120);  // fire against wind
    EXPECT_EQ(config::elementDamagePercent(1, 3, 2), 120);  // wind against water
    EXPECT_EQ(config::elementDamagePercent(1, 2, 1), 120);  // water against fire
    EXPECT_EQ(config::elementDamagePercent(1, 4, 5), 120);
    EXPECT_EQ(config::elementDamagePercent(1, 5, 4), 120);
    EXPECT_EQ(config::elementDamagePercent(1, 4, 1), 100);
    // An unknown matrix or element counts as neutral and gives 100, not zero damage.
    EXPECT_EQ(config::elementDamagePercent(3, 1, 1), 100);
    EXPECT_EQ(config::elementDamagePercent(1, 6, 1), 100);
}

TEST_F(AttrTablesTest, BrokenModuleIsReportedAndReadersStayQuiet) {
    patch("config/config_attr",
          "{\"AttrId2Key\": {\"101\": \"strength\",\n  \"102\" \"intellect\"}}");
    testing_support::LogCapture log;
    // Id 101 stands before the error, yet it must not be found: a module that fails to parse
    // contributes none of its entries.
    EXPECT_TRUE(config::attrKeyOfId(101).isNil());
    EXPECT_TRUE(config::attrIdOfKey("strength").isNil());
    EXPECT_EQ(config::attrPower(attrs({{"hp_max", 100}})), 0);
    // The line itself is still produced, since the code takes element 0; just its name is empty.
    EXPECT_TRUE(config::attrLines(attrs({{"hp_max", 1}}))[0].name.empty());
    EXPECT_TRUE(log.contains("config_attr"));
    EXPECT_TRUE(log.contains("line 2"));
}

}  // namespace
