/*
 * Sets up the world the dungeon tests run in and gives them ways to drive and observe it. SetUp
 * first runs the battle fixture, then replaces the Dungeon and Map tables, and last fills the
 * feature links with recorders and with answers from the TestScene. Tests change the scene's
 * fields or play server messages, then look at the collected calls, walks and event traces. The
 * links and event handlers hold pointers into the fixture object, so they are of use only while it
 * lives. Screen helpers read the running scene by node name and count hidden nodes as absent.
 */
#include "game/dungeon/dungeon_fixture.h"

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/node.h"
#include "engine/core/screen_dump.h"
#include "engine/platform/file_utils.h"
#include "engine/text/label.h"
#include "game/dungeon/dungeon_mgr.h"
#include "game/dungeon/ui/fb_side_frame.h"
#include "game/edge_bars.h"
#include "game/role/role_ctrl.h"
#include "game/scene/scene_model.h"
#include "game/server_paths.h"
#include "services/global_event.h"
#include "support/config_fixture.h"
#include "support/value_records.h"

namespace dungeon_testing {

using base::FeatureLinks;
using engine::Value;
using testing_support::record;

namespace {

// A row opens at level 1 and costs no stamina unless told otherwise, so a test about either must
// name it. The description is made from the id, for example 描述30001, so a text on screen can be
// traced to its row.
Value dungeon(int64_t bid, int64_t type, int64_t team, int64_t level = 1, int64_t stamina = 0) {
    return record({{"dung_id", Value(bid)},
                   {"type", Value(type)},
                   {"type_team", Value(team)},
                   {"level_low", Value(level)},
                   {"consume_tili", Value(stamina)},
                   {"prev", Value(0)},
                   {"desc", Value("描述" + std::to_string(bid))}});
}

Value listOf(const std::vector<Value>& items) {
    Value list = Value::table();
    for (const Value& v : items)
        list.append(v);
    return list;
}

}  // namespace

// The handlers capture this scene and read its fields at each call, so a test may change monsters
// or running later without installing again. The scene must stay at its address while the links
// are filled.
void TestScene::install() {
    const auto fill = [](const char* name, FeatureLinks::Fn fn) { FeatureLinks::fill(name, fn); };
    // This passes the hero's presence once, at install; a later change of the field reaches only
    // the getHero link.
    game::SceneModel::getInstance().setScene(Value(hero));
    fill("SceneModel.getHero", [this](const auto&) { return Value(hero); });
    fill("SceneModel.isHeroRunning", [this](const auto&) { return Value(running); });
    fill("SceneModel.getMonList", [this](const auto&) { return listOf(monsters); });
    fill("SceneModel.getElementList", [this](const auto&) { return listOf(elements); });
    fill("SceneModel.getNpcList", [this](const auto&) { return listOf(npcs); });
    fill("SceneModel.getMainRoleVo", [this](const auto&) { return role; });
    // The first monster with the bid wins, and nil is given for an unknown bid or a call without
    // arguments. The row comes back as it is, while the NPC lookup below wraps its row in a table
    // under "vo".
    fill("SceneModel.getMonsterByBid", [this](const std::vector<Value>& a) {
        for (const Value& m : monsters)
            if (!a.empty() && m["bid"] == a[0]) return m;
        return Value();
    });
    fill("SceneModel.getNpcByBid", [this](const std::vector<Value>& a) {
        for (const Value& n : npcs)
            if (!a.empty() && n["bid"] == a[0]) return record({{"vo", n}});
        return Value();
    });
    // A walk is only noted down. The hero never moves or arrives, so tests set running and the
    // monsters themselves to play out what follows.
    fill("SceneModel.gotoTarget", [this](const std::vector<Value>& a) {
        if (!a.empty()) walks.push_back(a[0]);
        return Value();
    });
    fill("SceneModel.cancelWalk", [this](const auto&) {
        ++cancels;
        return Value();
    });
}

std::vector<int64_t> TestScene::walkedBids() const {
    std::vector<int64_t> out;
    for (const Value& w : walks)
        out.push_back(w["bid"].toInt());
    return out;
}

void DungeonTest::SetUp() {
    // The base runs first, because the tables and links below are laid over what it has set up.
    BattleScriptTest::SetUp();
    Value dungeons = Value::table();
    // The arguments are id, type, type_team, level and stamina. Only 30001 sets the last two,
    // which makes it the row for refusals.
    for (const Value& d : {dungeon(30001, 3, 1, 20, 5), dungeon(30002, 3, 2), dungeon(10001, 1, 1),
                           dungeon(20001, 6, 2), dungeon(40001, 8, 2), dungeon(80003, 4, 1),
                           dungeon(80004, 4, 1), dungeon(65000, 4, 1), dungeon(60001, 7, 1)})
        dungeons.set(d["dung_id"], d);
    testing_support::ConfigTest::replaceTable("Dungeon", dungeons);
    Value maps = Value::table();
    maps.set(5001, record({{"bid", Value(5001)}, {"type", Value(1)}}));
    maps.set(1001, record({{"bid", Value(1001)}, {"type", Value(0)}}));
    testing_support::ConfigTest::replaceTable("Map", maps);
    // The items the shipped dungeon, tower, endless, cicada, convoy and boss tables hand out.
    giveItemRows({501,   502,   503,   504,   601,   10002, 10450, 25301, 25325, 25327,
                  25365, 25367, 25420, 25421, 25551, 25552, 25800, 25900, 25970, 26700,
                  26701, 27000, 27001, 27100, 27101, 27300, 30001, 30010, 30025, 30026,
                  30027, 30029, 30035, 30036, 30520, 30521, 30640, 30641, 30642, 30643,
                  30644, 30957, 31282, 31350, 31351, 31352, 31737, 31764, 31765, 31767,
                  31768, 31769, 31770, 32035, 32036, 35041, 35043, 35044, 36090, 36091,
                  36092, 36093, 36110, 36170, 36171, 36172, 36173, 36500, 36531, 36740});

    for (const char* link : {"StrengthAlert.showAlert", "MissionCtrl.autoRunMainMission"})
        recordLink(link);
    scene.install();
}

// The handler keeps its own copies of the link name and the result. A call with the argument 1 is
// stored as "StrengthAlert.showAlert 1", one without arguments as the bare name, and callsOf
// relies on that form.
void DungeonTest::recordLink(const std::string& link, Value result) {
    FeatureLinks::fill(link, [this, link, result](const std::vector<Value>& a) {
        std::string line = link;
        for (const Value& v : a)
            line += " " + text(v);
        calls.push_back(line);
        return result;
    });
}

void DungeonTest::enterMap(int64_t bid) {
    play(R"([{"send": 10200, "fields": {"code": 1, "bid": )" + std::to_string(bid) + "}}]");
}

void DungeonTest::patrolRunsOutOfMonsters() {
    // The request must already have gone out, so the caller starts the patrol before calling this.
    play(R"([{"expect": 10221}, {"send": 10221, "fields": {"mons": [
               {"id": 3, "bid": 201, "x": 200, "y": 50}]}}])");
    play(server_paths::fightBegins(7, "s1_3"));
    play(server_paths::fightEnds(1));
    // The resuming check and the two after it make three empty ones, the number at which the
    // patrol reports. The extra 0.01 s carries each step past its timer.
    step(1.01);  // the patrol resumes a second after the fight, then checks every two
    step(2.01);
    step(2.01);
}

void DungeonTest::useShippedDungeonRow(int64_t bid) {
    // A row or field missing from the shipped file throws here, so the test fails at once and does
    // not go on with a half-filled row.
    const auto shipped = nlohmann::json::parse(
        engine::FileUtils::getInstance().getStringFromFile("config/config_dungeon_new.json"));
    const auto& row = shipped.at("Dungeon").at(std::to_string(bid));
    Value out = Value::table();
    for (const char* key :
         {"dung_id", "type", "type_team", "team_confirm", "level_low", "consume_tili", "hard"})
        out.set(key, row.at(key).get<int64_t>());
    for (const char* key : {"name", "desc"})
        out.set(key, row.at(key).get<std::string>());
    Value dungeons = base::Config::get("Dungeon");
    // The row is replaced whole, not merged: fields outside the two lists, such as the fixture's
    // prev, are no longer in it.
    dungeons.set(bid, out);
    testing_support::ConfigTest::replaceTable("Dungeon", dungeons);
}

// The member list is fixed at 7 and 8, so only these two give a leader who is also a member.
// Passing 7 makes the own role the leader.
void DungeonTest::teamLedBy(int64_t leader) {
    play(R"([{"send": 13200, "fields": {"team_id": 5, "team_srv_id": "s1_3", "leader_id": )" +
         std::to_string(leader) + R"(, "leader_srv_id": "s1_3", "team_member_list": [
           {"member_id": 7, "member_srv_id": "s1_3"}, {"member_id": 8, "member_srv_id": "s1_3"}]}}])");
}

std::vector<std::string> DungeonTest::callsOf(const std::string& link) const {
    std::vector<std::string> out;
    for (const std::string& c : calls)
        if (c == link || c.starts_with(link + " ")) out.push_back(c);
    return out;
}

void DungeonTest::trace(const char* event) {
    // The handler keeps the pointer, not a copy of the name, so the event must be a string that
    // outlives the binding, such as a constant.
    services::GlobalEvent::getInstance().Bind(event, [this, event](const services::EventArgs& a) {
        std::string line;
        for (const Value& v : a)
            line += (line.empty() ? "" : " ") + text(v);
        traces_[event].push_back(line);
    });
}

std::vector<std::string> DungeonTest::traced(const char* event) const {
    // An event that never fired has no entry and reads as an empty list, the same as one that was
    // never traced.
    const auto it = traces_.find(event);
    return it == traces_.end() ? std::vector<std::string>{} : it->second;
}

// Tables are written as lists, nested ones included: 1 followed by a table of 2 and 3 gives "[1 [2
// 3]]". Only the entries from 1 to size() are read, so named fields do not show.
std::string DungeonTest::text(const Value& v) {
    if (v.isNil()) return "nil";
    if (v.isBool()) return v.toBool() ? "true" : "false";
    if (!v.isTable()) return v.toText();
    std::string out = "[";
    for (int64_t i = 1; i <= v.size(); ++i)
        out += (i > 1 ? " " : "") + text(v[i]);
    return out + "]";
}

void DungeonTest::tap(const engine::Node* node) {
    ASSERT_TRUE(node);
    const engine::Size size = node->getContentSize();
    // The tap goes through the dispatcher at the node's centre, for a node of 100 by 40 at its own
    // point (50, 20), so the touch handling runs as it does for a player.
    engine::EventDispatcher::getInstance().tap(
        node->convertToWorldSpace({size.width / 2, size.height / 2}));
}

void DungeonTest::setRole(const char* key, Value value) {
    game::RoleVo* role = game::RoleCtrl::getInstance().getRoleVo();
    ASSERT_TRUE(role);
    role->setRoleAttribute(key, std::move(value));
}

engine::NodePtr DungeonTest::onScreen(const std::string& name) {
    const auto scene = engine::Director::getInstance().getRunningScene();
    // One node is looked up by name and then tested; if that one is hidden, another of the same
    // name is not tried.
    const engine::NodePtr node = scene ? scene->findDescendantByName(name) : nullptr;
    return node && node->isVisibleInTree() ? node : nullptr;
}

std::string DungeonTest::screenText(const std::string& name) {
    const engine::NodePtr node = onScreen(name);
    return node ? engine::dumpScreenTree(*node) : "";
}

std::string DungeonTest::labelOn(const std::string& name) {
    const auto label = std::dynamic_pointer_cast<engine::Label>(onScreen(name));
    return label ? label->getString() : "<none>";
}

void DungeonTest::expectTheSideFrameAndTheLeaveButtonWorkByAFinger(
    const std::shared_ptr<game::FbSideFrame>& frame) {
    ASSERT_TRUE(frame);
    const auto leave = game::DungeonMgr::getInstance().exitIcon();
    ASSERT_TRUE(leave);
    edge_bars::expectNoneOnSceneUnder(*leave);
    const auto moving = frame->getChildByName("moving");
    ASSERT_TRUE(moving);
    // The frame is read through callbacks for the selected tab and for waiting, so the shared
    // finger check needs to know nothing about dungeons.
    edge_bars::expectFingerWorks(
        {moving->getChildByName("tab1"), moving->getChildByName("tab2"),
         frame->getChildByName("arrow"), frame->getPanel(), frame->getPanel(),
         [frame] { return frame->selectedTab(); },
         [this](double s) { play(R"([{"wait": )" + std::to_string(s) + "}]"); }});

    // Counted beforehand, so that leaves sent earlier in the test do not matter.
    const size_t left = sent(13001);
    edge_bars::fingerOn(*leave);
    ASSERT_TRUE(edge_bars::confirmQuestion("是否要退出副本？"));
    play(R"([{"wait": 0.1}])");
    EXPECT_EQ(sent(13001), left + 1) << "the yes leaves";
    enterMap(1001);
}

}  // namespace dungeon_testing
