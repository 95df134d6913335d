#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/game_data.h"
#include "engine/core/value.h"
#include "game/activity/activity_fixture.h"
#include "game/chat/chat_ctrl.h"
#include "game/cross/cross_model.h"

namespace {

using engine::Value;

// Lists whose source lets them pass a hundred entries, sent at a legitimate size through the
// loopback peer and read as the player's screens read them: every entry is kept.
class ServerListSizesRestTest : public activity_testing::ActivityTest {
  protected:
    void SetUp() override {
        ActivityTest::SetUp();
        login();
    }

    // `n` entries, each `entry(i)` (a JSON object), counting from 1.
    static std::string entries(int n, const std::function<std::string(int)>& entry) {
        std::string out = "[";
        for (int i = 1; i <= n; ++i)
            out += std::string(i > 1 ? "," : "") + entry(i);
        return out + "]";
    }
    void send(uint32_t number, const std::string& fields) {
        play(R"([{"send": )" + std::to_string(number) + R"(, "fields": {)" + fields +
             R"(}}, {"wait": 0.1}])");
    }
    static std::string server(int i) { return "torvak_" + std::to_string(i); }
};

// A cross-server group of 150 servers: a role of the last is named as one of the own group, and
// each step of the progress lists every server.
TEST_F(ServerListSizesRestTest, ACrossGroupOfManyServersKeepsEveryServer) {
    constexpr int kServers = 150;
    send(10995, R"("srv_list": )" + entries(kServers, [](int i) {
                    return R"({"srv_id": ")" + server(i) + R"("})";
                }));
    const auto& cross = game::CrossModel::getInstance();
    EXPECT_EQ(cross.getRoleName("A", server(kServers)), "A") << "the last server is the group's";
    EXPECT_EQ(cross.getRoleName("A", server(kServers + 1)), "[S151]A");

    send(18402, R"("step_list": [{"step": 1, "srv_list": )" + entries(kServers, [](int i) {
                    return R"({"srv_id": ")" + server(i) +
                           R"(", "val": 1, "status": 0, "can_reward": 0, "role_list": []})";
                }) + "}]");
    const auto* step = cross.getStepData(1);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->size(), size_t{kServers});
}

// Offline private lines from 150 senders: every sender's conversation gets its line, and each
// is marked unread on the server until the player opens it.
TEST_F(ServerListSizesRestTest, OfflineLinesOfEverySenderArrive) {
    constexpr int kSenders = 150;
    send(12722,
         R"("offline_list": )" + entries(kSenders, [](int i) {
             return R"({"rid": )" + std::to_string(1000 + i) +
                    R"(, "srv_id": "s1_3", "name": "A", "lev": 1, "career": 1, "face_id": 1, )"
                    R"("sex": 1, "vip_lev": 0, "head_bid": 0, "border_bid": 0, "vip_diamond": 0, )"
                    R"("msg_list": [{"len": 0, "msg": "hi", "tick": 1}]})";
         }));
    step(3);
    auto& chat = game::ChatCtrl::getInstance();
    EXPECT_EQ(chat.read_list().size(), size_t{kSenders});
    const Value own = common::GameData::getInstance().getRoleVo();
    const auto last = chat.getData().getFriendMsg(own["srv_id"].toText(), own["rid"].toInt(0),
                                                  "s1_3", 1000 + kSenders);
    EXPECT_EQ(last.second.size(), 1) << "the last sender's line";
}

}  // namespace
