// Requests waiting for their answers: made only when sent, dropped with their connection or
// login, taken by key or in order.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/game_events.h"
#include "game/game_services_fixture.h"
#include "game/pending_requests.h"
#include "services/global_event.h"
#include "support/log_capture.h"

namespace {

using engine::Value;
using game::PendingRequests;
using Lifetime = game::PendingRequestsBase::Lifetime;

class PendingRequestsTest : public game_testing::GameServicesTest {
  protected:
    // Market-value requests (10551: item_bid I) carrying the base id asked.
    PendingRequests<int64_t> asked{10551};

    std::optional<int64_t> ask(int64_t bid) {
        const auto ticket = asked.send(bid, {{"item_bid", Value(bid)}});
        return ticket ? std::optional<int64_t>(bid) : std::nullopt;
    }
    std::optional<int64_t> oldest() {
        const auto entry = asked.take();
        return entry ? std::optional<int64_t>(entry->what) : std::nullopt;
    }
};

TEST_F(PendingRequestsTest, OnlyARequestThatWentOutWaits) {
    ASSERT_TRUE(ask(501));
    play(R"([{"expect": 10551, "fields": {"item_bid": 501}}])");
    net.DisconnectLoginServer();
    EXPECT_EQ(ask(502), std::nullopt) << "not connected";
    PendingRequests<int64_t> unknown{59999};
    EXPECT_EQ(unknown.send(1), std::nullopt) << "no such request";
    EXPECT_TRUE(unknown.empty());
    EXPECT_TRUE(asked.empty()) << "the connection went with its requests";
}

// The server answers in order: an answer naming a later request passes over the older ones.
TEST_F(PendingRequestsTest, AnswersTakeTheOldestOrTheOneTheirKeyNames) {
    ask(501);
    ask(502);
    ask(503);
    ask(504);
    ASSERT_EQ(asked.size(), 4u);
    ASSERT_NE(asked.newest(), nullptr);
    EXPECT_EQ(asked.newest()->what, 504);
    EXPECT_EQ(oldest(), 501);
    EXPECT_TRUE(asked.waits([](int64_t bid) { return bid == 503; }));
    testing_support::LogCapture log;
    const auto keyed = asked.take([](int64_t bid) { return bid == 503; });
    ASSERT_TRUE(keyed);
    EXPECT_EQ(keyed->what, 503);
    EXPECT_TRUE(log.contains("10551: the server passed over 1 request(s)"));
    EXPECT_EQ(oldest(), 504) << "502 was passed over";

    log.clear();
    EXPECT_EQ(oldest(), std::nullopt);
    EXPECT_FALSE(asked.take([](int64_t) { return true; }));
    EXPECT_TRUE(log.contains("10551: an answer no request waits for is dropped"));
}

TEST_F(PendingRequestsTest, TicketsAreNeverReused) {
    const auto a = asked.send(1, {{"item_bid", Value(1)}});
    const auto b = asked.send(1, {{"item_bid", Value(1)}});
    PendingRequests<int64_t> other{10551};
    const auto c = other.send(1, {{"item_bid", Value(1)}});
    ASSERT_TRUE(a && b && c);
    EXPECT_NE(*a, *b);
    EXPECT_NE(*b, *c);
    EXPECT_NE(*a, *c);
    EXPECT_EQ(asked.take()->ticket, *a);
}

// A lost connection and a relogin each end what waited; what is sent afterwards waits, also a
// request sent from a relogin handler (it may run before the pairings hear of the relogin).
TEST_F(PendingRequestsTest, ALostConnectionOrAReloginEndsWhatWaited) {
    enum class Cut { Lost, LostAndRelogin, ReloginOnly };
    for (const Cut cut : {Cut::Lost, Cut::LostAndRelogin, Cut::ReloginOnly}) {
        SCOPED_TRACE(static_cast<int>(cut));
        asked.clear();
        ask(501);
        std::optional<int64_t> fromHandler;
        const auto handle = services::GlobalEvent::getInstance().Bind(
            game::DengluEvent::RE_LINK_GAME, [&](const auto&) { fromHandler = ask(777); });
        testing_support::LogCapture log;
        if (cut == Cut::ReloginOnly) {
            play(R"([{"send": 10103, "fields": {"code": 1, "timestamp": 1700000000}}])");
        } else {
            reconnect(cut == Cut::LostAndRelogin);
        }
        services::GlobalEvent::getInstance().UnBind(handle);
        EXPECT_EQ(fromHandler.has_value(), cut != Cut::Lost);
        ask(502);
        if (fromHandler) {
            EXPECT_EQ(oldest(), 777);
        }
        EXPECT_EQ(oldest(), 502) << "501 gets no answer";
        EXPECT_TRUE(asked.empty());
        EXPECT_TRUE(log.contains("10551: 1 request(s) of a lost connection"));
    }
}

// A device service answers in any order, whatever the connection does.
TEST_F(PendingRequestsTest, ARunLongPairingOutlivesTheConnection) {
    PendingRequests<std::string> uploads{"voice upload", Lifetime::Run};
    uploads.add("a.amr");
    uploads.add("b.amr");
    reconnect();
    EXPECT_EQ(uploads.send("c.amr"), std::nullopt) << "it sends nothing itself";
    ASSERT_EQ(uploads.size(), 2u);
    EXPECT_EQ(uploads.take([](const std::string& f) { return f == "b.amr"; })->what, "b.amr");
    EXPECT_EQ(uploads.take()->what, "a.amr");
}

}  // namespace
