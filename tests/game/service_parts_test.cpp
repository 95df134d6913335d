/*
 * Checks the game's feature services from the outside: the links other layers call, the requests
 * that go out, the events that answers turn into, and the settings that outlive a reset. Most
 * tests play a JSON script in which "send" steps act as the server and "expect" steps match what
 * the client sent. The tests at the end turn to the script tool itself, its parser and its runner.
 * Scripts played in one test share the peer's record of requests, so a call has to come before the
 * script that expects it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/feature_links.h"
#include "common/global_message_mgr.h"
#include "config/protocal/catalogue_modules.h"
#include "engine/platform/user_default.h"
#include "game/cross/cross_model.h"
#include "game/form/form_ctrl.h"
#include "game/game_events.h"
#include "game/game_services_fixture.h"
#include "game/guild/guild_ctrl.h"
#include "game/mission/mission_ctrl.h"
#include "game/role/role_ctrl.h"
#include "game/setting/set_ctrl.h"
#include "game/shop/shop_ctrl.h"
#include "game/story/story_ctrl.h"
#include "game/team/team_ctrl.h"
#include "services/global_event.h"
#include "test_peer/server_script.h"

namespace {

using engine::Value;
using game::CrossModel;

class ServicePartsTest : public game_testing::GameServicesTest {};

// No script is played here, so the answers are the values the services hold before any server
// message. A link that is missing and a link that answers nil are different failures, which is why
// presence is checked apart from the answer.
TEST_F(ServicePartsTest, EveryFilledLinkIsReachableAfterTheBoot) {
    // The entries other layers call, and what they answer before any server message.
    const std::vector<std::pair<const char*, Value>> links = {
        {"RoleCtrl.getSelfRoleVo", Value()},
        {"SceneModel.getIsOnFight", Value(false)},
        {"SceneModel.isInGangDungeon", Value(false)},
        {"SceneModel.isLoadState", Value(false)},
        {"SceneModel.getIsOnFB", Value(false)},
        {"SceneModel.getSceneId", Value(0)},
        {"SceneModel.getSceneInfo", Value()},
        {"VipModel.getVipLev", Value(0)},
        {"DengluMgr.getServerState", Value(0)},
        {"DengluMgr.getChangeUsrState", Value(false)},
        {"DengluMgr.getWorldLev", Value()},
        {"StoryCtrl.is_black_screen", Value(false)},
        {"StoryCtrl.isStoryState", Value(false)},
        {"CrossModel.isTheSame", Value(true)},
        {"CrossModel.getTorvakName", Value()},
        {"MainCtrl.getOpenSeverDays", Value(0)},
        {"MainCtrl.world_data", Value()},
        {"TeamCtrl.isMyselfOnTeam", Value(false)},
        {"TeamCtrl.isLeader", Value(false)},
        {"CrossModel.getSrvNo", Value("1")},
    };
    // The comparison is on the Value itself, so the kind counts as well as the content:
    // "CrossModel.getSrvNo" has to answer the text "1" and not the number 1.
    for (const auto& [name, answer] : links) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(base::FeatureLinks::has(name));
        EXPECT_EQ(base::FeatureLinks::call(name), answer);
    }
    // These links are checked for presence only. Several of them send a request or change state,
    // so calling them here would disturb the untouched start the test is about.
    for (const char* name :
         {"RoleVo.Bind", "RoleVo.UnBind", "RoleVo.setRoleAttribute", "RoleCtrl.sender18908",
          "RoleCtrl.sender10343", "SetCtrl.getVo", "SceneModel.enterFight", "SceneModel.setOnFight",
          "CrossModel.getSrvRoleName", "TeamCtrl.getAllMemberData", "TeamCtrl.isTempLeave",
          "TeamCtrl.send_13201", "TeamCtrl.send_13210", "TeamCtrl.send_13213",
          "TeamCtrl.send_13214", "TeamCtrl.send_13226", "TeamCtrl.send_13256"}) {
        EXPECT_TRUE(base::FeatureLinks::has(name)) << name;
    }
    EXPECT_TRUE(base::FeatureLinks::call("SetCtrl.getVo")["music_volume"].isInt());
}

// The reset empties the link table, and asking for a controller is enough to fill its links again.
// The instance is fetched for that effect alone, and its result is dropped.
TEST_F(ServicePartsTest, LinksAreFilledAgainAfterADirectorReset) {
    director().reset();
    EXPECT_FALSE(base::FeatureLinks::has("VipModel.getVipLev"));
    game::StoryCtrl::getInstance();
    EXPECT_TRUE(base::FeatureLinks::has("StoryCtrl.isStoryState"));
}

TEST_F(ServicePartsTest, RequestsGoOutWithTheirFields) {
    // Team 5, with no members, is in place before any team request is made.
    play(R"([{"send": 13200, "fields": {"team_id": 5, "leader_id": 0, "team_member_list": []}}])");
    auto& team = game::TeamCtrl::getInstance();
    // Each case pairs a client call with the one script step that must match it. Some calls go
    // through a link and others straight to the controller, so both ways in are covered.
    const struct {
        std::function<void()> call;
        const char* expect;
    } cases[] = {
        {[] {
             base::FeatureLinks::call("RoleCtrl.sender18908", {Value(36020), Value(3)});
         },
         R"({"expect": 18908, "fields": {"item_bid": 36020, "count": 3}})"},
        {[] { game::RoleCtrl::getInstance().sender10343("新名"); },
         R"({"expect": 10343, "fields": {"new_name": "新名"}})"},
        {[] { game::RoleCtrl::getInstance().sender10959(9, "s2_1"); },
         R"({"expect": 10959, "fields": {"rid": 9, "srv_id": "s2_1"}})"},
        {[&] { team.send_13211(8, "s1_3"); },
         R"({"expect": 13211, "fields": {"member_id": 8, "member_srv_id": "s1_3"}})"},
        {[] {
             base::FeatureLinks::call("TeamCtrl.send_13209", {Value(8), Value("s1_3")});
         },
         R"({"expect": 13209, "fields": {"member_id": 8, "member_srv_id": "s1_3"}})"},
        {[] { base::FeatureLinks::call("TeamCtrl.send_13217"); }, R"({"expect": 13217})"},
        {[&] {
             // The purposes are a list of tables. The first append lands at index 1, which is
             // where the check at the end of the test reads it back.
             Value purposes = Value::table();
             Value one = Value::table();
             one.set("purpose", 3);
             one.set("arg", 9);
             purposes.append(one);
             team.send_13224(purposes, 20, 40);
         },
         R"({"expect": 13224, "fields": {"p_list": [{"purpose": 3, "arg": 9}], "min_lev": 20,
             "max_lev": 40}})"},
        {[] { game::GuildCtrl::getInstance().sender13508("s1_3", 8, "乙"); },
         R"({"expect": 13508, "fields": {"rid": 8, "srv_id": "s1_3", "role_name": "乙"}})"},
        {[] { game::ShopCtrl::getInstance().require13402(12, 2); },
         R"({"expect": 13402, "fields": {"id": 12, "num": 2}})"},
        {[] { game::FormCtrl::getInstance().send_14003(1, 4); },
         R"({"expect": 14003, "fields": {"flag": 1, "type": 4}})"},
        {[] { game::MissionCtrl::getInstance().send12450(1); },
         R"({"expect": 12450, "fields": {"type": 1}})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expect);
        c.call();
        // The step is wrapped in brackets because a script has to be a JSON list. Playing it right
        // after its own call ties a failure to that case, which the trace names by its expected
        // step.
        play(std::string("[") + c.expect + "]");
    }
    EXPECT_EQ(team.p_list[1]["arg"].toInt(), 9) << "the purposes asked for are kept";
}

// Four server messages give three lines: the refused rename, with code 0 and an empty msg, leaves
// nothing behind. The order of the lines shows that each answer is handled in the order it was
// sent.
TEST_F(ServicePartsTest, RoleAnswersBecomeRoleEvents) {
    std::vector<std::string> fired;
    for (const char* e : {game::RoleRpgEvents::ROLE_RENAME_SUCCESS,
                          game::RoleRpgEvents::DISPATCH_PLAYER_SHOWDATA}) {
        // An event without arguments is noted by its name alone. Otherwise the name field of its
        // first argument is added after a colon, as in "RoleRpgEvents.DISPATCH_PLAYER_SHOWDATA:丙".
        services::GlobalEvent::getInstance().Bind(e, [&fired, e](const services::EventArgs& a) {
            fired.push_back(std::string(e) + (a.empty() ? "" : ":" + a[0]["name"].toText()));
        });
    }
    services::GlobalEvent::getInstance().Bind(
        common::GlobalMessageMgr::Show_Global_Message,
        [&fired](const services::EventArgs& a) { fired.push_back("toast:" + a.at(0).toText()); });
    play(R"([{"send": 18908, "fields": {"result": 1, "item_bid": 5, "msg": "分解成功"}},
             {"send": 10343, "fields": {"code": 0, "msg": ""}},
             {"send": 10343, "fields": {"code": 1, "msg": ""}},
             {"send": 10959, "fields": {"rid": 9, "srv_id": "s2_1", "name": "丙", "career": 2}}])");
    EXPECT_EQ(fired,
              (std::vector<std::string>{"toast:分解成功", "RoleRpgEvents.ROLE_RENAME_SUCCESS",
                                        "RoleRpgEvents.DISPATCH_PLAYER_SHOWDATA:丙"}));
}

// Until a group list arrives, even a foreign id such as "s9_4" counts as the same server.
// Afterwards only the listed ids do, along with a missing id, and a role from outside the group
// gets its server tag in front of its name.
TEST_F(ServicePartsTest, CrossServerNamesFollowTheGroupList) {
    auto& cross = CrossModel::getInstance();
    EXPECT_TRUE(cross.isTheSame("s9_4")) << "no group yet";
    play(
        R"([{"send": 10995, "fields": {"srv_list": [{"srv_id": "torvak_1"}, {"srv_id": "torvak_2"}]}}])");
    EXPECT_TRUE(cross.isTheSame("torvak_2"));
    EXPECT_FALSE(cross.isTheSame("torvak_7"));
    EXPECT_TRUE(cross.isTheSame(std::nullopt));
    EXPECT_EQ(cross.getRoleName("甲", "torvak_2"), "甲");
    // The tag joins the letter for the code before the underscore with the number after it:
    // "torvak_7" gives S and 7. An id without an underscore is used whole as the number, hence
    // "[Splain]".
    EXPECT_EQ(cross.getRoleName("甲", "torvak_7"), "[S7]甲");
    EXPECT_EQ(CrossModel::getSrvRoleName("乙", "plain"), "[Splain]乙");
    // The number is what follows the last underscore, so "a_b_12" gives "12" and not "b_12".
    // Without an id the answer falls back to "1".
    EXPECT_EQ(CrossModel::getSrvNo("a_b_12"), "12");
    EXPECT_EQ(CrossModel::getSrvNo(std::nullopt), "1");
    // The code has to be matched whole. "torvakios" also begins with "torvak", and a match on the
    // beginning would give it S instead of F.
    const std::pair<const char*, const char*> tags[] = {
        {"torvak", "S"}, {"torvakios", "F"}, {"torvakm", "M"}, {"torvakn", "N"}, {"other", ""}};
    for (const auto& [code, tag] : tags) {
        EXPECT_EQ(base::FeatureLinks::call("CrossModel.getTorvakName", {Value(code)}).toText(), tag)
            << code;
    }
}

TEST_F(ServicePartsTest, SettingsAreKeptInTheDeviceStore) {
    auto& set = game::SetCtrl::getInstance();
    // A store without saved settings gives the defaults: full volume and automatic team voice off.
    EXPECT_EQ(set.getVo()["music_volume"].toInt(), 100);
    EXPECT_FALSE(set.isAutoTeamVoice());
    // setVoByKey reports whether it took the value, and a key it does not know is refused with
    // false.
    EXPECT_TRUE(set.setVoByKey("is_auto_team_voice", Value(true)));
    EXPECT_TRUE(set.setVoByKey("music_volume", Value(40)));
    EXPECT_FALSE(set.setVoByKey("no_such_setting", Value(1)));
    // The write has to come before the reset, since the values read afterwards come from the store
    // and not from the old controller.
    set.writeToDefaultXml();

    director().reset();  // a fresh run reads the store again
    // The controller is fetched again because the reset ends the run that `set` belonged to.
    auto& again = game::SetCtrl::getInstance();
    EXPECT_TRUE(again.isAutoTeamVoice());
    EXPECT_EQ(again.getVo()["music_volume"].toInt(), 40);
}

// Scripts are checked when they are read: a mistake names its step.
TEST(ServerScriptTest, MalformedScriptsAreRefusedWithTheStep) {
    // The parser checks message numbers and field names against the catalogue, so that must be
    // loaded first. These tests use no fixture that could do it for them.
    config::loadCatalogueModules();
    // Each case gives a script and a part of the reason expected for its refusal. Steps and list
    // entries are counted from 1: a bad name after a wait is reported at step 2, and a bad key in
    // the first effect of the first buff as buffs[1].effect[1].key.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"send": 1})", "a JSON list"},
        {R"([{"send": 10301, "fields": {"lev": 70000}}])", "step 1: 10301 field lev: out of range"},
        {R"([{"wait": 1}, {"send": 10301, "fields": {"name": 5}}])", "step 2: 10301 field name"},
        {R"([{"send": 10301, "fields": {"buffs": [{"effect": [{"key": "x"}]}]}}])",
         "buffs[1].effect[1].key: not an integer"},
        {R"([{"send": 65000}])", "no server message 65000"},
        {R"([{"send": 10301, "hex": "abc"}])", "hex"},
        {R"([{"expect": -1}])", "not a message number"},
        {R"([{"wait": -2}])", "not a number of seconds"},
        {R"([{"say": 1}])", "neither"},
        // A mistyped key or field name is refused, not passed over.
        {R"([{"expect": 10102, "feilds": {"rid": 7}}])", "not \"feilds\""},
        {R"([{"send": 10301, "expect": 10301}])", "not \"expect\""},
        {R"([{"wait": 1, "timeout": 2}])", "not \"timeout\""},
        {R"([{"send": 10301, "fields": {"lvl": 3}}])", "10301 field lvl: no such field"},
        {R"([{"send": 10301, "fields": {"buffs": [{"bidd": 3}]}}])", "buffs[1].bidd: no such"},
        {R"([{"send": 10301, "fields": {}, "hex": "00"}])", "not both"},
        {R"([{"expect": 10102, "fields": 7}])", "\"fields\" is not an object"},
        {R"([{"expect": 10102, "timeout": "soon"}])", "\"timeout\" is not a number"},
        {R"([{"expect": 10102, "fields": {"ridd": 7}}])", "10102 field ridd: no such field"},
        {R"([{"expect": 65000, "fields": {"a": 1}}])", "no client message 65000"},
    };
    for (const auto& [text, reason] : cases) {
        std::string why;
        EXPECT_FALSE(test_peer::ServerScript::parse(text, why)) << text;
        // Only a part of the reason is looked for, so the words around it may change without
        // breaking the case.
        EXPECT_NE(why.find(reason), std::string::npos) << text << " gave: " << why;
    }
}

// The script names world_lev before code and leaves out msg and timestamp. The body must still
// follow the message's rule: code 1 in one byte, an empty text, a four-byte 0, then 3 in two
// bytes.
TEST(ServerScriptTest, FieldsAreEncodedInRuleOrderWithZerosForTheAbsent) {
    config::loadCatalogueModules();
    std::string why;
    // 10102: code C, msg s, timestamp I, world_lev H.
    auto script = test_peer::ServerScript::parse(
        R"([{"send": 10102, "fields": {"world_lev": 3, "code": 1}}])", why);
    // A failed parse has to stop the test here, because the next check reads through `script`.
    ASSERT_TRUE(script) << why;
    EXPECT_EQ(script->steps.at(0).body,
              test_peer::BodyWriter().u8(1).text("").u32(0).u16(3).bytes());
}

}  // namespace

namespace {

// A later script goes on matching where the last one stopped: a request matched once is not
// matched again, and one sent after it still is.
TEST_F(ServicePartsTest, AnExpectOfALaterScriptTakesOnlyWhatCameAfterTheLastMatch) {
    game::MissionCtrl::getInstance().send12450(2);
    play(R"([{"expect": 12450, "fields": {"type": 2}}])");
    std::string why;
    // With a wait of 0 and a timeout of 0, a single poll reaches the expect step and judges it at
    // once.
    auto again =
        test_peer::ServerScript::parse(R"([{"wait": 0}, {"expect": 12450, "timeout": 0}])", why);
    ASSERT_TRUE(again) << why;
    // The runner is driven by hand because a failed script is the result wanted here. Its callback
    // ignores the number it is given and just drains.
    test_peer::ScriptRunner runner(peer, std::move(*again), [&](double) { drain(); });
    EXPECT_EQ(runner.poll(), test_peer::ScriptRunner::State::Failed) << "already matched";
    // The failed script has used up nothing, so a request sent after it is still found by the next
    // one.
    game::MissionCtrl::getInstance().send12450(3);
    play(R"([{"expect": 12450, "fields": {"type": 3}}])");
}

// The request that goes out has type 2 while the script wants type 1, so the message number alone
// must not count as a match.
TEST_F(ServicePartsTest, AnExpectedRequestThatDoesNotComeFailsTheScriptAtItsStep) {
    game::MissionCtrl::getInstance().send12450(2);
    std::string why;
    // A timeout of 0: judged on what has arrived when the step is reached.
    auto script = test_peer::ServerScript::parse(
        R"([{"wait": 0}, {"expect": 12450, "fields": {"type": 1}, "timeout": 0}])", why);
    ASSERT_TRUE(script) << why;
    test_peer::ScriptRunner runner(peer, std::move(*script), [&](double) { drain(); });
    // Waiting until the peer has received something makes the failure come from the wrong field
    // and not from a request still on its way.
    pumpUntil([&] { return !peer.received().empty(); });
    EXPECT_EQ(runner.poll(), test_peer::ScriptRunner::State::Failed);
    // The wait counts as step 1, so the expect is reported as step 2.
    EXPECT_NE(runner.failure().find("step 2: the client did not send 12450"), std::string::npos)
        << runner.failure();
}

}  // namespace
