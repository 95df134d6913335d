/*
 * Runs the networking path end to end over a loopback connection: a controller sends a request
 * through the client, a test peer records the bytes, and frames the peer sends back are decoded
 * and handed to the controller's handler. The two controllers here only store what their handlers
 * receive, so an entry in their vectors means a frame was decoded and dispatched. They and the
 * network client are singletons shared by the tests, whereas the peer belongs to one test. Nothing
 * arrives unless the client is polled, which is why each wait passes a poll step to the peer's
 * pump.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/base_controller.h"
#include "base/base_protocal_struct.h"
#include "base/message_codec.h"
#include "base/protocal_rules_mgr.h"
#include "config/protocal/catalogue_modules.h"
#include "services/game_net.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"
#include "test_peer/test_peer.h"

namespace {

// A feature controller as later features write them.
class ActivityStateCtrl : public base::Controller<ActivityStateCtrl> {
  public:
    std::vector<engine::Value> states;

  private:
    // The constructor is private, so the base template needs friendship to create the single
    // instance.
    friend class base::Controller<ActivityStateCtrl>;
    ActivityStateCtrl() = default;
    // Every field it owns, set again after a director reset.
    void config() override { states.clear(); }
    void registerProtocals() override {
        RegisterProtocal(10922);
        defineHandler("handle_10922", [this](const engine::Value& m) { states.push_back(m); });
    }
};

// The answers whose layouts are guessed from what their handlers read.
class GuessedLayoutsCtrl : public base::Controller<GuessedLayoutsCtrl> {
  public:
    static constexpr uint32_t kNumbers[] = {15706, 15707, 15711, 15712, 16670};
    std::vector<std::pair<uint32_t, engine::Value>> got;

  private:
    friend class base::Controller<GuessedLayoutsCtrl>;
    GuessedLayoutsCtrl() = default;
    void config() override { got.clear(); }
    void registerProtocals() override {
        for (const uint32_t n : kNumbers) {
            RegisterProtocal(n);
            // The number is captured by value because the loop variable is gone by the time a
            // message arrives.
            defineHandler("handle_" + std::to_string(n),
                          [this, n](const engine::Value& m) { got.emplace_back(n, m); });
        }
    }
};

class EndToEndTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        config::loadCatalogueModules();
        base::MessageCodec::install();
        net.setServerAddress("127.0.0.1", peer.port());
        ASSERT_TRUE(net.AsyncConnectLoginServer(2000));
        // Both ends must agree before a test starts: the client reports the connection and the
        // peer has accepted it. A failed assertion here keeps the test body from running.
        ASSERT_TRUE(peer.pumpUntil([&] { return net.IsLoginServerConnect() && peer.hasClient(); },
                                   [&] { net.poll(); }));
    }
    services::GameNet& net = services::GameNet::getInstance();
    test_peer::TestPeer peer;
};

TEST_F(EndToEndTest, RequestGoesOutEncodedAndTheAnswerReachesTheHandlerDecoded) {
    auto& ctrl = ActivityStateCtrl::getInstance();

    auto request = base::ProtocalRulesMgr::getInstance().GetPrototype(10923);
    ASSERT_TRUE(request);
    request->set("id", 517);
    EXPECT_EQ(ctrl.SendProtocal(*request), true);
    ASSERT_TRUE(peer.pumpUntil([&] { return !peer.received().empty(); }, [&] { net.poll(); }));
    EXPECT_EQ(peer.received()[0].number, 10923);
    EXPECT_EQ(peer.received()[0].body, test_peer::BodyWriter().u16(517).bytes());

    // SC_10922: act_list of {id H, status C, int_args of {val I}}.
    test_peer::BodyWriter body;
    // The leading 2 is the record count. Record 7 has status 1 and two values, 100 and 200; record
    // 9 has status 0 and a zero count with nothing after it.
    body.u16(2);
    body.u16(7).u8(1).u16(2).u32(100).u32(200);
    body.u16(9).u8(0).u16(0);
    peer.send(10922, body.bytes());
    ASSERT_TRUE(peer.pumpUntil([&] { return !ctrl.states.empty(); }, [&] { net.poll(); }));

    const engine::Value& list = ctrl.states[0]["act_list"];
    // Decoded lists are indexed from 1, while the C++ vector holding the messages starts at 0.
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[1]["id"].toInt(), 7);
    EXPECT_EQ(list[1]["int_args"].size(), 2);
    EXPECT_EQ(list[1]["int_args"][2]["val"].toInt(), 200);
    EXPECT_EQ(list[2]["status"].toInt(), 0);
    EXPECT_EQ(list[2]["int_args"].size(), 0);
}

TEST_F(EndToEndTest, ABrokenFrameIsDroppedAndTheNextStillArrives) {
    auto& ctrl = ActivityStateCtrl::getInstance();
    // The controller outlives a test, and a leftover entry would satisfy the wait below at once.
    ctrl.states.clear();
    peer.send(10922, test_peer::BodyWriter().u16(3).u16(7).bytes());  // count beyond its data
    test_peer::BodyWriter good;
    good.u16(1).u16(1).u8(1).u16(0);
    peer.send(10922, good.bytes());
    ASSERT_TRUE(peer.pumpUntil([&] { return !ctrl.states.empty(); }, [&] { net.poll(); }));
    // Frames travel in order on one connection, so once the second is handled the first has
    // already been judged. One entry proves it was dropped.
    ASSERT_EQ(ctrl.states.size(), 1u);
    EXPECT_EQ(ctrl.states[0]["act_list"].size(), 1);
    EXPECT_TRUE(net.IsLoginServerConnect());
}

TEST_F(EndToEndTest, AGuessedLayoutReadsOnlyFramesOfItsOwnLength) {
    auto& ctrl = GuessedLayoutsCtrl::getInstance();
    using test_peer::BodyWriter;
    struct Case {
        uint32_t number;
        std::vector<uint8_t> body;
        size_t length;
    };
    // The length is the body size, with text written as a two-byte length and its bytes: 15706 has
    // 1 + 2 + 2 + 2 = 7.
    const std::vector<Case> cases = {
        {15706, BodyWriter().u8(1).text("ok").u16(120).bytes(), 7},
        {15707, BodyWriter().u8(1).text("ok").bytes(), 5},
        {15711, BodyWriter().u8(0).text("no").bytes(), 5},
        {15712, BodyWriter().u8(1).text("").bytes(), 3},
        {16670, BodyWriter().text("done").bytes(), 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        ctrl.got.clear();
        testing_support::LogCapture log;
        std::vector<uint8_t> longer = c.body;
        longer.insert(longer.end(), {0, 7});
        // The longer frame goes first, so the arrival of the exact one shows that both were
        // processed.
        peer.send(c.number, longer);
        peer.send(c.number, c.body);
        ASSERT_TRUE(peer.pumpUntil([&] { return !ctrl.got.empty(); }, [&] { net.poll(); }));
        ASSERT_EQ(ctrl.got.size(), 1u) << "the longer frame is dropped";
        EXPECT_EQ(ctrl.got[0].first, c.number);
        EXPECT_TRUE(ctrl.got[0].second["msg"].isText());
        const std::string n = std::to_string(c.number);
        EXPECT_TRUE(log.contains("message " + n + " (SC_" + n + ") of " +
                                 std::to_string(c.length + 2) + " bytes is not the " +
                                 std::to_string(c.length) + " bytes of its guessed layout"))
            << (log.lines().empty() ? "" : log.lines().front());
    }
    EXPECT_TRUE(net.IsLoginServerConnect());
}

}  // namespace
