#include "services/user_msg_adapter.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/shape.h"
#include "services/game_net.h"
#include "support/log_capture.h"

using engine::Value;
using services::MsgReader;
using services::UserMsgAdapter;
using Bytes = std::vector<uint8_t>;

namespace {

// The body written so far (after length, number and flag).
Bytes body() {
    const Bytes& p = UserMsgAdapter::pending();
    return p.size() < 7 ? Bytes{} : Bytes(p.begin() + 7, p.end());
}

void begin(uint32_t number = 1100) {
    ASSERT_TRUE(UserMsgAdapter::WriteBegin());
    ASSERT_TRUE(UserMsgAdapter::WriteHeader(number, 0));
}

// Reads a record as "H" count then that many elements of "C": the shape of a nested list.
Value byteList(std::string_view name, MsgReader& r) {
    std::vector<Value> count = r.ReadFMT("H");
    if (count.empty()) return Value();
    Value list = Value::table();
    list.set("record", Value(name));
    for (int64_t i = 0; i < count[0].toInt(); ++i) {
        std::vector<Value> e = r.ReadFMT("C");
        list.append(e.empty() ? Value() : e[0]);
    }
    return list;
}

}  // namespace

struct GoldenCase {
    const char* letters;
    std::vector<Value> values;
    Bytes expected;
};

TEST(UserMsgAdapterTest, WritesEachLetterBigEndian) {
    const std::vector<GoldenCase> cases = {
        {"C", {255}, {0xff}},
        {"c", {-1}, {0xff}},
        {"c", {-128}, {0x80}},
        {"H", {0x1234}, {0x12, 0x34}},
        {"h", {-2}, {0xff, 0xfe}},
        {"I", {4294967295LL}, {0xff, 0xff, 0xff, 0xff}},
        {"i", {-2147483648LL}, {0x80, 0, 0, 0}},
        {"l", {std::numeric_limits<int64_t>::min()}, {0x80, 0, 0, 0, 0, 0, 0, 0}},
        {"l", {0x0102030405060708LL}, {1, 2, 3, 4, 5, 6, 7, 8}},
        {"s", {"ok"}, {0, 2, 'o', 'k'}},
        {"s", {"名"}, {0, 3, 0xe5, 0x90, 0x8d}},
        {"b", {Value::bytes(std::string("\0\1", 2))}, {0, 0, 0, 2, 0, 1}},
        // Whole doubles, decimal texts and numbers for a text letter.
        {"HI", {300.0, " 70000 "}, {0x01, 0x2c, 0, 0x01, 0x11, 0x70}},
        {"i", {"-1e3"}, {0xff, 0xff, 0xfc, 0x18}},
        {"l", {"9007199254740993"}, {0, 0x20, 0, 0, 0, 0, 0, 1}},
        {"s", {42}, {0, 2, '4', '2'}},
        // Absent values write the zero of their letter, each in its own place.
        {"CcHhIils", {}, Bytes(1 + 1 + 2 + 2 + 4 + 4 + 8 + 2, 0)},
        {"b", {Value()}, {0, 0, 0, 0}},
        {"CCC", {1, Value(), 3}, {1, 0, 3}},
        {"CH", {7}, {7, 0, 0}},  // a missing trailing value is absent too
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.letters);
        begin();
        ASSERT_TRUE(UserMsgAdapter::WriteFMT(c.letters, c.values.data(), c.values.size()));
        EXPECT_EQ(body(), c.expected);
    }
}

TEST(UserMsgAdapterTest, FrameHeaderAndCounts) {
    begin(10922);
    // A message with no fields is its header alone.
    EXPECT_EQ(UserMsgAdapter::takeFrame(), (Bytes{0, 0, 0, 3, 0x2a, 0xaa, 0}));

    begin(22399);
    ASSERT_TRUE(UserMsgAdapter::WriteUShort(2));
    ASSERT_TRUE(UserMsgAdapter::WriteFMT("C", {9}));
    ASSERT_TRUE(UserMsgAdapter::WriteUShort(65535));
    EXPECT_EQ(UserMsgAdapter::takeFrame(), (Bytes{0, 0, 0, 8, 0x57, 0x7f, 0, 0, 2, 9, 0xff, 0xff}));
    EXPECT_TRUE(UserMsgAdapter::pending().empty());

    testing_support::LogCapture log;
    EXPECT_FALSE(UserMsgAdapter::WriteHeader(1100, 0));  // taken: nothing begun
    EXPECT_FALSE(UserMsgAdapter::WriteFMT("C", {1}));
    EXPECT_TRUE(UserMsgAdapter::takeFrame().empty());
    ASSERT_TRUE(UserMsgAdapter::WriteBegin());
    EXPECT_FALSE(UserMsgAdapter::WriteUShort(1));  // no header yet
    EXPECT_FALSE(UserMsgAdapter::WriteHeader(65536, 0));
    EXPECT_FALSE(UserMsgAdapter::WriteHeader(1100, 256));
    ASSERT_TRUE(UserMsgAdapter::WriteHeader(1100, 0));
    EXPECT_FALSE(UserMsgAdapter::WriteHeader(1100, 0));
    const Bytes before = UserMsgAdapter::pending();
    EXPECT_FALSE(UserMsgAdapter::WriteUShort(65536));
    EXPECT_EQ(UserMsgAdapter::pending(), before);
    EXPECT_EQ(log.errors().size(), 8u);
    // Not connected: the frame goes nowhere.
    EXPECT_FALSE(UserMsgAdapter::Send(services::GameNet::getInstance().game_net_id()));
}

struct FailCase {
    char letter;
    Value value;
    const char* shown;  // how the log names the value
};

TEST(UserMsgAdapterTest, AValueThatDoesNotFitFailsAndKeepsThePendingBytes) {
    const std::vector<FailCase> cases = {
        {'C', 256, "256"},
        {'C', -1, "-1"},
        {'c', 128, "128"},
        {'H', 65536, "65536"},
        {'h', -32769, "-32769"},
        {'I', -1, "-1"},
        {'I', 4294967296LL, "4294967296"},
        {'i', 2147483648LL, "2147483648"},
        {'C', 1.5, "1.5"},
        {'l', 9223372036854775808.0, "9.2233720368548e+18"},
        {'I', std::numeric_limits<double>::quiet_NaN(), "nan"},
        {'H', "12abc", "12abc"},
        {'h', "", "\"\""},
        {'l', "99999999999999999999", "99999999999999999999"},
        {'C', true, "true"},
        {'s', Value::table(), "{"},
        {'s', std::string(65536, 'x'), "text of 65536 bytes"},
        {'b', Value::bytes(std::string(services::GameNet::kMaxFrameBody + 1, 'x')), "bytes of"},
        {'x', 1, "'x'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(1, c.letter) + " " + c.shown);
        begin();
        ASSERT_TRUE(UserMsgAdapter::WriteFMT("H", {5}));
        const Bytes before = UserMsgAdapter::pending();
        testing_support::LogCapture log;
        // The failing value comes after one that fits: that one is not kept either.
        const std::string letters = std::string("C") + c.letter;
        EXPECT_FALSE(UserMsgAdapter::WriteFMT(letters, {1, c.value}));
        EXPECT_EQ(UserMsgAdapter::pending(), before);
        ASSERT_EQ(log.errors().size(), 1u);
        EXPECT_NE(log.errors()[0].find(std::string("'") + c.letter + "'"), std::string::npos)
            << log.errors()[0];
        EXPECT_NE(log.errors()[0].find(c.shown), std::string::npos) << log.errors()[0];
    }
    // More values than letters is a caller's slip, not an absent value.
    begin();
    testing_support::LogCapture log;
    EXPECT_FALSE(UserMsgAdapter::WriteFMT("C", {1, 2}));
    EXPECT_TRUE(body().empty());
}

TEST(UserMsgAdapterTest, TheWholeFrameStaysWithinTheLimit) {
    const std::string fiveMiB(5u << 20, 'x');
    begin();
    ASSERT_TRUE(UserMsgAdapter::WriteFMT("b", {Value::bytes(fiveMiB)}));
    const size_t size = UserMsgAdapter::pending().size();
    testing_support::LogCapture log;
    EXPECT_FALSE(UserMsgAdapter::WriteFMT("b", {Value::bytes(fiveMiB)}));
    EXPECT_EQ(UserMsgAdapter::pending().size(), size);
    EXPECT_TRUE(log.contains("frame limit"));
}

// WriteRun is WriteFMT over a record's slots, and a compiled literal format is WriteFMT of its
// letters: same result, same bytes, same log, for values on and off their fast paths.
TEST(UserMsgAdapterTest, WriteRunWritesAndFailsExactlyAsWriteFMT) {
    struct RunCase {
        const char* letters;
        std::vector<uint32_t> slots;
        std::vector<Value> record;
    };
    const int64_t i64min = std::numeric_limits<int64_t>::min();
    const std::vector<RunCase> cases = {
        {"CcHhIil", {0, 1, 2, 3, 4, 5, 6}, {255, -128, 65535, -32768, 4294967295LL, -1, i64min}},
        {"IHC", {2, 0, 1}, {7, 300, 70000}},  // slots out of order
        {"CCC", {0, 1, 5}, {1, Value()}},     // nil and past the record: zero
        {"CI", {0, 1}, {256, 1}},             // does not fit: fails, nothing kept
        {"HI", {0, 1}, {1, -1}},
        {"CHI", {0, 1, 2}, {255, 65535, 4294967295LL}},  // unsigned letters at their tops
        {"CHI", {0, 1, 2}, {0, 0, 4294967296LL}},        // one past: fails
        {"HC", {0, 1}, {1, i64min}},                     // far below: fails
        {"II", {0, 1}, {1, 3.0}},                        // a whole number: the checked way
        {"IC", {0, 1}, {"12", 1.5}},                     // text that reads as a number; 1.5
        {"HsC", {0, 1, 2}, {4, "ok", 9}},                // a text letter in the run
        {"sIb", {0, 1, 2}, {"名字", 5, Value::bytes(std::string("x\0y", 3))}},
        {"bs", {0, 1}, {"t", Value::bytes("b")}},      // text for b, bytes for s
        {"Hs", {0, 1}, {1, Value()}},                  // an absent text: empty
        {"sC", {0, 1}, {12, 1}},                       // a number as its text
        {"sH", {0, 1}, {std::string(65536, 'a'), 1}},  // too long: fails
        {"sC", {0, 1}, {"ok", 256}},                   // written, then fails: none kept
        {"Cs", {0, 1}, {1, Value::table()}},
        {"Cx", {0, 1}, {1, 1}},  // an unknown letter
        {"CC", {0}, {1, 2}},     // fewer slots than letters
    };
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.letters);
        std::vector<Value> gathered;
        for (uint32_t slot : c.slots)
            gathered.push_back(slot < c.record.size() ? c.record[slot] : Value());
        begin();
        ASSERT_TRUE(UserMsgAdapter::WriteFMT("H", {5}));
        bool expected = false;
        std::vector<std::string> expectedLog;
        {
            testing_support::LogCapture log;
            expected = UserMsgAdapter::WriteFMT(c.letters, gathered.data(), gathered.size());
            expectedLog = log.errors();
        }
        const Bytes expectedBytes = UserMsgAdapter::pending();
        begin();
        ASSERT_TRUE(UserMsgAdapter::WriteFMT("H", {5}));
        testing_support::LogCapture log;
        const services::FieldRun run(c.letters, c.slots);
        const std::vector<std::string> built = log.errors();
        EXPECT_EQ(UserMsgAdapter::WriteRun(run, c.record), expected);
        EXPECT_EQ(UserMsgAdapter::pending(), expectedBytes);
        const std::vector<std::string> all = log.errors();
        const std::vector<std::string> written(all.begin() + static_cast<long>(built.size()),
                                               all.end());
        EXPECT_EQ(written, expectedLog);

        // The same letters as a literal format compiled once, over the gathered values.
        const services::FieldRun format{std::string(c.letters)};
        for (size_t count : {gathered.size(), gathered.size() + 1}) {
            std::vector<Value> values = gathered;
            values.resize(count);
            begin();
            ASSERT_TRUE(UserMsgAdapter::WriteFMT("H", {5}));
            bool literal = false;
            std::vector<std::string> literalLog;
            {
                testing_support::LogCapture literalCapture;
                literal = UserMsgAdapter::WriteFMT(c.letters, values.data(), values.size());
                literalLog = literalCapture.errors();
            }
            const Bytes literalBytes = UserMsgAdapter::pending();
            begin();
            ASSERT_TRUE(UserMsgAdapter::WriteFMT("H", {5}));
            testing_support::LogCapture compiledCapture;
            EXPECT_EQ(UserMsgAdapter::WriteFMT(format, values.data(), values.size()), literal);
            EXPECT_EQ(UserMsgAdapter::pending(), literalBytes);
            EXPECT_EQ(compiledCapture.errors(), literalLog);
        }
    }
}

TEST(UserMsgAdapterTest, WriteRunKeepsTheFrameLimitAndNeedsAHeader) {
    const services::FieldRun run("II", {0, 1});
    const std::vector<Value> record = {1, 2};
    begin();
    const size_t fill = services::GameNet::kMaxFrameBody - 3 - 4 - 6;
    ASSERT_TRUE(UserMsgAdapter::WriteFMT("b", {Value::bytes(std::string(fill, 'x'))}));
    const size_t size = UserMsgAdapter::pending().size();
    testing_support::LogCapture log;
    EXPECT_FALSE(UserMsgAdapter::WriteRun(run, record));  // 8 bytes where 6 are left
    EXPECT_EQ(UserMsgAdapter::pending().size(), size);
    EXPECT_TRUE(log.contains("frame limit"));

    // A run with a text: the same.
    const services::FieldRun mixed("sC", {0, 1});
    EXPECT_FALSE(UserMsgAdapter::WriteRun(mixed, std::vector<Value>{"abcde", 1}));
    EXPECT_EQ(UserMsgAdapter::pending().size(), size);

    ASSERT_TRUE(UserMsgAdapter::WriteBegin());
    EXPECT_FALSE(UserMsgAdapter::WriteRun(run, record));
    EXPECT_FALSE(UserMsgAdapter::WriteRun(mixed, std::vector<Value>{"a", 1}));
    EXPECT_TRUE(log.contains("no message begun"));
}

TEST(UserMsgAdapterTest, CountsAndRunListsKeepTheFrameLimitAndNeedAHeader) {
    const auto shape = engine::Shape::make({"a"});
    const Value element = Value::record(shape);
    element.setSlot(0, 7);
    const std::vector<Value> list = {element, element};
    const services::FieldRun run("H", {0});
    begin();
    const size_t fill = services::GameNet::kMaxFrameBody - 3 - 4 - 4;  // 4 bytes left
    ASSERT_TRUE(UserMsgAdapter::WriteFMT("b", {Value::bytes(std::string(fill, 'x'))}));
    const size_t size = UserMsgAdapter::pending().size();
    testing_support::LogCapture log;
    size_t done = 0;
    // The count and the first element fill the frame; the second one does not fit.
    EXPECT_FALSE(UserMsgAdapter::WriteRunList(run, list, shape.get(), done));
    EXPECT_EQ(done, 1u);
    EXPECT_EQ(UserMsgAdapter::pending().size(), size + 4);
    EXPECT_TRUE(log.contains("frame limit"));
    EXPECT_FALSE(UserMsgAdapter::WriteUShort(0));
    EXPECT_EQ(UserMsgAdapter::pending().size(), size + 4);

    ASSERT_TRUE(UserMsgAdapter::WriteBegin());
    EXPECT_FALSE(UserMsgAdapter::WriteUShort(0));
    EXPECT_FALSE(UserMsgAdapter::WriteRunList(run, list, shape.get(), done));
    EXPECT_EQ(done, 0u);
    EXPECT_TRUE(log.contains("no message begun"));
}

// A run list writes what WriteUShort and WriteRun of each element write: for records that reach
// the run's last slot, for records shorter than the run (nil past their end), and from the
// first element of another kind on.
TEST(UserMsgAdapterTest, RunListsWriteWhatTheirRunsWrite) {
    const auto pair = engine::Shape::make({"a", "b"});
    const auto single = engine::Shape::make({"a"});
    const auto record = [](const std::shared_ptr<const engine::Shape>& shape, int first) {
        const Value r = Value::record(shape);
        for (size_t i = 0; i < shape->size(); ++i)
            r.setSlot(i, first + static_cast<int>(i));
        return r;
    };
    const services::FieldRun run("HC", {0, 1});
    struct Case {
        const char* what;
        const engine::Shape* shape;
        std::vector<Value> list;
        size_t done;
    };
    const std::vector<Case> cases = {
        {"records of the run", pair.get(), {record(pair, 1), record(pair, 3)}, 2},
        {"records shorter than the run", single.get(), {record(single, 5), record(single, 6)}, 2},
        {"a plain table second", pair.get(), {record(pair, 1), Value::array({7, 8})}, 1},
        {"no records", pair.get(), {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin();
        ASSERT_TRUE(UserMsgAdapter::WriteUShort(c.list.size()));
        for (size_t i = 0; i < c.done; ++i)
            ASSERT_TRUE(UserMsgAdapter::WriteRun(run, c.list[i].slots()));
        const Bytes expected = body();
        begin();
        size_t done = 99;
        EXPECT_TRUE(UserMsgAdapter::WriteRunList(run, c.list, c.shape, done));
        EXPECT_EQ(done, c.done);
        EXPECT_EQ(body(), expected);
    }
}

// ---- reader

class MsgReaderTest : public ::testing::Test {
  protected:
    void TearDown() override { UserMsgAdapter::setRecordDecoder(nullptr); }

    // One body holding every letter.
    static Bytes sample() {
        begin();
        EXPECT_TRUE(UserMsgAdapter::WriteFMT(
            "CcHhIilsb", {200, -5, 60000, -300, 4000000000LL, -7, -1234567890123LL, "héllo",
                          Value::bytes(std::string("\0\xff", 2))}));
        return body();
    }
    static std::vector<Value> sampleValues() {
        return {200,
                -5,
                60000,
                -300,
                4000000000LL,
                -7,
                -1234567890123LL,
                "héllo",
                Value::bytes(std::string("\0\xff", 2))};
    }
};

TEST_F(MsgReaderTest, ReadsWhatTheWriterWrote) {
    const Bytes b = sample();
    MsgReader r(b.data(), b.size());
    const std::vector<Value> got = r.ReadFMT("CcHhIilsb");
    EXPECT_EQ(got, sampleValues());
    EXPECT_TRUE(got[8].isBytes());
    EXPECT_TRUE(r.atEnd());
    EXPECT_FALSE(r.truncated());
    // At the end a read gives nothing.
    EXPECT_TRUE(r.ReadFMT("H").empty());
    EXPECT_TRUE(r.truncated());
}

TEST_F(MsgReaderTest, EveryCutOfTheBodyIsTruncationWithAPrefixOfTheValues) {
    const Bytes b = sample();
    const std::vector<Value> all = sampleValues();
    for (size_t cut = 0; cut < b.size(); ++cut) {
        SCOPED_TRACE(cut);
        const Bytes part(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(cut));
        MsgReader r(part.data(), part.size());
        const std::vector<Value> got = r.ReadFMT("CcHhIilsb");
        EXPECT_TRUE(r.truncated());
        ASSERT_LT(got.size(), all.size());
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_EQ(got[i], all[i]);
        EXPECT_LE(r.position(), cut);
    }
}

TEST_F(MsgReaderTest, LengthsBeyondTheBodyAreTruncationNotAllocation) {
    const Bytes text = {0xff, 0xff, 'a'};
    MsgReader t(text.data(), text.size());
    Value v;
    EXPECT_FALSE(t.readText(v));
    EXPECT_TRUE(t.truncated());
    EXPECT_EQ(t.position(), 0u);
    EXPECT_TRUE(v.isNil());

    const Bytes block = {0xff, 0xff, 0xff, 0xff, 1, 2};
    MsgReader k(block.data(), block.size());
    EXPECT_FALSE(k.readBytes(v));
    EXPECT_TRUE(k.truncated());

    // Truncation sticks: the bytes left cannot be trusted to start a field.
    uint8_t u = 0;
    EXPECT_FALSE(k.readU8(u));
    EXPECT_TRUE(k.ReadFMT("C").empty());
}

TEST_F(MsgReaderTest, RecordTokensUseTheInstalledDecoder) {
    UserMsgAdapter::setRecordDecoder(byteList);
    // "C", a record of two bytes holding a record of one, then "H".
    const Bytes b = {7, 0, 2, 10, 11, 0, 1, 12, 0x01, 0x02};
    MsgReader r(b.data(), b.size());
    const std::vector<Value> got = r.ReadFMT("CD|Douter|D|Dinner|H");
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0], Value(7));
    EXPECT_EQ(got[1]["record"], Value("Douter"));
    EXPECT_EQ(got[1].size(), 2);
    EXPECT_EQ(got[1][2], Value(11));
    EXPECT_EQ(got[2]["record"], Value("Dinner"));
    EXPECT_EQ(got[2][1], Value(12));
    EXPECT_EQ(got[3], Value(0x0102));
    EXPECT_FALSE(r.truncated());

    // A record running past the end still comes back with what it read; nothing follows it.
    const Bytes cut = {7, 0, 3, 10};
    MsgReader c(cut.data(), cut.size());
    const std::vector<Value> partial = c.ReadFMT("CD|Douter|H");
    ASSERT_EQ(partial.size(), 2u);
    EXPECT_EQ(partial[1].size(), 1);
    EXPECT_TRUE(c.truncated());
}

TEST_F(MsgReaderTest, RecordTokenWithoutDecoderOrMalformedIsLoggedTruncation) {
    const Bytes b = {7, 0, 0, 1};
    for (const char* format : {"CD|Dx|C", "CD|Dx", "CDx"}) {
        SCOPED_TRACE(format);
        testing_support::LogCapture log;
        MsgReader r(b.data(), b.size());
        const std::vector<Value> got = r.ReadFMT(format);
        EXPECT_EQ(got.size(), 1u);
        EXPECT_TRUE(r.truncated());
        EXPECT_EQ(log.errors().size(), 1u);
    }
    testing_support::LogCapture log;
    MsgReader r(b.data(), b.size());
    EXPECT_TRUE(r.ReadFMT("Cq").size() == 1 && r.truncated());
    EXPECT_TRUE(log.contains("unknown letter"));
}
