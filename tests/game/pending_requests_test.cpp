// Requests waiting for their answers: made only when sent, dropped with their connection or
// login, taken by key or in order.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/game_events.h"
#include "game/game_services_fixture.h"
#include "game/one_shot_waits.h"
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

// A record the server pushes by itself between the answers names one request only: the older
// ones still wait for their own answers.
TEST_F(PendingRequestsTest, APushNamingALaterRequestLeavesTheOlderOnesWaiting) {
    PendingRequests<int64_t> records{16603, game::PendingRequestsBase::Answers::AlsoPushed};
    for (const int64_t bid : {5010, 5011, 5012})
        ASSERT_TRUE(records.send(bid, {{"bid", Value(bid)}}));
    testing_support::LogCapture log;
    const auto pushed = records.take([](int64_t bid) { return bid == 5012; });
    ASSERT_TRUE(pushed);
    EXPECT_EQ(pushed->what, 5012);
    EXPECT_FALSE(log.contains("passed over"));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records.take([](int64_t bid) { return bid == 5011; })->what, 5011);
    EXPECT_EQ(records.take()->what, 5010);
}

// An answer lost on a live connection holds up nothing after the answer time: the next
// request's answer is its own.
TEST_F(PendingRequestsTest, ARequestWithoutAnAnswerWaitsABoundedTime) {
    ASSERT_EQ(asked.answerSeconds(), game::PendingRequestsBase::kAnswerSeconds);
    ask(501);
    play(R"([{"expect": 10551, "fields": {"item_bid": 501}}, {"wait": 20}])");
    ask(502);
    EXPECT_EQ(asked.size(), 2u) << "501 still waits";
    testing_support::LogCapture log;
    play(R"([{"expect": 10551, "fields": {"item_bid": 502}}, {"wait": 11}])");
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_TRUE(log.contains("10551: 1 request(s) got no answer within 30 s"));
    EXPECT_EQ(oldest(), 502);

    // Without an answer time a request waits as long as its connection.
    asked.setAnswerSeconds(0);
    ask(503);
    play(R"([{"wait": 100}])");
    EXPECT_EQ(oldest(), 503);
    // A device service's pairing has none.
    PendingRequests<std::string> uploads{"voice upload", Lifetime::Run};
    uploads.add("a.amr");
    play(R"([{"wait": 100}])");
    EXPECT_EQ(uploads.size(), 1u);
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

// A one-shot wait runs once, on its own key only, and goes with its connection, its login or
// its time.
TEST_F(PendingRequestsTest, AOneShotWaitRunsOnceForItsOwnKey) {
    game::OneShotWaits<int64_t> opens{"window"};
    std::vector<int64_t> ran;
    const auto open = [&ran](int64_t key) { return [&ran, key] { ran.push_back(key); }; };
    opens.add(7, open(7));
    EXPECT_FALSE(opens.addFirst(8, open(8))) << "the first one decides";
    EXPECT_FALSE(opens.take(8));
    EXPECT_TRUE(opens.take(7));
    EXPECT_FALSE(opens.take(7)) << "once";
    EXPECT_EQ(ran, std::vector<int64_t>{7});
    EXPECT_TRUE(opens.addFirst(9, open(9)));
    opens.drop(9);
    EXPECT_FALSE(opens.take(9)) << "a refused answer ends it unrun";

    enum class Cut { Lost, Relogin, Time };
    for (const Cut cut : {Cut::Lost, Cut::Relogin, Cut::Time}) {
        SCOPED_TRACE(static_cast<int>(cut));
        ran.clear();
        opens.add(1, open(1));
        if (cut == Cut::Time)
            play(R"([{"wait": 31}])");
        else
            reconnect(cut == Cut::Relogin);
        EXPECT_FALSE(opens.waiting());
        EXPECT_FALSE(opens.take(1));
        EXPECT_TRUE(ran.empty());
    }
    game::OneShotWaits<int64_t> untimed{"top-up", 0};
    untimed.add(3, open(3));
    play(R"([{"wait": 600}])");
    EXPECT_TRUE(untimed.take(3));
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
