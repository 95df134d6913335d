/*
 * Pins down how Value behaves as a dynamically typed handle: scalars with lenient conversions, and
 * tables that copies share. A table's entries are spread over an array part for keys 1..n, slots
 * named by a Shape, and a keyed part in insertion order, and many tests check how entries move
 * between them. Misuse is checked through LogCapture by counting the logged errors. The later
 * tests turn to memory: block reuse, and ValueArena, where a whole message lives in one arena that
 * must go once nothing refers into it.
 */
#include "engine/core/value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/shape.h"
#include "support/log_capture.h"

using engine::Key;
using engine::Shape;
using engine::Value;
using engine::ValueType;

namespace {

// "k=v" pairs in iteration order.
std::vector<std::string> walk(const Value& t) {
    std::vector<std::string> out;
    // toText has no text for booleans and tables, so such entries come out as "extra=" or "attrs="
    // in the expected lists.
    t.forEach(
        [&](const Key& k, const Value& v) { out.push_back(k.toString() + "=" + v.toText()); });
    return out;
}

using Pairs = std::vector<std::string>;

}  // namespace

TEST(Value, TablesAreSharedByCopies) {
    const Value a = Value::table();
    const Value b = a;
    // Written through b and read through a: copying a Value copies the handle, and const does not
    // protect the table behind it.
    b.set("hp", 10);
    EXPECT_EQ(a["hp"].toInt(), 10);
    EXPECT_TRUE(a.sameTable(b));

    const Value inner = Value::array({1, 2});
    a.set("list", inner);
    const Value flat = a.shallowCopy();
    EXPECT_FALSE(flat.sameTable(a));
    // A shallow copy has entries of its own, but a nested table remains the same table in both.
    EXPECT_TRUE(flat["list"].sameTable(inner));
    flat.set("hp", 99);
    EXPECT_EQ(a["hp"].toInt(), 10);
}

TEST(Value, AbsentReadsGiveNilAndCreateNothing) {
    const Value msg = Value::table();
    // A missing entry yields nil, and nil reads as an empty table, so a chain of any depth needs
    // no checks on the way. The has and count checks below show that reading list did not create
    // it.
    EXPECT_TRUE(msg["list"][1]["id"].isNil());
    EXPECT_EQ(msg["list"][1]["id"].toInt(-1), -1);
    EXPECT_TRUE(msg.get(0).isNil());
    EXPECT_FALSE(msg.has("list"));
    EXPECT_TRUE(msg.empty());
    EXPECT_EQ(msg.count(), 0u);

    // Non-tables read as empty tables.
    for (const Value& v : {Value(), Value(5), Value("text"), Value(true)}) {
        EXPECT_TRUE(v["x"].isNil());
        EXPECT_TRUE(v[1].isNil());
        EXPECT_EQ(v.size(), 0);
        EXPECT_TRUE(v.empty());
        EXPECT_TRUE(v.slot(0).isNil());
        EXPECT_EQ(v.shape(), nullptr);
    }
}

TEST(Value, WritesOnNonTablesLogAndDoNothing) {
    // Stands before the writes so that it catches them all: set, append, insert, remove and
    // setSlot log one error each, which makes the 5.
    testing_support::LogCapture cap;
    const Value n = 5;
    n.set("a", 1);
    n.append(2);
    n.insert(1, 3);
    EXPECT_TRUE(n.remove(1).isNil());
    n.setSlot(0, 1);
    EXPECT_EQ(cap.errors().size(), 5u);
    EXPECT_EQ(n.toInt(), 5);

    // The shared nil that absent reads return must stay nil.
    const Value t = Value::table();
    t["missing"].set("x", 1);
    EXPECT_TRUE(t["missing"]["x"].isNil());
}

TEST(Value, Conversions) {
    struct Case {
        const char* what;
        Value v;
        int64_t asInt;       // default -7
        double asNumber;     // default -7.5
        std::string asText;  // default "def"
    };
    // This is 2 to the 63rd, one more than the largest int64. Negated it is exactly INT64_MIN.
    const double big = 9223372036854775808.0;
    // Where a default comes back, no conversion was possible. -3.9 truncates towards zero to -3.
    // 1e300 does not fit an int64, so toInt gives -7 while toNumber still gives the value. 0.1 +
    // 0.2 prints as 0.3 because text keeps 14 significant digits. An unsigned 64-bit value keeps
    // its bits, so all ones read as -1. Text must be a number as a whole, apart from blanks around
    // it: "12abc" gives the defaults.
    const std::vector<Case> cases = {
        {"nil", Value(), -7, -7.5, "def"},
        {"true", Value(true), -7, -7.5, "def"},
        {"int", Value(42), 42, 42, "42"},
        {"negative int", Value(int64_t{-5}), -5, -5, "-5"},
        {"uint64 bits", Value(uint64_t{0xFFFFFFFFFFFFFFFF}), -1, -1, "-1"},
        {"double truncates", Value(-3.9), -3, -3.9, "-3.9"},
        {"whole double", Value(2.0), 2, 2, "2"},
        {"double %.14g", Value(0.1 + 0.2), 0, 0.1 + 0.2, "0.3"},
        {"double too big", Value(1e300), -7, 1e300, "1e+300"},
        {"nan", Value(std::nan("")), -7, std::nan(""), "nan"},
        {"text int", Value("10000"), 10000, 10000, "10000"},
        {"text blanks", Value(" 12 \t"), 12, 12, " 12 \t"},
        {"text plus", Value("+8"), 8, 8, "+8"},
        {"text real", Value("3.5"), 3, 3.5, "3.5"},
        {"text negative real", Value("-3.5"), -3, -3.5, "-3.5"},
        {"text exponent", Value("1e3"), 1000, 1000, "1e3"},
        {"text hex", Value("0x10"), 16, 16, "0x10"},
        {"text negative hex", Value("-0x10"), -16, -16, "-0x10"},
        {"text int64 min", Value("-9223372036854775808"), INT64_MIN, -big, "-9223372036854775808"},
        {"text beyond int64", Value("9223372036854775808"), -7, big, "9223372036854775808"},
        {"text word", Value("abc"), -7, -7.5, "abc"},
        {"text empty", Value(""), -7, -7.5, ""},
        {"text trailing junk", Value("12abc"), -7, -7.5, "12abc"},
        {"text inf", Value("inf"), -7, -7.5, "inf"},
        {"text nan", Value("nan"), -7, -7.5, "nan"},
        {"text sign only", Value("-"), -7, -7.5, "-"},
        {"text bad hex", Value("0xZ"), -7, -7.5, "0xZ"},
        {"bytes are not parsed", Value::bytes("12"), -7, -7.5, "12"},
        {"table", Value::table(), -7, -7.5, "def"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.v.toInt(-7), c.asInt);
        const double n = c.v.toNumber(-7.5);
        // NaN is not equal even to itself, so it is tested by kind and not by comparison.
        if (std::isnan(c.asNumber)) {
            EXPECT_TRUE(std::isnan(n));
        } else {
            EXPECT_DOUBLE_EQ(n, c.asNumber);
        }
        EXPECT_EQ(c.v.toText("def"), c.asText);
        // toBool accepts nothing but a boolean, so every number, text and table in the list must
        // hand back the default true.
        EXPECT_EQ(c.v.toBool(true), c.v.isBool() ? c.v.truthy() : true);
    }
    EXPECT_FALSE(Value(false).toBool(true));
    EXPECT_FALSE(Value(1).toBool());  // no truthiness in toBool
    // In truthy, unlike in C++, 0 and the empty text count as true, while false and nil do not.
    EXPECT_TRUE(Value(0).truthy());
    EXPECT_TRUE(Value("").truthy());
    EXPECT_FALSE(Value(false).truthy());
    EXPECT_FALSE(Value().truthy());
    // The explicit length keeps the bytes behind the NUL, and the stored value must keep them too.
    EXPECT_EQ(Value::bytes(std::string("a\0b", 3)).textRef().size(), 3u);
    EXPECT_EQ(Value(7).textRef(), "");
}

TEST(Value, TypesAndPredicates) {
    EXPECT_EQ(Value().type(), ValueType::Nil);
    EXPECT_EQ(Value(nullptr).type(), ValueType::Nil);
    EXPECT_EQ(Value(3u).type(), ValueType::Integer);
    EXPECT_EQ(Value(size_t{3}).type(), ValueType::Integer);
    EXPECT_EQ(Value(1.5f).type(), ValueType::Number);
    EXPECT_EQ(Value(std::string("x")).type(), ValueType::Text);
    EXPECT_EQ(Value(std::string_view("x")).type(), ValueType::Text);
    EXPECT_EQ(Value::bytes("x").type(), ValueType::Bytes);
    EXPECT_TRUE(Value(1).isNumber());
    EXPECT_TRUE(Value(1.5).isNumber());
    EXPECT_FALSE(Value(1.5).isInt());
    EXPECT_FALSE(Value::bytes("x").isText());
    // Array elements and record slots are Values laid side by side, so a larger handle would make
    // every table larger.
    EXPECT_LE(sizeof(Value), 16u);

    testing_support::LogCapture cap;
    // A null C string must not be read. It turns into nil and logs one error.
    const char* none = nullptr;
    EXPECT_TRUE(Value(none).isNil());
    EXPECT_EQ(cap.errors().size(), 1u);
}

TEST(Value, KeysNormalise) {
    // A whole double turns into an integer key, so 3.0 and 3 reach the same entry, and -0.0
    // becomes 0. Text is not converted: "3" and 3 are two different keys.
    EXPECT_EQ(Value(3.0).asKey(), Key(3));
    EXPECT_EQ(Value(-0.0).asKey(), Key(0));
    EXPECT_EQ(Value("3").asKey(), Key("3"));
    EXPECT_NE(Key("3"), Key(3));
    // An empty result means the value cannot be a key: a fraction, a double beyond int64, a
    // boolean or a table.
    EXPECT_FALSE(Value(3.5).asKey());
    EXPECT_FALSE(Value(1e300).asKey());
    EXPECT_FALSE(Value(true).asKey());
    EXPECT_FALSE(Value::table().asKey());
    EXPECT_EQ(Key(12).toString(), "12");
    EXPECT_EQ(Key(std::string_view("ab")).toString(), "ab");
    // Equal keys must hash alike whatever they were built from, or a lookup in a hash container
    // would miss them.
    EXPECT_EQ(std::hash<Key>{}(Key("ab")), std::hash<Key>{}(Key(std::string("ab"))));

    const Value t = Value::array({"a", "b"});
    EXPECT_EQ(t[Value(2.0)].toText(), "b");
    EXPECT_EQ(t[size_t{1}].toText(), "a");
    t.set(Value(3.0), "c");
    EXPECT_EQ(t.size(), 3);
    t.set(Value("name"), "n");
    EXPECT_EQ(t["name"].toText(), "n");

    testing_support::LogCapture cap;
    // A fraction and nil are refused as keys with one error each and store nothing, so the count
    // stays at 4: a, b, c and name.
    t.set(Value(1.5), "x");
    t.set(Value(), "x");
    EXPECT_EQ(cap.errors().size(), 2u);
    EXPECT_EQ(t.count(), 4u);
    EXPECT_TRUE(t[Value(1.5)].isNil());
}

TEST(Value, ArrayGrowsAndTakesFollowingKeysFromTheKeyedPart) {
    const Value t = Value::table();
    t.set(3, "c");
    t.set(2, "b");
    // Without key 1 there is no array part to measure, though both entries are counted.
    EXPECT_EQ(t.size(), 0);
    EXPECT_EQ(t.count(), 2u);
    // Key 1 starts the array, and the waiting 2 and 3 follow it out of the keyed part. The size
    // jumps from 0 to 3, and the walk goes by index though 3 was set first.
    t.set(1, "a");
    EXPECT_EQ(t.size(), 3);
    EXPECT_EQ(walk(t), (Pairs{"1=a", "2=b", "3=c"}));
    t.set(5, "e");
    // Lands at 4, right after the three elements, and thereby joins the waiting 5 to the array.
    t.append("d");
    EXPECT_EQ(t.size(), 5);
    EXPECT_EQ(t[5].toText(), "e");
    t.append(Value());  // appending nil is nothing
    EXPECT_EQ(t.size(), 5);
}

TEST(Value, ZeroAndNegativeKeysStayWhereTheyAre) {
    // Design tables keyed from 0 keep key 0; 1..n form the array part.
    const Value levels = Value::table();
    for (int lev = 0; lev <= 3; ++lev)
        levels.set(lev, lev * 10);
    levels.set(-1, "neg");
    EXPECT_EQ(levels.size(), 3);
    EXPECT_EQ(levels[0].toInt(), 0);
    EXPECT_EQ(levels[-1].toText(), "neg");
    // A walk visits the array part first and then the keyed entries in insertion order, so 0 comes
    // after 3 although it was set before it.
    EXPECT_EQ(walk(levels), (Pairs{"1=10", "2=20", "3=30", "0=0", "-1=neg"}));

    // Only the array part closes up: 20 and 30 move to 1 and 2, while keys 0 and -1 keep their
    // places.
    EXPECT_EQ(levels.remove(1).toInt(), 10);
    EXPECT_EQ(walk(levels), (Pairs{"1=20", "2=30", "0=0", "-1=neg"}));
    levels.insert(1, 5);
    EXPECT_EQ(walk(levels), (Pairs{"1=5", "2=20", "3=30", "0=0", "-1=neg"}));
}

TEST(Value, NilRemovesAndLeavesHolesOnlyInTheMiddle) {
    const Value t = Value::array({1, 2, 3, 4});
    // A hole in the middle still counts towards size, 4 here, but not towards count, which drops
    // to 3.
    t.set(2, Value());
    EXPECT_EQ(t.size(), 4);
    EXPECT_EQ(t.count(), 3u);
    EXPECT_FALSE(t.has(2));
    t.set(3, Value());
    t.set(4, Value());  // trailing nils go, the hole at 2 with them
    EXPECT_EQ(t.size(), 1);
    EXPECT_EQ(Value::array({1, Value(), Value()}).size(), 1);

    t.set("k", "v");
    t.set("k", Value());
    EXPECT_FALSE(t.has("k"));
    EXPECT_EQ(t.count(), 1u);
    t.set(1, Value());
    EXPECT_TRUE(t.empty());
}

TEST(Value, InsertAndRemoveFollowTableLibrary) {
    testing_support::LogCapture cap;
    const Value t = Value::array({"a", "c"});
    t.insert(2, "b");
    // Size + 1 is a valid position and appends.
    t.insert(4, "d");
    EXPECT_EQ(walk(t), (Pairs{"1=a", "2=b", "3=c", "4=d"}));
    EXPECT_EQ(t.remove(4).toText(), "d");
    EXPECT_TRUE(t.remove(4).isNil());  // size + 1 is allowed and empty
    EXPECT_EQ(t.remove(1).toText(), "a");
    EXPECT_EQ(walk(t), (Pairs{"1=b", "2=c"}));
    EXPECT_TRUE(cap.errors().empty());

    // With two elements, 0, 9 and -1 all lie outside the accepted positions. Each call logs one
    // error and changes nothing.
    t.insert(0, "x");
    t.insert(9, "x");
    EXPECT_TRUE(t.remove(-1).isNil());
    EXPECT_EQ(cap.errors().size(), 3u);
    EXPECT_EQ(t.size(), 2);

    // An insert that grows the array pulls in the next keyed integer.
    const Value g = Value::array({1});
    g.set(3, 3);
    g.insert(1, 0);
    EXPECT_EQ(walk(g), (Pairs{"1=0", "2=1", "3=3"}));
}

TEST(Value, IterationOrderIsInsertionOrder) {
    const Value t = Value::table();
    const std::vector<std::string> names = {"zeta", "alpha", "mid", "beta"};
    for (const std::string& n : names)
        t.set(n, n);
    t.set(100, "h");
    t.set("alpha", Value());
    t.set("alpha", "again");  // removed then set again: goes to the end
    t.set("mid", "changed");  // overwriting keeps the place
    EXPECT_EQ(walk(t), (Pairs{"zeta=zeta", "mid=changed", "beta=beta", "100=h", "alpha=again"}));

    int seen = 0;
    // A callback that returns false ends the walk. The second call yields 2 < 2, so exactly two
    // entries are seen.
    t.forEach([&](const Key&, const Value&) { return ++seen < 2; });
    EXPECT_EQ(seen, 2);
}

TEST(Value, BigKeyedPartKeepsOrderThroughRemovals) {
    const Value t = Value::table();
    // Keys from 10000 upwards never connect to 1..n, so all 5000 entries go into the keyed part.
    for (int i = 0; i < 5000; ++i)
        t.set(10000 + i * 7, i);
    // Drops the even values and leaves 2500 entries; the 100 names set below bring the count to
    // 2600.
    for (int i = 0; i < 5000; i += 2)
        t.set(10000 + i * 7, Value());
    for (int i = 0; i < 100; ++i)
        t.set("name" + std::to_string(i), i);
    EXPECT_EQ(t.count(), 2600u);
    EXPECT_EQ(t[10000 + 7].toInt(), 1);
    EXPECT_TRUE(t[10000].isNil());
    EXPECT_EQ(t["name42"].toInt(), 42);

    int64_t last = -1;
    bool ordered = true;
    size_t n = 0;
    t.forEach([&](const Key& k, const Value& v) {
        if (k.isInt()) {
            // The surviving integers are the odd values in rising order. A removed entry that
            // shows up again, or two in the wrong order, clears the flag for good.
            ordered = ordered && v.toInt() > last && v.toInt() % 2 == 1;
            last = v.toInt();
        }
        ++n;
    });
    EXPECT_TRUE(ordered);
    EXPECT_EQ(n, 2600u);

    // A key removed and set again comes last, also in a big part.
    t.set(10000 + 7, Value());
    t.set(10000 + 7, "back");
    Key lastKey(0);
    // Each call overwrites lastKey, so the last key visited is what remains.
    t.forEach([&](const Key& k, const Value&) { lastKey = k; });
    EXPECT_EQ(lastKey, Key(10000 + 7));
    EXPECT_EQ(t.count(), 2600u);
}

TEST(Value, ChangingATableWhileWalkingItIsSafe) {
    const Value t = Value::table();
    for (int i = 0; i < 40; ++i)
        t.set("k" + std::to_string(i), i);
    for (int i = 1; i <= 4; ++i)
        t.set(i, i);
    std::vector<std::string> seen;
    t.forEach([&](const Key& k, const Value& v) {
        seen.push_back(k.toString());
        // Removing the current entry must not make the walk skip or repeat one: 4 array elements,
        // 40 names and late give the 45.
        t.set(k, Value());  // remove the entry being visited
        // Added in the middle of the walk and still visited. As late is removed on its own visit
        // too, the table ends up empty.
        if (k.toString() == "k0") t.set("late", 1);
    });
    EXPECT_EQ(seen.size(), 45u);  // every entry once, plus the one added meanwhile
    EXPECT_EQ(seen.back(), "late");
    EXPECT_TRUE(t.empty());
    // The table must take new entries normally after being emptied during a walk.
    t.set("after", 1);
    EXPECT_EQ(walk(t), (Pairs{"after=1"}));
}

TEST(Value, RecordsShareTheirShape) {
    const auto shape = Shape::make({"id", "bid", "name"});
    const Value a = Value::record(shape);
    const Value b = Value::record(shape);
    EXPECT_EQ(a.shape(), b.shape());
    EXPECT_EQ(shape->indexOf("name"), 2);
    EXPECT_EQ(shape->indexOf("none"), -1);

    a.setSlot(0, 7);
    a.setSlot(2, "sword");
    EXPECT_EQ(a["id"].toInt(), 7);
    EXPECT_EQ(a["name"].toText(), "sword");
    EXPECT_TRUE(a["bid"].isNil());
    a.set("bid", 26701);  // a shape name writes its slot
    EXPECT_EQ(a.slot(1).toInt(), 26701);
    a.set("extra", true);  // other keys go to the keyed part
    a.append("first");
    EXPECT_TRUE(b["id"].isNil());
    // Only what is set counts: first, id, bid, name and extra.
    EXPECT_EQ(a.count(), 5u);
    // The order is array part, then slots in the order of the shape, then the keyed part. So name
    // follows bid although it was written before it.
    EXPECT_EQ(walk(a), (Pairs{"1=first", "id=7", "bid=26701", "name=sword", "extra="}));
    a.set("name", Value());
    EXPECT_TRUE(a.slot(2).isNil());
    EXPECT_FALSE(a.has("name"));

    testing_support::LogCapture cap;
    // The shape has slots 0 to 2. The write here and the read below log one error each.
    a.setSlot(3, 1);
    EXPECT_TRUE(a.slot(3).isNil());
    EXPECT_EQ(cap.errors().size(), 2u);
}

// Names are found again by where their characters lie; a buffer that now holds another name of
// the same length must not find the old one.
TEST(Value, NamesReadThroughAReusedBufferFindTheirOwnField) {
    const auto shape = Shape::make({"abc", "abd", "attr_long_1", "attr_long_2", "x"});
    const Value r = Value::record(shape);
    // Slot i holds the number i, so a value read by name tells which slot the lookup found.
    for (size_t i = 0; i < shape->size(); ++i)
        r.setSlot(i, static_cast<int64_t>(i));
    // Each row has a name to look up first, another of the same length, and the slot expected for
    // the second: abd is in slot 1, while abq is in no slot and gives -1.
    for (const auto& [first, second, want] : {std::tuple{"abc", "abd", 1},
                                              {"abd", "abq", -1},
                                              {"attr_long_1", "attr_long_2", 3},
                                              {"attr_long_2", "attr_long_9", -1},
                                              {"x", "y", -1}}) {
        std::string key = first;
        EXPECT_EQ(r[key].toInt(-1), shape->indexOf(first));
        // As the lengths are equal, the assignment needs no new buffer and the characters stay at
        // the same address. A lookup that remembered the address alone would return the field of
        // first.
        key = second;  // the same buffer, another name of the same length
        EXPECT_EQ(r[key].toInt(-1), want) << first << " then " << second;
        EXPECT_EQ(r.get(std::string_view(key)).toInt(-1), want);
    }
}

TEST(Value, BigAndFaultyShapes) {
    std::vector<std::string> names;
    for (int i = 0; i < 31; ++i)
        names.push_back("f" + std::to_string(i));
    const auto big = Shape::make(names);
    EXPECT_EQ(big->indexOf("f30"), 30);
    EXPECT_EQ(big->indexOf("f31"), -1);
    const Value r = Value::record(big);
    r.set("f17", 17);
    EXPECT_EQ(r.slot(17).toInt(), 17);

    testing_support::LogCapture cap;
    // A repeated name logs one error and keeps leading to its first slot. Slot 2 still exists, but
    // no name reaches it, so the walk leaves its value out.
    const auto twice = Shape::make({"a", "b", "a"});
    EXPECT_EQ(cap.errors().size(), 1u);
    EXPECT_EQ(twice->indexOf("a"), 0);
    const Value d = Value::record(twice);
    d.setSlot(0, 1);
    d.setSlot(2, 2);
    EXPECT_EQ(walk(d), (Pairs{"a=1"}));
    EXPECT_EQ(twice->name(9), "");
    // A null shape still gives a usable table, not nil.
    EXPECT_TRUE(Value::record(nullptr).isTable());
}

TEST(Value, Equality) {
    const Value t = Value::table();
    const auto obj = std::make_shared<int>(1);
    struct Case {
        Value a, b;
        bool equal;
    };
    // 9007199254740993 is 2 to the 53rd plus 1, which a double cannot hold. Turned into a double
    // it would round to 9007199254740992 and seem equal, so integers and doubles have to be
    // compared exactly. Text and bytes differ even with the same content. Tables and objects are
    // equal only when they are the same one, so two new empty tables are not.
    const std::vector<Case> cases = {
        {Value(), Value(), true},
        {Value(), Value(false), false},
        {Value(1), Value(1.0), true},
        {Value(1.0), Value(1), true},
        {Value(1), Value(1.5), false},
        {Value(int64_t{9007199254740993}), Value(9007199254740992.0), false},
        {Value(std::nan("")), Value(std::nan("")), false},
        {Value("ab"), Value(std::string("ab")), true},
        {Value("ab"), Value::bytes("ab"), false},
        {Value::bytes("ab"), Value::bytes("ab"), true},
        {Value("1"), Value(1), false},
        {t, t, true},
        {Value::table(), Value::table(), false},
        {Value::object(obj), Value::object(obj), true},
        {Value::object(obj), Value::object(std::make_shared<int>(1)), false},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cases[i].a == cases[i].b, cases[i].equal);
    }
}

TEST(Value, DeepCopyKeepsSharingAndCycles) {
    const Value shared = Value::array({1});
    const Value t = Value::record(Shape::make({"self"}));
    // The table now contains itself, and the next two lines put one list under two keys. A copy
    // that did not remember what it had already copied would never end, or would turn the one list
    // into two.
    t.set("self", t);
    t.set("a", shared);
    t.set("b", shared);
    t.append(Value::array({"x"}));

    const Value c = t.deepCopy();
    EXPECT_FALSE(c.sameTable(t));
    EXPECT_TRUE(c["self"].sameTable(c));
    EXPECT_TRUE(c["a"].sameTable(c["b"]));
    EXPECT_FALSE(c["a"].sameTable(shared));
    EXPECT_EQ(c.shape(), t.shape());
    EXPECT_EQ(c[1][1].toText(), "x");
    EXPECT_FALSE(c[1].sameTable(t[1]));
    EXPECT_EQ(t.debugString(), c.debugString());
    // The array part comes first without keys, then the slot, then the keyed entries. A table met
    // again inside itself prints as <cycle>, but one that is merely shared, such as {1}, is
    // printed in full each time.
    EXPECT_EQ(t.debugString(), "{{\"x\"}, self=<cycle>, a={1}, b={1}}");

    // Cycles are not collected: break them.
    t.set("self", Value());
    c.set("self", Value());
}

TEST(Value, DebugStringIsCompactAndDeterministic) {
    const Value t = Value::array({1, Value(), 2.0, "q\"\n"});
    t.set(0, false);
    t.set("name", "名字");
    t.set("a b", Value::bytes("\x01\xff"));
    // Holes are written as nil, and a whole double keeps its .0 so that it differs from an
    // integer. Integer keys outside the array and names with a blank go into brackets; bytes show
    // their length and then hex.
    EXPECT_EQ(t.debugString(),
              "{1, nil, 2.0, \"q\\\"\\n\", [0]=false, name=\"名字\", [\"a b\"]=bytes[2]:01ff}");
    EXPECT_EQ(Value().debugString(), "nil");
    EXPECT_EQ(Value(0.5).debugString(), "0.5");
}

namespace {
struct TaggedNode {
    int tag = 0;
};
// Unrelated to TaggedNode, for asking an object for the wrong type, which must give null.
struct View {};
}  // namespace

TEST(Value, ObjectsRoundTripByType) {
    const auto node = std::make_shared<TaggedNode>();
    node->tag = 4;
    const Value v = Value::object(node);
    EXPECT_TRUE(v.isObject());
    EXPECT_EQ(v.toObject<TaggedNode>(), node);
    EXPECT_EQ(v.toObject<const TaggedNode>()->tag, 4);
    EXPECT_EQ(v.toObject<View>(), nullptr);
    EXPECT_EQ(Value(1).toObject<TaggedNode>(), nullptr);
    EXPECT_TRUE(Value::object(std::shared_ptr<TaggedNode>()).isNil());
    EXPECT_EQ(v.debugString(), "<object (anonymous namespace)::TaggedNode>");

    const Value args = Value::table();
    args.set("target", v);
    EXPECT_EQ(args.deepCopy()["target"].toObject<TaggedNode>(), node);  // objects stay shared
    // The owners are node and the one object that v and args share: copying a Value adds none. The
    // deep copy was a temporary and has gone by now.
    EXPECT_EQ(node.use_count(), 2);
}

TEST(Value, SizedTablesBehaveLikeAnyTable) {
    // Room in the block for 0, 1, 3 and 64 elements; past it the array part moves out.
    for (const size_t room : {size_t{0}, size_t{1}, size_t{3}, size_t{64}, size_t{1} << 20}) {
        SCOPED_TRACE(room);
        // The argument is room, not length: even 1 << 20 starts out empty.
        const Value t = Value::table(room);
        EXPECT_TRUE(t.isTable());
        EXPECT_TRUE(t.empty());
        for (int i = 1; i <= 5; ++i)
            t.append(i * 10);
        // 10 20 30 40 50 becomes 5 10 20 30 40 50, and taking out the third leaves 5 10 30 40 50.
        t.insert(1, 5);
        EXPECT_EQ(t.remove(3).toInt(), 20);
        t.set(7, 70);  // keyed until 6 arrives
        t.set(6, 60);
        t.set("k", "v");
        EXPECT_EQ(t.size(), 7);
        EXPECT_EQ(t.count(), 8u);
        EXPECT_EQ(t.debugString(), "{5, 10, 30, 40, 50, 60, 70, k=\"v\"}");
        EXPECT_EQ(t.shallowCopy().debugString(), t.debugString());
        EXPECT_EQ(t.deepCopy().debugString(), t.debugString());
        t.set(7, Value());
        t.set(6, Value());
        EXPECT_EQ(t.size(), 5);
    }
    EXPECT_EQ(Value::array({}).size(), 0);
    EXPECT_EQ(Value::array({1, Value()}).size(), 1);
}

TEST(Value, AnArrayKeepsItsElementsWhileItsOutsidePartsChange) {
    // Grown past the block alone, then a keyed part beside it, then grown again past its buffer:
    // every way of reading the elements sees the same ones, and the keyed part survives.
    const auto shape = Shape::make({"a"});
    for (const Value& t : {Value::table(), Value::table(2), Value::record(shape)}) {
        SCOPED_TRACE(t.debugString());
        for (int i = 1; i <= 6; ++i)
            t.append(i);
        t.set("k", "v");
        t.set(40, 400);  // keyed until 7..39 arrive
        for (int i = 7; i <= 39; ++i)
            t.append(i);
        // The 39 appended elements reach the waiting key 40, which joins the array.
        ASSERT_EQ(t.size(), 40);
        // Used only until the next change to the table below.
        const std::span<const Value> elements = t.elements();
        ASSERT_EQ(elements.size(), 40u);
        for (int i = 1; i <= 39; ++i) {
            EXPECT_EQ(t[i].toInt(), i);
            EXPECT_EQ(elements[static_cast<size_t>(i - 1)].toInt(), i);
        }
        EXPECT_EQ(t[40].toInt(), 400);
        EXPECT_EQ(t["k"].toText(), "v");
        EXPECT_EQ(t.count(), 41u);
        t.set("k", Value());
        EXPECT_EQ(t.remove(1).toInt(), 1);
        EXPECT_EQ(t.elements().front().toInt(), 2);
        // From 41 entries, k and the first element have gone.
        EXPECT_EQ(t.count(), 39u);
    }
}

TEST(Value, ArraysFilledInPlace) {
    // The callback gets nil elements and writes them in place. The span counts from 0 and the
    // table from 1, so elements[2] becomes key 3. With size 3 after the cut, the append below
    // lands at 4.
    const Value list = Value::buildArray(4, [](std::span<Value> elements) {
        ASSERT_EQ(elements.size(), 4u);
        for (const Value& e : elements)
            EXPECT_TRUE(e.isNil());
        elements[0] = "a";
        elements[2] = 3;  // a hole at 2, and the trailing nil is cut
    });
    EXPECT_EQ(list.size(), 3);
    EXPECT_EQ(list.debugString(), "{\"a\", nil, 3}");
    list.append(4);
    EXPECT_EQ(list[4].toInt(), 4);
    EXPECT_EQ(Value::buildArray(0, [](std::span<Value>) {}).size(), 0);
    // Elements left untouched are all trailing nils, so the array ends up empty.
    EXPECT_EQ(Value::buildArray(2, [](std::span<Value>) {}).size(), 0);
}

TEST(Value, RecordsFilledInOneCall) {
    const auto shape = Shape::make({"id", "name", "list"});
    // Fewer values than names is allowed; the remaining slot, list, reads nil.
    Value two[] = {Value(7), Value("sword")};
    const Value r = Value::record(*shape, two);
    EXPECT_EQ(r.shape(), shape);
    EXPECT_EQ(r["id"].toInt(), 7);
    EXPECT_EQ(r["name"].toText(), "sword");
    EXPECT_TRUE(r["list"].isNil());

    testing_support::LogCapture cap;
    // One value more than the shape has names: the fourth is dropped with one logged error.
    Value four[] = {1, 2, 3, 4};
    EXPECT_EQ(Value::record(*shape, four).debugString(), "{id=1, name=2, list=3}");
    EXPECT_EQ(cap.errors().size(), 1u);

    // Set inside the callback, so it shows both that the callback ran and that it got one slot per
    // name.
    size_t seen = 0;
    const Value built = Value::buildRecord(*shape, [&](std::span<Value> slots) {
        seen = slots.size();
        for (const Value& s : slots)
            EXPECT_TRUE(s.isNil());
        slots[2] = Value::array({1});
    });
    EXPECT_EQ(seen, 3u);
    EXPECT_EQ(built["list"][1].toInt(), 1);
    ASSERT_EQ(built.slots().size(), 3u);
    EXPECT_TRUE(built.slots()[2].sameTable(built["list"]));
    EXPECT_TRUE(Value::table().slots().empty());
    EXPECT_TRUE(Value(1).slots().empty());
}

TEST(Value, RecordsKeepTheirShapeAlive) {
    std::weak_ptr<const Shape> watch;
    Value first;
    Value second;
    {
        const auto shape = Shape::make({"id"});
        watch = shape;
        // One record is made from a reference and one from the shared pointer. When the block
        // ends, shape is gone, so only the records can keep the Shape alive.
        first = Value::record(*shape);
        second = Value::record(shape);
    }
    first.setSlot(0, 3);
    ASSERT_FALSE(watch.expired());
    EXPECT_EQ(first["id"].toInt(), 3);

    // What shape() gives is a real owner: it outlives every record.
    const std::shared_ptr<const Shape> owner = first.shape();
    first = Value();
    second = Value();
    ASSERT_FALSE(watch.expired());
    EXPECT_EQ(owner->indexOf("id"), 0);
    const Value again = Value::record(*owner);
    EXPECT_EQ(again.shape(), owner);
}

TEST(Value, BigShapesFindEveryName) {
    std::vector<std::string> names = {"id", "bid", "hero_bid", "bind", "pos", "quantity"};
    // Adds b, cc, ddd and so on, so that every length from 1 to 24 occurs among the names.
    for (int len = 1; len <= 24; ++len)
        names.push_back(std::string(static_cast<size_t>(len), static_cast<char>('a' + len % 26)));
    const auto shape = Shape::make(names);
    for (size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(shape->indexOf(names[i]), static_cast<int>(i)) << names[i];
    // Near misses: empty, one letter short, one letter long, and a different case.
    for (const char* absent : {"", "i", "ids", "bi", "hero_bi", "hero_bidx", "Id"})
        EXPECT_EQ(shape->indexOf(absent), -1) << absent;
    EXPECT_EQ(shape->indexOf(std::string(25, 'z')), -1);

    testing_support::LogCapture cap;
    names.push_back("pos");
    const auto twice = Shape::make(names);
    EXPECT_EQ(cap.errors().size(), 1u);
    // The first pos is at index 4. The one added last has a slot, but neither a lookup by name nor
    // a walk gets to it.
    EXPECT_EQ(twice->indexOf("pos"), 4);
    EXPECT_FALSE(twice->reachable(names.size() - 1));
    const Value r = Value::record(twice);
    r.setSlot(names.size() - 1, 1);
    EXPECT_TRUE(r["pos"].isNil());
    EXPECT_TRUE(walk(r).empty());
}

TEST(Value, RecycledBlocksStartClean) {
    const auto shape = Shape::make({"a", "b", "c"});
    // The counters may already hold reuse from earlier work, so only the difference is judged.
    const engine::ValuePoolStats before = engine::valuePoolStats();
    // The first round gives back blocks full of old content; later rounds may get them again and
    // must find them as empty as new ones.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        const Value r = Value::record(*shape);
        const Value t = Value::table(4);
        for (const Value& v : {r, t}) {
            for (const Value& s : v.slots())
                EXPECT_TRUE(s.isNil());
            EXPECT_EQ(v.count(), 0u);
            EXPECT_EQ(v.size(), 0);
            EXPECT_TRUE(v["k"].isNil());
            EXPECT_TRUE(walk(v).empty());
        }
        EXPECT_EQ(Value("short").toText(), "short");
        // Dirty every part before the blocks go back: slots, a grown array part, keys.
        for (const Value& v : {r, t}) {
            v.set("a", "a text long enough to live outside the string's own buffer");
            for (int i = 1; i <= 10; ++i)
                v.append(i);
            v.set("k", Value::array({1, 2, 3}));
            v.set(100, 2);
        }
    }
    const uint64_t reused = engine::valuePoolStats().reused - before.reused;
    // Without the pool no reuse may be counted, so the test holds in either setting.
    if (engine::valuePoolEnabled()) {
        EXPECT_GT(reused, 0u);
    } else {
        EXPECT_EQ(reused, 0u);
    }
}

TEST(Value, ObjectPointersTakeNoCount) {
    const auto node = std::make_shared<TaggedNode>();
    const Value v = Value::object(node);
    // Gives a plain pointer without becoming an owner, so the count stays at 2, node and v. The
    // pointer is good only as long as one of them lives.
    EXPECT_EQ(v.objectPtr<TaggedNode>(), node.get());
    EXPECT_EQ(v.objectPtr<const TaggedNode>(), node.get());
    EXPECT_EQ(node.use_count(), 2);
    EXPECT_EQ(v.objectPtr<View>(), nullptr);
    EXPECT_EQ(Value(1).objectPtr<TaggedNode>(), nullptr);
}

namespace {

// The shapes of a message, its items and their attributes. Both builders below fill slots by
// number in the order of these names, so a new order here must be followed in both.
struct ArenaSample {
    std::shared_ptr<const Shape> top = Shape::make({"code", "items"});
    std::shared_ptr<const Shape> item = Shape::make({"id", "name", "attrs"});
    std::shared_ptr<const Shape> attr = Shape::make({"k", "v"});
};

// A message of `n` items as the frame decoder makes it: every table and text in one arena.
// Item i (from 1) is {id=i, name=<name><i-1>, attrs={{k=0, v=10i}, {k=1, v=10i+1}}}.
Value arenaMessage(const ArenaSample& s, int n, const std::string& name = "short") {
    engine::ValueArena arena(256);
    const engine::ValueArena::Fill top = arena.record(*s.top);
    top.setInt(0, 7);
    const engine::ValueArena::Fill items = top.placeList(1, static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        // The place calls create the child directly in its parent's slot and return a Fill for it,
        // so the tree is filled from the top down. heapMessage works the other way and stores
        // finished children.
        const engine::ValueArena::Fill item = items.placeRecord(static_cast<size_t>(i), *s.item);
        item.setInt(0, i + 1);
        item.setText(1, name + std::to_string(i));
        const engine::ValueArena::Fill attrs = item.placeList(2, 2);
        for (int k = 0; k < 2; ++k) {
            const engine::ValueArena::Fill a = attrs.placeRecord(static_cast<size_t>(k), *s.attr);
            a.setInt(0, k);
            a.setInt(1, 10 * (i + 1) + k);
        }
    }
    // The arena object ends with this function, so from here on the returned Value has to keep the
    // memory alive.
    return arena.value(top);
}

// The same message made table by table on the heap.
Value heapMessage(const ArenaSample& s, int n, const std::string& name = "short") {
    const Value items = Value::table();
    for (int i = 0; i < n; ++i) {
        const Value attrs = Value::table();
        for (int k = 0; k < 2; ++k) {
            const Value a = Value::record(s.attr);
            a.setSlot(0, k);
            a.setSlot(1, 10 * (i + 1) + k);
            attrs.append(a);
        }
        const Value item = Value::record(s.item);
        item.setSlot(0, i + 1);
        item.setSlot(1, name + std::to_string(i));
        item.setSlot(2, attrs);
        items.append(item);
    }
    const Value top = Value::record(s.top);
    top.setSlot(0, 7);
    top.setSlot(1, items);
    return top;
}

// Counts every live arena, not just those of one test, so callers compare it with a number taken
// at their start.
size_t liveArenas() {
    return engine::valueArenaStats().arenas;
}

}  // namespace

TEST(ValueArena, RecordsReadAsAnyAndGoWithTheLastValue) {
    const ArenaSample s;
    const size_t before = liveArenas();
    Value msg = arenaMessage(s, 3);
    EXPECT_EQ(liveArenas(), before + 1);
    EXPECT_EQ(msg.debugString(), heapMessage(s, 3).debugString());
    const Value& items = msg["items"];
    EXPECT_EQ(items[2]["name"].toText(), "short1");
    // Item 3, second attribute: 10 * 3 + 1 = 31.
    EXPECT_EQ(items[3]["attrs"][2]["v"].toInt(), 31);
    EXPECT_EQ(walk(items[1]), (Pairs{"id=1", "name=short0", "attrs="}));
    EXPECT_EQ(items[1].shape(), s.item);
    EXPECT_EQ(items[3]["attrs"][1].shape(), s.attr);

    // A record kept past its frame keeps the frame; other frames made meanwhile reuse nothing
    // of it.
    Value kept = items[2];
    // Drops the message while kept still refers to one of its records, so the arena count must not
    // fall.
    msg = Value();
    EXPECT_EQ(liveArenas(), before + 1);
    Value other = arenaMessage(s, 3, "other");
    EXPECT_EQ(kept["name"].toText(), "short1");
    EXPECT_EQ(kept["attrs"][1]["v"].toInt(), 20);
    EXPECT_EQ(other["items"][2]["name"].toText(), "other1");
    kept = Value();
    EXPECT_EQ(liveArenas(), before + 1);
    // Even a nested list holds the whole arena. Its second entry belongs to item 1, hence 10 * 1 +
    // 1 = 11.
    Value list = other["items"][1]["attrs"];
    other = Value();
    EXPECT_EQ(list[2]["v"].toInt(), 11);
    list = Value();
    EXPECT_EQ(liveArenas(), before);
}

TEST(ValueArena, StoresFromOutsideEndWithTheFrame) {
    const ArenaSample s;
    const std::string longText(100, 'x');
    // Empty, and so expired, until the object case fills it. The check after each case then shows
    // that the object went with its message.
    auto watch = std::make_shared<std::weak_ptr<int>>();
    struct Case {
        const char* what;
        std::function<void(const Value& msg)> change;
        std::function<void(const Value& msg)> check;
    };
    const std::vector<Case> cases = {
        {"a long text", [&](const Value& m) { m["items"][1].set("name", longText); },
         [&](const Value& m) { EXPECT_EQ(m["items"][1]["name"].toText(), longText); }},
        {"its own record in another slot",
         [](const Value& m) { m["items"][1].set("peer", m["items"][3]); },
         [](const Value& m) { EXPECT_EQ(m["items"][1]["peer"]["id"].toInt(), 3); }},
        {"a list of its own records made outside",
         [](const Value& m) {
             // This table lives outside the arena but holds records from it, and then the message
             // holds the table. That loop must not keep the arena alive once the message is
             // dropped.
             const Value byId = Value::table();
             m["items"].forEach([&](const Key&, const Value& item) { byId.set(item["id"], item); });
             m.set("byId", byId);
         },
         [](const Value& m) { EXPECT_EQ(m["byId"][2]["name"].toText(), "short1"); }},
        {"an object",
         [&](const Value& m) {
             const auto obj = std::make_shared<int>(5);
             *watch = obj;
             // The local pointer ends with this callback, so afterwards the message is the
             // object's only owner.
             m["items"][2].set("obj", Value::object(obj));
         },
         [&](const Value& m) {
             EXPECT_EQ(*m["items"][2]["obj"].toObject<int>(), 5);
             EXPECT_FALSE(watch->expired());
         }},
        {"a record of another frame",
         [&](const Value& m) { m["items"][1].set("other", arenaMessage(s, 2, "o")["items"][2]); },
         [](const Value& m) { EXPECT_EQ(m["items"][1]["other"]["name"].toText(), "o1"); }},
        {"its own text as a key", [](const Value& m) { m.set(m["items"][1]["name"], 1); },
         [](const Value& m) { EXPECT_EQ(m["short0"].toInt(), 1); }},
        {"a record dropped, then a table from outside",
         [&](const Value& m) {
             m["items"][2].set("name", longText);
             // Nil in the middle leaves a hole, so the third item is still found at 3.
             m["items"].set(2, Value());
             m.set("extra", Value::array({1, 2}));
         },
         [](const Value& m) {
             EXPECT_TRUE(m["items"][2].isNil());
             EXPECT_EQ(m["items"][3]["attrs"][2]["v"].toInt(), 31);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The inner block lets msg go before the arenas are counted again. In the case with a
        // second frame, that frame's arena must be gone too.
        const size_t before = liveArenas();
        {
            const Value msg = arenaMessage(s, 3);
            c.change(msg);
            c.check(msg);
            EXPECT_EQ(msg["items"][3]["attrs"][1]["v"].toInt(), 30);
        }
        EXPECT_EQ(liveArenas(), before);
        EXPECT_TRUE(watch->expired());
    }
}

TEST(ValueArena, AfterATableFromOutsideRecordsGoOneByOne) {
    const ArenaSample s;
    const size_t before = liveArenas();
    Value msg = arenaMessage(s, 3);
    // Item 1 is now held twice: by the message's own list and by an array made outside the arena.
    msg.set("index", Value::array({msg["items"][1]}));
    const auto obj = std::make_shared<int>(1);
    const std::weak_ptr<int> watch = obj;
    msg["items"][1].set("obj", Value::object(obj));
    EXPECT_EQ(obj.use_count(), 2);

    // Out of both the list and the index, the record goes at once, and its object with it.
    msg.set("index", Value());
    Value first = msg["items"].remove(1);
    EXPECT_EQ(first["id"].toInt(), 1);
    // This was the last reference to the record. It is released while the message lives on, and
    // the count of its object falls back to 1.
    first = Value();
    EXPECT_EQ(obj.use_count(), 1);
    EXPECT_EQ(msg["items"][1]["id"].toInt(), 2);

    // After the removal items[2] is the item with id 3, so its second attribute reads 31.
    Value kept = msg["items"][2]["attrs"];
    msg = Value();
    EXPECT_EQ(liveArenas(), before + 1);
    EXPECT_EQ(kept[2]["v"].toInt(), 31);
    kept = Value();
    EXPECT_EQ(liveArenas(), before);
}

TEST(ValueArena, MovesAndCopiesKeepEveryValue) {
    const ArenaSample s;
    const size_t before = liveArenas();
    Value msg = arenaMessage(s, 3);
    Value items = msg["items"];
    // Puts a second reference to one record into the list, not a copy of it, as the sameTable
    // check shows.
    items.insert(1, items[3]);  // 3 1 2 3
    // Takes out the record with id 1 and leaves 3 2 3.
    Value out = items.remove(2);
    EXPECT_EQ(out["id"].toInt(), 1);
    EXPECT_EQ(items.size(), 3);
    EXPECT_EQ(items[1]["id"].toInt(), 3);
    EXPECT_TRUE(items[1].sameTable(items[3]));

    // The deep copy has memory of its own and does not hold the arena, as its last read comes
    // after the arena has gone.
    const Value deep = msg.deepCopy();
    const Value shallow = msg.shallowCopy();
    msg = Value();
    items = Value();
    EXPECT_EQ(out["attrs"][2]["v"].toInt(), 11);
    out = Value();
    EXPECT_EQ(liveArenas(), before + 1);  // the shallow copy shares the list
    EXPECT_EQ(shallow["items"][2]["name"].toText(), "short1");
    // items was the message's own list, so the copy has the order 3 2 3 as well, and id 3 carries
    // the name short2.
    EXPECT_EQ(deep["items"][1]["name"].toText(), "short2");
    EXPECT_TRUE(deep["items"][1].sameTable(deep["items"][3]));
    const_cast<Value&>(shallow) = Value();
    EXPECT_EQ(liveArenas(), before);
    EXPECT_EQ(deep["items"][3]["attrs"][1]["v"].toInt(), 30);
}

TEST(ValueArena, ListsTextsAndBytes) {
    const size_t before = liveArenas();
    {
        engine::ValueArena arena;
        const std::string longText(40, 'y');
        // Past a block's quarter a list gets a block of its own.
        const engine::ValueArena::Fill big = arena.list(3000);
        // Stops one short of the end, so the last of the 3000 elements stays unset and the size
        // comes out as 2999.
        for (size_t i = 0; i + 1 < big.size(); ++i)
            big.setInt(i, static_cast<int64_t>(i));
        // Fill counts from 0 and Value from 1: element 5 here is list[6] below.
        big.setText(5, longText);
        big.setBytes(6, std::string_view("a\0b", 3));
        // Empty text is a value, not nil: toText further down returns "" and not its default.
        big.setText(7, "");
        // Its length is one past the last element set; unset ones read nil.
        const engine::ValueArena::Fill gaps = arena.list(4);
        gaps.setInt(1, 2);
        {
            testing_support::LogCapture cap;
            gaps.setInt(4, 1);
            // Both 4 and 9 are past the end of four elements. The Fill handed back for the refused
            // place still takes writes, and they log nothing more, so there are two errors.
            gaps.placeRecord(9, *Shape::make({"a"})).setInt(0, 1);
            EXPECT_EQ(cap.errors().size(), 2u);
        }
        const Value list = arena.value(big);
        const Value holes = arena.value(gaps);
        EXPECT_EQ(list.size(), 2999);
        EXPECT_EQ(list[2999].toInt(), 2998);
        EXPECT_EQ(list[6].toText(), longText);
        EXPECT_TRUE(list[7].isBytes());
        EXPECT_EQ(list[7].textRef().size(), 3u);
        EXPECT_TRUE(list[8].isText());
        EXPECT_EQ(list[8].toText("x"), "");
        EXPECT_EQ(list[6], Value(longText));
        EXPECT_EQ(holes.size(), 2);
        EXPECT_TRUE(holes[1].isNil());
        // A list made in an arena can still grow. Its size is 2, so this lands at 3.
        holes.append(3);
        EXPECT_EQ(holes[3].toInt(), 3);
        const Value copy = list[6];
        EXPECT_EQ(copy.toText(), longText);
        EXPECT_EQ(arena.text("kept").toText(), "kept");
        // The long list's separate block and the single text still belong to the one arena.
        EXPECT_EQ(liveArenas(), before + 1);
    }
    EXPECT_EQ(liveArenas(), before);
}
