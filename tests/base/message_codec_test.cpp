/*
 * Feeds hand-built message bodies to MessageCodec and to MsgReader::ReadFMT and checks the Values
 * that come out. Layouts are rule strings registered in ProtocalCatalogue; the decoder looks one
 * up by message number and reads the body field by field in rule order, so each body must be
 * written in exactly that order. A body that cannot be decoded gives an empty optional and a log
 * line. Three fixtures share the base one's registration and decode helper: general layouts,
 * corner cases such as repeated names and reused memory, and a large bag message whose items
 * outlive their frame.
 */
#include "base/message_codec.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/protocal_catalogue.h"
#include "engine/core/shape.h"
#include "services/user_msg_adapter.h"
#include "support/log_capture.h"

namespace {

using base::MessageCodec;
using engine::Value;
using Bytes = std::vector<uint8_t>;

// A test module of layouts that no real module has.
constexpr base::MessageClassDef kCodecClasses[] = {
    {"SC_301", "sc", 301, "a__C;outer__T__k@C##inner@D|Dsc301inner|##z@H;tail__s"},
    {"SC_302", "sc", 302, "c__c;C__C;h__h;H__H;i__i;I__I;l__l;s__s;b__b"},
    {"SC_303", "sc", 303, "n__C;items__T__x@I##t@s"},
    {"SC_304", "sc", 304, "x__T__r@D|Dsc304missing|"},
    {"SC_305", "sc", 305, "inner__T__v@C##deep@D|Dsc301deep|;after__H"},
    {"SC_307", "sc", 307, "x__T__r@D|Dsc307loop|"},
    {"SC_308", "sc", 308, ""},
    {"SC_309", "sc", 309, "list__T__c@c##H@H##i@i##l@l;u__T__C@C##I@I"},
};
// Layouts that a D|name| field refers to, with fields written name@letter and joined by ##. Such a
// field is read as a 16-bit count followed by that many elements. Dsc304missing, which SC_304
// names, is absent from this table, and Dsc307loop refers to itself; both make their message
// unreadable. Dsc306txt is used by no message here, only by ReadFMT.
constexpr base::RecordClassDef kCodecRecords[] = {
    {"Dsc301inner", "v@C##deep@D|Dsc301deep|"},
    {"Dsc301deep", "w@H"},
    {"Dsc306txt", "t@s##n@C"},
    {"Dsc307loop", "r@D|Dsc307loop|"},
};

// Builds a message body by appending values. Each call returns the same object, so a body reads as
// one chain in wire order.
struct Body {
    Bytes b;
    Body& u8(uint8_t v) {
        b.push_back(v);
        return *this;
    }
    // The high byte goes first: 300 is written as 01 2C. The wider writers split their value into
    // halves and end up here, so the same order holds for them.
    Body& u16(uint16_t v) { return u8(static_cast<uint8_t>(v >> 8)).u8(static_cast<uint8_t>(v)); }
    Body& u32(uint32_t v) {
        return u16(static_cast<uint16_t>(v >> 16)).u16(static_cast<uint16_t>(v));
    }
    Body& u64(uint64_t v) {
        return u32(static_cast<uint32_t>(v >> 32)).u32(static_cast<uint32_t>(v));
    }
    // A text is its length in bytes as a 16-bit number and then the bytes, with no terminator. The
    // cast would cut a length above 65535, so test texts must stay below that.
    Body& text(const std::string& s) {
        u16(static_cast<uint16_t>(s.size()));
        b.insert(b.end(), s.begin(), s.end());
        return *this;
    }
};

class MessageCodecTest : public ::testing::Test {
  protected:
    // Fixtures derived from this one call it from their own suite setup, so module 3 is registered
    // again for each of those suites, and registering the same tables twice has to work.
    static void SetUpTestSuite() {
        base::ProtocalCatalogue::getInstance().registerModule(3, kCodecClasses, kCodecRecords);
        MessageCodec::install();
    }

    static std::optional<Value> decode(uint32_t number, const Bytes& body) {
        return MessageCodec::decode(number, body.data(), body.size());
    }

    // a=1; two outer elements, the first with two inner records (the first holding one deep
    // record), the second with none; tail "end".
    static Bytes nested() {
        Body b;
        b.u8(1).u16(2);
        // In order: k 10, two inner records, the first with v 11 and one deep record of w 12, the
        // second with v 13 and no deep record, then z 14. The z comes after the nested lists, so
        // it reads correctly only if they were consumed to the exact byte.
        b.u8(10).u16(2).u8(11).u16(1).u16(12).u8(13).u16(0).u16(14);
        b.u8(20).u16(0).u16(21);
        b.text("end");
        return b.b;
    }
};

TEST_F(MessageCodecTest, ReadsNestedRecordsDepthFirst) {
    testing_support::LogCapture log;
    const std::optional<Value> msg = decode(301, nested());
    ASSERT_TRUE(msg);
    EXPECT_TRUE(log.lines().empty());
    const Value& m = *msg;
    EXPECT_EQ(m["a"].toInt(), 1);
    ASSERT_EQ(m["outer"].size(), 2);
    const Value& first = m["outer"][1];
    EXPECT_EQ(first["k"].toInt(), 10);
    ASSERT_EQ(first["inner"].size(), 2);
    EXPECT_EQ(first["inner"][1]["v"].toInt(), 11);
    ASSERT_EQ(first["inner"][1]["deep"].size(), 1);
    EXPECT_EQ(first["inner"][1]["deep"][1]["w"].toInt(), 12);
    EXPECT_EQ(first["inner"][2]["v"].toInt(), 13);
    // A count of zero gives an empty table, not nil, so handlers can take the size of the list
    // without checking for it first.
    EXPECT_TRUE(first["inner"][2]["deep"].isTable());
    EXPECT_EQ(first["inner"][2]["deep"].size(), 0);
    EXPECT_EQ(first["z"].toInt(), 14);
    EXPECT_EQ(m["outer"][2]["k"].toInt(), 20);
    EXPECT_EQ(m["outer"][2]["inner"].size(), 0);
    EXPECT_EQ(m["outer"][2]["z"].toInt(), 21);
    EXPECT_EQ(m["tail"].toText(), "end");

    // Records of one layout share its shape, across messages too.
    EXPECT_EQ(first.shape(), m["outer"][2].shape());
    EXPECT_EQ(decode(301, nested())->shape(), m.shape());
}

TEST_F(MessageCodecTest, LettersKeepTheirWidthAndSign) {
    Body b;
    b.u8(0xFF).u8(0xFF).u16(0xFFFF).u16(0xFFFF).u32(0xFFFFFFFF).u32(0xFFFFFFFF);
    // The l value is one more than 32 bits can hold. The s text has a 16-bit length, but the b
    // bytes have a 32-bit one, hence the u32(2) before the two bytes.
    b.u64(4294967296ULL).text("hi").u32(2).u8(0).u8(1);
    const std::optional<Value> m = decode(302, b.b);
    ASSERT_TRUE(m);
    EXPECT_EQ((*m)["c"].toInt(), -1);
    EXPECT_EQ((*m)["C"].toInt(), 255);
    EXPECT_EQ((*m)["h"].toInt(), -1);
    EXPECT_EQ((*m)["H"].toInt(), 65535);
    EXPECT_EQ((*m)["i"].toInt(), -1);
    EXPECT_EQ((*m)["I"].toInt(), 4294967295LL);
    EXPECT_EQ((*m)["l"].toInt(), 4294967296LL);
    EXPECT_TRUE((*m)["s"].isText());
    EXPECT_EQ((*m)["s"].toText(), "hi");
    EXPECT_TRUE((*m)["b"].isBytes());
    // The length is passed explicitly because the first byte is zero and would otherwise end the
    // string at once.
    EXPECT_EQ((*m)["b"].textRef(), std::string("\0\1", 2));

    // The same in lists of number-only elements, signed and unsigned.
    Body lists;
    lists.u16(2).u8(0xFF).u16(0xFFFF).u32(0xFFFFFFFF).u64(~0ULL);
    // Only the top bit is set in the first three values, which tells sign extension from plain
    // widening: c reads -128 and i reads -2147483648, while the unsigned H reads 32768.
    lists.u8(0x80).u16(0x8000).u32(0x80000000).u64(1);
    lists.u16(1).u8(0xFF).u32(0xFFFFFFFF);
    const std::optional<Value> l = decode(309, lists.b);
    ASSERT_TRUE(l);
    const Value& list = (*l)["list"];
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[1]["c"].toInt(), -1);
    EXPECT_EQ(list[1]["H"].toInt(), 65535);
    EXPECT_EQ(list[1]["i"].toInt(), -1);
    EXPECT_EQ(list[1]["l"].toInt(), -1);
    EXPECT_EQ(list[2]["c"].toInt(), -128);
    EXPECT_EQ(list[2]["H"].toInt(), 32768);
    EXPECT_EQ(list[2]["i"].toInt(), -2147483648LL);
    EXPECT_EQ(list[2]["l"].toInt(), 1);
    EXPECT_EQ((*l)["u"][1]["C"].toInt(), 255);
    EXPECT_EQ((*l)["u"][1]["I"].toInt(), 4294967295LL);
}

TEST_F(MessageCodecTest, DropsEveryTruncationAndCountsThatCannotFit) {
    const Bytes full = nested();
    // Cuts the 26-byte body at every length from 0 to 25. The log capture sits inside the loop so
    // that the check for exactly one error applies to each cut alone.
    for (size_t cut = 0; cut < full.size(); ++cut) {
        testing_support::LogCapture log;
        EXPECT_FALSE(decode(301, Bytes(full.begin(), full.begin() + cut))) << cut;
        ASSERT_EQ(log.errors().size(), 1u) << cut;
        EXPECT_NE(log.errors()[0].find("301 (SC_301) is truncated"), std::string::npos);
    }
    // 65535 elements of at least 6 bytes announced in 6 bytes: refused before allocating.
    testing_support::LogCapture log;
    EXPECT_FALSE(decode(303, Body().u8(1).u16(0xFFFF).u32(5).u16(0).b));
    // The same bytes after the count hold one whole element, x 5 and an empty text, so with a
    // count of 1 the message is accepted.
    EXPECT_TRUE(decode(303, Body().u8(1).u16(1).u32(5).u16(0).b));
}

TEST_F(MessageCodecTest, LeftoverBytesWarnAndDeliver) {
    testing_support::LogCapture log;
    // SC_308 has no fields, so both bytes are left over. The message is still delivered, as an
    // empty record, and the log line is not an error.
    const std::optional<Value> m = decode(308, {1, 2});
    ASSERT_TRUE(m);
    EXPECT_TRUE(m->empty());
    EXPECT_TRUE(log.errors().empty());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("308 (SC_308) has 2 bytes left"), std::string::npos);
}

TEST_F(MessageCodecTest, DropsUnknownNumbersAndUnreadableClasses) {
    testing_support::LogCapture log;
    EXPECT_FALSE(decode(399, {}));
    EXPECT_TRUE(log.contains("399 has no server class"));
    // The list count is zero, so no record would ever be read. The message is dropped all the
    // same, because the layout itself cannot be resolved, whatever the body holds.
    EXPECT_FALSE(decode(304, Body().u16(0).b));
    EXPECT_TRUE(log.contains("Dsc304missing"));
    EXPECT_FALSE(decode(307, Body().u16(0).b));
    EXPECT_TRUE(log.contains("Dsc307loop contains itself"));
}

TEST_F(MessageCodecTest, ReadFmtReadsRecordsLikeTheFramePath) {
    // Dsc301inner bytes followed by an H: the body of SC_305.
    const Bytes body = Body().u16(2).u8(11).u16(1).u16(12).u8(13).u16(0).u16(99).b;
    services::MsgReader reader(body.data(), body.size());
    const std::vector<Value> values = reader.ReadFMT("D|Dsc301inner|H");
    ASSERT_EQ(values.size(), 2u);
    EXPECT_FALSE(reader.truncated());
    EXPECT_TRUE(reader.atEnd());
    const std::optional<Value> fast = decode(305, body);
    ASSERT_TRUE(fast);
    // SC_305 spells out the fields of Dsc301inner in its own rule, so the two readers start from
    // different layout texts. Comparing the debug strings covers the whole nested value at once.
    EXPECT_EQ(values[0].debugString(), (*fast)["inner"].debugString());
    EXPECT_EQ(values[0][1]["deep"][1]["w"].toInt(), 12);
    EXPECT_EQ(values[1].toInt(), 99);
}

TEST_F(MessageCodecTest, ReadFmtRecordsAtTheEndOfTheData) {
    testing_support::LogCapture log;
    {
        // No count left: an empty record.
        const Bytes body = {5};
        services::MsgReader reader(body.data(), body.size());
        const std::vector<Value> values = reader.ReadFMT("CD|Dsc301deep|");
        // The C takes the only byte. With nothing left for the count, the record list comes back
        // as an empty table and still has its place in the result.
        ASSERT_EQ(values.size(), 2u);
        EXPECT_TRUE(values[1].isTable());
        EXPECT_EQ(values[1].size(), 0);
    }
    {
        // Elements running past the end: still two elements, the missing values absent.
        const Bytes body = Body().u16(2).text("hello").u8(1).u16(5).u8('h').b;
        services::MsgReader reader(body.data(), body.size());
        const std::vector<Value> values = reader.ReadFMT("D|Dsc306txt|");
        ASSERT_EQ(values.size(), 1u);
        // The count of 2 is accepted because two elements need at least 6 bytes, a length and a
        // number each, and 11 follow. The second text announces 5 bytes and has one, so that
        // element stays empty but is still counted.
        ASSERT_EQ(values[0].size(), 2);
        EXPECT_EQ(values[0][1]["t"].toText(), "hello");
        EXPECT_EQ(values[0][1]["n"].toInt(), 1);
        EXPECT_TRUE(values[0][2].empty());
        EXPECT_TRUE(reader.truncated());
    }
    {
        // A count that the bytes left cannot hold gives no record at all.
        const Bytes body = Body().u8(7).u16(1000).u8(1).b;
        services::MsgReader reader(body.data(), body.size());
        const std::vector<Value> values = reader.ReadFMT("CD|Dsc306txt|C");
        // An element takes at least 3 bytes, so 1000 of them need 3000 and only one is left.
        // Reading stops there: the C before the list is kept, and the C after it gives no value
        // even though a byte remains.
        ASSERT_EQ(values.size(), 1u);
        EXPECT_EQ(values[0].toInt(), 7);
        EXPECT_TRUE(reader.truncated());
        EXPECT_TRUE(log.contains("Dsc306txt counts 1000 elements"));
    }
}

}  // namespace

namespace {

// Layouts of the decoder's own corners: a name given twice, and more fields than a short record.
constexpr base::MessageClassDef kMoreClasses[] = {
    {"SC_611", "sc", 611, "a__C;b__C;a__H"},
    {"SC_612", "sc", 612,
     "f0__C;f1__C;f2__C;f3__C;f4__C;f5__C;f6__C;f7__C;f8__C;f9__C;f10__C;f11__C;f12__C;"
     "f13__C;f14__C;f15__C;f16__C;list__T__t@s##n@C"},
    {"SC_613", "sc", 613, "list__T__a@C##b@s##a@H"},
};

// A static SetUpTestSuite hides the one in the base class, so the base version has to be called by
// name. The tests here also decode message 301, which it registers.
class MessageCodecCornersTest : public MessageCodecTest {
  protected:
    static void SetUpTestSuite() {
        MessageCodecTest::SetUpTestSuite();
        base::ProtocalCatalogue::getInstance().registerModule(6, kMoreClasses, {});
    }
};

TEST_F(MessageCodecCornersTest, ARepeatedNameKeepsTheLaterValue) {
    testing_support::LogCapture log;
    // Both values named a are read from the body, a byte of 1 and then a 16-bit 300. The first has
    // to be consumed even though it is replaced, or b and the later a would be read from the wrong
    // place.
    const std::optional<Value> m = decode(611, Body().u8(1).u8(2).u16(300).b);
    ASSERT_TRUE(m);
    EXPECT_EQ((*m)["a"].toInt(), 300);
    EXPECT_EQ((*m)["b"].toInt(), 2);
}

// List records are filled in place over recycled blocks: the slot of a name given twice, which
// no field writes, must still read nil, however the blocks were used before.
TEST_F(MessageCodecCornersTest, AnElementsUnnamedSlotStaysNilOverRecycledBlocks) {
    // A large message whose only purpose is to fill memory with long texts and 0xff bytes before
    // the small one is decoded. The 17 single bytes are the fields f0 to f16, which come before
    // the list.
    Body big;
    for (int i = 0; i < 17; ++i)
        big.u8(0xff);
    big.u16(2000);
    for (int i = 0; i < 2000; ++i)
        big.text("a text longer than a short string keeps inline").u8(0xff);
    // The large message is dropped at the end of its statement, so its memory can be handed out to
    // the small one in the same round. Repeating this gives leftovers from both layouts a chance
    // to show up.
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(decode(612, big.b));
        Body b;
        b.u16(300);
        for (int i = 0; i < 300; ++i)
            b.u8(1).text("x").u16(static_cast<uint16_t>(i));
        const std::optional<Value> m = decode(613, b.b);
        ASSERT_TRUE(m);
        const Value& list = (*m)["list"];
        ASSERT_EQ(list.size(), 300);
        for (int64_t i = 1; i <= 300; ++i) {
            const std::span<const Value> slots = list[i].slots();
            // The layout has three fields but only two names. The element keeps three slots: the
            // later a in the first, b in the second, and the third left without a value.
            ASSERT_EQ(slots.size(), 3u);
            // The builder counts from 0 and the list from 1, so element i carries i - 1.
            EXPECT_EQ(slots[0].toInt(), i - 1);  // the later "a"
            EXPECT_EQ(slots[1].toText(), "x");
            EXPECT_TRUE(slots[2].isNil()) << "element " << i;
        }
        EXPECT_EQ(list[300].deepCopy().debugString(), list[300].debugString());
    }
}

TEST_F(MessageCodecCornersTest, DecodedMessagesStayIntactWhileOthersComeAndGo) {
    Body b;
    for (int i = 0; i < 17; ++i)
        b.u8(static_cast<uint8_t>(i));
    // The three texts are a long one, an empty one and a short one, so the kept message covers
    // texts stored in different ways.
    b.u16(3).text("a text longer than a short string keeps inline").u8(1).text("").u8(2);
    b.text("x").u8(3);
    const std::optional<Value> kept = decode(612, b.b);
    ASSERT_TRUE(kept);
    // The text form is taken before other messages are decoded, so the comparison at the end would
    // reveal a change anywhere in the kept value.
    const std::string expected = kept->debugString();
    EXPECT_EQ((*kept)["f16"].toInt(), 16);
    EXPECT_EQ((*kept)["list"][1]["t"].toText(), "a text longer than a short string keeps inline");
    EXPECT_EQ((*kept)["list"][3]["n"].toInt(), 3);
    // Blocks of the messages dropped meanwhile are handed out again; the kept one is untouched.
    for (int round = 0; round < 20; ++round) {
        // Odd rounds decode the same layout as the kept message and even rounds a different one,
        // so memory is requested in more than one pattern.
        const std::optional<Value> other =
            decode(round % 2 ? 612 : 301, round % 2 ? b.b : nested());
        ASSERT_TRUE(other);
    }
    EXPECT_EQ(kept->debugString(), expected);
}

}  // namespace

namespace {

// The bag message's layout, its items as a bag handler and the item cells read them.
constexpr base::MessageClassDef kBagClasses[] = {
    {"SC_710", "sc", 710,
     "bag_code__C;items__T__id@I##bid@I##hero_bid@I##bind@C##intensify_lev@C##pos@H##"
     "quantity@H##ctime@I##expire_ts@I##durable@H##object@C##attrs_ext@D|Dsc710attrs_ext|##"
     "attrs_ext_list@D|Dsc710attrs_ext_list|##attrs_ext_one_list@D|Dsc710attrs_ext_one_list|##"
     "jewel_list@D|Dsc710jewel_list|##str_ext_list@D|Dsc710str_ext_list|"},
};
// Two of these nest a further list: attrs_ext_list holds Dsc710attr records, and
// attrs_ext_one_list holds Dsc710attr_one_list records. An item is therefore up to two lists deep.
constexpr base::RecordClassDef kBagRecords[] = {
    {"Dsc710attrs_ext", "attr_code@H##attr_val@I"},
    {"Dsc710attr", "state@C##code@C##value@I"},
    {"Dsc710attrs_ext_list", "id@C##attr@D|Dsc710attr|"},
    {"Dsc710attr_one_list", "attr_val@I"},
    {"Dsc710attrs_ext_one_list", "id@H##attr_one_list@D|Dsc710attr_one_list|"},
    {"Dsc710jewel_list", "bid@I##pos@I"},
    {"Dsc710str_ext_list", "id@C##attr_str@s"},
};

// The item number is appended to this text in both the builder and the check, so a string taken
// from the wrong item would be noticed. Its length on the wire is counted in bytes, not
// characters.
const std::string kEngraving = "刻字：一把好剑，长到放不进短字符串";

// Item k of a bag; `n` items with every list filled.
Bytes bagBody(int n) {
    Body b;
    b.u8(1).u16(static_cast<uint16_t>(n));
    for (int k = 1; k <= n; ++k) {
        const auto u = static_cast<uint32_t>(k);
        // The calls follow the field order of SC_710, and nothing in the body marks where a field
        // starts, so one call out of place would shift all that follow. Most values depend on k:
        // item 7 has bid 20007, pos 17 and quantity 7.
        b.u32(u).u32(20000 + u).u32(0).u8(1).u8(static_cast<uint8_t>(k % 16)).u16(10 + k);
        b.u16(static_cast<uint16_t>(k)).u32(1700000000 + u).u32(0).u16(100).u8(2);
        b.u16(2).u16(1).u32(5000 + u).u16(8).u32(1);          // attrs_ext
        // One record with id 1, whose own list has one element: state 1, code 3 and a value of 70
        // + k.
        b.u16(1).u8(1).u16(1).u8(1).u8(3).u32(70 + u);        // attrs_ext_list
        b.u16(1).u16(9).u16(1).u32(900 + u);                  // attrs_ext_one_list
        b.u16(1).u32(30000 + u).u32(1);                       // jewel_list
        b.u16(1).u8(4).text(kEngraving + std::to_string(k));  // str_ext_list
    }
    return b.b;
}

// Every field of item k as decoded from bagBody.
void expectBagItem(const Value& item, int k) {
    SCOPED_TRACE(k);
    const struct {
        const char* name;
        int64_t value;
    } scalars[] = {{"id", k},
                   {"bid", 20000 + k},
                   {"hero_bid", 0},
                   {"bind", 1},
                   {"intensify_lev", k % 16},
                   {"pos", 10 + k},
                   {"quantity", k},
                   {"ctime", 1700000000 + k},
                   {"expire_ts", 0},
                   {"durable", 100},
                   {"object", 2}};
    // hero_bid and expire_ts are expected to be 0, which a missing field could be mistaken for, so
    // the read passes -1 to toInt.
    for (const auto& s : scalars)
        EXPECT_EQ(item[s.name].toInt(-1), s.value) << s.name;
    ASSERT_EQ(item["attrs_ext"].size(), 2);
    EXPECT_EQ(item["attrs_ext"][1]["attr_code"].toInt(), 1);
    EXPECT_EQ(item["attrs_ext"][1]["attr_val"].toInt(), 5000 + k);
    EXPECT_EQ(item["attrs_ext"][2]["attr_code"].toInt(), 8);
    EXPECT_EQ(item["attrs_ext_list"][1]["id"].toInt(), 1);
    EXPECT_EQ(item["attrs_ext_list"][1]["attr"][1]["state"].toInt(), 1);
    EXPECT_EQ(item["attrs_ext_list"][1]["attr"][1]["code"].toInt(), 3);
    EXPECT_EQ(item["attrs_ext_list"][1]["attr"][1]["value"].toInt(), 70 + k);
    EXPECT_EQ(item["attrs_ext_one_list"][1]["id"].toInt(), 9);
    EXPECT_EQ(item["attrs_ext_one_list"][1]["attr_one_list"][1]["attr_val"].toInt(), 900 + k);
    EXPECT_EQ(item["jewel_list"][1]["bid"].toInt(), 30000 + k);
    EXPECT_EQ(item["jewel_list"][1]["pos"].toInt(), 1);
    EXPECT_EQ(item["str_ext_list"][1]["id"].toInt(), 4);
    EXPECT_EQ(item["str_ext_list"][1]["attr_str"].toText(), kEngraving + std::to_string(k));
}

class MessageCodecBagTest : public MessageCodecTest {
  protected:
    static void SetUpTestSuite() {
        MessageCodecTest::SetUpTestSuite();
        base::ProtocalCatalogue::getInstance().registerModule(7, kBagClasses, kBagRecords);
    }
};

TEST_F(MessageCodecBagTest, BagItemsReadCopyAndOutliveTheirFrame) {
    // Other tests may still hold arenas, so the checks at the end compare with this starting count
    // instead of with zero.
    const size_t before = engine::valueArenaStats().arenas;
    Value kept;  // as a feature keeps an item of the bag
    Value deep;
    Value shallow;
    {
        // The message lives only inside this block. After it, the frame is reachable only through
        // the values copied out of it.
        const std::optional<Value> msg = decode(710, bagBody(40));
        ASSERT_TRUE(msg);
        EXPECT_EQ((*msg)["bag_code"].toInt(), 1);
        ASSERT_EQ((*msg)["items"].size(), 40);
        for (int k = 1; k <= 40; ++k)
            expectBagItem((*msg)["items"][k], k);

        // By iteration: every field once, in the rules' order.
        const Value& item = (*msg)["items"][7];
        std::vector<std::string> names;
        item.forEach([&](const engine::Key& key, const Value& v) {
            names.push_back(key.toString());
            EXPECT_EQ(v, item[key]) << key.toString();
        });
        EXPECT_EQ(names,
                  (std::vector<std::string>{"id", "bid", "hero_bid", "bind", "intensify_lev", "pos",
                                            "quantity", "ctime", "expire_ts", "durable", "object",
                                            "attrs_ext", "attrs_ext_list", "attrs_ext_one_list",
                                            "jewel_list", "str_ext_list"}));
        // Eleven plain values and five lists.
        EXPECT_EQ(item.count(), 16u);

        // Three ways of keeping an item. Plain assignment refers to the item as it is, deepCopy
        // duplicates the nested lists as well, and shallowCopy makes a new record that still
        // shares them, as the sameTable checks confirm.
        kept = item;
        deep = item.deepCopy();
        shallow = item.shallowCopy();
        EXPECT_FALSE(deep["attrs_ext"].sameTable(item["attrs_ext"]));
        EXPECT_TRUE(shallow["attrs_ext"].sameTable(item["attrs_ext"]));
    }
    // Later frames are decoded into the memory of those dropped meanwhile.
    for (int round = 0; round < 5; ++round)
        ASSERT_TRUE(decode(710, bagBody(60)));
    // All three copies are checked after five larger frames have come and gone, so memory of the
    // first frame reused too early would show up as wrong fields here.
    expectBagItem(kept, 7);
    expectBagItem(deep, 7);
    expectBagItem(shallow, 7);

    // A kept item is a record as any: it takes new fields and lists of its own.
    kept.set("quantity", 99);
    kept.set("note", "from the feature");
    kept["jewel_list"].append(Value::array({1, 2}));
    EXPECT_EQ(kept["quantity"].toInt(), 99);
    EXPECT_EQ(kept["note"].toText(), "from the feature");
    EXPECT_EQ(kept["jewel_list"].size(), 2);
    EXPECT_EQ(shallow["jewel_list"].size(), 2);  // it shares the list

    // The kept frame goes with the last value into it; the deep copy holds none of it.
    EXPECT_EQ(engine::valueArenaStats().arenas, before + 1);
    kept = Value();
    // Releasing kept is not enough, because the shallow copy still refers to lists inside the
    // frame. Only when both are gone does the count return to its starting value.
    shallow = Value();
    EXPECT_EQ(engine::valueArenaStats().arenas, before);
    // The deep copy still reads correctly with the arena gone. It also has the original quantity
    // and jewel list, untouched by the changes made through kept.
    expectBagItem(deep, 7);
}

}  // namespace
