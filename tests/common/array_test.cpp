/*
 * Fills the list container and the table helpers with small id/status records and compares the ids
 * or fields that come back.
 */
#include "common/array.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/table_utils.h"

using common::Array;
using engine::Value;

namespace {

Value rec(int64_t id, Value status) {
    Value r = Value::table();
    r.set("id", id);
    r.set("status", std::move(status));
    return r;
}

std::vector<int64_t> ids(const Array& a) {
    std::vector<int64_t> out;
    for (int64_t i = 0; i < a.GetSize(); ++i)
        out.push_back(a.Get(i)["id"].toInt());
    return out;
}

}  // namespace

TEST(ArrayTest, CountsFromZeroAndGuardsItsEnds) {
    Array a;
    a.PushBack(rec(2, 1));
    a.PushFront(rec(1, 1));
    a.PushBack(rec(3, 1));
    EXPECT_EQ(a.GetSize(), 3);
    EXPECT_EQ(ids(a), (std::vector<int64_t>{1, 2, 3}));
    EXPECT_TRUE(a.Get(3).isNil());
    EXPECT_TRUE(a.Get(-1).isNil());
    a.Erase(1);
    // Index 7 lies past the two records left after Erase(1), so this call must remove nothing.
    a.Erase(7);
    EXPECT_EQ(ids(a), (std::vector<int64_t>{1, 3}));
    const auto [found, index] = a.FindByKey("id", 3);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(found["id"].toInt(), 3);
    EXPECT_EQ(a.FindByKey("id", 9).second, -1);
}

TEST(ArrayTest, SortsByFieldsInTurnKeepingTies) {
    Array a;
    a.PushBack(rec(1, 2));
    a.PushBack(rec(2, 3));
    a.PushBack(rec(3, 2));
    a.PushBack(rec(4, Value()));  // an absent field counts lowest
    a.PushBack(rec(5, 2.5));
    a.UpperSortByParams({"status", "id"});
    // Both fields sort downwards: status 3 (id 2), then 2.5 (id 5), then the two records with
    // status 2, where the higher id 3 precedes 1, and nil last.
    EXPECT_EQ(ids(a), (std::vector<int64_t>{2, 5, 3, 1, 4}));
    a.LowerSort("status");
    // Only status is compared, so 3 stays ahead of 1 as the previous sort left them.
    EXPECT_EQ(ids(a), (std::vector<int64_t>{4, 3, 1, 5, 2}));
}

TEST(TableUtilsTest, KeyfindAndDeepCopy) {
    // The bare 7 has no fields, so the search for "b" has to step over it.
    Value list = Value::array({rec(1, "a"), Value(7), rec(2, "b")});
    EXPECT_EQ(common::keyfind("status", Value("b"), list)["id"].toInt(), 2);
    EXPECT_TRUE(common::keyfind("status", Value("z"), list).isNil());
    EXPECT_TRUE(common::keyfind("status", Value(), list).isNil());
    EXPECT_TRUE(common::keyfind("id", Value(1), Value(3)).isNil());
    const Value copy = common::deepCopy(list);
    // Value counts from 1, unlike Array, and set writes through a const handle; only a deep copy
    // keeps list unchanged.
    copy[1].set("status", "changed");
    EXPECT_EQ(list[1]["status"].toText(), "a");
    EXPECT_EQ(common::deepCopy(Value(5)).toInt(), 5);
}
