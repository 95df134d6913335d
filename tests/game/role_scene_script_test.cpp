/*
 * Drives the role, scene, VIP, team and clock state with scripted server messages and checks it
 * through the controllers, the feature links and the events fired. Each test calls login() itself,
 * because the point at which it attaches its recorders decides whether the login's own events are
 * seen. Bus events collect in `bus` and those of the role record in `onRecord`, both in firing
 * order. Later messages are then judged against the values the login script left, such as level
 * 30, gold 500 and scene 1001.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/feature_links.h"
#include "common/game_data.h"
#include "common/global_message_mgr.h"
#include "common/path_tool.h"
#include "game/game_events.h"
#include "game/game_services_fixture.h"
#include "game/login/denglu_mgr.h"
#include "game/mainui/main_ctrl.h"
#include "game/role/role_ctrl.h"
#include "game/scene/scene_model.h"
#include "game/server_paths.h"
#include "game/team/team_ctrl.h"
#include "game/vip/vip_model.h"
#include "services/global_event.h"
#include "support/log_capture.h"

namespace {

using engine::Value;
using game::RoleCtrl;
using game::SceneModel;
using services::GlobalEvent;

// Login, the role's data, a scene entry and the VIP state, as a server sends them.
constexpr const char* kLogin = R"([
  {"expect": 10102, "fields": {"rid": 7, "srv_id": "s1_3"}},
  {"send": 10102, "fields": {"code": 1, "timestamp": 1700000000, "world_lev": 45}},
  {"expect": 10301}, {"expect": 10302},
  {"send": 10301, "fields": {"rid": 7, "srv_id": "s1_3", "name": "甲", "lev": 30, "vip_lev": 2,
                             "gid": 0, "buffs": [{"bid": 11, "duration": 99, "count": 1}]}},
  {"send": 10302, "fields": {"lev": 30, "gold": 500, "coin": 20}},
  {"send": 10200, "fields": {"code": 1, "bid": 1001, "line_id": 1, "x": 12, "y": 34,
                             "map_id": 1001}},
  {"send": 16700, "fields": {"vip_lev": 3}},
  {"wait": 2.5}
])";

// One event as it arrived, with its arguments, so that a test can check order and content after
// the script has run.
struct Fired {
    std::string event;
    std::vector<Value> args;
};

// Keeps two separate lists, since a change of the role can show up both on the role record and on
// the global bus and the tests check the two apart.
class RoleSceneScriptTest : public game_testing::GameServicesTest {
  protected:
    // The role asked for here has to match the rid and srv_id the script expects in 10102. The
    // script ends with a wait of 2.5 seconds, which the clock check counts on.
    void login() {
        game::DengluMgr::getInstance().loginRole(7, "s1_3");
        play(kLogin);
    }
    // All recorded bus events go into one list, so the order between different events can be
    // checked. Events fired before the call are not in it.
    void record(const char* event) {
        GlobalEvent::getInstance().Bind(event, [this, event](const services::EventArgs& a) {
            bus.push_back({event, a});
        });
    }
    // The record's own events, from now on.
    void bindRole() {
        // Called after login(), so the changes that first fill the record are not collected.
        for (const char* e :
             {game::RoleRpgEvents::UPDATE_ROLE_ATTRIBUTE, game::RoleRpgEvents::ROLE_CHANGE_ATTR,
              game::RoleRpgEvents::UPDATE_ROLE_ASSETS}) {
            RoleCtrl::getInstance().getRoleVo()->Bind(e, [this, e](const std::vector<Value>& a) {
                onRecord.push_back({e, a});
            });
        }
    }
    // Gives the first argument of each matching event as text, in firing order, or "" for an event
    // without arguments. For the attribute events that is the key: a change of gold to 650 gives
    // "gold".
    std::vector<std::string> names(const std::vector<Fired>& list, const std::string& event) {
        std::vector<std::string> out;
        for (const Fired& f : list) {
            if (f.event == event) out.push_back(f.args.empty() ? "" : f.args[0].toText());
        }
        return out;
    }
    std::vector<Fired> bus;
    std::vector<Fired> onRecord;
};

TEST_F(RoleSceneScriptTest, ALoginScriptFillsTheRoleRecordTheSceneTheVipLevelAndTheClock) {
    // The recorders are attached before the login, since the three events they wait for fire while
    // its script plays.
    record(game::EventId::ROLE_CREATE_SUCCESS);
    record(game::SceneEvent::SCENE_START);
    record(game::SceneEvent::SCENE_SUCCESS);
    login();

    const Value role = RoleCtrl::getInstance().getSelfRoleVo();
    ASSERT_TRUE(role.isTable());
    EXPECT_EQ(role["name"].toText(), "甲");
    EXPECT_EQ(role["lev"].toInt(), 30);
    EXPECT_EQ(role["gold"].toInt(), 500);
    EXPECT_EQ(role["coin"].toInt(), 20);
    // The message carries the buffs as a list, so index 11 finds the entry only because the record
    // has them keyed by bid.
    EXPECT_EQ(role["buffs"][11]["duration"].toInt(), 99) << "buffs are kept by bid";
    // This checks identity, not equal content: the common layer must look at the very table the
    // controller fills, or it would miss later changes.
    EXPECT_TRUE(common::GameData::getInstance().getRoleVo().sameTable(role));
    EXPECT_TRUE(common::GameData::getInstance().isMyself(7, "s1_3"));
    EXPECT_EQ(base::FeatureLinks::call("RoleCtrl.getSelfRoleVo").sameTable(role), true);

    EXPECT_EQ(game::VipModel::getInstance().getVipLev(), 3) << "16700 follows the base record";
    // 10301 brought vip_lev 2 and the later 16700 brought 3, and both the VIP model and the role
    // record must end at 3.
    EXPECT_EQ(role["vip_lev"].toInt(), 3);
    EXPECT_EQ(base::FeatureLinks::call("VipModel.getVipLev").toInt(), 3);

    const SceneModel& scene = SceneModel::getInstance();
    EXPECT_EQ(scene.getSceneId(), 1001);
    EXPECT_EQ(scene.place().x, 12);
    EXPECT_EQ(scene.place().y, 34);
    EXPECT_TRUE(scene.isLoadState());
    EXPECT_TRUE(base::FeatureLinks::call("SceneModel.isLoadState").truthy());

    EXPECT_EQ(game::DengluMgr::getInstance().getWorldLev().toInt(), 45);
    // 10102 sets the clock to its timestamp, and the wait at the end of the login script adds the
    // 2.5 seconds.
    EXPECT_DOUBLE_EQ(net.getTime(), 1700000000.0 + 2.5) << "the clock runs on the engine clock";

    ASSERT_EQ(bus.size(), 3u);
    EXPECT_EQ(bus[0].event, game::EventId::ROLE_CREATE_SUCCESS);
    EXPECT_EQ(bus[1].event, game::SceneEvent::SCENE_START);
    EXPECT_EQ(bus[2].event, game::SceneEvent::SCENE_SUCCESS);
    // The success event passes a list as its first argument, with the scene's data in the entry at
    // index 1.
    EXPECT_EQ(bus[2].args.at(0)[1]["bid"].toInt(), 1001);
}

TEST_F(RoleSceneScriptTest, RecordEventsFireOncePerChangedKeyAndLevelChangesReachTheBus) {
    login();
    bindRole();
    record(game::RoleRpgEvents::ROLE_LEVEL_CHANGE);
    record(game::VipConst::LEVEL_CHANGE);

    // Measured against the login's values: label 1 takes gold from 500 to 650, label 2 repeats the
    // coin balance of 20, and the VIP level goes from 3 to 4.
    play(R"([
      {"send": 10305, "fields": {"assets": [{"label": 1, "val": 650}, {"label": 2, "val": 20}]}},
      {"send": 10306, "fields": {"mspd": 200, "power": 1234}},
      {"send": 16700, "fields": {"vip_lev": 4}}
    ])");
    // coin did not change; mspd and power did.
    EXPECT_EQ(names(onRecord, game::RoleRpgEvents::UPDATE_ROLE_ATTRIBUTE),
              (std::vector<std::string>{"gold", "attr", "mspd", "power", "vip_lev"}));
    // Both events must report the same keys in the same order, so a listener may bind either one.
    EXPECT_EQ(names(onRecord, game::RoleRpgEvents::ROLE_CHANGE_ATTR),
              names(onRecord, game::RoleRpgEvents::UPDATE_ROLE_ATTRIBUTE));
    EXPECT_EQ(names(onRecord, game::RoleRpgEvents::UPDATE_ROLE_ASSETS).size(), 1u);
    // The first event on the record is the gold change, and its second argument is the new value.
    EXPECT_EQ(onRecord.front().args.at(1).toInt(), 650);
    EXPECT_EQ(names(bus, game::VipConst::LEVEL_CHANGE), std::vector<std::string>{"4"});
    EXPECT_TRUE(names(bus, game::RoleRpgEvents::ROLE_LEVEL_CHANGE).empty());

    // Only the record's list is emptied. The bus list stays, and the level check below still
    // expects a single entry because the first batch fired no level change.
    onRecord.clear();
    play(R"([{"send": 10302, "fields": {"lev": 31, "gold": 650, "coin": 20}}])");
    EXPECT_EQ(names(bus, game::RoleRpgEvents::ROLE_LEVEL_CHANGE), std::vector<std::string>{"31"});
    // Only the level and the balances 10302 zeroes changed; gold and coin stay quiet.
    const auto changed = names(onRecord, game::RoleRpgEvents::UPDATE_ROLE_ATTRIBUTE);
    // The level has to be reported ahead of the other keys this message changes.
    EXPECT_EQ(changed.front(), "lev");
    EXPECT_EQ(std::count(changed.begin(), changed.end(), "gold"), 0);
}

TEST_F(RoleSceneScriptTest, TheRecordLinksBindUnbindAndSetThroughTheSameEvents) {
    login();
    const Value role = RoleCtrl::getInstance().getSelfRoleVo();
    std::vector<std::string> seen;
    // The listener is held by a shared pointer because it crosses the links wrapped in a Value,
    // and the same one is used again for the refused bind below.
    auto fn = std::make_shared<base::FeatureLinks::Fn>([&](const std::vector<Value>& a) {
        seen.push_back(a.at(0).toText() + "=" + a.at(1).debugString());
        return Value();
    });
    const Value handle = base::FeatureLinks::call(
        "RoleVo.Bind",
        {role, Value(game::RoleRpgEvents::UPDATE_ROLE_ATTRIBUTE), Value::object(fn)});
    // The integer handle is what UnBind takes below to end this one binding.
    ASSERT_TRUE(handle.isInt());
    base::FeatureLinks::call("RoleVo.setRoleAttribute", {role, Value("isAutoWalk"), Value(true)});
    EXPECT_EQ(seen, std::vector<std::string>{"isAutoWalk=true"});

    base::FeatureLinks::call("RoleVo.UnBind", {role, handle});
    // Setting false after true is a real change, so the listener stays silent only because it was
    // unbound.
    base::FeatureLinks::call("RoleVo.setRoleAttribute", {role, Value("isAutoWalk"), Value(false)});
    EXPECT_EQ(seen.size(), 1u);

    // The bind below gets a fresh table in place of the role's own. It must answer nil and leave a
    // log entry naming the link.
    testing_support::LogCapture log;
    EXPECT_TRUE(
        base::FeatureLinks::call("RoleVo.Bind", {Value::table(), Value("x"), Value::object(fn)})
            .isNil())
        << "another record is not the own role's";
    EXPECT_TRUE(log.contains("RoleVo.Bind"));
}

// The common layer's attribute toasts reach the record through the links, from the first scene
// on, and see each changed key.
TEST_F(RoleSceneScriptTest, AttributeToastsFollowTheRoleRecordFromTheFirstScene) {
    // The one word image shipped: a PNG header is all the engine reads.
    const std::filesystem::path word =
        writableDir() / common::PathTool::imagePath("txt", "power_green", false);
    // An output stream does not create missing directories, so without this the image would not be
    // written.
    std::filesystem::create_directories(word.parent_path());
    std::ofstream png(word, std::ios::binary);
    const unsigned char header[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0,  0, 0,
                                    13,   'I', 'H', 'D', 'R',  0,    0,    0,    40, 0, 0,
                                    0,    20,  8,   6,   0,    0,    0,    0,    0,  0, 0};
    png.write(reinterpret_cast<const char*>(header), sizeof header);
    // Closed before the login so that the bytes are in the file when the toasts look for the
    // image.
    png.close();
    auto& toasts = common::GlobalMessageMgr::getInstance();
    login();
    play(R"([{"send": 10306, "fields": {"mspd": 200, "power": 1234}}])");
    // The toast may still be queued or already be on screen, so the two counts are added.
    EXPECT_EQ(toasts.attrToasts().waitingCount() + toasts.attrToasts().shownCount(), 1u)
        << "of attr, mspd and power only power has a word image";
}

TEST_F(RoleSceneScriptTest, SceneChangesFireChangeAndSuccessButStartOnlyOnce) {
    login();
    // Recorded only after the login, whose own start event is therefore not in the list. A second
    // start on the scene change would make the count below 4.
    record(game::SceneEvent::SCENE_START);
    record(game::SceneEvent::SCENE_CHANGE);
    record(game::SceneEvent::SCENE_SUCCESS);
    record(game::SceneEvent::SCENE_LAYOUT_FINISH);
    play(R"([{"send": 10200, "fields": {"code": 1, "bid": 1002, "x": 5, "y": 6}},
             {"send": 10200, "fields": {"code": 0, "msg": "", "bid": 1003}}])");
    ASSERT_EQ(bus.size(), 3u) << "a refused entry (code 0) changes nothing";
    EXPECT_EQ(bus[0].event, game::SceneEvent::SCENE_CHANGE);
    // The change event names the scene being left, 1001, while the model already moves on to 1002.
    EXPECT_EQ(bus[0].args.at(0)["preId"].toInt(), 1001);
    EXPECT_EQ(bus[1].event, game::SceneEvent::SCENE_SUCCESS);
    EXPECT_EQ(bus[2].event, game::SceneEvent::SCENE_LAYOUT_FINISH);
    EXPECT_EQ(SceneModel::getInstance().getSceneId(), 1002);
}

TEST_F(RoleSceneScriptTest, TheMapRowTellsADungeonScene) {
    Value maps = Value::table();
    Value dungeon = Value::table();
    dungeon.set("bid", 1002);
    dungeon.set("type", 1);
    maps.set(1002, dungeon);
    // The table is replaced before the login so that it is in place for the first scene entry. Its
    // only row is 1002, so scene 1001 finds none.
    replaceTable("Map", maps);
    login();
    auto& scene = SceneModel::getInstance();
    EXPECT_TRUE(scene.getSceneInfo().isNil()) << "scene 1001 has no row";
    EXPECT_FALSE(scene.getIsOnFB());
    // Entering 1002 finds the row, whose type 1 makes the scene count as a dungeon.
    play(R"([{"send": 10200, "fields": {"code": 1, "bid": 1002}}])");
    EXPECT_EQ(scene.getSceneInfo()["bid"].toInt(), 1002);
    EXPECT_TRUE(base::FeatureLinks::call("SceneModel.getIsOnFB").truthy());
}

TEST_F(RoleSceneScriptTest, FightStateFollowsTheBattleMessagesAndTheExitEvent) {
    login();
    auto& scene = SceneModel::getInstance();
    play(server_paths::fightBegins(7, "s1_3"));
    EXPECT_TRUE(scene.getIsOnFight());
    EXPECT_TRUE(common::GameData::getInstance().isOnFight(true));
    play(server_paths::fightEnds(1));
    EXPECT_FALSE(scene.getIsOnFight());

    // Here the result comes without the rest of the ending, so the fight state has to last until
    // the battle player leaves by itself.
    play(R"([{"send": 20010, "fields": {}}, {"send": 20020, "fields": {"result": 1}}])");
    EXPECT_TRUE(scene.getIsOnFight()) << "the result stays on screen for a second";
    // Goes just past the second for which the result is shown.
    step(1.1);
    EXPECT_FALSE(scene.getIsOnFight()) << "the battle player's exit event";
}

// Bad input: what cannot be read is left alone, logged once, and the rest is taken.
TEST_F(RoleSceneScriptTest, UnreadableFieldsKeepTheirEarlierValues) {
    login();
    const Value role = RoleCtrl::getInstance().getSelfRoleVo();
    // One kind of bad input: either a script to play or a record handed over directly, with the
    // number of errors it must log.
    struct Case {
        const char* what;
        const char* script;  // or empty for a delivered record
        uint32_t number;
        Value delivered;
        size_t errors = 1;  // the decoder and the connection each report a broken frame
    };
    // Handed over as a finished record, which lets lev be missing and gold be text while coin
    // stays readable.
    Value noLev = Value::table();  // a 10302 without lev, and gold as text
    noLev.set("gold", Value("lots"));
    noLev.set("coin", 77);
    const Case cases[] = {
        {"a level of 0", R"([{"send": 10301, "fields": {"rid": 7, "srv_id": "s1_3", "lev": 0,
                              "name": "乙"}}])",
         0, Value()},
        {"a truncated frame", R"([{"send": 10301, "hex": "00000007"}])", 0, Value(), 2},
        {"absent and mistyped fields", "", 10302, noLev},
        {"a scene of bid 0", R"([{"send": 10200, "fields": {"code": 1, "bid": 0, "x": 99}}])", 0,
         Value()},
        {"an unknown asset",
         R"([{"send": 10305, "fields": {"assets": [{"label": 200, "val": 9}]}}])", 0, Value()},
    };
    // The rows share one login, so what an earlier row changed remains for the later ones. The
    // name from the first row and the coin from the third are checked after the loop.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::LogCapture log;
        if (c.script[0] != '\0') {
            play(c.script);
        } else {
            // Goes to the handlers of the message without a frame to decode.
            net.deliver(c.number, c.delivered);
        }
        EXPECT_EQ(role["lev"].toInt(), 30);
        EXPECT_EQ(role["gold"].toInt(), 500);
        EXPECT_EQ(SceneModel::getInstance().getSceneId(), 1001);
        // The entry with bid 0 also carries x 99, which must not be taken: a scene entry is
        // refused as a whole, so x stays 12.
        EXPECT_EQ(SceneModel::getInstance().place().x, 12);
        EXPECT_EQ(log.errors().size(), c.errors)
            << (log.errors().empty() ? "" : log.errors().back());
    }
    EXPECT_EQ(role["name"].toText(), "乙") << "the readable fields of a message are taken";
    EXPECT_EQ(role["coin"].toInt(), 77);
}

TEST_F(RoleSceneScriptTest, TheTeamFollowsItsMessages) {
    login();
    auto& team = game::TeamCtrl::getInstance();
    EXPECT_FALSE(team.isMyselfOnTeam());
    EXPECT_TRUE(team.getAllMemberData().isNil());
    // The own role, 7, is both the leader and a member with mode 1, which counts as away for a
    // time. Member 8 carries no mode and must count as present.
    play(R"([{"send": 13200, "fields": {"team_id": 5, "team_srv_id": "s1_3", "leader_id": 7,
              "leader_srv_id": "s1_3", "team_member_list": [
                {"member_id": 7, "member_srv_id": "s1_3", "member_mode": 1},
                {"member_id": 8, "member_srv_id": "s1_3", "member_name": "乙"}]}}])");
    EXPECT_TRUE(team.isMyselfOnTeam());
    EXPECT_TRUE(team.isLeader());
    EXPECT_TRUE(team.isMyselfTempLeave());
    EXPECT_TRUE(SceneModel::getInstance().isRoleLeader());
    EXPECT_FALSE(SceneModel::getInstance().isOnTeamFollow()) << "the leader follows no one";
    EXPECT_EQ(team.getTeamMemberNum(), 2);
    EXPECT_EQ(team.getMemberName(8, "s1_3"), "乙");
    EXPECT_FALSE(team.isTempLeave(8, "s1_3"));
    EXPECT_EQ(team.getMemberName(8, "s9_9"), "") << "the role key is the pair";
    // Led by another, the role follows unless it stepped away.
    play(R"([{"send": 13200, "fields": {"team_id": 5, "leader_id": 8, "leader_srv_id": "s1_3",
              "team_member_list": [{"member_id": 7, "member_srv_id": "s1_3", "member_mode": 0},
                                   {"member_id": 8, "member_srv_id": "s1_3"}]}}])");
    // Following needs both conditions set by this message: the leader is now 8, and the own mode
    // went from 1 back to 0.
    EXPECT_TRUE(SceneModel::getInstance().isOnTeamFollow());
    EXPECT_FALSE(SceneModel::getInstance().isRoleLeader());
    // After this message the role has no team, so leading and following must end along with the
    // membership.
    play(R"([{"send": 13210, "fields": {"tips": 1, "msg": ""}}])");
    EXPECT_FALSE(team.isMyselfOnTeam());
    EXPECT_FALSE(SceneModel::getInstance().isOnTeamFollow());
    EXPECT_FALSE(team.isLeader());
}

TEST_F(RoleSceneScriptTest, WorldDataAndTimeAnswersMoveTheirState) {
    login();
    record(game::MainContants::CHANGE_WORLD_LEV);
    // The login left the world level at 45, so the first 10921 changes it to 50 and the identical
    // second one must stay quiet.
    play(R"([{"send": 10921, "fields": {"world_lev": 50, "open_day": 8}},
             {"send": 10921, "fields": {"world_lev": 50, "open_day": 8}},
             {"send": 10398, "fields": {"time": 1800000000}}])");
    EXPECT_EQ(game::MainCtrl::getInstance().getOpenSeverDays(), 8);
    EXPECT_EQ(base::FeatureLinks::call("MainCtrl.getOpenSeverDays").toInt(), 8);
    EXPECT_EQ(game::DengluMgr::getInstance().getWorldLev().toInt(), 50);
    EXPECT_EQ(bus.size(), 1u) << "an unchanged world fires nothing";
    // The time answer replaces the clock set at login, and what had run since then is not added to
    // it.
    EXPECT_DOUBLE_EQ(net.getTime(), 1800000000.0);
    // One second on the engine clock moves the server time by one second from the new base.
    step(1);
    EXPECT_DOUBLE_EQ(net.getTime(), 1800000001.0);
}

}  // namespace
