/*
 * Encodes Dcs10299list records, with Dcs10299list2 nested inside, and compares the exact bytes
 * left in the pending buffer of UserMsgAdapter. That buffer is shared, so a case calls begin()
 * before encoding and reads the result through written(). In these records counts and string
 * lengths take two bytes, high byte first, and a vv1 takes one. The last case sends a record
 * through BaseProtocalStruct, which needs the record types registered first.
 */
#include "config/protocal/dcs10299.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/base_protocal_struct.h"
#include "services/user_msg_adapter.h"
#include "support/log_capture.h"

namespace {

using config::Dcs10299list;
using config::Dcs10299list2;
using engine::Value;
using services::UserMsgAdapter;
using Bytes = std::vector<uint8_t>;

// list2 is a plain Value so that cases can pass a record, nil or a value of the wrong kind. The
// const on e covers the handle alone; set still changes the table.
Value entry(const char* name, const std::string& value, Value list2) {
    const Value e = Value::table();
    e.set("name", name);
    e.set("value", value);
    e.set("list2", std::move(list2));
    return e;
}

Value vv1(int v) {
    const Value e = Value::table();
    e.set("vv1", v);
    return e;
}

// What the writer holds after the header of a message begun for `number`.
Bytes written() {
    // Needs begin() to have run: with fewer than 7 pending bytes the iterator range would be
    // invalid. The bytes are copied out, so a later begin() does not disturb a result.
    const Bytes& p = UserMsgAdapter::pending();
    return Bytes(p.begin() + 7, p.end());
}

void begin() {
    UserMsgAdapter::WriteBegin();
    UserMsgAdapter::WriteHeader(10299, 0);
}

TEST(Dcs10299, RecordsWriteTheirCountThenTheirEntries) {
    begin();
    EXPECT_TRUE(Dcs10299list(Value::table()).Encode());
    EXPECT_EQ(written(), (Bytes{0, 0}));

    begin();
    const Value list =
        Value::array({entry("a", "b", Dcs10299list2::New(Value::table())),
                      entry("c", "", Dcs10299list2::New(Value::array({vv1(5), vv1(6)})))});
    EXPECT_TRUE(Dcs10299list(list).Encode());
    // An empty string still writes its length 0, 0, so the second entry keeps its layout: name c,
    // length 0, then list2 count 2 and the values 5 and 6.
    EXPECT_EQ(written(), (Bytes{0, 2, 0, 1, 'a', 0, 1, 'b', 0, 0,  // a, b, no list2
                                0, 1, 'c', 0, 0, 0, 2, 5, 6}));    // c, "", two vv1
}

TEST(Dcs10299, AFailedWriteStopsTheRecordAtOnce) {
    testing_support::LogCapture log;
    // 70000 is more than the 65535 that a two-byte length can hold, so writing this string fails.
    const std::string tooLong(70000, 'x');
    // Builds the nested record as a shared pointer and wraps it with toValue, the other way
    // besides New to put a record into a table.
    const auto inner = std::make_shared<const Dcs10299list2>(Value::array({vv1(1)}));
    const Value list = Value::array({entry("a", tooLong, base::EncodableRecord::toValue(inner)),
                                     entry("b", "c", Dcs10299list2::New(Value::table()))});
    begin();
    EXPECT_FALSE(Dcs10299list(list).Encode());
    // What was written before the failure stays: the count 2 and the name a. Neither a length for
    // the long value nor any part of the second entry follows.
    EXPECT_EQ(written(), (Bytes{0, 2, 0, 1, 'a'}));
    EXPECT_EQ(log.errors().size(), 1u);
}

TEST(Dcs10299, AnUnsetList2WritesCountZeroAndAWrongKindFails) {
    testing_support::LogCapture log;
    begin();
    EXPECT_TRUE(
        Dcs10299list(Value::array({entry("a", "b", Value()), entry("c", "d", Value())})).Encode());
    EXPECT_EQ(written(), (Bytes{0, 2, 0, 1, 'a', 0, 1, 'b', 0, 0, 0, 1, 'c', 0, 1, 'd', 0, 0}));
    EXPECT_TRUE(log.errors().empty());

    // The last wrong value is an array whose content would suit list2, yet it fails because it is
    // a bare table and not a Dcs10299list2 record.
    for (const Value& wrong : {Value(7), Value("x"), Value::array({vv1(1)})}) {
        // A capture per round lets the error count start from zero for each wrong value.
        testing_support::LogCapture failed;
        begin();
        EXPECT_FALSE(Dcs10299list(Value::array({entry("a", "b", wrong)})).Encode());
        EXPECT_EQ(written(), (Bytes{0, 1, 0, 1, 'a', 0, 1, 'b'}));
        ASSERT_EQ(failed.errors().size(), 1u);
        EXPECT_TRUE(failed.contains("list2"));
    }
}

TEST(Dcs10299, TheTestMessageWritesItsRecordsInWireOrder) {
    // Must come before AutoConstruct, which looks up Dcs10299list by the name in the args field
    // description.
    config::registerDcs10299Records();
    testing_support::LogCapture log;
    base::BaseProtocalStruct msg;
    msg.AutoConstruct("cs", 10299, {"rid__I", "srv_id__s", "args__T__list@D|Dcs10299list|"});
    EXPECT_FALSE(log.contains("Could not found the struct"));

    msg.set("rid", 9);
    msg.set("srv_id", "s1");
    const Value arg = Value::table();
    arg.set("list", Dcs10299list::New(Value::array(
                        {entry("n", "v", Dcs10299list2::New(Value::array({vv1(3)})))})));
    msg.set("args", Value::array({arg}));
    begin();
    ASSERT_TRUE(msg.Encode());
    // rid 9 fills four bytes, and srv_id is a length of 2 followed by its characters. After the
    // strings n and v, the closing 0, 1, 3 is the list2 count and its one vv1.
    EXPECT_EQ(written(), (Bytes{0, 0, 0,   9, 0, 2,   's', '1',  // rid, srv_id
                                0, 1,                            // one args element
                                0, 1,                            // its list: one entry
                                0, 1, 'n', 0, 1, 'v', 0,   1,   3}));
}

}  // namespace
