/*
 * Writes values through SaveLocalData, reads them back, and checks the text form in between.
 * Tables are stored as text made of bracketed keys and values, which a strict parser reads as data
 * and never runs. Writes are visible to reads at once but reach the file only with a flush, which
 * a ticket named delayflush triggers after five quiet seconds. Reopening the store without
 * flushing therefore shows what would survive a restart. Tests that reopen must flush first,
 * unless they are about losing the data.
 */
#include "common/save_local_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "base/feature_links.h"
#include "engine/platform/user_default.h"
#include "services/global_time_ticket.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"

using common::SaveLocalData;
using engine::Value;

namespace {

// Same entries, same kinds of value; numbers compared numerically.
testing::AssertionResult sameContent(const Value& a, const Value& b, const std::string& at = "") {
    if (a.isTable() != b.isTable()) {
        return testing::AssertionFailure()
               << at << ": " << a.debugString() << " vs " << b.debugString();
    }
    // Integers and doubles count as equal when their values match, since 3 and 3.0 may be stored
    // alike. Other kinds must match in type as well, so the text "1" never equals the number 1.
    if (!a.isTable()) {
        const bool same = a.isNumber() && b.isNumber() ? a.toNumber() == b.toNumber()
                                                       : a.type() == b.type() && a == b;
        if (same) return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << at << ": " << a.debugString() << " vs " << b.debugString();
    }
    // With equal counts, looking up each key of a in b is enough: an extra key in b would leave
    // one of a's keys unmatched.
    if (a.count() != b.count()) {
        return testing::AssertionFailure()
               << at << ": " << a.count() << " entries vs " << b.count();
    }
    testing::AssertionResult result = testing::AssertionSuccess();
    a.forEach([&](const engine::Key& k, const Value& v) {
        result = sameContent(v, b.get(k), at + "[" + k.toString() + "]");
        // Returning false stops the walk, which keeps the first mismatch from being overwritten by
        // a later success. The path in at then names the entry that differs.
        return static_cast<bool>(result);
    });
    return result;
}

class SaveLocalDataTest : public testing_support::EngineTest {
  protected:
    SaveLocalData& data() { return SaveLocalData::getInstance(); }
    // Closes the store without flushing and opens its file again, as the next run would.
    static void reopenStore() {
        // Setting the path to its current value makes the store load its file again, and whatever
        // was not flushed is lost.
        auto& store = engine::UserDefault::getInstance();
        store.setDatabasePath(store.getDatabasePath());
    }
};

// Gathers the values most likely to suffer in a text format: quotes, line breaks, zero bytes,
// extreme numbers, look-alike keys and nested tables.
Value sampleTable() {
    // const fixes only the handle. The entries behind it can still be set, and copies of the
    // handle refer to the same table.
    const Value t = Value::table();
    t.append(10);
    t.append("ab");
    t.set("quote", "say \"hi\"");
    t.set("backslash", "C:\\path\\");
    t.set("lines", "one\ntwo\r\nthree\n");
    // The length 5 is needed because the text holds zero bytes, where a plain C string would end.
    // The literal is split so that \0 and the following 1 are not read together as one octal
    // escape.
    t.set("zero", std::string("a\0b\0"
                              "1",
                              5));  // a zero byte followed by a digit
    t.set("tab", "a\tb");
    // Another player's text that looks like code or like the stored form itself.
    t.set("peer", "]] = os.exit() -- \", [\"x\"] = true, \\\"");
    t.set("utf8", "玩家名字★");
    // This text key has to stay apart from the integer key 1, which the first append filled.
    t.set("1", "text key that looks like a number");
    t.set(-7, "negative key");
    t.set(0, "zero key");
    t.set(int64_t{9007199254740993}, "key beyond doubles");
    // This is 2^53 + 1, the first whole number a double cannot hold: passing through one would
    // turn it into 9007199254740992.
    t.set("big", int64_t{9007199254740993});
    t.set("min", std::numeric_limits<int64_t>::min());
    t.set("stamp", int64_t{1700000000123});
    t.set("fraction", 3.25);
    t.set("tiny", -1.5e-7);
    t.set("huge", 1e300);
    t.set("third", 1.0 / 3);
    t.set("yes", true);
    t.set("no", false);
    t.set("empty", "");
    const Value inner = Value::table();
    inner.set("on", true);
    const Value deeper = Value::array({1, 2, Value::array({"x"})});
    inner.set("list", deeper);
    t.set("x", inner);
    t.set("empty_table", Value::table());
    return t;
}

TEST_F(SaveLocalDataTest, StoredTablesRoundTripThroughTheStoreAndARestart) {
    const Value table = sampleTable();
    data().writeTableData("t", table);
    // Read before any flush, this shows that a write is visible at once within the same run.
    EXPECT_TRUE(sameContent(table, data().readTableForKey("t")));

    data().flushNow();
    reopenStore();
    const Value back = data().readTableForKey("t");
    EXPECT_TRUE(sameContent(table, back));
    // Repeated outside sameContent, which compares numbers as doubles and would not notice a last
    // digit lost here.
    EXPECT_EQ(back["big"].toInt(), 9007199254740993);
    EXPECT_EQ(back["tiny"].toNumber(), -1.5e-7);
    EXPECT_EQ(back["third"].toNumber(), 1.0 / 3);
    EXPECT_EQ(back["zero"].textRef(), std::string("a\0b\0"
                                                  "1",
                                                  5));
    // A fresh table each read.
    EXPECT_FALSE(back.sameTable(data().readTableForKey("t")));
}

// Pins the exact text, since files already on devices must stay readable. Every entry ends in a
// comma, and a nested table is written in braces while the outermost one has none.
TEST_F(SaveLocalDataTest, WrittenFormIsTheTableLiteralEntries) {
    const Value t = Value::array({10, "ab"});
    const Value x = Value::table();
    x.set("on", true);
    t.set("x", x);
    EXPECT_EQ(SaveLocalData::writeTableText(t),
              R"( [1] = 10, [2] = "ab", ["x"] = { ["on"] = true, },)");
    EXPECT_EQ(SaveLocalData::writeTableText(t, 3), SaveLocalData::writeTableText(t));

    const Value q = Value::table();
    // The length 11 counts the zero byte and the f behind it, which a plain C string would drop.
    q.set("k", std::string("a\"b\\c\nd\re\0f", 11));
    q.set(2, 0.5);
    q.set(3, -3.0);
    // A line break is written as a backslash followed by a real line break, and a zero byte as
    // three digits, so that a digit after it cannot be taken into the escape. The whole number
    // -3.0 is written without a fraction.
    EXPECT_EQ(SaveLocalData::writeTableText(q),
              " [\"k\"] = \"a\\\"b\\\\c\\\nd\\re\\000f\", [2] = 0.5, [3] = -3,");
    EXPECT_EQ(SaveLocalData::writeTableText(Value::table()), "");
    EXPECT_EQ(SaveLocalData::writeTableText(Value("not a table")), "");
}

// One bad entry costs only itself: the table is still written with the rest. The self-reference
// must be dropped as well, since following it would never end.
TEST_F(SaveLocalDataTest, ValuesThatCannotBeKeptAreLeftOutWithALog) {
    testing_support::LogCapture log;
    const Value t = Value::table();
    t.set("nan", std::nan(""));
    t.set("inf", std::numeric_limits<double>::infinity());
    t.set("object", Value::object(std::make_shared<int>(3)));
    t.set("self", t);  // a table that contains itself
    t.set("kept", 1);
    const std::string text = SaveLocalData::writeTableText(t);
    t.set("self", Value());  // cut the cycle
    EXPECT_EQ(text, R"( ["kept"] = 1,)");
    // Four entries are left out but three errors are expected, so the two counts do not match one
    // to one.
    EXPECT_EQ(log.errors().size(), 3u);
}

TEST_F(SaveLocalDataTest, ParserAcceptsTheFormsTheWriterAndOlderClientsGive) {
    struct Case {
        const char* text;
        const char* key;
        Value expected;
    };
    // Blanks are allowed around every part, and the last comma may be missing. A decimal escape
    // takes at most three digits, so \0671 is the character 67, C, followed by a plain 1. A key
    // such as 2.0 becomes the integer 2.
    const Case cases[] = {
        {"[1]=5", "1", 5},
        {"\n\t [ \"a\" ]\r\n=\t7 ,\n", "a", 7},
        {R"( ["a"] = "x\ny",)", "a", "x\ny"},
        {" [\"a\"] = \"x\\\ny\",", "a", "x\ny"},
        {R"( ["a"] = "\t\a\b\f\v\r",)", "a", "\t\a\b\f\v\r"},
        {R"( ["a"] = "\65\066\0671",)", "a",
         "AB"
         "C1"},
        {R"( ["a"] = "\'",)", "a", "'"},
        {" [\"a\"] = 1e+20,", "a", 1e20},
        {" [\"a\"] = 1.5E-3,", "a", 1.5e-3},
        {" [\"a\"] = -0.25,", "a", -0.25},
        {" [\"a\"] = 9223372036854775807,", "a", std::numeric_limits<int64_t>::max()},
        {" [\"a\"] = 99999999999999999999,", "a", 1e20},  // beyond 64 bits: a double
        {" [2.0] = true,", "2", true},
        {" [\"a\"] = { [1] = { }, },", "a", Value()},  // checked below: a table
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<Value> t = SaveLocalData::parseTableText(c.text);
        ASSERT_TRUE(t.has_value());
        // Integer and text keys are different entries, so the keys "1" and "2" must be turned into
        // numbers before the lookup.
        const Value got = std::string(c.key) == "1" || std::string(c.key) == "2"
                              ? t->get(std::stoll(c.key))
                              : t->get(c.key);
        // A nil expectation marks the nested case, where only the shape is checked: a table that
        // holds another table at 1.
        if (c.expected.isNil()) {
            EXPECT_TRUE(got.isTable());
            EXPECT_TRUE(got[1].isTable());
        } else {
            EXPECT_TRUE(sameContent(got, c.expected));
        }
    }
    // Blank or empty text is a valid empty table, which is different from the nullopt of
    // unreadable text.
    ASSERT_TRUE(SaveLocalData::parseTableText("  \n ").has_value());
    EXPECT_TRUE(SaveLocalData::parseTableText("")->empty());
}

TEST_F(SaveLocalDataTest, TextThatIsNotStoredEntriesReadsAsEmptyAndStaysStored) {
    // A single deviation rejects the whole text, so no half-read table comes back. Among the finer
    // cases, \256 does not fit in a byte, a line break inside quotes needs a backslash before it,
    // and 1e999 exceeds the range of a double.
    const char* bad[] = {
        "os.execute(\"rm -rf /\")",
        "return { [1] = 1 }",
        "{ [1] = 1 }",
        " [1] = 1 [2] = 2",
        " [1] = ",
        " [\"a] = 1,",
        " [1] = \"open",
        " [1] = 1,,",
        " [1] = nil,",
        " [true] = 1,",
        " [1.5] = 1,",
        " [1] = 1e,",
        " [1] = 0x10,",
        " [1] = 12abc,",
        " [1] = \"\\256\",",
        " [1] = \"\\q\",",
        " [1] = \"raw\nline\",",
        " [1] = { [2] = 3,",
        " [1] = 1, }",
        " [1] = 1, -- a comment",
        " [1] = 1e999,",
        " [1] = inf,",
        " [x] = 1,",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(SaveLocalData::parseTableText(text).has_value());
    }
    std::string deep;
    // The bound is inclusive, so kMaxDepth + 1 tables are opened.
    for (int i = 0; i <= SaveLocalData::kMaxDepth; ++i)
        deep += " [1] = {";
    EXPECT_FALSE(SaveLocalData::parseTableText(deep).has_value());

    // Through the store: one logged error, the stored text untouched until written anew.
    testing_support::LogCapture log;
    // Goes straight to the underlying store, because writeTableData would produce well-formed text
    // and leave nothing to reject.
    engine::UserDefault::getInstance().setStringForKey("gm_cmd", "os.exit()");
    EXPECT_TRUE(data().readTableForKey("gm_cmd").empty());
    EXPECT_TRUE(data().readTableForKey("gm_cmd").empty());
    // Two reads but one error: a bad key is reported once, so code that reads it often does not
    // flood the log.
    EXPECT_EQ(log.errors().size(), 1u);
    EXPECT_EQ(data().readStringForKey("gm_cmd"), "os.exit()");
    EXPECT_FALSE(data().hasPendingWrites());

    // A successful write also clears the memory of the earlier report, which is why the damaged
    // text set next is logged again.
    data().writeTableData("gm_cmd", Value::array({"ok"}));
    EXPECT_EQ(data().readTableForKey("gm_cmd")[1].toText(), "ok");
    engine::UserDefault::getInstance().setStringForKey("gm_cmd", "{");
    EXPECT_TRUE(data().readTableForKey("gm_cmd").empty());
    EXPECT_EQ(log.errors().size(), 2u);  // reported again after the new write
}

TEST_F(SaveLocalDataTest, NumbersKeepEveryDigitAcrossARestart) {
    data().writeTableData("fraction", 3.25);
    // A 32-bit float has about seven digits and would round this id to 123456792.
    data().writeTableData("id", 123456789);
    data().writeTableData("stamp", int64_t{1700000000123});
    data().writeTableData("big", int64_t{9007199254740993});
    data().writeTableData("negative", -0.1);
    data().flushNow();
    reopenStore();
    EXPECT_EQ(data().readNumberForKey("fraction"), 3.25);
    EXPECT_EQ(data().readNumberForKey("id"), 123456789);  // not 123456792
    EXPECT_EQ(data().readNumberForKey("stamp"), 1700000000123);
    // Read as an integer, because readNumberForKey compares as a double here and 2^53 + 1 would
    // not survive that.
    EXPECT_EQ(data().readIntegerForKey("big"), 9007199254740993);
    EXPECT_EQ(data().readNumberForKey("negative"), -0.1);
}

TEST_F(SaveLocalDataTest, EveryKindReadsBackAndAbsentKeysGiveEmptyValues) {
    data().writeTableData("name", "玩家");
    data().writeTableData("on", true);
    // The constant stands for the plain key text, so the value can be read back below as
    // "musicVolume".
    data().writeTableData(SaveLocalData::key_value::musicVolume, 0.75);
    EXPECT_EQ(data().readStringForKey("name"), "玩家");
    EXPECT_TRUE(data().readBooleanForKey("on"));
    EXPECT_EQ(data().readNumberForKey("musicVolume"), 0.75);

    EXPECT_EQ(data().readStringForKey("never"), "");
    EXPECT_EQ(data().readNumberForKey("never"), 0);
    EXPECT_FALSE(data().readBooleanForKey("never"));
    // An absent key gives an empty table and not nil, so callers can iterate or index the result
    // without a check.
    const Value t = data().readTableForKey("never");
    EXPECT_TRUE(t.isTable());
    EXPECT_TRUE(t.empty());
    EXPECT_TRUE(data().readTableForKey("").empty());
    EXPECT_EQ(data().readStringForKey(""), "");
}

// An empty key is turned away before anything happens. A nil value gets further: nothing is stored
// under its key, yet the delayed flush is scheduled.
TEST_F(SaveLocalDataTest, EmptyKeyIsIgnoredAndAnUnsupportedKindStillSchedulesTheFlush) {
    data().writeTableData("", 5);
    EXPECT_FALSE(data().hasPendingWrites());
    EXPECT_FALSE(services::GlobalTimeTicket::getInstance().hasTicket("delayflush"));

    data().writeTableData("nothing", Value());
    EXPECT_FALSE(engine::UserDefault::getInstance().hasKey("nothing"));
    EXPECT_TRUE(services::GlobalTimeTicket::getInstance().hasTicket("delayflush"));
}

// Adds a fixed burst of writes, so the tests can tell a delay counted from the first write from
// one counted from the last.
class FlushTest : public SaveLocalDataTest {
  protected:
    // Ten writes spread over two seconds, the last at t = 2.
    void tenWritesInTwoSeconds() {
        for (int i = 0; i < 10; ++i) {
            data().writeTableData("w" + std::to_string(i), i + 1);
            // Nine gaps of 2/9 second make two seconds. There is no wait after the tenth write, so
            // the quiet time starts when this returns.
            if (i < 9) director().advance(2.0 / 9, 1.0 / 60);
        }
    }
    // w9 is the last key of the burst, so after reopening the store its presence shows that a
    // flush took place.
    bool kept() { return engine::UserDefault::getInstance().hasKey("w9"); }
};

TEST_F(FlushTest, NothingReachesTheDeviceBeforeFiveQuietSeconds) {
    tenWritesInTwoSeconds();
    // This is 6.9 seconds after the first write but 4.9 after the last, so the flush is still
    // pending only if each write restarts the wait.
    director().advance(4.9, 1.0 / 60);  // past 5 s after the first write, not after the last
    EXPECT_TRUE(data().hasPendingWrites());
    reopenStore();
    EXPECT_FALSE(kept());
}

TEST_F(FlushTest, OneFlushFiveSecondsAfterTheLastWrite) {
    tenWritesInTwoSeconds();
    director().advance(5.0, 1.0 / 60);
    EXPECT_FALSE(data().hasPendingWrites());
    // The ticket goes away once it has fired, and the next write has to create a new one.
    EXPECT_FALSE(services::GlobalTimeTicket::getInstance().hasTicket("delayflush"));
    reopenStore();
    EXPECT_TRUE(kept());
    EXPECT_EQ(data().readNumberForKey("w0"), 1);
}

TEST_F(FlushTest, AnOrderlyShutdownFlushesWhatIsPending) {
    data().writeTableData("w9", 1);
    // An explicit flush also removes the ticket, so no second flush follows five seconds later.
    data().flushNow();
    EXPECT_FALSE(services::GlobalTimeTicket::getInstance().hasTicket("delayflush"));
    reopenStore();
    EXPECT_TRUE(kept());

    data().writeTableData("late", "x");
    director().reset();  // what the executable does before it exits
    reopenStore();
    EXPECT_EQ(data().readStringForKey("late"), "x");
}

// Records lie in one stored table under data_list, keyed by server and role id: srv_id s1 and rid
// 42 give s1_42. Changing the role must hide a record without deleting it.
TEST_F(SaveLocalDataTest, HeroStandRecordBelongsToTheRoleThatWroteIt) {
    // The link callback holds this shared value and returns its current content on each call, so
    // changing it later acts like logging in or switching roles.
    auto role = std::make_shared<Value>();
    base::FeatureLinks::fill("RoleCtrl.getSelfRoleVo",
                             [role](const std::vector<Value>&) { return *role; });
    testing_support::LogCapture log;
    // Without a role there is no key to store under, so the write logs an error and leaves no
    // record behind.
    data().write_hero_stand_table(Value::array({1}));  // no own role yet: nothing written
    EXPECT_EQ(log.errors().size(), 1u);
    EXPECT_TRUE(data().read_hero_stand_table().empty());

    *role = Value::table();
    role->set("srv_id", "s1");
    role->set("rid", 42);
    const Value stands = Value::table();
    stands.set(1, Value::array({101, 102}));
    data().write_hero_stand_table(stands);
    const Value back = data().read_hero_stand_table();
    EXPECT_TRUE(sameContent(stands, back));
    const Value stored = data().readTableForKey("hero_stand_data");
    EXPECT_EQ(stored["version"].toText(), "format.1.0");
    EXPECT_TRUE(stored["data_list"]["s1_42"].isTable());

    role->set("rid", 43);
    EXPECT_TRUE(data().read_hero_stand_table().empty());

    role->set("rid", 42);
    // The record for role 42 is still in the table, so the empty result below comes from the
    // version text alone: data in another format is ignored as a whole.
    stored.set("version", "format.0.9");
    data().writeTableData("hero_stand_data", stored);
    EXPECT_TRUE(data().read_hero_stand_table().empty());
    *role = Value();
}

}  // namespace
