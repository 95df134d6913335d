/*
 * Checks how positional item rows turn into named records and how the fields of those records are
 * then read. The fixture tests go through ItemTable and ItemAttrTables to the shipped tables or to
 * patched module files, while the plain tests build small Values by hand. ItemTable::get puts the
 * converted record in the place of its row in ItemData, so a test that wants to see the raw row
 * has to look before the first get of that id. The tests of broken data patch the module first,
 * then read, and match the captured log against the expected report.
 */
#include "config/item_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/error.h"
#include "base/lazy_loader.h"
#include "config/career_map.h"
#include "config/item_attr_tables.h"
#include "support/config_fixture.h"
#include "support/log_capture.h"

using base::Config;
using config::ItemAttrTables;
using config::ItemTable;
using config::NextBid;
using engine::Value;

namespace {

// The shipped tables, with a writable path of the test's own for patched module files.
class ItemTableTest : public testing_support::ConfigTest {};

TEST_F(ItemTableTest, FirstReadConvertsTheRowAndEveryReaderSharesTheRecord) {
    const Value data = Config::get("ItemData");
    // Column 1 of a row is a number, while a record has names for keys, so an integer at position
    // 1 tells that the row has not been converted yet.
    ASSERT_TRUE(data[10001][1].isInt()) << "still a positional row before the first read";

    const Value first = ItemTable::get(10001);
    const Value second = ItemTable::get(10001);
    ASSERT_TRUE(first.isTable());
    // sameTable asks for the very same table, not for equal contents. The second get, the raw
    // ItemData entry and entry() must all lead to the one record, or a change made through one of
    // them would be lost to the others.
    EXPECT_TRUE(first.sameTable(second));
    EXPECT_TRUE(Config::get("ItemData")[10001].sameTable(first));
    EXPECT_TRUE(ItemTable::entry(10001).sameTable(first));
    // Conversion goes row by row: reading 10001 leaves 10003 positional until someone asks for it.
    EXPECT_TRUE(data[10003][1].isInt()) << "other rows stay rows";

    // The record is writable, and the change reaches every later reader.
    EXPECT_TRUE(ItemTable::overwriteDesc(10001, "节日祝福"));
    EXPECT_EQ(ItemTable::get(10001)["desc"].toText(), "节日祝福");
}

TEST_F(ItemTableTest, MissingIdGivesNilWithoutCreatingEntries) {
    const Value data = Config::get("ItemData");
    // The handle stays on the live table, so comparing the count before and after shows whether a
    // failed lookup left an entry behind.
    const size_t before = data.count();
    testing_support::LogCapture log;
    EXPECT_TRUE(ItemTable::get(424242).isNil());
    EXPECT_FALSE(ItemTable::hasRow(424242));
    EXPECT_TRUE(ItemTable::get(0).isNil());
    EXPECT_TRUE(ItemTable::get(-2).isNil());
    EXPECT_EQ(data.count(), before);
    // An unknown id, zero and a negative id are ordinary answers of nil, not faults, so nothing
    // may be logged for them.
    EXPECT_TRUE(log.errors().empty());

    // Overwriting the text of an unknown item is refused with false; it must not create a record
    // that holds nothing but a desc.
    EXPECT_FALSE(ItemTable::overwriteDesc(424242, "x"));
    EXPECT_EQ(data.count(), before);
}

// The named view is the converter: its empty table read by id would answer nil for every item,
// so reading it is an error that names the converter.
TEST_F(ItemTableTest, TheItemViewIsReadThroughTheConverterOnly) {
    ASSERT_TRUE(ItemTable::get(10001).isTable());
    testing_support::LogCapture log;
    EXPECT_THROW(Config::get("Item"), base::ScriptError);
    // This count is fatal because the next line indexes the first error. The read both throws and
    // logs, and it logs exactly once.
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_NE(log.errors()[0].find("ItemTable::get"), std::string::npos) << log.errors()[0];
}

// The list below is the contract between column numbers and field names. It is checked against
// both recordFromRow and fieldOfColumn, so the two cannot drift apart. For example, column 8 holds
// 1008, which must come back under overlap.
TEST_F(ItemTableTest, ColumnsMapToTheirFields) {
    struct Column {
        int column;
        const char* field;
    };
    const std::vector<Column> columns = {
        {1, "bid"},          {2, "name"},       {3, "type"},
        {4, "lev"},          {5, "bind_type"},  {6, "quality"},
        {8, "overlap"},      {9, "durable"},    {10, "use_type"},
        {11, "source"},      {12, "cooldown"},  {13, "client_effect"},
        {14, "next_bid"},    {15, "condition"}, {16, "value"},
        {17, "item_res"},    {18, "attr"},      {19, "more_attr"},
        {20, "cumsum_attr"}, {21, "is_fuse"},   {22, "animate_res_id"},
        {23, "desc"},        {24, "vice_desc"}, {25, "make_desc"},
        {26, "grade"},       {27, "group"},     {28, "fast_use"},
        {29, "lingqi"},      {30, "effect"},    {31, "cli_ext"}};
    // Columns 1 to 31 without column 7 make 30 entries, which guards the list itself against a
    // dropped line.
    ASSERT_EQ(columns.size(), 30u);

    // Every cell distinct, so a field read from the wrong column shows.
    const Value row = Value::table();
    for (int c = 1; c <= ItemTable::kRowColumns; ++c)
        row.set(c, 1000 + c);
    const Value record = ItemTable::recordFromRow(row);
    for (const Column& col : columns) {
        EXPECT_EQ(record[col.field].toInt(), 1000 + col.column) << col.field;
        EXPECT_EQ(ItemTable::fieldOfColumn(col.column), col.field);
    }
    // With all 30 listed fields found, an equal count means that the record has no extra field.
    EXPECT_EQ(record.count(), 30u);
    // Column 7 has no field, so its cell, 1007, is searched for under every key of the record in
    // case it was stored under some other name.
    bool carriesColumn7 = false;
    record.forEach(
        [&](const engine::Key&, const Value& v) { carriesColumn7 |= v.toInt() == 1007; });
    EXPECT_FALSE(carriesColumn7);
    EXPECT_EQ(ItemTable::fieldOfColumn(7), "");
    EXPECT_EQ(ItemTable::fieldOfColumn(32), "");
}

TEST_F(ItemTableTest, TellingRowsReadAsTheirRecords) {
    const Value coin = ItemTable::get(2);
    EXPECT_EQ(coin["bid"].toInt(), 2);
    EXPECT_EQ(coin["name"].toText(), "铜钱");
    EXPECT_EQ(coin["type"].toInt(), 7);
    EXPECT_EQ(coin["quality"].toInt(), 3);
    EXPECT_EQ(coin["overlap"].toInt(), 9999999);
    EXPECT_EQ(coin["item_res"].toInt(), 36090);
    // Both lists are compared in their printed form, so the order of the entries counts as well as
    // their values.
    EXPECT_EQ(coin["source"].debugString(), Value::array({52, 4, 40, 98}).debugString());
    EXPECT_TRUE(config::hasUseCode(coin, 4));
    EXPECT_FALSE(config::hasUseCode(coin, 2));
    EXPECT_FALSE(config::itemGroupOf(coin).has_value()) << "an empty group is no group";
    // An item without a group must not pass as a member of group 0.
    EXPECT_FALSE(config::inItemGroup(coin, 0));

    const std::vector<std::pair<int64_t, int64_t>> potions = {
        {10001, 28000}, {10003, 28001}, {10005, 28002}, {10007, 28003}, {10009, 28004}};
    for (const auto& [bid, buff] : potions) {
        const Value potion = ItemTable::get(bid);
        EXPECT_EQ(potion["bid"].toInt(), bid);
        EXPECT_EQ(potion["effect"]["buff"][1].toInt(), buff);
        // Column 7 holds 0 and column 26 "": the record's grade is the empty text.
        EXPECT_TRUE(potion["grade"].isText());
        EXPECT_EQ(potion["grade"].toText(), "");
        EXPECT_TRUE(config::hasUseCode(potion, 2) && config::hasUseCode(potion, 5));
        EXPECT_TRUE(config::inItemGroup(potion, 10000)) << "group \"10000\" is group 10000";
    }
    EXPECT_EQ(ItemTable::lowestJewel(11), 37521);
    EXPECT_EQ(ItemTable::lowestJewel(20), 37701);
    // An argument without an entry gives no value, so a caller has to test the result before using
    // it as an item id.
    EXPECT_FALSE(ItemTable::lowestJewel(17).has_value());
}

// The whole code is tried first, then the last digit is dropped until a key matches. Career 1234
// has no key of its own and finds 123; 124 finds 12; 19999 goes down to 1; 21 tries 21 and 2 and
// finds nothing. A negative code matches nothing, even though 12 is a key.
TEST(CareerMap, WholeCodeThenDecimalPrefixesFromTheLongest) {
    const Value map = Value::table();
    // Each entry is ten times its key, so the value read shows which key was chosen.
    for (const int key : {1, 12, 123, 3, 0})
        map.set(key, key * 10);
    struct Case {
        int64_t career;
        // Optional, because 0 is a real key here and cannot double as the sign for no match.
        std::optional<int64_t> key;
    };
    const std::vector<Case> cases = {{123, 123},
                                     {1234, 123},
                                     {124, 12},
                                     {12, 12},
                                     {13, 1},
                                     {1, 1},
                                     {19999, 1},
                                     {3, 3},
                                     {35, 3},
                                     {2, std::nullopt},
                                     {21, std::nullopt},
                                     {0, 0},
                                     {-12, std::nullopt}};
    for (const Case& c : cases) {
        EXPECT_EQ(config::careerMapKey(map, c.career), c.key) << "career " << c.career;
        // The default of -1 keeps a missing entry apart from the entry of key 0, whose value is 0.
        EXPECT_EQ(config::careerMapEntry(map, c.career).toInt(-1), c.key ? *c.key * 10 : -1);
    }
    EXPECT_FALSE(config::careerMapKey(Value(5), 1).has_value());
    EXPECT_FALSE(config::careerMapKey(Value::table(), 1).has_value());
}

TEST(ItemRecordReaders, NextItemOnLevelUp) {
    const auto recordWith = [](Value next) {
        const Value r = Value::table();
        r.set("next_bid", std::move(next));
        return r;
    };
    const Value byCareer = Value::table();
    byCareer.set(11, 40111);
    byCareer.set(12, 40112);
    byCareer.set(2, 40102);
    struct Case {
        Value next;
        int64_t career;
        NextBid::Kind kind;
        int64_t bid;
    };
    // An empty or nil next_bid means the top level. A list with a single entry serves careers 1, 4
    // and 12 alike, although 4 has no key in it. Otherwise the career is looked up by its
    // prefixes: 123 finds 12 and gives 40112, 25 finds 2 and gives 40102. Career 13 finds neither
    // 13 nor 1, so the item does level up, but for other careers.
    const std::vector<Case> cases = {
        {Value::table(), 1, NextBid::Kind::TopLevel, 0},
        {Value(), 1, NextBid::Kind::TopLevel, 0},
        {Value::array({40003}), 1, NextBid::Kind::Item, 40003},
        {Value::array({40003}), 4, NextBid::Kind::Item, 40003},
        {Value::array({40003}), 12, NextBid::Kind::Item, 40003},
        {Value::array({1, 2, 3, 4, 5}), 3, NextBid::Kind::Item, 3},
        {byCareer, 12, NextBid::Kind::Item, 40112},
        {byCareer, 123, NextBid::Kind::Item, 40112},
        {byCareer, 25, NextBid::Kind::Item, 40102},
        {byCareer, 13, NextBid::Kind::OtherCareer, 0},
        {byCareer, 1, NextBid::Kind::OtherCareer, 0},
    };
    for (const Case& c : cases) {
        const NextBid next = config::nextBidOf(recordWith(c.next), c.career);
        EXPECT_EQ(next.kind, c.kind) << c.next.debugString() << " career " << c.career;
        EXPECT_EQ(next.bid, c.bid) << c.next.debugString() << " career " << c.career;
    }
}

// The text before the first bar is the kind and the remaining parts are arguments, kept as text. A
// trailing bar yields one empty argument, while no bar at all yields none. An empty text and a
// record without the field both give an empty kind.
TEST(ItemRecordReaders, ClientEffectSplitsAtBars) {
    const auto effectOf = [](const char* text) {
        const Value r = Value::table();
        r.set("client_effect", text);
        return config::clientEffectOf(r);
    };
    const auto target = effectOf("findToTarget|10010|25|40");
    EXPECT_EQ(target.kind, "findToTarget");
    EXPECT_EQ(target.args, (std::vector<std::string>{"10010", "25", "40"}));
    EXPECT_EQ(effectOf("tuangou").kind, "tuangou");
    EXPECT_TRUE(effectOf("tuangou").args.empty());
    EXPECT_EQ(effectOf("jubaopen|").args, std::vector<std::string>{""});
    EXPECT_EQ(effectOf("").kind, "");
    EXPECT_EQ(config::clientEffectOf(Value::table()).kind, "");
}

TEST_F(ItemTableTest, BrokenRowsAreReportedAndReadSafely) {
    // Four shapes under one table: 5 is no row at all, 6 stops after two columns, 7 carries the id
    // of another item, and 8 is already a record.
    patch(
        "config/config_item",
        R"({"ItemData": {"5": 17, "6": [6, "短"], "7": [8, "错"], "8": {"bid": 8, "name": "具名"}}})");
    testing_support::LogCapture log;
    EXPECT_TRUE(ItemTable::get(5).isNil());
    EXPECT_TRUE(log.contains("item 5"));

    // Clearing between the reads ties each report to the get just before it.
    log.clear();
    const Value shortRow = ItemTable::get(6);
    EXPECT_EQ(shortRow["name"].toText(), "短");
    // A short row is still converted: the columns it has are filled in and the fields beyond them
    // read as nil.
    EXPECT_TRUE(shortRow["desc"].isNil());
    EXPECT_TRUE(log.contains("2 columns"));

    log.clear();
    EXPECT_EQ(ItemTable::get(7)["name"].toText(), "错");
    EXPECT_TRUE(log.contains("names item 8"));

    // A record shipped already named is given as it is.
    EXPECT_EQ(ItemTable::get(8)["name"].toText(), "具名");
    EXPECT_TRUE(ItemTable::get(8).sameTable(ItemTable::get(8)));
}

TEST_F(ItemTableTest, UnparseableModuleIsReportedAndItemsReadAsAbsent) {
    patch("config/config_item", "{\"ItemData\": {\"2\": [2, \"铜钱\",\n  oops]}}");
    testing_support::LogCapture log;
    // A module that cannot be parsed yields nothing, and its readers answer just as they do for an
    // unknown id instead of throwing.
    EXPECT_TRUE(ItemTable::get(2).isNil());
    EXPECT_FALSE(ItemTable::hasRow(2));
    EXPECT_FALSE(ItemTable::lowestJewel(11).has_value());
    EXPECT_TRUE(log.contains("config_item.json"));
    EXPECT_TRUE(log.contains("line 2"));
}

TEST_F(ItemTableTest, TypeNames) {
    struct Case {
        int64_t type;
        const char* name;  // null: no entry
    };
    // Many cases sit on either side of an edge: 20 has a name and 21 none, 107 and 108 have
    // different names, and 246 is followed by the unnamed 247.
    const std::vector<Case> cases = {
        {1, "古董"},       {9, nullptr},      {11, "宝石"},      {20, "宝石"},
        {21, nullptr},     {35, "任务物品"},  {37, "活动道具"},  {38, "活动道具"},
        {100, "角色装备"}, {107, "角色装备"}, {108, "伙伴护符"}, {153, "坐骑装备"},
        {170, nullptr},    {173, nullptr},    {205, nullptr},    {218, nullptr},
        {246, "法器"},     {247, nullptr},    {0, nullptr}};
    for (const Case& c : cases) {
        const auto name = ItemAttrTables::typeName(c.type);
        if (c.name) {
            // The expected name is wrapped in an optional so that a missing one shows as a plain
            // mismatch, without reading an empty optional.
            EXPECT_EQ(name, std::optional<std::string>(c.name)) << c.type;
        } else {
            EXPECT_FALSE(name.has_value()) << c.type;
        }
    }
}

TEST_F(ItemTableTest, ExtraAttributeListsKeepTheirOrderAndPairs) {
    using Attrs = ItemAttrTables::AttrList;
    // The lists are vectors of pairs, so this comparison covers the order too. Equal halves such
    // as def_p and def_s are separate entries.
    EXPECT_EQ(ItemAttrTables::levelAttrs(40), (Attrs{{"tenacity", 110},
                                                     {"dodge", 74},
                                                     {"hp_max", 529},
                                                     {"def_p", 74},
                                                     {"def_s", 74},
                                                     {"atk_p", 106},
                                                     {"atk_s", 106}}));
    // Only an exact level has attributes: 45 is not rounded down to 40. The jewel lists below
    // behave the same way, with level 4 known for 12 jewels but not for 18.
    EXPECT_TRUE(ItemAttrTables::levelAttrs(45).empty());
    EXPECT_EQ(ItemAttrTables::jewelAttrs(3, 12).front(),
              (std::pair<std::string, int64_t>{"atk_abs", 92}));
    EXPECT_EQ(ItemAttrTables::jewelAttrs(4, 12).front(),
              (std::pair<std::string, int64_t>{"atk_speed", 5}));
    EXPECT_TRUE(ItemAttrTables::jewelAttrs(4, 18).empty());

    // The level chain runs 40 to 150; paired attributes agree in every row.
    const auto valueOf = [](const Attrs& attrs, const std::string& key) {
        for (const auto& [k, v] : attrs)
            if (k == key) return v;
        // The -1 marks an absent key, so a pair with only one half present does not compare equal.
        return int64_t{-1};
    };
    int64_t lev = 40;
    int steps = 0;
    // The limit of 20 ends the loop if next_lev ever leads back to an earlier level. When lev
    // reaches 0 the second condition is not evaluated, so steps stays at the number of rows
    // visited, 12.
    while (lev != 0 && steps++ < 20) {
        const Attrs attrs = ItemAttrTables::levelAttrs(lev);
        ASSERT_EQ(attrs.size(), 7u) << lev;
        EXPECT_EQ(valueOf(attrs, "def_s"), valueOf(attrs, "def_p"));
        EXPECT_EQ(valueOf(attrs, "atk_s"), valueOf(attrs, "atk_p"));
        lev = Config::get("ItemMiscAttrLev")[lev]["next_lev"].toInt();
    }
    EXPECT_EQ(steps, 12);
    const Value jewels = Config::get("ItemMiscAttrJewel");
    for (int64_t level = 3; level <= 10; ++level) {
        // Each level is stored under one jewel count: 12 for levels 3 and 4, 18 for 5 and 6, 24
        // from 7 on.
        const int64_t count = level <= 4 ? 12 : level <= 6 ? 18 : 24;
        const Attrs attrs = ItemAttrTables::jewelAttrs(level, count);
        ASSERT_EQ(attrs.size(), level == 3 ? 10u : 11u) << level;
        EXPECT_EQ(valueOf(attrs, "tenacity"), valueOf(attrs, "crit"));
        EXPECT_EQ(valueOf(attrs, "dodge"), valueOf(attrs, "hit"));
        EXPECT_EQ(valueOf(attrs, "atk_s"), valueOf(attrs, "atk_p"));
        // Each row names the level after it, and the 0 at level 10 closes the chain.
        EXPECT_EQ(jewels[level][count]["next"].toInt(), level == 10 ? 0 : level + 1);
    }

    testing_support::LogCapture log;
    // An entry that is not a pair, here the bare 3, is skipped and reported once, and the good
    // pair beside it is kept.
    EXPECT_EQ(ItemAttrTables::attrList(Value::array({Value::array({"hp_max", 5}), Value(3)})),
              (Attrs{{"hp_max", 5}}));
    EXPECT_EQ(log.errors().size(), 1u);
}

}  // namespace
