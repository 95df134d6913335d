/*
 * Checks sameContent, which compares tables by what they hold and not by identity. Two small
 * builders make the same row as a record and as a plain keyed table, a list of pairs is compared
 * in both directions, and a last test covers tables that contain themselves.
 */
#include "engine/core/value_compare.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/shape.h"

using engine::sameContent;
using engine::Shape;
using engine::Value;

namespace {

// A ranking row as a message brings it, as a record or built key by key.
Value row(int64_t rank, const char* name) {
    // A const Value can still be written through: const covers the handle, not the table it refers
    // to.
    const Value r = Value::record(Shape::make({"rank", "name"}));
    r.set("rank", rank);
    r.set("name", name);
    return r;
}

// Sets the keys in the opposite order to row and without a shape, so a match shows that neither
// order nor storage counts.
Value keyedRow(int64_t rank, const char* name) {
    const Value r = Value::table();
    r.set("name", name);
    r.set("rank", rank);
    return r;
}

TEST(ValueCompare, TablesCompareByTheirEntriesAtAnyDepth) {
    const Value ranking = Value::array({row(1, "甲"), row(2, "乙")});
    const Value nested = Value::table();
    nested.set("rank_list", Value::array({Value::array({Value::array({1, 2})})}));
    const Value nestedOther = Value::table();
    nestedOther.set("rank_list", Value::array({Value::array({Value::array({1, 3})})}));
    // Key 3 is set with 2 absent, so this must equal {1, nil, 3}, but not {1, 3}, where the 3 sits
    // at key 2.
    const Value withHole = Value::array({1});
    withHole.set(3, 3);
    struct Case {
        Value a, b;
        bool same;
    };
    const std::vector<Case> cases = {
        {ranking, ranking, true},
        {ranking, Value::array({row(1, "甲"), row(2, "乙")}), true},
        {ranking, Value::array({keyedRow(1, "甲"), keyedRow(2, "乙")}), true},
        {ranking, Value::array({row(1, "甲"), row(2, "丙")}), false},
        {ranking, Value::array({row(1, "甲")}), false},
        {ranking, Value::array({row(1, "甲"), row(2, "乙"), row(3, "丙")}), false},
        {nested, nested.deepCopy(), true},
        {nested, nestedOther, false},
        {withHole, Value::array({1, Value(), 3}), true},
        {withHole, Value::array({1, 3}), false},
        {Value::table(), Value::table(), true},
        {Value::table(), Value(), false},
        {Value(), Value(), true},
        {Value(1), Value(1.0), true},
        {Value("a"), Value("a"), true},
        {Value("a"), Value::array({"a"}), false},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(sameContent(cases[i].a, cases[i].b), cases[i].same);
        // The swapped call shows that the answer does not depend on which side is the record, the
        // longer list or the nil.
        EXPECT_EQ(sameContent(cases[i].b, cases[i].a), cases[i].same);
    }
}

TEST(ValueCompare, ACycleIsNeverTheSameAsACopy) {
    const Value a = Value::table();
    a.set("self", a);
    const Value b = Value::table();
    b.set("self", b);
    EXPECT_TRUE(sameContent(a, a));
    // The two look alike, but each leads back to itself, so the comparison has to end with false
    // and not follow them for ever.
    EXPECT_FALSE(sameContent(a, b));
    // Each table holds a reference to itself; without this neither would be released.
    a.set("self", Value());
    b.set("self", Value());
}

}  // namespace
