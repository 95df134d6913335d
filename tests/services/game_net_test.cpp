/*
 * Drives the GameNet singleton over a loopback socket against a test peer, in both directions:
 * frames written through UserMsgAdapter are compared with what the peer received, and frames from
 * the peer are followed through the decoder to the handlers. The connection moves only when the
 * director steps, so the tests let peer and client take turns through pump. A second fixture adds
 * battle callbacks and a clock to check how the last fight is kept and replayed. Because the
 * singleton outlives each test, hooks that capture test data are removed again.
 */
#include "services/game_net.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "services/user_msg_adapter.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"
#include "support/refusing_port.h"
#include "test_peer/test_peer.h"

using engine::Value;
using services::GameNet;
using services::UserMsgAdapter;
using test_peer::BodyWriter;
using Bytes = std::vector<uint8_t>;

namespace {

// The one number the decoder below refuses.
constexpr uint32_t kUnknown = 9999;

// Stands in for the message codec: a record of the body's size and first byte.
std::optional<Value> sizeDecoder(uint32_t number, const uint8_t* body, size_t size) {
    // An empty result tells the connection to skip the frame and stay open. The log line carries
    // the number, which a test looks for.
    if (number == kUnknown) {
        engine::logError("test decoder: no server class for %u", number);
        return std::nullopt;
    }
    Value v = Value::table();
    v.set("size", static_cast<int64_t>(size));
    // An empty body has no first byte to read, so the field gets an empty value instead of a zero
    // that could be mistaken for data.
    v.set("first", size > 0 ? Value(static_cast<int>(body[0])) : Value());
    return v;
}

}  // namespace

// Keeps the peer and two logs, the connection states and the handler calls, which the tests
// compare as whole vectors so that a missing, extra or misplaced entry fails.
class GameNetTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(peer.listening());
        net.setDecoder(sizeDecoder);
        net.setStateListener([this](GameNet::State s) { states.push_back(s); });
    }
    void TearDown() override {
        net.setDecoder(nullptr);
        // A test's error hook writes to a local vector by reference, and that vector is gone by
        // now. The hook must be cleared before the reset below can run anything that reports an
        // error.
        net.setErrorHook(nullptr);
        EngineTest::TearDown();  // the reset closes the connection and drops the bindings
    }

    // Frames of the director drive the connection: the poll is a scheduler entry.
    bool pump(const std::function<bool()>& done) {
        // Stepping by 0 polls the socket without moving the engine clock, so waiting here neither
        // uses up a connect time-out nor shifts the times recorded for a fight.
        return peer.pumpUntil(
            done, [this] { director().step(0); }, net.nativeHandle());
    }
    // Waits for both ends, since the client can count as connected before the peer has accepted
    // it, and a test that sends from the peer at once needs that client. It may also be called
    // while connected, which replaces the connection.
    bool connect() {
        net.setServerAddress("127.0.0.1", peer.port());
        return net.AsyncConnectLoginServer(3000) &&
               pump([this] { return net.IsLoginServerConnect() && peer.hasClient(); });
    }
    // Binds a handler that logs name, number and body size, such as "bag:10500:9". The name is
    // also the key of the binding: the same number and name again replaces the earlier handler.
    void record(uint32_t number, const std::string& name) {
        net.RegisterMsgOperate(
            number,
            [this, number, name](const Value& m) {
                calls.push_back(name + ":" + std::to_string(number) + ":" +
                                std::to_string(m["size"].toInt()));
            },
            name);
    }

    GameNet& net = GameNet::getInstance();
    test_peer::TestPeer peer;
    std::vector<GameNet::State> states;
    std::vector<std::string> calls;
};

using State = GameNet::State;

TEST_F(GameNetTest, ConnectsAndSendsAFrameThePeerRecordsByteExactly) {
    ASSERT_TRUE(connect());
    EXPECT_EQ(states, (std::vector<State>{State::Connecting, State::Connected}));
    const int id = net.game_net_id();
    EXPECT_GT(id, 0);

    ASSERT_TRUE(UserMsgAdapter::WriteBegin());
    ASSERT_TRUE(UserMsgAdapter::WriteHeader(10100, 0));
    ASSERT_TRUE(UserMsgAdapter::WriteFMT("Is", {7, "acc"}));
    ASSERT_TRUE(UserMsgAdapter::Send(id));
    ASSERT_TRUE(pump([this] { return peer.received().size() == 1; }));
    // The length 12 counts what follows its own four bytes: two for the number, 0x2774 being
    // 10100, one for the header's zero, four for the integer 7, and two plus three for the string
    // with its length.
    EXPECT_EQ(peer.receivedBytes(),
              (Bytes{0, 0, 0, 12, 0x27, 0x74, 0, 0, 0, 0, 7, 0, 3, 'a', 'c', 'c'}));
    EXPECT_EQ(peer.received()[0].number, 10100);

    testing_support::LogCapture log;
    UserMsgAdapter::WriteBegin();
    UserMsgAdapter::WriteHeader(10100, 0);
    EXPECT_FALSE(UserMsgAdapter::Send(id + 1));  // not a connection of ours

    // A new connection gets a new id.
    ASSERT_TRUE(connect());
    EXPECT_GT(net.game_net_id(), id);
}

TEST_F(GameNetTest, LargeFramesGoOutAsTheSocketTakesThem) {
    ASSERT_TRUE(connect());
    // 4 MiB is far more than a socket normally takes in one write, so the rest has to wait in the
    // queue and go out over later frames.
    const std::string block(4u << 20, 'z');
    ASSERT_TRUE(UserMsgAdapter::WriteBegin());
    ASSERT_TRUE(UserMsgAdapter::WriteHeader(10340, 0));
    ASSERT_TRUE(UserMsgAdapter::WriteFMT("b", {Value::bytes(block)}));
    ASSERT_TRUE(UserMsgAdapter::Send(net.game_net_id()));
    // This small frame is queued behind the large one and must neither overtake it nor land in the
    // middle of its bytes.
    ASSERT_TRUE(UserMsgAdapter::WriteBegin());
    ASSERT_TRUE(UserMsgAdapter::WriteHeader(10341, 0));
    ASSERT_TRUE(UserMsgAdapter::Send(net.game_net_id()));
    ASSERT_TRUE(pump([this] { return peer.received().size() == 2; }));
    // The format writes a four-byte length before the block, so the body is 4 + 4194304 = 4194308
    // bytes.
    EXPECT_EQ(peer.received()[0].body.size(), 4 + block.size());
    EXPECT_EQ(peer.received()[0].body.back(), 'z');
    EXPECT_EQ(peer.received()[1].number, 10341);
}

TEST_F(GameNetTest, HandlersOfOneNumberRunInOrderAndAThrowDoesNotStopTheRest) {
    std::vector<std::string> errors;
    net.setErrorHook([&](const std::string& what, const std::string& where) {
        errors.push_back(what + " @ " + where);
    });
    net.RegisterMsgOperate(
        10922,
        [this](const Value&) {
            calls.push_back("thrower");
            throw std::runtime_error("boom");
        },
        "hander10922");
    record(10922, "handle_10922");
    record(10923, "handle_10923");
    record(10922, "hander10922");  // the same pair again: replaced, keeps its place
    // Two and not three: the throwing handler was replaced, which is why "boom" never appears
    // among the errors and its replacement runs first.
    EXPECT_EQ(net.bindingCount(10922), 2u);
    net.RegisterMsgOperate(
        10924, [](const Value&) { throw std::runtime_error("again"); }, "thrower");

    ASSERT_TRUE(connect());
    // The message whose handler throws goes first, so the three calls expected below also show
    // that the frames after it are still delivered.
    peer.send(10924, {});
    // One byte, a two-byte text length and two letters make the size 5 that both handlers log.
    peer.send(10922, BodyWriter().u8(1).text("ok").bytes());
    peer.send(10923, {});
    ASSERT_TRUE(pump([this] { return calls.size() == 3; }));
    EXPECT_EQ(calls, (std::vector<std::string>{"hander10922:10922:5", "handle_10922:10922:5",
                                               "handle_10923:10923:0"}));
    EXPECT_EQ(errors, std::vector<std::string>{"again @ handler 'thrower' of message 10924"});
    EXPECT_TRUE(net.IsLoginServerConnect());
}

// The delivery watch sees a frame's message before its handlers and after the last of them; a
// number nobody binds is not delivered, so it sees nothing of it.
TEST_F(GameNetTest, TheDeliveryWatchSeesEachMessageAroundItsHandlers) {
    record(10922, "handle_10922");
    std::vector<std::string> seen;
    // Both callbacks note how many handler calls there have been, which fixes their order: 0
    // before the handler and 1 after it.
    net.setDeliveryWatch({[&](uint32_t number, const Value&) {
                              seen.push_back("before " + std::to_string(number) + " with " +
                                             std::to_string(calls.size()) + " calls");
                          },
                          [&](uint32_t number) {
                              seen.push_back("after " + std::to_string(number) + " at " +
                                             std::to_string(calls.size()) + " calls");
                          }});
    ASSERT_TRUE(connect());
    peer.send(10925, {});
    peer.send(10922, BodyWriter().u8(1).text("ok").bytes());
    ASSERT_TRUE(pump([this] { return calls.size() == 1; }));
    // The callbacks refer to a local vector, so the watch is taken off before the test returns.
    net.setDeliveryWatch({});
    EXPECT_EQ(seen,
              (std::vector<std::string>{"before 10922 with 0 calls", "after 10922 at 1 calls"}));
}

TEST_F(GameNetTest, FramesThatCannotBeDecodedAreSkipped) {
    // The refused number has a handler, so its silence below comes from the failed decoding and
    // not from a missing binding.
    record(kUnknown, "unknown");
    record(10001, "next");
    ASSERT_TRUE(connect());
    testing_support::LogCapture log;
    peer.send(kUnknown, {1, 2});
    peer.send(10001, {3});
    ASSERT_TRUE(pump([this] { return !calls.empty(); }));
    EXPECT_EQ(calls, std::vector<std::string>{"next:10001:1"});
    EXPECT_TRUE(log.contains("9999"));

    // Without a decoder a frame is logged and dropped as well, and the connection stays open.
    net.setDecoder(nullptr);
    peer.send(10001, {});
    ASSERT_TRUE(pump([&] { return log.contains("no message decoder"); }));
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_TRUE(net.IsLoginServerConnect());
}

TEST_F(GameNetTest, AFrameSplitAcrossWritesIsReassembled) {
    record(10500, "bag");
    ASSERT_TRUE(connect());
    const Bytes first = test_peer::frameBytes(10500, BodyWriter().u32(77).text("abc").bytes());
    const Bytes second = test_peer::frameBytes(10500, {9});
    Bytes stream = first;
    stream.insert(stream.end(), second.begin(), second.end());
    // Cuts inside the length, inside the header, inside the body, and one that ends the first
    // frame and carries the whole second.
    const std::vector<size_t> cuts = {0, 2, 5, 9, first.size() - 1, stream.size()};
    // The first frame is 16 bytes long and the second 8. The pieces are 2, 3, 4, 6 and 9 bytes,
    // the last being the final byte of the first frame with the whole second one.
    for (size_t i = 0; i + 1 < cuts.size(); ++i) {
        EXPECT_TRUE(calls.empty());
        peer.sendRaw(Bytes(stream.begin() + static_cast<std::ptrdiff_t>(cuts[i]),
                           stream.begin() + static_cast<std::ptrdiff_t>(cuts[i + 1])));
        // Waits until the piece has reached the client and then steps once, so the pieces are read
        // one at a time instead of together.
        peer.waitForActivity(1000, {net.nativeHandle()});
        director().step(0);
    }
    ASSERT_TRUE(pump([this] { return calls.size() == 2; }));
    EXPECT_EQ(calls, (std::vector<std::string>{"bag:10500:9", "bag:10500:1"}));
}

TEST_F(GameNetTest, ALengthOutsideTheLimitsClosesTheConnectionCleanly) {
    // The first length is one above the limit. The second is 2, too short for the three bytes of
    // number and flag that each frame has after its length.
    const std::vector<Bytes> headers = {
        BodyWriter().u32(GameNet::kMaxFrameBody + 1).u16(10001).u8(0).bytes(),
        BodyWriter().u32(2).u16(10001).bytes(),
    };
    record(10001, "h");
    for (const Bytes& header : headers) {
        ASSERT_TRUE(connect());
        // The connect has just logged its own states; clearing them leaves only what the broken
        // frame causes.
        states.clear();
        testing_support::LogCapture log;
        peer.send(10001, {});  // delivered: it comes before the broken one
        peer.sendRaw(header);
        ASSERT_TRUE(pump([this] { return net.state() == State::Disconnected; }));
        EXPECT_EQ(states, std::vector<State>{State::Disconnected});
        EXPECT_TRUE(log.contains("frame length"));
        EXPECT_EQ(net.game_net_id(), 0);
        EXPECT_EQ(net.nativeHandle(), -1);
    }
    // One good frame was delivered in each of the two rounds, ahead of the broken header.
    EXPECT_EQ(calls.size(), 2u);
    // The client still reconnects afterwards.
    EXPECT_TRUE(connect());
}

TEST_F(GameNetTest, PeerCloseDeliversWhatCameFirstThenDisconnectsOnce) {
    record(10001, "h");
    ASSERT_TRUE(connect());
    states.clear();
    // The data and the close may reach the client in the same frame, so it has to deliver what it
    // has read before it acts on the end of the stream.
    peer.send(10001, {1, 2, 3});
    peer.closeClient();
    ASSERT_TRUE(pump([this] { return net.state() == State::Disconnected; }));
    // One more frame after the close would show a second Disconnected state if the connection
    // reported it again.
    director().step(0);
    EXPECT_EQ(states, std::vector<State>{State::Disconnected});
    EXPECT_EQ(calls, std::vector<std::string>{"h:10001:3"});
    testing_support::LogCapture log;
    EXPECT_FALSE(net.sendFrame(1, test_peer::frameBytes(10001, {})));
}

TEST_F(GameNetTest, HandlersMayChangeBindingsAndDisconnectDuringDelivery) {
    net.RegisterMsgOperate(
        20025,
        [this](const Value&) {
            calls.push_back("first");
            net.UnregisterMsgOperate(20025, "second");
            record(20025, "late");  // bound from now on, not for this message
            // The running handler replaces its own binding, so delivery must keep the old function
            // alive until it returns. The new one takes effect from the next message and keeps the
            // first place.
            net.RegisterMsgOperate(
                20025, [this](const Value&) { calls.push_back("first2"); }, "first");
        },
        "first");
    record(20025, "second");
    // Delivered directly, without a socket: "second" is removed before its turn and is not called,
    // while "late" has to wait for the next message.
    net.deliver(20025, Value::table());
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
    net.deliver(20025, Value::table());
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "first2", "late:20025:0"}));

    calls.clear();
    net.RegisterMsgOperate(
        16661, [this](const Value&) { net.DisconnectLoginServer(); }, "quit");
    record(16661, "after");
    record(16662, "never");
    ASSERT_TRUE(connect());
    peer.send(16661, {});
    // Sent right behind the message whose handler disconnects, so it may already have been read;
    // it must still not be delivered.
    peer.send(16662, {});
    ASSERT_TRUE(pump([this] { return net.state() == State::Disconnected; }));
    // The message that was being delivered reaches all its handlers; the stream ends there.
    EXPECT_EQ(calls, std::vector<std::string>{"after:16661:0"});
}

TEST_F(GameNetTest, ConnectingToAClosedPortFailsCleanly) {
    const testing_support::RefusingPort closed;
    ASSERT_NE(closed.port(), 0);
    testing_support::LogCapture log;
    net.setServerAddress("localhost", closed.port());
    // The call succeeds because it only starts the attempt. The refusal shows in later frames, as
    // a change from Connecting to Disconnected.
    ASSERT_TRUE(net.AsyncConnectLoginServer(3000));
    ASSERT_TRUE(pump([this] { return net.state() == State::Disconnected; }));
    EXPECT_EQ(states, (std::vector<State>{State::Connecting, State::Disconnected}));
    EXPECT_TRUE(log.contains("cannot connect"));
    EXPECT_EQ(net.game_net_id(), 0);

    net.setServerAddress("", 0);
    // Here the call itself refuses and the state is still Disconnected afterwards, without passing
    // through Connecting.
    EXPECT_FALSE(net.AsyncConnectLoginServer(3000));
    EXPECT_EQ(net.state(), State::Disconnected);
}

TEST_F(GameNetTest, AHostNameIsLookedUpAcrossFramesWithoutBlockingTheCall) {
    net.setServerAddress("localhost", peer.port());
    ASSERT_TRUE(net.AsyncConnectLoginServer(3000));
    // The call only starts the lookup; the frames finish it and open the socket.
    EXPECT_EQ(net.state(), State::Connecting);
    // No socket exists while the name is being looked up, so the handle is still -1.
    EXPECT_EQ(net.nativeHandle(), -1);
    ASSERT_TRUE(pump([this] { return net.IsLoginServerConnect() && peer.hasClient(); }));
    ASSERT_TRUE(UserMsgAdapter::WriteBegin());
    ASSERT_TRUE(UserMsgAdapter::WriteHeader(10100, 0));
    ASSERT_TRUE(UserMsgAdapter::Send(net.game_net_id()));
    ASSERT_TRUE(pump([this] { return peer.received().size() == 1; }));

    // A lookup given up half way leaves nothing behind; the next one connects.
    ASSERT_TRUE(net.AsyncConnectLoginServer(3000));
    net.DisconnectLoginServer();
    EXPECT_EQ(net.state(), State::Disconnected);
    // Gives the abandoned lookup a frame in which a late answer could open a socket; the state
    // must not move.
    director().step(0);
    EXPECT_EQ(net.state(), State::Disconnected);
    ASSERT_TRUE(net.AsyncConnectLoginServer(3000));
    // Two accepted connections are the first one and this one; the attempt given up in between
    // never reached the peer.
    ASSERT_TRUE(pump([this] { return net.IsLoginServerConnect() && peer.accepted() == 2; }));

    // A numeric host needs no lookup: its socket opens in the call.
    net.setServerAddress("127.0.0.1", peer.port());
    ASSERT_TRUE(net.AsyncConnectLoginServer(3000));
    EXPECT_NE(net.nativeHandle(), -1);
}

// The frame is the largest one allowed: its body is three bytes under the limit because the number
// and the flag count towards the length.
TEST_F(GameNetTest, TheSendQueueIsBoundedAndRefusesWholeFrames) {
    ASSERT_TRUE(connect());
    // The peer is not polled, so it reads nothing and the queue fills.
    const Bytes frame = test_peer::frameBytes(10340, Bytes(GameNet::kMaxFrameBody - 3, 'q'));
    testing_support::LogCapture log;
    int queued = 0;
    // Stops at the first refusal. The bound of 16 keeps a queue without a limit from growing for
    // ever and makes the assertion below fail instead.
    while (queued < 16 && net.sendFrame(net.game_net_id(), frame))
        ++queued;
    ASSERT_LT(queued, 16);
    EXPECT_GE(queued, 2);
    EXPECT_TRUE(log.contains("send queue"));
    EXPECT_TRUE(net.IsLoginServerConnect());

    // Every frame taken arrives whole; the refused one not at all.
    ASSERT_TRUE(pump([&] { return peer.received().size() == static_cast<size_t>(queued); }));
    // A few more turns give stray bytes of the refused frame time to arrive before the totals are
    // compared.
    for (int i = 0; i < 4; ++i) {
        peer.poll();
        director().step(0);
    }
    ASSERT_EQ(peer.received().size(), static_cast<size_t>(queued));
    // An exact multiple of the frame size means that no part of a further frame was sent.
    EXPECT_EQ(peer.receivedBytes().size(), frame.size() * queued);
    for (const auto& f : peer.received())
        EXPECT_EQ(f.body.size(), GameNet::kMaxFrameBody - 3);
    // Drained, the queue takes frames again.
    EXPECT_TRUE(net.sendFrame(net.game_net_id(), frame));
}

TEST_F(GameNetTest, ConnectTimeOutRunsOnTheEngineClock) {
    // A listener that leaves the connection unanswered, so only the time-out can end the attempt.
    test_peer::StalledListener stalled;
    ASSERT_TRUE(stalled.ready());
    testing_support::LogCapture log;
    net.setServerAddress("127.0.0.1", stalled.port());
    ASSERT_TRUE(net.AsyncConnectLoginServer(500));
    // The engine clock is stepped instead of waiting: 0.4 seconds are still inside the 500 ms
    // allowed, and the third step makes it 0.6.
    step(0.2);
    step(0.2);
    EXPECT_EQ(net.state(), State::Connecting);
    step(0.2);
    EXPECT_EQ(net.state(), State::Disconnected);
    EXPECT_EQ(states, (std::vector<State>{State::Connecting, State::Disconnected}));
    EXPECT_TRUE(log.contains("no answer within 500 ms"));
}

TEST_F(GameNetTest, ResetAndTheDeveloperSwitches) {
    record(10001, "h");
    ASSERT_TRUE(connect());
    net.stopNetManager();
    EXPECT_EQ(net.state(), State::Disconnected);
    {
        testing_support::LogCapture log;
        // While the manager is stopped, a connect is refused in the call.
        EXPECT_FALSE(net.AsyncConnectLoginServer(3000));
    }
    net.restartNetManager();  // reconnects to the last address
    ASSERT_TRUE(pump([this] { return net.IsLoginServerConnect(); }));

    director().reset();
    EXPECT_EQ(net.state(), State::Disconnected);
    // The reset drops the handlers too, so the test has to bind its own again before it
    // reconnects.
    EXPECT_EQ(net.bindingCount(10001), 0u);
    // After a reset the director's frames drive a new connection again.
    record(10001, "h");
    ASSERT_TRUE(connect());
    peer.send(10001, {});
    ASSERT_TRUE(pump([this] { return !calls.empty(); }));
}

TEST_F(GameNetTest, ServerTimeFollowsTheEngineClockAfterSynchronising) {
    // Before the first synchronisation: the device's calendar, which the engine clock moves.
    const double device = director().getCalendarTime();
    EXPECT_DOUBLE_EQ(net.getTime(), device);
    step(1.0);
    EXPECT_DOUBLE_EQ(net.getTime(), device + 1.0);
    net.setServerTime(1000);
    director().advance(2.5, 0.5);
    // The server's 1000 plus the 2.5 seconds the engine clock moved; the device's calendar no
    // longer counts once the server time is set.
    EXPECT_DOUBLE_EQ(net.getTime(), 1002.5);
}

// ---- the last battle kept for a replay

namespace {

constexpr uint32_t kFightStart = 20010;
constexpr uint32_t kFightRound = 20012;
constexpr uint32_t kFightEnd = 20020;
constexpr uint32_t kElsewhere = 10001;

// Sorts message numbers for the recorder. Whatever is not one of the three fight numbers is Other
// and does not become part of a kept fight.
GameNet::BattleFrame fightKind(uint32_t number) {
    switch (number) {
        case kFightStart:
            return GameNet::BattleFrame::Start;
        case kFightRound:
            return GameNet::BattleFrame::During;
        case kFightEnd:
            return GameNet::BattleFrame::End;
        default:
            return GameNet::BattleFrame::Other;
    }
}

}  // namespace

// Adds to the connection the callbacks a battle would provide, and handlers that log each arrival
// as number, whole seconds since t0 and size: "20012@2:7" came after two seconds with seven bytes.
class BattleReplayTest : public GameNetTest {
  protected:
    void SetUp() override {
        GameNetTest::SetUp();
        // The callbacks tell in turn what kind a frame is, whether a fight is on screen, how to
        // end a replayed fight, and how many fights have begun.
        net.setBattleFrames(
            {fightKind, [this] { return onScreen; }, [this] { ++cuts; }, [this] { return begun; }});
        // The gate notes each number it is asked about. An empty result changes nothing: the
        // message goes on to its handlers as it came.
        net.setMessageGate([this](uint32_t number, const Value&) -> std::optional<Value> {
            gated.push_back(number);
            return std::nullopt;
        });
        for (const uint32_t n : {kFightStart, kFightRound, kFightEnd, kElsewhere}) {
            net.RegisterMsgOperate(
                n,
                [this, n](const Value& m) {
                    // The battle begins a fight on its data unless one runs.
                    if (n == kFightStart && !running) ++begun;
                    arrivals.push_back(std::to_string(n) + "@" + std::to_string(clock()) + ":" +
                                       std::to_string(m["size"].toInt()));
                },
                "h");
        }
        ASSERT_TRUE(connect());
    }
    void TearDown() override {
        // The callbacks capture this fixture, so they are removed while it still exists.
        net.setBattleFrames({});
        net.setMessageGate(nullptr);
        GameNetTest::TearDown();
    }
    // Rounded to whole seconds, which absorbs the small errors of many steps of 0.1.
    long clock() { return std::lround(director().getTime() - t0); }
    // Sends a frame and lets the client take it.
    void arrive(uint32_t number, size_t size) {
        const size_t before = arrivals.size();
        peer.send(static_cast<uint16_t>(number), Bytes(size, 1));
        // Waits for a handler call rather than for bytes, so the frame is fully processed on
        // return. The engine clock stands still meanwhile, and only step sets the distances
        // between frames.
        ASSERT_TRUE(pump([&] { return arrivals.size() > before; }));
    }
    // A whole fight over two seconds, with a frame of elsewhere in the middle.
    void fight() {
        // The fight's own frames come at 0, 2 and 3 seconds with sizes 5, 7 and 2, by which a
        // replay is recognised.
        arrive(kFightStart, 5);
        arrive(kElsewhere, 1);
        step(2);
        arrive(kFightRound, 7);
        step(1);
        arrive(kFightEnd, 2);
    }

    bool onScreen = false;
    bool running = false;  // the battle drops fight data
    // Raised only by the start handler when it really begins a fight. A start frame that leaves
    // the count unchanged is one the battle dropped.
    uint64_t begun = 0;
    int cuts = 0;
    double t0 = director().getTime();
    std::vector<std::string> arrivals;
    std::vector<uint32_t> gated;
};

TEST_F(BattleReplayTest, TheLastFightPlaysAgainAtItsPaceThroughTheGate) {
    t0 = director().getTime();
    fight();
    ASSERT_EQ(arrivals.size(), 4u);
    arrivals.clear();
    gated.clear();

    // Time between the fight and its replay must not count; the replayed frames keep their
    // distance from the start alone.
    step(10);
    t0 = director().getTime();
    net.replay();
    EXPECT_TRUE(net.isReplaying());
    EXPECT_EQ(arrivals, std::vector<std::string>{"20010@0:5"}) << "the start at once";
    // Forty steps of 0.1 make four seconds, enough to pass the last frame at 3.
    for (int i = 0; i < 40; ++i)
        step(0.1);
    EXPECT_EQ(arrivals, (std::vector<std::string>{"20010@0:5", "20012@2:7", "20020@3:2"}))
        << "the fight's own frames only, as far apart as they came";
    EXPECT_EQ(gated, (std::vector<uint32_t>{kFightStart, kFightRound, kFightEnd}));
    EXPECT_FALSE(net.isReplaying());

    // The same battle again; a replay keeps nothing of itself.
    arrivals.clear();
    net.replay();
    // A single long step passes the times of both remaining frames, and neither may be lost.
    step(3.5);
    EXPECT_EQ(arrivals.size(), 3u);
    EXPECT_EQ(cuts, 0);
}

TEST_F(BattleReplayTest, ARealFightCutsAReplayShortAndIsKeptInItsPlace) {
    fight();
    net.replay();
    // After one second only the start has been replayed; the next frame is due at 2, so the real
    // fight arrives in the middle.
    step(1);
    arrivals.clear();
    t0 = director().getTime();
    arrive(kFightStart, 9);
    EXPECT_EQ(cuts, 1) << "the replayed fight ends first";
    EXPECT_FALSE(net.isReplaying());
    // Long enough for the two remaining frames of the old fight to appear if the replay had not
    // been dropped.
    step(3);
    EXPECT_EQ(arrivals, std::vector<std::string>{"20010@0:9"}) << "nothing more of the replay";
    arrive(kFightEnd, 4);
    arrivals.clear();
    t0 = director().getTime();
    net.replay();
    for (int i = 0; i < 35; ++i)
        step(0.1);
    // The new fight has replaced the old one: its start of size 9 and, three seconds later, its
    // end of size 4.
    EXPECT_EQ(arrivals, (std::vector<std::string>{"20010@0:9", "20020@3:4"}));
}

TEST_F(BattleReplayTest, NoReplayBeforeAWholeFightDuringOneOrDuringAReplay) {
    testing_support::LogCapture log;
    net.replay();
    EXPECT_TRUE(log.contains("no battle to replay"));
    EXPECT_FALSE(net.isReplaying());

    arrive(kFightStart, 5);
    log.clear();
    net.replay();  // the fight has no result yet
    EXPECT_TRUE(log.contains("a fight is on"));
    step(1);
    arrive(kFightEnd, 2);
    arrivals.clear();

    onScreen = true;  // its result still shows
    log.clear();
    net.replay();
    EXPECT_TRUE(log.contains("a fight is on"));
    EXPECT_TRUE(arrivals.empty());

    onScreen = false;
    net.replay();
    // The second request comes while the first replay runs and is refused, so the totals below are
    // those of a single replay.
    net.replay();
    EXPECT_TRUE(log.contains("a replay is playing"));
    step(0.1);
    EXPECT_EQ(arrivals.size(), 1u);
    step(1);
    EXPECT_EQ(arrivals.size(), 2u) << "one replay";
}

// Fight data that the battle drops while a fight runs begins nothing: the fight being kept goes
// on without it, and the last whole one stays as it was.
TEST_F(BattleReplayTest, FightDataTheBattleDropsChangesNothingKept) {
    fight();
    running = true;
    // The battle ignores this start, so the count of begun fights stays the same and the kept
    // fight must not be overwritten.
    arrive(kFightStart, 8);
    running = false;
    arrivals.clear();
    t0 = director().getTime();
    net.replay();
    EXPECT_TRUE(net.isReplaying()) << "the last fight is still there";
    for (int i = 0; i < 35; ++i)
        step(0.1);
    EXPECT_EQ(arrivals, (std::vector<std::string>{"20010@0:5", "20012@2:7", "20020@3:2"}));

    // A fight with fight data dropped in its middle is kept as it came, without that frame.
    arrive(kFightStart, 6);
    step(1);
    running = true;
    // The dropped start does not restart the fight's clock either: the round that follows a second
    // later is kept at 2 and not at 1.
    arrive(kFightStart, 8);
    running = false;
    step(1);
    arrive(kFightRound, 3);
    arrive(kFightEnd, 4);
    arrivals.clear();
    t0 = director().getTime();
    net.replay();
    for (int i = 0; i < 25; ++i)
        step(0.1);
    EXPECT_EQ(arrivals, (std::vector<std::string>{"20010@0:6", "20012@2:3", "20020@2:4"}));
}

TEST_F(BattleReplayTest, AFightCutShortOrTooLargeIsNotKept) {
    fight();
    // A lost connection ends the fight without a result: nothing to replay to.
    arrive(kFightStart, 5);
    // The new start had already taken the place of the earlier whole fight, so after the loss
    // neither of them can be replayed.
    peer.closeClient();
    ASSERT_TRUE(pump([&] { return !net.IsLoginServerConnect(); }));
    testing_support::LogCapture log;
    net.replay();
    EXPECT_TRUE(log.contains("no battle to replay"));

    ASSERT_TRUE(connect());
    arrive(kFightStart, 5);
    // Three such bodies fall short of the limit by at most two bytes through the division, and the
    // five of the start frame carry the sum over it.
    const size_t big = GameNet::kMaxBattleBytes / 3;
    for (int i = 0; i < 3; ++i)
        arrive(kFightRound, big);
    EXPECT_TRUE(log.contains("not kept"));
    // The end of a fight that was given up for its size must not turn the remains into a whole
    // one.
    arrive(kFightEnd, 2);
    log.clear();
    net.replay();
    EXPECT_TRUE(log.contains("no battle to replay"));

    // The next fight is kept again, and a reset of the run forgets it.
    fight();
    director().reset();
    log.clear();
    net.replay();
    EXPECT_TRUE(log.contains("no battle to replay"));
}
