/*
 * Drives the chat manager with scripted server packets and checks its decisions: who may speak on
 * a channel, what a touched head's menu offers and how bar-separated lines are parsed. Role and
 * team state come from played packets, so a test sets them before asking the manager. A refusal
 * shows up twice, as a false result and as a toast, and a later refusal posts its own toast, so
 * the newest one is read straight after the call. Cooldowns run on the server time that the
 * fixture fixes and step() moves on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "base/feature_links.h"
#include "common/common_options.h"
#include "common/custom_button.h"
#include "common/global_message_mgr.h"
#include "engine/widgets/widget.h"
#include "game/chat/chat_const.h"
#include "game/chat/chat_mgr.h"
#include "game/game_services_fixture.h"
#include "services/global_event.h"
#include "test_peer/server_script.h"

namespace {

using engine::Value;
using game::ChatMgr;
namespace Channel = game::ChatConst::Channel;

class ChatMgrTest : public game_testing::GameServicesTest {
  protected:
    void SetUp() override {
        GameServicesTest::SetUp();
        // The base SetUp has to run first. The fixed time gives the cooldown tests a known start.
        net.setServerTime(100000);
    }
    void TearDown() override {
        // The check for open screens runs while the manager still exists, and the manager goes
        // before the base fixture takes its services down.
        checkScreensLeftOpen();
        ChatMgr::deleteInstance();
        GameServicesTest::TearDown();
    }
    // The own role: rid 7 on s1_3.
    void role(int lev, int gid) {
        // Both numbers are spliced in unquoted. A gid of 0 means no guild, which is what the guild
        // gate refuses.
        play(R"([{"send": 10301, "fields": {"rid": 7, "srv_id": "s1_3", "name": "甲", "lev": )" +
             std::to_string(lev) + R"(, "gid": )" + std::to_string(gid) + "}}]");
    }
    void inTeam() {
        // The leader is rid 7 on s1_3, the own role, so the player leads this team.
        play(R"([{"send": 13200, "fields": {"team_id": 5, "team_srv_id": "s1_3", "leader_id": 7,
                                             "leader_srv_id": "s1_3"}}])");
    }
    // The newest toast, "" for none.
    static std::string lastToast() {
        // getInstance() is reached only once the message manager exists, so looking for a toast
        // before any was posted gives "".
        if (!common::GlobalMessageMgr::hasInstance()) return "";
        const auto& all = common::GlobalMessageMgr::getInstance().vertical_array();
        // A toast without a text also reads as "", the same as no toast at all.
        return all.empty() ? "" : all.back().msg.value_or("");
    }
    static size_t toasts() {
        if (!common::GlobalMessageMgr::hasInstance()) return 0;
        // Entries of the tmp array count here too, while lastToast() looks at the other array
        // alone.
        return common::GlobalMessageMgr::getInstance().vertical_array().size() +
               common::GlobalMessageMgr::getInstance().vertical_array_tmp().size();
    }
    static ChatMgr& mgr() { return ChatMgr::getInstance(); }

    static common::CommonOptions& menu() { return common::CommonOptions::getInstance(); }
    // The menu's option keys from the top.
    static std::vector<std::string> menuKeys() {
        std::vector<std::pair<double, std::string>> placed;
        // The y axis points up, so the negated y puts the highest button first: heights 300 and
        // 200 become -300 and -200. Buttons at equal height fall back to the order of their keys.
        for (const auto& [key, btn] : menu().btn_list)
            placed.emplace_back(-btn->getPosition().y, key);
        std::sort(placed.begin(), placed.end());
        std::vector<std::string> keys;
        for (const auto& p : placed)
            keys.push_back(p.second);
        return keys;
    }
};

TEST_F(ChatMgrTest, LevelMembershipAndGuildGates) {
    role(9, 0);
    EXPECT_FALSE(mgr().canSpeak(Channel::World));
    EXPECT_EQ(lastToast(), "等级不足10级，不能在世界发言");
    EXPECT_TRUE(mgr().canSpeak(Channel::Cross));
    EXPECT_TRUE(mgr().canSpeak(Channel::Scene));
    EXPECT_FALSE(mgr().canSpeak(Channel::Team));
    EXPECT_EQ(lastToast(), "您没有队伍，不能在队伍频道发言");
    // The guild gate comes before any cooldown.
    mgr().setSpeakTime(Channel::Gang);
    EXPECT_FALSE(mgr().canSpeak(Channel::Gang));
    EXPECT_EQ(lastToast(), "您没有加入帮会，不能在帮会频道发言");

    // The same manager reads the new role at once. Level 10 itself passes the world gate that
    // turned level 9 away, so the bound is inclusive.
    role(10, 3);
    inTeam();
    EXPECT_TRUE(mgr().canSpeak(Channel::World));
    EXPECT_TRUE(mgr().canSpeak(Channel::Team));
    EXPECT_TRUE(mgr().canSpeak(Channel::Gang));
}

// The waits follow from the numbers: on World 5 s gone and 15 left make 20 s, on Scene 4 gone and
// 1 left make 5 s. Speaking is allowed again at exactly 20 and 5, not one second later.
TEST_F(ChatMgrTest, CooldownsCountFromTheLastSend) {
    role(30, 0);
    // Before the first check a send marks nothing.
    mgr().setSpeakTime(Channel::World);
    EXPECT_TRUE(mgr().canSpeak(Channel::World));
    mgr().setSpeakTime(Channel::World);
    step(5);
    // The count is compared as well, since the text alone can't show that this refusal posted
    // exactly one new toast.
    const size_t before = toasts();
    EXPECT_FALSE(mgr().canSpeak(Channel::World));
    EXPECT_EQ(toasts(), before + 1);
    EXPECT_EQ(lastToast(), "距离下次发言还剩下15秒");
    step(15);
    EXPECT_TRUE(mgr().canSpeak(Channel::World));

    EXPECT_TRUE(mgr().canSpeak(Channel::Scene));
    mgr().setSpeakTime(Channel::Scene);
    step(4);
    EXPECT_FALSE(mgr().canSpeak(Channel::Scene));
    EXPECT_EQ(lastToast(), "距离下次发言还剩下1秒");
    step(1);
    EXPECT_TRUE(mgr().canSpeak(Channel::Scene));
    // A given time is taken as it stands.
    mgr().setSpeakTime(Channel::Scene, net.getTime() + 100);
    // The mark lies 100 s ahead of the server time, so Scene is refused although the same check
    // passed a moment ago.
    EXPECT_FALSE(mgr().canSpeak(Channel::Scene));
}

// Opening the menu takes two steps: the touch sends 12771 and the menu waits for the answer. The
// team comes from the answer, the name from the touch.
TEST_F(ChatMgrTest, HeadTouchAsksForTheTeamAndOpensTheMenu) {
    role(30, 0);
    // The head has to hang in the scene, because an answer opens a menu only for a head that is
    // still there.
    auto head = std::make_shared<engine::Widget>();
    director().getRunningScene()->addChild(head);

    mgr().onTouchHead(head, 7, "s1_3", "甲");
    play(R"([{"send": 12771, "fields": {"rid": 7, "srv_id": "s1_3", "team_id": 2}}])");
    EXPECT_FALSE(menu().isShow()) << "the own head opens nothing";

    // The lambda is run on the spot and fills the table of extra fields. Its name wins over the
    // name argument: the target below reads 丙, not 乙.
    mgr().onTouchHead(head, 8, "s2_1", "乙", {99}, [] {
        Value extra = Value::table();
        extra.set("name", "丙");
        return extra;
    }());
    play(R"([{"expect": 12771, "fields": {"rid": 8, "srv_id": "s2_1"}}])");
    const std::string answer = R"([{"send": 12771, "fields": {"rid": 8, "srv_id": "s2_1",
                                    "is_online": 1, "team_id": 4, "team_srv_id": "s2_1"}}])";
    play(answer);
    play(answer);
    // A second menu would have closed the first.
    ASSERT_TRUE(menu().isShow()) << "one answer, one menu";
    EXPECT_EQ(menuKeys(),
              (std::vector<std::string>{"test", "friend_tobe", "team_invite", "chat_privately",
                                        "role_check", "friend_circle", "add_to_black"}));
    EXPECT_EQ(menu().target["teamId"].toInt(), 4);
    EXPECT_EQ(menu().target["team_srv_id"].toText(), "s2_1");
    EXPECT_EQ(menu().target["name"].toText(), "丙");

    // A head gone before the answer opens nothing.
    mgr().onTouchHead(head, 8, "s2_1", "乙");
    head->removeFromParent();
    play(answer);
    EXPECT_TRUE(menu().isShow()) << "no second menu toggled it shut";
}

// The last argument is the other player's team id. Without an own team, 0 gives option 9 and any
// team gives 19; with an own team 19 disappears and 9 stays. Friends lose option 5, black-listed
// players 38, and players whose server is not in srv_list lose both 31 and 38. The vectors are
// compared in order, so a reordered menu fails too.
TEST_F(ChatMgrTest, MenuOptionsFollowFriendsTeamsAndTheBlackList) {
    role(30, 0);
    play(R"([{"send": 13300, "fields": {"friend_list": [{"rid": 8, "srv_id": "s1_3"}]}},
             {"send": 13369, "fields": {"black_list": [{"rid": 9, "srv_id": "s1_3"}]}},
             {"send": 10995, "fields": {"srv_list": [{"srv_id": "s1_3"}]}}])");
    using V = std::vector<int64_t>;
    EXPECT_EQ(ChatMgr::menuOptions(8, "s1_3", 2), (V{19, 11, 6, 31, 38}));
    EXPECT_EQ(ChatMgr::menuOptions(8, "s1_3", 0), (V{9, 11, 6, 31, 38}));
    EXPECT_EQ(ChatMgr::menuOptions(9, "s1_3", 0), (V{5, 9, 11, 6, 31})) << "black-listed";
    EXPECT_EQ(ChatMgr::menuOptions(10, "s9_9", 2), (V{5, 19, 11, 6})) << "another group";
    inTeam();
    EXPECT_EQ(ChatMgr::menuOptions(8, "s1_3", 2), (V{11, 6, 31, 38}));
    EXPECT_EQ(ChatMgr::menuOptions(10, "s9_9", 2), (V{5, 11, 6}));
    EXPECT_EQ(ChatMgr::menuOptions(10, "s9_9", 0), (V{5, 9, 11, 6}));
}

// The len value picks the layout. A team call has exactly 15 fields, a packet line at least 11,
// and whatever does not fit gives nil, which callers treat as a plain line.
TEST_F(ChatMgrTest, TeamCallAndRedPacketLines) {
    const auto line = [](int64_t len, const std::string& msg) {
        Value v = Value::table();
        v.set("len", len);
        v.set("msg", msg);
        return v;
    };
    const Value call =
        ChatMgr::analyseTeamHelp(line(3, "8|s2_1|乙|40|2|1|X|30|50|1|5|6|3|77|s2_1"));
    ASSERT_TRUE(call.isTable());
    // The 12th field decides on the stars: with 6 there, the 13th field, 3, is put before the name
    // as "3☆X"; with 4 there, the name stands alone.
    EXPECT_EQ(call["mis_name"].toText(), "3☆X");
    EXPECT_EQ(call["teamId"].toInt(), 77);
    EXPECT_EQ(call["team_srv_id"].toText(), "s2_1");
    EXPECT_EQ(call["rid"].toInt(), 8);
    EXPECT_EQ(
        ChatMgr::analyseTeamHelp(line(3, "8|s2_1|乙|40|2|1|X|30|50|1|5|4|3|77|s2_1"))["mis_name"]
            .toText(),
        "X");
    // A name holding the separator shifts the fields: refused, shown as a plain line.
    EXPECT_TRUE(
        ChatMgr::analyseTeamHelp(line(3, "8|s2_1|乙|x|40|2|1|X|30|50|1|5|4|3|77|s2_1")).isNil());

    const Value packet = ChatMgr::analyseTeamHelp(
        line(game::ChatConst::ContFlag::Packet, "8|s2_1|乙|2|1|55|s2_1|2|恭喜|1|40"));
    ASSERT_TRUE(packet.isTable());
    EXPECT_EQ(packet["p_title"].toText(), "恭喜");
    EXPECT_EQ(packet["p_type"].toInt(), 2);
    EXPECT_EQ(packet["len"].toInt(), game::ChatConst::ContFlag::Packet);
    // A greeting holding bars keeps them; the fields on both sides of it stay in place.
    for (const std::string greeting : {"a|b", "|", "||x||"}) {
        const Value barred =
            ChatMgr::analyseTeamHelp(line(game::ChatConst::ContFlag::GuildPacket,
                                          "8|s2_1|乙|2|1|55|s2_1|3|" + greeting + "|1|40"));
        ASSERT_TRUE(barred.isTable()) << greeting;
        EXPECT_EQ(barred["p_title"].toText(), greeting);
        EXPECT_EQ(barred["p_type"].toInt(), 3) << greeting;
        EXPECT_EQ(barred["p_scene"].toInt(), 1) << greeting;
        EXPECT_EQ(barred["lev"].toInt(), 40) << greeting;
    }
    // Ten fields are one short of a packet line, so no greeting can be placed.
    EXPECT_TRUE(ChatMgr::analyseTeamHelp(
                    line(game::ChatConst::ContFlag::GuildPacket, "8|s2_1|乙|2|1|55|s2_1|2|恭喜|1"))
                    .isNil());
    // With len 0 a text that merely looks like a packet line stays text.
    EXPECT_TRUE(ChatMgr::analyseTeamHelp(line(0, "8|s2_1|乙|2|1|55|s2_1|2|恭喜|1|40")).isNil());
}

// A player without a team sends the request 13224 with the call's purpose, argument and team; a
// player in a team gets a toast.
TEST_F(ChatMgrTest, JoiningACalledTeam) {
    role(5, 0);
    ChatMgr::joinTeam(6, 3, 77, "s2_1");
    play(R"([{"expect": 13224, "fields": {"p_list": [{"purpose": 6, "arg": 3}], "min_lev": 1,
              "max_lev": 15, "team_id": 77, "team_srv_id": "s2_1"}}])");
    inTeam();
    ChatMgr::joinTeam(6, 3, 77, "s2_1");
    EXPECT_EQ(lastToast(), "您已经组队中，不能加入队伍");
}

TEST_F(ChatMgrTest, ReadMarks) {
    // An unmarked key gives an empty optional and a marked one holds 0, so callers must ask
    // has_value() and not test the number.
    EXPECT_FALSE(mgr().isChatRead("a").has_value());
    mgr().setChatRead("a");
    EXPECT_EQ(mgr().isChatRead("a"), 0);
}

}  // namespace
