// Dungeon answers that do not say what they answer, with the connection lost between two
// requests: the answer on the new connection is the new request's.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "base/message_codec.h"
#include "base/protocal_catalogue.h"
#include "game/dungeon/dungeon_ctrl.h"
#include "game/dungeon/vip_fixture.h"

namespace {

using dungeon_testing::VipTest;

class RequestPairingTest : public VipTest {
  protected:
    // The `bid` of every request of that number the peer received since the last call.
    std::vector<int64_t> requests(uint16_t number) {
        drain();
        std::vector<int64_t> out;
        for (const auto& f : peer.received()) {
            if (f.number != number) continue;
            const base::MessageClass* cls =
                base::ProtocalCatalogue::getInstance().find(f.number, base::Direction::Client);
            const auto decoded =
                cls ? base::MessageCodec::decode(*cls, f.body.data(), f.body.size()) : std::nullopt;
            out.push_back(decoded ? (*decoded)["bid"].toInt(0) : 0);
        }
        peer.clearReceived();
        return out;
    }
};

TEST_F(RequestPairingTest, AnAnswerAfterAReconnectIsTheNewRequests) {
    struct Case {
        const char* name;
        std::function<void(int64_t)> ask;  // a request about one dungeon, box or record
        // What is asked before and after the reconnect, per round (its own values each round).
        int64_t asks[2][2];
        const char* answer;                 // a successful answer, naming nothing
        std::function<bool(int64_t)> took;  // whether an answer was applied to it
    };
    game::DungeonData& data = ctrl.getData();
    std::vector<int64_t> picked;  // the records the pick answers asked for
    const std::vector<Case> cases = {
        {"sweep start",
         [&](int64_t bid) { ctrl.vipSweep(bid); },
         {{70001, 70002}, {70003, 70004}},
         R"({"send": 13082, "fields": {"tips": 1, "msg": "", "time": 1}})",
         [&](int64_t bid) { return data.getVipTimes(bid)->time > 0; }},
        {"box claim",
         [&](int64_t star) { ctrl.acceptChapterAward(3, 1, star); },
         {{9, 18}, {27, 36}},
         R"({"send": 13012, "fields": {"code": 1, "msg": ""}})",
         [&](int64_t star) { return data.getBoxIsGain(3, 1, star) == true; }},
        {"entry purchase",
         [&](int64_t bid) { ctrl.buyDungTimes(bid); },
         {{30001, 30002}, {30003, 30004}},
         R"({"send": 13004, "fields": {"code": 1, "msg": "",
         "count": 3}})",
         [&](int64_t bid) { return data.getEntryCount(bid).has_value(); }},
        {"fire record",
         [&](int64_t bid) { ctrl.sender13058(bid); },
         {{50001, 50002}, {50003, 50004}},
         R"({"send": 13058, "fields": {"max_wave": 7, "AwardBidList": []}})",
         [&](int64_t bid) { return ctrl._fire_record.contains(bid); }},
        {"fire pick",
         [&](int64_t bid) { ctrl.sender13057(bid); },
         {{50011, 50012}, {50013, 50014}},
         R"({"send": 13057, "fields": {"tips": 1, "msg": ""}})",
         [&](int64_t bid) {
             for (const int64_t asked : requests(13058))
                 picked.push_back(asked);
             return std::find(picked.begin(), picked.end(), bid) != picked.end();
         }},
    };
    for (const int64_t bid : {70001, 70002, 70003, 70004})
        sendRecord(bid, 1, 0, 0, 1);
    for (int round = 0; round < 2; ++round) {
        const bool relogin = round == 1;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (relogin ? ", relogin" : ", lost connection"));
            const int64_t lost = c.asks[round][0], kept = c.asks[round][1];
            c.ask(lost);
            drain();
            reconnect(relogin);
            requests(13058);  // from here on
            c.ask(kept);
            play("[" + std::string(c.answer) + "]");
            EXPECT_TRUE(c.took(kept));
            EXPECT_FALSE(c.took(lost));
        }
    }
}

TEST_F(RequestPairingTest, AFireRecordLostWithTheConnectionIsAskedAgain) {
    EXPECT_TRUE(ctrl.getFireRecord(50001).isNil());
    EXPECT_TRUE(ctrl.getFireRecord(50001).isNil());
    EXPECT_EQ(requests(13058).size(), 1u) << "asked once while its answer may come";
    reconnect(false);
    requests(13058);
    EXPECT_TRUE(ctrl.getFireRecord(50001).isNil());
    play(R"([{"expect": 13058, "fields": {"bid": 50001}},
             {"send": 13058, "fields": {"max_wave": 7, "AwardBidList": []}}])");
    EXPECT_EQ(ctrl.getFireRecord(50001)["max_wave"].toInt(), 7);
}

}  // namespace
