/*
 * Drives the chat from both ends of a loopback connection. Server messages go in as JSON scripts
 * through play, and the client's requests are read back from what the peer received. SetUp must
 * run before the helpers, and newestBubble draws only what an earlier message left in the combined
 * channel's history.
 */
#include "game/chat/chat_fixture.h"

#include <algorithm>

#include "base/message_codec.h"
#include "base/protocal_catalogue.h"
#include "common/global_message_mgr.h"
#include "common/path_tool.h"
#include "game/chat/chat_const.h"
#include "game/chat/chat_ctrl.h"
#include "game/chat/chat_mgr.h"
#include "game/chat/new/chat_msg.h"
#include "game/chat/voice_mgr.h"
#include "game/game_events.h"
#include "game/game_request.h"
#include "game/server_paths.h"
#include "services/global_event.h"
#include "services/view_manager.h"
#include "support/screen_width.h"

namespace chat_testing {

using engine::Value;

engine::ScenePtr ChatTest::makeScene() {
    return services::ViewManager::getInstance().getMainScene();
}

void ChatTest::SetUp() {
    GameServicesTest::SetUp();
    common::PathTool::getInstance();  // its links (voice paths), as the boot's framework has them
    net.setServerTime(1000);
}

void ChatTest::frames(double seconds) {
    constexpr double kFrame = 1.0 / 30;
    // The small tolerance absorbs rounding in the running sum, so a whole number of frames gets no
    // extra sliver step. The last step is cut to fit: 0.05 seconds runs as 1/30 and then about
    // 0.0167.
    for (double done = 0; done + 1e-9 < seconds; done += kFrame)
        step(std::min(kFrame, seconds - done));
}

void ChatTest::TearDown() {
    // The screen check comes first, while the chat and voice managers still exist; both go before
    // the base fixture is torn down.
    checkScreensLeftOpen();
    game::ChatMgr::deleteInstance();
    game::VoiceMgr::deleteInstance();
    GameServicesTest::TearDown();
}

// Every call sends all the fields, so role(30) after role(30, 0, 5) puts gid back to 0.
void ChatTest::role(int lev, int vip, int gid) {
    play(R"([{"send": 10301, "fields": {"rid": 7, "srv_id": "s1_3", "name": "甲", "lev": )" +
         std::to_string(lev) + R"(, "vip_lev": )" + std::to_string(vip) + R"(, "gid": )" +
         std::to_string(gid) + "}}]");
}

void ChatTest::sceneStart() {
    play(server_paths::sceneEntered(1001));
}

std::vector<Value> ChatTest::sent(uint16_t number) {
    // A heartbeat behind everything sent so far: once it is in, so is the rest.
    size_t beats = 0;
    // The peer's list keeps earlier heartbeats, so the wait below is for one more than this count.
    // Each call therefore adds a message of its own to that list.
    for (const auto& f : peer.received())
        beats += f.number == 10099 ? 1 : 0;
    game::sendRequest(10099);
    pumpUntil([&] {
        size_t now = 0;
        for (const auto& f : peer.received())
            now += f.number == 10099 ? 1 : 0;
        return now > beats;
    });
    std::vector<Value> out;
    const base::MessageClass* cls =
        base::ProtocalCatalogue::getInstance().find(number, base::Direction::Client);
    for (const auto& f : peer.received()) {
        if (f.number != number || cls == nullptr) continue;
        const auto decoded = base::MessageCodec::decode(*cls, f.body.data(), f.body.size());
        // A body that fails to decode still takes a slot, as a nil value, so the result's size
        // remains the number of requests.
        out.push_back(decoded ? *decoded : Value());
    }
    return out;
}

std::string ChatTest::quote(const std::string& s) {
    std::string out = "\"";
    for (const char c : s) {
        if (c == '\n' || c == '\r') {
            out += c == '\n' ? "\\n" : "\\r";
            continue;
        }
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

void ChatTest::line(int64_t channel, const std::string& msg, int len, int rid) {
    // Rid 7 is paired with s1_3, the own role's key, so such a line comes from the player; other
    // rids get s2_1.
    play(R"([{"send": 12761, "fields": {"role_list": [{"rid": )" + std::to_string(rid) +
         R"(, "srv_id": ")" + (rid == 7 ? "s1_3" : "s2_1") +
         R"(", "name": "乙", "lev": 40}], "channel": )" + std::to_string(channel) + R"(, "len": )" +
         std::to_string(len) + R"(, "msg": )" + quote(msg) + "}}]");
}

std::shared_ptr<game::ChatMsg> ChatTest::newestBubble() {
    const auto history =
        game::ChatCtrl::getInstance().getChannelData(game::ChatConst::Channel::Multi);
    if (history.empty()) return nullptr;
    auto bubble = std::make_shared<game::ChatMsg>();
    testing_support::windowPageHost(scene)->addChild(bubble->root());
    bubble->root()->setPosition({100, 100});
    bubble->setData(history.back().toValue());
    return bubble;
}

}  // namespace chat_testing
