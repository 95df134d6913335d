// The decoding budget of one frame: a small legal frame of one-byte records must not cost many
// times its size in memory.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/message_codec.h"
#include "base/protocal_catalogue.h"
#include "services/game_net.h"
#include "services/user_msg_adapter.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"
#include "test_peer/test_peer.h"

namespace {

using base::MessageCodec;
using engine::Value;
using services::GameNet;
using test_peer::BodyWriter;
using Bytes = std::vector<uint8_t>;

constexpr size_t kBudget = GameNet::kMaxFrameValues;

// pad: k one-byte records; rows: n records, each a nested record of m one-byte records.
// Values: 2 top fields, 2 per pad element, and per row 2 plus 2 per cell.
constexpr base::MessageClassDef kClasses[] = {
    {"SC_901", "sc", 901, "pad__T__p@C;rows__T__cells@D|Dsc901cells|"},
    {"SC_902", "sc", 902, "code__C"},
};
constexpr base::RecordClassDef kRecords[] = {
    {"Dsc901cells", "v@C"},
};

constexpr size_t kCells = 65534;
constexpr size_t kRows = (kBudget - 2) / (2 + 2 * kCells);
constexpr size_t valuesOf(size_t pad) {
    return 2 + 2 * pad + kRows * (2 + 2 * kCells);
}
// The pad that makes a frame of exactly the budget.
constexpr size_t kFullPad = (kBudget - valuesOf(0)) / 2;
static_assert(valuesOf(kFullPad) == kBudget);

Bytes frameBody(size_t pad) {
    BodyWriter w;
    w.u16(static_cast<uint16_t>(pad));
    for (size_t i = 0; i < pad; ++i)
        w.u8(1);
    w.u16(kRows);
    for (size_t r = 0; r < kRows; ++r) {
        w.u16(kCells);
        w.raw(Bytes(kCells, 7));
    }
    return w.bytes();
}

class MessageBudgetTest : public testing_support::EngineTest {
  protected:
    static void SetUpTestSuite() {
        base::ProtocalCatalogue::getInstance().registerModule(9, kClasses, kRecords);
    }
    void SetUp() override {
        EngineTest::SetUp();
        MessageCodec::install();
    }
    void TearDown() override {
        GameNet::getInstance().setDecoder(nullptr);
        EngineTest::TearDown();
    }
};

TEST_F(MessageBudgetTest, AFrameOfTheBudgetDecodesAndOneValueMoreIsDropped) {
    testing_support::LogCapture log;
    const Bytes full = frameBody(kFullPad);
    const std::optional<Value> m = MessageCodec::decode(901, full.data(), full.size());
    ASSERT_TRUE(m);
    EXPECT_EQ((*m)["rows"][kRows]["cells"][kCells]["v"].toInt(), 7);
    EXPECT_TRUE(log.errors().empty());

    const Bytes over = frameBody(kFullPad + 1);
    EXPECT_FALSE(MessageCodec::decode(901, over.data(), over.size()));
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_TRUE(log.contains("901 (SC_901) of " + std::to_string(over.size()) +
                             " bytes decodes into more than " + std::to_string(kBudget) +
                             " values; dropped"));
}

// Records read through ReadFMT draw on the same budget, one per reader.
TEST_F(MessageBudgetTest, RecordsReadThroughReadFmtShareTheBudget) {
    BodyWriter w;
    const size_t fit = kBudget / (2 * 65535);
    for (size_t i = 0; i <= fit; ++i)
        w.u16(65535).raw(Bytes(65535, 1));
    const Bytes body = w.bytes();
    testing_support::LogCapture log;
    services::MsgReader reader(body.data(), body.size());
    for (size_t i = 0; i < fit; ++i) {
        const std::vector<Value> values = reader.ReadFMT("D|Dsc901cells|");
        ASSERT_EQ(values.size(), 1u);
        ASSERT_EQ(values[0].size(), 65535);
    }
    EXPECT_FALSE(reader.truncated());
    EXPECT_TRUE(reader.ReadFMT("D|Dsc901cells|").empty());
    EXPECT_TRUE(reader.truncated());
    EXPECT_TRUE(log.contains("takes the frame past its budget"));
    // A new reader has a budget of its own.
    services::MsgReader again(body.data(), body.size());
    EXPECT_EQ(again.ReadFMT("D|Dsc901cells|").size(), 1u);
}

// Over the connection: the frame over the budget is dropped with an error, the stream stays
// usable and the next frame reaches its handler.
TEST_F(MessageBudgetTest, AFrameOverTheBudgetIsDroppedAndTheNextDelivered) {
    test_peer::TestPeer peer;
    ASSERT_TRUE(peer.listening());
    GameNet& net = GameNet::getInstance();
    std::vector<std::string> got;
    net.RegisterMsgOperate(
        901, [&](const Value&) { got.push_back("901"); }, "budget");
    net.RegisterMsgOperate(
        902, [&](const Value& m) { got.push_back("902:" + std::to_string(m["code"].toInt())); },
        "budget");
    const auto pump = [&](const std::function<bool()>& done) {
        return peer.pumpUntil(
            done, [&] { director().step(0); }, net.nativeHandle());
    };
    net.setServerAddress("127.0.0.1", peer.port());
    ASSERT_TRUE(net.AsyncConnectLoginServer(3000));
    ASSERT_TRUE(pump([&] { return net.IsLoginServerConnect() && peer.hasClient(); }));

    testing_support::LogCapture log;
    peer.send(901, frameBody(kFullPad + 1));
    peer.send(902, BodyWriter().u8(5).bytes());
    ASSERT_TRUE(pump([&] { return !got.empty(); }));
    EXPECT_EQ(got, std::vector<std::string>{"902:5"});
    EXPECT_TRUE(log.contains("decodes into more than"));
    EXPECT_TRUE(net.IsLoginServerConnect());
}

}  // namespace
