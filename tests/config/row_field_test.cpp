// Fields of design rows read through their layout's slot, and rows of every other form.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/row_field.h"
#include "engine/core/value.h"

using config::RowField;
using engine::Shape;
using engine::Value;

namespace {

Value recordOf(const std::shared_ptr<const Shape>& shape, const std::vector<Value>& values) {
    const Value record = Value::record(shape);
    for (size_t i = 0; i < values.size(); ++i)
        record.setSlot(i, values[i]);
    return record;
}

// One field asked of rows in turn: layouts with the name at other slots, without it, plain
// tables and non-tables. Each answer is the row's own, whatever was asked before it.
TEST(RowFieldTest, EachRowAnswersItsOwnFieldWhateverWasReadBefore) {
    const auto first = Shape::make({"bid", "type", "quality"});
    const auto second = Shape::make({"type", "name"});
    const auto without = Shape::make({"bid", "name"});
    Value keyedOnly = recordOf(without, {Value(9), Value("n")});
    keyedOnly.set("type", 44);  // outside the layout: the record's keyed part
    Value plain = Value::table();
    plain.set("type", 55);

    const RowField type("type");
    struct Case {
        const char* what;
        Value row;
        Value expected;
    };
    const std::vector<Case> cases = {
        {"first layout", recordOf(first, {Value(1), Value(11), Value(3)}), Value(11)},
        {"first layout again", recordOf(first, {Value(2), Value(12), Value(4)}), Value(12)},
        {"second layout", recordOf(second, {Value(21), Value("x")}), Value(21)},
        {"a layout without the name", keyedOnly, Value(44)},
        {"a plain table", plain, Value(55)},
        {"back to the first layout", recordOf(first, {Value(3), Value(13)}), Value(13)},
        {"an empty slot", recordOf(first, {Value(4)}), Value()},
        {"nil", Value(), Value()},
        {"a number", Value(7), Value()},
    };
    for (int round = 0; round < 2; ++round) {
        for (const Case& c : cases)
            EXPECT_EQ(type.of(c.row), c.expected) << c.what << ", round " << round;
    }

    // A record changed after a read is read as it stands.
    const Value changed = cases[0].row;
    changed.set("type", 99);
    EXPECT_EQ(type.of(changed).toInt(), 99);
}

// A layout that has gone is never taken for a later one, even at the same address.
TEST(RowFieldTest, ALayoutMadeAfterAnotherWentIsWorkedOutAgain) {
    const RowField quality("quality");
    for (int i = 0; i < 50; ++i) {
        // The name moves from slot to slot between layouts that live one at a time.
        std::vector<std::string> names;
        for (int k = 0; k < i % 5; ++k)
            names.push_back("f" + std::to_string(k));
        names.emplace_back("quality");
        const Value row = Value::record(Shape::make(names));
        row.set("quality", i);
        ASSERT_EQ(quality.of(row).toInt(-1), i) << "layout " << i;
    }
}

}  // namespace
