// The guild defence: the run's state from the server, the join gate and dialog, the overlay
// set, the banner, the skill bar and the small map, over the loopback peer.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/common_alert.h"
#include "common/custom_button.h"
#include "common/goods_vo.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/time_tool.h"
#include "common/tips_help.h"
#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/texture.h"
#include "engine/text/label.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/loading_bar.h"
#include "game/activity/activity_ctrl.h"
#include "game/backpack/tips/goods_tips.h"
#include "game/dungeon/dungeon_mgr.h"
#include "game/dungeon/gang/gang_dung_ctrl.h"
#include "game/dungeon/gang/gang_dung_events.h"
#include "game/dungeon/gang/gangdung_model.h"
#include "game/dungeon/gang/view/gang_dung_banner_ui.h"
#include "game/dungeon/gang/view/gang_dung_side_ui.h"
#include "game/dungeon/gang/view/gang_dung_skill_bar_ui.h"
#include "game/dungeon/gang/view/gang_dung_skill_bar_unit.h"
#include "game/dungeon/gang/view/gang_dung_small_map_ui.h"
#include "game/dungeon/ui_fixture.h"
#include "game/edge_bars.h"
#include "game/game_events.h"
#include "services/game_net.h"
#include "services/view_manager.h"
#include "support/config_fixture.h"
#include "support/finger.h"
#include "support/log_capture.h"
#include "support/picture_size.h"
#include "support/screen_box.h"
#include "support/skeleton_files.h"
#include "support/value_records.h"

namespace {

using engine::Value;
using game::GangDungCtrl;
using game::GangDungModel;
using testing_support::record;

// Drives a guild defence run over the loopback peer: play feeds server frames, the model keeps the
// run's record, and the overlays held by the controller redraw from it, while sent and the expect
// entries check what the client asks. SetUp gives the scene a size and fills the links for tiles,
// walls and routes. Overlay tests call enterMap first, which makes the overlays, and then side for
// a record. Controller and model are single shared objects, so a test that repeats a step compares
// counts with a baseline taken just before it.
constexpr int64_t kDungScene = game::GangDungConst::kSceneBid;

// Counts the node itself and its whole subtree, so an equal count before and after a redraw shows
// that no extra nodes were left behind.
size_t countNodes(const engine::Node& node) {
    size_t n = 1;
    for (const auto& child : node.getChildren())
        n += countNodes(*child);
    return n;
}

class GangDungTest : public dungeon_testing::DungeonUiTest {
  protected:
    void SetUp() override {
        DungeonUiTest::SetUp();
        Value maps = base::Config::get("Map");
        // At 20 pixels a tile this makes 100 columns and 10 rows, the numbers behind the marker
        // positions below.
        maps.set(kDungScene, record({{"bid", Value(kDungScene)},
                                     {"type", Value(1)},
                                     {"width", Value(2000)},
                                     {"height", Value(200)}}));
        Value mons = Value::table();
        mons.set(9001, record({{"name", Value("魔军统领")}, {"res_id", Value("9001")}}));
        // Replaces the whole monster table: 9001, the boss bid patched in later, is its only
        // entry.
        testing_support::ConfigTest::replaceTable("Mon", mons);
        // Level 60 passes the join gate, which asks for 50.
        setRole("lev", Value(60));
        // The map view's tile rule: 20 pixels a tile; every tile walkable but column 3.
        base::FeatureLinks::fill("TileUtil.changeXToTile", [](const std::vector<Value>& a) {
            return Value(static_cast<int64_t>(a.at(0).toNumber() / 20));
        });
        base::FeatureLinks::fill("TileUtil.changeYToTile", [](const std::vector<Value>& a) {
            return Value(static_cast<int64_t>(a.at(0).toNumber() / 20));
        });
        // The second argument is the column; a result other than 0 marks the tile as blocked.
        base::FeatureLinks::fill("SceneModel.getMapBlock", [](const std::vector<Value>& a) {
            return Value(a.at(1).toInt() == 3 ? 1 : 0);
        });
        // This link and the next read the fixture's members when called, so a test can set path or
        // rolePos after SetUp.
        base::FeatureLinks::fill("SceneModel.getPath", [this](const auto&) { return path; });
        base::FeatureLinks::fill("SceneModel.getMyPlayerWorldPos",
                                 [this](const auto&) { return rolePos; });
        recordLink("SceneModel.setMonsEffect");
        // Tracing starts before any scene is entered, so the first change of the navigation style
        // is caught too.
        trace(game::NavContants::NAV_STYLE);
        trace(game::GangDungEvents::SideBarInfo);
    }

    GangDungCtrl& gang = GangDungCtrl::self();
    GangDungModel& model = GangDungModel::getInstance();
    Value path;
    Value rolePos;

    // The server's clock cut to whole seconds; the end times put in records must be on this clock
    // for the countdowns to match.
    int64_t now() const { return static_cast<int64_t>(services::GameNet::getInstance().getTime()); }
    // A side record of the run: status, end in 100 s, hp 800 of 1000, score 30.
    void side(int64_t status, const std::string& extra = "") {
        // The extra text comes after the fixed fields, so a key repeated there, such as
        // ice_timeout, has to win over the 0 given before it.
        play(R"([{"send": 21105, "fields": {"status": )" + std::to_string(status) +
             R"(, "hard_index": 2, "end_time": )" + std::to_string(now() + 100) +
             R"(, "boss_bid": 0, "boss_hp": 0, "boss_hp_max": 0, "role_num": 5, "wave": 1,
               "hp": 800, "hp_max": 1000, "score": 30, "pass_hard": 1, "relive_time": 0,
               "wave_time": 0, "ice_timeout": 0, "box_time": 0)" +
             extra + "}}]");
    }
    std::string rich(const engine::NodePtr& root, const std::string& name) {
        auto label = node<common::RichLabel>(root, name);
        return label ? label->getString() : "<none>";
    }
};

TEST_F(GangDungTest, ADefenceRunDrivesTheOverlaysFromEntryToLeaving) {
    enterMap(kDungScene);
    enterMap(kDungScene);  // a second judgement inside makes nothing twice
    ASSERT_TRUE(gang.sideUi);
    ASSERT_TRUE(gang.bannerUi);
    ASSERT_TRUE(gang.skillUI);
    EXPECT_FALSE(gang.mapUi) << "the small map opens only from its button";
    EXPECT_EQ(gang.buttons.size(), 4u);
    EXPECT_EQ(traced(game::NavContants::NAV_STYLE), std::vector<std::string>{"2"});
    // One request of each kind for two enterMap calls: the second finds the overlays up and asks
    // nothing.
    EXPECT_EQ(sent(21105), 1u);
    EXPECT_EQ(sent(21110), 1u);
    EXPECT_EQ(sent(21112), 1u);

    // Preparation: the base shows the table's full durability whatever the record holds.
    side(0);
    EXPECT_EQ(textOf(gang.bannerUi, "base_value"), "1000/1000");
    EXPECT_NE(rich(gang.bannerUi, "phase").find("准备期"), std::string::npos);
    // With status 0 the touch ends in a toast, before the score is looked at.
    gang.skillUI->onUnitTouched(1);
    EXPECT_EQ(toasts().back(), "活动暂未开始");

    // The run starts: the record's durability, and the fall floats in red.
    play(R"([{"send": 21106, "fields": {"list": [{"key": 13, "val": 1}, {"key": 10, "val": 9001},
              {"key": 6, "val": 0}, {"key": 3, "val": 0}, {"key": 99, "val": 7}]}}])");
    const game::GangSideInfo* info = model.getSideData();
    ASSERT_TRUE(info);
    // Key 13 carried the status and key 10 the boss's bid. The patch leaves the other fields
    // alone, so hp is still the 800 of the first record.
    EXPECT_EQ(info->status, 1);
    EXPECT_EQ(info->boss_bid, 9001);
    EXPECT_EQ(textOf(gang.bannerUi, "base_value"), "800/1000");
    // The shown value went from 1000 to 800 although the record's hp never changed: the float
    // follows what the banner displays.
    EXPECT_EQ(gang.bannerUi->floatCount(), 1u);
    EXPECT_EQ(textOf(gang.bannerUi, "boss_percent"), "0%") << "boss_hp_max 0 counts as 1";
    // One event for the full record and one for the patch, even though the patch holds five keys.
    EXPECT_EQ(traced(game::GangDungEvents::SideBarInfo).size(), 2u) << "one event per patch";

    // Skills: 30 points cover 斩杀 (20) and 修复 (30), not 鼓舞 (80).
    gang.skillUI->onUnitTouched(2);
    EXPECT_EQ(toasts().back(), "您的积分不足");
    EXPECT_EQ(sent(21111), 0u);
    // Skill 4 costs exactly the 30 points held, so an equal score is enough to use it.
    gang.skillUI->onUnitTouched(4);
    play(R"([{"expect": 21111, "fields": {"id": 4}},
             {"send": 21111, "fields": {"code": 2, "msg": "修复成功", "point": 0,
                                        "list": [{"id": 4, "num": 3}]}}])");
    // The answer's point value replaces the score, here 30 by 0.
    EXPECT_EQ(model.getSideData()->score, 0) << "any positive code is a success";
    // The list gives the uses already made: 3 of skill 4 leave none.
    EXPECT_EQ(model.getCanUseTimes(4), 0);
    EXPECT_NE(rich(node(gang.skillUI, "skill_4"), "count").find("#ff0000>0<"), std::string::npos)
        << "no uses left: a red 0";

    // Leaving removes every overlay and the run's data.
    enterMap(1001);
    // The controller must let go of the overlays on leaving, or the next entry would take them for
    // ones already made and build none.
    EXPECT_FALSE(gang.sideUi);
    EXPECT_FALSE(gang.bannerUi);
    EXPECT_FALSE(gang.skillUI);
    EXPECT_TRUE(gang.buttons.empty());
    EXPECT_FALSE(model.getSideData());
    // Style 2 is set on entry and 1 on leaving; the second entry into the same scene added
    // nothing.
    EXPECT_EQ(traced(game::NavContants::NAV_STYLE), (std::vector<std::string>{"2", "1"}));
}

TEST_F(GangDungTest, PatchesBeforeARecordAndAnsweredDifficultiesChangeOnlyWhatTheyMay) {
    // Neither frame may create a record: a patch holds single fields, and a record made from it
    // would be mostly empty.
    play(R"([{"send": 21106, "fields": {"list": [{"key": 2, "val": 5}]}},
             {"send": 21108, "fields": {"hp": 5}}])");
    EXPECT_FALSE(model.getSideData()) << "patches without a record are dropped";
    side(0);
    play(R"([{"send": 21108, "fields": {"hp": 640}}])");
    EXPECT_EQ(model.getSideData()->hp, 640);
    {
        // The layout of 21108 is a guess: a frame of another length is not read as hp.
        testing_support::LogCapture log;
        play(R"([{"send": 21108, "hex": "0000000100000002"}, {"send": 21108, "hex": "0001"}])");
        // Both frames were dropped, the one of 8 bytes and the one of 2, and hp keeps the value of
        // the last well-formed message.
        EXPECT_EQ(model.getSideData()->hp, 640);
        EXPECT_TRUE(log.contains("message 21108 (SC_21108) of 8 bytes is not the 4 bytes"));
    }
    // The answer to 21109 does not name the difficulty, so the controller has to remember in
    // useHard what it asked for.
    gang.send21109(3);
    play(R"([{"expect": 21109, "fields": {"hard": 3}},
             {"send": 21109, "fields": {"code": 0, "msg": "只有帮主和副帮主可选择难度"}}])");
    EXPECT_EQ(model.getSideData()->hard_index, 2) << "a refusal changes nothing";
    // A refusal also uses up the remembered choice; left in place, it would be taken for the
    // choice behind the next answer.
    EXPECT_TRUE(gang.useHard.empty());
    gang.send21109(4);
    play(R"([{"send": 21109, "fields": {"code": 1, "msg": ""}}])");
    EXPECT_EQ(model.getSideData()->hard_index, 4);

    // Two choices in flight: each answer is its own choice's.
    gang.send21109(3);
    gang.send21109(5);
    play(R"([{"expect": 21109}, {"expect": 21109},
             {"send": 21109, "fields": {"code": 1, "msg": ""}},
             {"send": 21109, "fields": {"code": 0, "msg": "难度已锁定"}}])");
    // Answers are matched to choices in the order sent: the first, a success, applies 3, and the
    // second, a refusal, drops 5. Remembering only the latest choice would have set 5.
    EXPECT_EQ(model.getSideData()->hard_index, 3) << "the refused 5 is not shown as taken";
    // A choice lost with its connection is applied by no later answer.
    for (const bool relogin : {false, true}) {
        // Tried with a plain reconnect and with a new login. If the waiting choice outlived the
        // connection, the late success would turn 3 into 1.
        gang.send21109(1);
        play(R"([{"expect": 21109}])");
        reconnect(relogin);
        play(R"([{"send": 21109, "fields": {"code": 1, "msg": ""}}])");
        EXPECT_EQ(model.getSideData()->hard_index, 3) << relogin;
    }
}

TEST_F(GangDungTest, TheFreezeFollowsIceTimeoutAndLeavingDropsItWithoutTheScene) {
    // No scene is entered here, so the freeze is seen to work from the model alone, without the
    // skill bar.
    side(1, R"(, "ice_timeout": )" + std::to_string(now() + 20));
    EXPECT_TRUE(model.isFrozenNow());
    EXPECT_EQ(callsOf("SceneModel.setMonsEffect"),
              std::vector<std::string>{"SceneModel.setMonsEffect E50017"});
    model.removeData();
    EXPECT_FALSE(model.isFrozenNow());
    // Clearing a freeze that removeData has already dropped must not reach the scene, which may be
    // gone by then.
    model.setFrozenTime(0);
    EXPECT_EQ(callsOf("SceneModel.setMonsEffect").size(), 1u) << "no scene call on leaving";
}

TEST_F(GangDungTest, TheFreezeShadeAndItsClientSideBlock) {
    enterMap(kDungScene);
    side(1, R"(, "ice_timeout": )" + std::to_string(now() + 20));
    auto freeze = node<game::GangDungSkillBarUnit>(gang.skillUI, "skill_3");
    ASSERT_TRUE(freeze);
    // The shade is the time left over a full 30 seconds: 20 / 30 gives two thirds.
    EXPECT_NEAR(freeze->shadeShare(), 2.0 / 3.0, 1e-9);
    EXPECT_TRUE(freeze->in_cd);
    // The block is the client's own: the toast names the seconds left and no 21111 goes out.
    gang.skillUI->onUnitTouched(3);
    EXPECT_EQ(toasts().back(), "距离下次使用还剩余20秒");
    EXPECT_EQ(sent(21111), 0u);
    // Half a second past the 20, so the cell has noticed the end and not just come close to it.
    run(20.5);
    EXPECT_FALSE(freeze->in_cd);
    EXPECT_EQ(freeze->shadeShare(), 0);

    side(1, R"(, "ice_timeout": )" + std::to_string(now() + 45));
    // 45 / 30 would give 1.5, so the share is capped at 1.
    EXPECT_NEAR(freeze->shadeShare(), 1.0, 1e-9) << "more than 30 s ahead: a full shade";
}

TEST_F(GangDungTest, TheJoinGate) {
    // One row of the gate: the role's level, its guild's level (nil for a role in no guild), the
    // activity's state, then the toast, the return value and the number of join requests expected.
    struct Case {
        int64_t lev;
        Value guildLev;
        int64_t activity;  // 0: not open
        const char* toast;
        bool result;
        size_t joins;
    };
    const std::vector<Case> cases = {
        {49, Value(), 1, "等级达到50才能参加", false, 0},
        {60, Value(1), 1, "帮会等级需要达到2级", false, 0},
        {60, Value(), 2, "", true, 1},  // the warning state already lets the role join
        {60, Value(3), 1, "", true, 1},
        {60, Value(3), 0, "", true, 0},  // not open: the time settings, and still true
    };
    for (const Case& c : cases) {
        // The role is set before the guild record arrives, since a record counts only for the
        // guild the role is in.
        setRole("lev", Value(c.lev));
        // The own guild's record, as the server gives it, for a role in a guild.
        setRole("gid", Value(c.guildLev.isNil() ? 0 : 9));
        if (!c.guildLev.isNil())
            play(R"([{"send": 13518, "fields": {"guild_name": "青云", "lev": )" +
                 std::to_string(c.guildLev.toInt()) + "}}]");
        game::ActivityCtrl::getInstance().setActiData(118, c.activity, {});
        // The rows share one controller and one peer, so requests and toasts are measured as
        // differences from here.
        const size_t before = sent(21102);
        const size_t toastsBefore = toasts().size();
        EXPECT_EQ(gang.joinActivity(), c.result) << c.lev;
        EXPECT_EQ(sent(21102) - before, c.joins) << c.lev;
        const auto all = toasts();
        // Without a new toast the row compares an empty text, so an old message cannot pass for
        // this row's.
        EXPECT_EQ(all.size() > toastsBefore ? all.back() : "", c.toast) << c.lev;
    }
    // A guild's record holds only while the role stays in it.
    play(R"([{"send": 13518, "fields": {"guild_name": "青云", "lev": 1}}])");
    // The last row left the activity closed, a state in which the call returns true. The false
    // therefore shows that the guild's level is checked before the activity's state.
    EXPECT_FALSE(gang.joinActivity());
    setRole("gid", Value(10));
    // The record belonged to guild 9. With gid 10 the level is unknown, and an unknown level does
    // not block.
    EXPECT_TRUE(gang.joinActivity()) << "another guild, no record of it yet";

    enterMap(kDungScene);
    // The activity is opened again, so it is the scene that stops the request and not a closed
    // activity.
    game::ActivityCtrl::getInstance().setActiData(118, 1, {});
    const size_t before = sent(21102);
    EXPECT_TRUE(gang.joinActivity());
    EXPECT_EQ(toasts().back(), "您已经在当前场景");
    // The direct call skips joinActivity's gate and has to make the scene check itself.
    gang.joinDung();
    EXPECT_EQ(sent(21102), before) << "inside the scene nothing is sent";
}

TEST_F(GangDungTest, TheJoinDialogCountsDownAndClosesByItselfSendingNothing) {
    // State 0 means the activity is not open, so there is nothing to invite to.
    gang.showJoinDialog(0);
    EXPECT_FALSE(gang.alert);
    gang.showJoinDialog(2);
    ASSERT_TRUE(gang.alert);
    const auto first = gang.alert;
    // Uses up 5 seconds of the first countdown: if the new dialog took it over, its label would
    // read 55 or so and not 60.
    run(5.05);
    gang.showJoinDialog(1);  // a second state replaces the dialog, its countdown anew
    ASSERT_TRUE(gang.alert);
    EXPECT_NE(gang.alert, first);
    EXPECT_TRUE(first->isClosed());
    EXPECT_EQ(gang.alert_btn->getLabel()->getString(), "取消(60)");
    // The extra 0.05 keeps this check and the later ones just past a whole second, not on its
    // edge.
    run(1.05);
    EXPECT_EQ(gang.alert_btn->getLabel()->getString(), "取消(59)");
    // A reference of the test's own, because the controller clears alert when the dialog closes.
    const auto dialog = gang.alert;
    // 59.05 seconds have passed since the dialog opened, so one is left. The next second closes
    // it.
    run(58);
    EXPECT_EQ(gang.alert_btn->getLabel()->getString(), "取消(1)");
    EXPECT_FALSE(dialog->isClosed());
    run(1);
    EXPECT_TRUE(dialog->isClosed());
    EXPECT_FALSE(gang.alert);
    EXPECT_EQ(sent(21102), 0u);

    enterMap(5001);  // any instance scene
    gang.showJoinDialog(1);
    EXPECT_FALSE(gang.alert);
}

TEST_F(GangDungTest, TheSmallMapPoolsItsMarkersWalksAndReleasesItsImage) {
    enterMap(kDungScene);
    side(1);
    // The second argument asks for a toggle: it opens the map here and closes it at the end of the
    // test.
    gang.openSmalMapUI(true, true);
    ASSERT_TRUE(gang.mapUi);
    gang.openSmalMapUI(true);
    EXPECT_TRUE(gang.mapUi) << "without toggle a show never hides";
    auto map = gang.mapUi;
    // The repeated show did not ask for the monsters again.
    EXPECT_EQ(sent(21104), 1u);
    // Builds a list of n monsters on tile 50, 5. Positions are in tiles, not pixels, and only the
    // first monster has type 1.
    const auto mons = [](int n) {
        std::string list;
        for (int i = 0; i < n; ++i)
            list += std::string(i ? "," : "") + R"({"mon_id": )" + std::to_string(i) +
                    R"(, "mon_bid": 1, "pos_x": 50, "pos_y": 5, "type": )" + (i == 0 ? "1" : "0") +
                    "}";
        return R"([{"send": 21104, "fields": {"mon_list": [)" + list + "]}}]";
    };
    play(mons(5));
    const size_t nodesAfterFive = countNodes(*map);
    play(mons(3));
    // The pool keeps its five markers when the list shrinks to three. The other two are hidden and
    // wait for a longer list.
    EXPECT_EQ(map->monPoolSize(), 5u);
    EXPECT_EQ(game::GangDungSmallMapUI::shownOf(map->monMarkers()), 3u);
    EXPECT_EQ(countNodes(*map), nodesAfterFive) << "markers are reused, none made";
    // Tile 50 of 100 across the 1111-wide strip.
    EXPECT_NEAR(map->monMarkers()[0]->getPositionX(), 1111.0 * 50 / 100, 1e-9);
    run(3.05);
    EXPECT_EQ(sent(21104), 2u) << "asked again every 3 seconds";

    // A walk: a route of 10 points gets dots at points 1, 5 and 9.
    path = Value::table();
    for (int i = 1; i <= 10; ++i)
        path.append(record({{"x", Value(i * 10)}, {"y", Value(5)}}));
    map->clickMap({500, 50});
    ASSERT_EQ(scene.walks.size(), 1u);
    // The click is turned from strip pixels into map pixels and then into a tile: 500 * 2000 /
    // 1111 = 900, and 900 / 20 = 45.
    EXPECT_EQ(scene.walks[0]["pos"]["x"].toInt(), 500 * 2000 / 1111 / 20);
    EXPECT_EQ(map->dotPoolSize(), 3u);
    // The third dot stands for point 9 of the route, whose x is tile 90 of 100.
    EXPECT_NEAR(map->dots()[2]->getPositionX(), 1111.0 * 90 / 100, 1e-9);
    const size_t nodesWithDots = countNodes(*map);
    map->clickMap({500, 50});
    EXPECT_EQ(countNodes(*map), nodesWithDots) << "route dots are reused";
    // An unwalkable tile (column 3) clears the route.
    map->clickMap({3 * 20 * 1111.0 / 2000 + 1, 50});
    // That click lies at about 34.3 on the strip, or 61.8 map pixels, which is tile 3. The added 1
    // keeps rounding from landing it in column 2.
    EXPECT_EQ(game::GangDungSmallMapUI::shownOf(map->dots()), 0u);
    // Both walks come from the two earlier clicks; the blocked tile starts none.
    EXPECT_EQ(scene.walks.size(), 2u);

    // A member following the leader cannot walk by the map, not even clear the route.
    map->clickMap({500, 50});
    // With role 8 leading, the map must ignore the click before it looks at the tile. Otherwise
    // the blocked tile would clear the three dots.
    teamLedBy(8);
    map->clickMap({3 * 20 * 1111.0 / 2000 + 1, 50});
    EXPECT_EQ(game::GangDungSmallMapUI::shownOf(map->dots()), 3u);
    EXPECT_EQ(scene.walks.size(), 3u);

    // Closing drops the map image from the texture cache.
    gang.openSmalMapUI(true, true);
    // The local map pointer still keeps the closed window alive, so the image must be released by
    // closing and not by destruction.
    EXPECT_FALSE(gang.mapUi);
    auto& cache = engine::TextureCache::getInstance();
    const std::string image = common::PathTool::getImage("smallmap", "s_map_30700");
    // The cache may store an image under another key than its name. An empty key means it knows
    // none, and then the name itself is looked up.
    const std::string key = cache.keyForName(image);
    EXPECT_FALSE(cache.getTextureForKey(key.empty() ? image : key));
}

// The overlays' backgrounds stretch to their parts: the side bar's panel, the skill bar's strip
// across its four skills (110 each) and the small map's frame around its 1111 x 111 strip.
TEST_F(GangDungTest, TheOverlayBackgroundsStretchToTheirParts) {
    enterMap(kDungScene);
    ASSERT_TRUE(gang.sideUi && gang.skillUI);
    gang.openSmalMapUI(true, true);
    ASSERT_TRUE(gang.mapUi);
    const auto sizeOf = [](const engine::NodePtr& root, const std::string& name) {
        const auto node = root ? root->findDescendantByName(name) : nullptr;
        // A missing node gives a size of -1, which none of the expected sizes equals, so the check
        // fails without a crash.
        return node ? node->getContentSize() : engine::Size{-1, -1};
    };
    EXPECT_EQ(sizeOf(gang.sideUi, "panel_bg").width, game::GangDungSideUI::kWidth);
    EXPECT_EQ(sizeOf(gang.skillUI, "strip").width, 4 * game::GangDungSkillBarUI::kCellStep);
    EXPECT_EQ(sizeOf(gang.mapUi, "map_bg"), (engine::Size{1111 + 20, 111 + 40}));
}

// At the bottom of the screen: the skill cells' name and cost labels under them and the small
// map's frame around its strip stand on the screen, not past its foot.
// On every screen width the side bar and the top row keep clear of the dungeon's leave button
// and the row of the banner; a finger on each tab and on the arrow does what the bar says, and
// the leave button still asks the guild defence's own question and leaves.
TEST_F(GangDungTest, AFingerReachesTheTabsTheArrowTheTopRowAndTheLeaveButtonOnEveryWidth) {
    // Pictures with set sizes are written before any overlay is made, so the overlap and finger
    // checks work on areas of known extent.
    const auto resource = writableDir() / "resource";
    testing_support::writePng(resource / "fb_common" / "fb_arrow.png", 40, 52);
    testing_support::writePng(resource / "common" / "tab_select.png", 126, 44);
    testing_support::writePng(resource / "common" / "tab_unselect.png", 126, 44);
    for (const char* image : {"open_map", "open_rank", "week_goal", "open_award"})
        testing_support::writePng(resource / "txt" / (std::string(image) + ".png"), 80, 80);
    for (const double width : edge_bars::kScreenWidths) {
        SCOPED_TRACE(width);
        // The overlays are placed when they are made. The scene is therefore left before the width
        // changes and entered again after it, or the old layout would be measured.
        enterMap(1001);
        edge_bars::ScreenWidth screen(width);
        enterMap(kDungScene);
        const auto bar = gang.sideUi;
        ASSERT_TRUE(bar && gang.bannerUi);
        const auto leave = game::DungeonMgr::getInstance().exitIcon();
        ASSERT_TRUE(leave);
        edge_bars::expectNoneOnSceneUnder(*leave);
        ASSERT_EQ(gang.buttons.size(), 4u);
        for (const auto& button : gang.buttons) {
            // Tested against both neighbours: a button may not lie over the leave button, nor the
            // banner over a button.
            edge_bars::expectNoneUnder(*button, *leave);
            edge_bars::expectNoneUnder(*gang.bannerUi, *button);
        }
        for (size_t i = 1; i < gang.buttons.size(); ++i)
            EXPECT_FALSE(testing_support::overlap(testing_support::screenBox(*gang.buttons[i - 1]),
                                                  testing_support::screenBox(*gang.buttons[i])))
                << i;
        const auto named = [&bar](const char* name) { return bar->findDescendantByName(name); };
        // The bar is captured by value, so the reader of cur_index stays valid while fingers and
        // time passing change the bar.
        edge_bars::expectFingerWorks(
            {named("tab1"), named("tab2"), named("arrow"), named("panel_bg"), named("panel"),
             [bar] { return bar->cur_index; }, [this](double s) { run(s); }, 10});

        // Earlier widths have already sent their own leave requests, so each round counts from
        // here.
        const size_t left = sent(21103);
        edge_bars::fingerOn(*leave);
        ASSERT_TRUE(edge_bars::confirmQuestion("是否要退出帮会守卫战？"));
        run(0.1);
        EXPECT_EQ(sent(21103), left + 1) << "the yes leaves";
        enterMap(1001);
    }
}

TEST_F(GangDungTest, TheSkillBarAndTheSmallMapStandWholeOnTheScreen) {
    enterMap(kDungScene);
    ASSERT_TRUE(gang.skillUI);
    gang.openSmalMapUI(true, true);
    ASSERT_TRUE(gang.mapUi);
    const engine::Director& director = engine::Director::getInstance();
    // The visible area may start away from 0, 0, so its origin is taken along with its size.
    const engine::Rect screen{director.getVisibleOrigin(), director.getVisibleSize()};
    const auto onScreen = [&screen](const engine::NodePtr& root, const std::string& name) {
        const auto node = root ? root->findDescendantByName(name) : nullptr;
        // A part that cannot be found counts as off the screen, so a renamed or missing label
        // fails too.
        return node && testing_support::inside(testing_support::screenBox(*node), screen);
    };
    // The skills are numbered from 1, and the cells are named after those ids.
    for (int id = 1; id <= 4; ++id) {
        const auto cell = gang.skillUI->getChildByName("skill_" + std::to_string(id));
        ASSERT_TRUE(cell) << id;
        for (const char* part : {"frame", "name", "cost", "count"})
            EXPECT_TRUE(onScreen(cell, part)) << id << " " << part;
    }
    EXPECT_TRUE(onScreen(gang.mapUi, "map_bg"));
    EXPECT_TRUE(onScreen(gang.mapUi, "map"));
}

TEST_F(GangDungTest, TheSmallMapIgnoresAMissingOrEmptySceneSize) {
    Value maps = base::Config::get("Map");
    // A width of 0 gives no scale between strip and map, so neither markers nor clicks may be
    // worked out from it.
    maps[kDungScene].set("width", Value(0));
    enterMap(kDungScene);
    gang.openSmalMapUI(true);
    play(R"([{"send": 21104, "fields": {"mon_list": [
              {"mon_id": 1, "mon_bid": 1, "pos_x": 5, "pos_y": 5, "type": 0}]}}])");
    EXPECT_EQ(gang.mapUi->monPoolSize(), 0u);
    // The click has to stop at the same check, before a tile is computed or a walk asked for.
    gang.mapUi->clickMap({10, 10});
    EXPECT_TRUE(scene.walks.empty());
    // Now the width is good but the tile conversion gives 0 columns, a second divisor that needs
    // its own check.
    base::FeatureLinks::fill("TileUtil.changeXToTile", [](const auto&) { return Value(0); });
    maps[kDungScene].set("width", Value(2000));
    // Redraws from the monster list already in the model, so no new frame is needed.
    gang.mapUi->checkMonPos();
    EXPECT_EQ(gang.mapUi->monPoolSize(), 0u) << "a tile count of 0 draws nothing";
}

TEST_F(GangDungTest, ASkillCellUsesItsSkillOnReleaseEvenAfterALongPressShowedItsTips) {
    enterMap(kDungScene);
    side(1);
    auto cell = node<game::GangDungSkillBarUnit>(gang.skillUI, "skill_1");
    auto frame = node(cell, "frame");
    ASSERT_TRUE(frame);
    const engine::Size size = frame->getContentSize();
    // Touches are given in world coordinates, so the frame's centre is converted first.
    const engine::Vec2 at = frame->convertToWorldSpace({size.width / 2, size.height / 2});
    // The tips show an item, so the config needs an entry for bid 30092 before the long press.
    Value skillItem = Value::table();
    skillItem.set("bid", Value(30092));
    skillItem.set("name", Value("帮派技能"));
    base::Config::get("ItemData").set(30092, skillItem);
    auto& touches = engine::EventDispatcher::getInstance();
    touches.touchBegan(1, at);
    EXPECT_DOUBLE_EQ(frame->getScale(), 0.93);
    // Long enough for the press to count as a long one and bring up the tips while the finger is
    // still down.
    run(0.9);
    const auto tips = common::TipsHelp::tips().toObject<game::GoodsTips>();
    ASSERT_TRUE(tips && tips->isOpen());
    EXPECT_EQ(common::itemBidOf(tips->goods_vo), 30092);
    // Closing the tips does not end the touch: the same finger, id 1, is lifted afterwards.
    tips->close();
    touches.touchEnded(1, at);
    EXPECT_DOUBLE_EQ(frame->getScale(), 1);
    // The release still sends the skill, so showing the tips must not cancel the press.
    play(R"([{"expect": 21111, "fields": {"id": 1}}])");
}

TEST_F(GangDungTest, AHugeMonsterListMarksABoundedNumber) {
    enterMap(kDungScene);
    gang.openSmalMapUI(true);
    std::string list;
    for (int i = 0; i < 250; ++i)
        list += std::string(i ? "," : "") + R"({"mon_id": )" + std::to_string(i) +
                R"(, "mon_bid": 1, "pos_x": 1, "pos_y": 1, "type": 0})";
    play(R"([{"send": 21104, "fields": {"mon_list": [)" + list + "]}}]");
    // The limit is applied where the list is stored, so the map never gets more monsters than it
    // may mark.
    EXPECT_EQ(model.getMonList()->size(), game::GangDungModel::kMaxMonsters)
        << "the model keeps the first it marks";
    EXPECT_EQ(gang.mapUi->monPoolSize(), game::GangDungModel::kMaxMonsters);
}

TEST_F(GangDungTest, TheBannerCountdownsFollowTheServerClockAndStop) {
    enterMap(kDungScene);
    // The times are moments on the server's clock: the box comes in 2 seconds and the preparation
    // ends in 100.
    side(0, R"(, "box_time": )" + std::to_string(now() + 2));
    const auto phase = [this] { return rich(gang.bannerUi, "phase"); };
    EXPECT_NE(phase().find(common::TimeTool::GetTimeFormat(100)), std::string::npos);
    EXPECT_EQ(textOf(gang.bannerUi, "box_time"),
              "天降宝箱时间：" + common::TimeTool::GetTimeFormat(2));
    run(1.05);
    EXPECT_NE(phase().find(common::TimeTool::GetTimeFormat(99)), std::string::npos);
    // 2.1 seconds in, the box's moment has passed, and its label is hidden instead of staying at
    // zero.
    run(1.05);
    EXPECT_FALSE(gang.bannerUi->findDescendantByName("box_time")->isVisible());
    // About 101 seconds have now passed of the 100, so the main countdown has run out.
    run(99);
    EXPECT_NE(phase().find("距离开始还剩：<div fontcolor=#00ff00>00:00:00</div>"),
              std::string::npos)
        << "the zero text, with its full-width colon";
    const std::string last = phase();
    // Two more seconds must change nothing: the countdown stops at zero and does not go below it.
    run(2);
    EXPECT_EQ(phase(), last);
}

TEST_F(GangDungTest, SixQuickDurabilityChangesFloatFive) {
    enterMap(kDungScene);
    side(1);
    // Key 2 is the durability. It falls from 799 to 794 in steps of one, with no time passing
    // between them, so no float can fade before the next comes.
    for (int i = 1; i <= 6; ++i)
        play(R"([{"send": 21106, "fields": {"list": [{"key": 2, "val": )" +
             std::to_string(800 - i) + "}]}}]");
    EXPECT_EQ(gang.bannerUi->floatCount(), 5u);
    // The floats remove themselves after about 3 seconds, which makes room for later falls.
    run(3.1);
    EXPECT_EQ(gang.bannerUi->floatCount(), 0u);
    // Status 2 ends the run: the phase text says so and the boss part is hidden.
    play(R"([{"send": 21106, "fields": {"list": [{"key": 13, "val": 2}]}}])");
    EXPECT_NE(rich(gang.bannerUi, "phase").find("已结束"), std::string::npos);
    EXPECT_FALSE(gang.bannerUi->findDescendantByName("boss")->isVisible());
}

// The banner's base and boss bars are 200 long, 16 and 14 high, and the base's floating falls
// start just past the bar's drawn end; each skill sits in its 90 x 90 frame.
TEST_F(GangDungTest, TheBannerBarsAndSkillFramesDrawAtTheirSizes) {
    // Written before the overlays are made. With small pictures, the sizes checked below can come
    // only from stretching, not from a picture that happens to fit.
    testing_support::writeSmallPictures(
        writableDir(), {"common/gang_base_bar", "common/gang_boss_bar", "common/skill_frame"});
    enterMap(kDungScene);
    ASSERT_TRUE(gang.bannerUi);
    side(1);
    const auto base = node<engine::LoadingBar>(gang.bannerUi, "base_bar");
    const auto boss = node<engine::LoadingBar>(gang.bannerUi, "boss_bar");
    ASSERT_TRUE(base && boss);
    EXPECT_EQ(testing_support::drawnSize(*base), (engine::Size{200, 16}));
    EXPECT_EQ(testing_support::drawnSize(*boss), (engine::Size{200, 14}));
    // The record's 800 of 1000 is 80 percent, so 160 of the 200 are filled.
    EXPECT_DOUBLE_EQ(testing_support::drawnFill(*base), 200 * base->getPercent() / 100);
    const auto floats = gang.bannerUi->getChildByName("floats");
    ASSERT_TRUE(floats);
    // Measured from the bar's bounding box, so the floats follow the bar if it is moved or
    // resized.
    EXPECT_DOUBLE_EQ(floats->getPositionX(), base->getBoundingBox().getMaxX() + 10);
    ASSERT_TRUE(gang.skillUI);
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        const auto cell =
            node<game::GangDungSkillBarUnit>(gang.skillUI, "skill_" + std::to_string(i));
        ASSERT_TRUE(cell);
        const auto frame = cell->getChildByName("frame");
        ASSERT_TRUE(frame);
        EXPECT_EQ(testing_support::drawnSize(*frame), (engine::Size{90, 90}));
    }
    enterMap(1001);
}

// The skill bar draws its score once when it is made: 0 points until the side record comes,
// which covers no cost; the record's points then colour each cost as they cover it.
TEST_F(GangDungTest, BeforeTheSideRecordNoSkillCostIsCovered) {
    enterMap(kDungScene);
    ASSERT_TRUE(gang.skillUI);
    EXPECT_FALSE(model.getSideData());
    // The score follows its caption's closing tag directly, so this finds a bare 0 and not one
    // inside another number.
    EXPECT_NE(rich(gang.skillUI, "score").find("</div>0"), std::string::npos);
    for (const char* skill : {"skill_1", "skill_2", "skill_3", "skill_4"})
        EXPECT_NE(rich(node(gang.skillUI, skill), "cost").find("#ff0000"), std::string::npos)
            << skill;
    side(1);  // 30 points
    // 30 points against a cost of 30 turns green, as an equal score covers it; skill 2 costs 80
    // and stays red.
    EXPECT_NE(rich(node(gang.skillUI, "skill_4"), "cost").find("#00ff00"), std::string::npos);
    EXPECT_NE(rich(node(gang.skillUI, "skill_2"), "cost").find("#ff0000"), std::string::npos);
}

// The side tab of the award preview and the rank window's tabs take the tab pictures every
// tabbed window of the client takes, from the button pictures.
TEST_F(GangDungTest, TheTopRowsWindowsDrawTheirTabsWithTheButtonPictures) {
    testing_support::writeSmallPictures(writableDir(), {"btn/btn3_selectlight", "btn/select_tab1"});
    enterMap(kDungScene);
    ASSERT_EQ(gang.buttons.size(), 4u);
    // Finds the labels with the given text anywhere in the main scene and collects the picture
    // sizes of the stretched sprites beside them. It uses the original size, since the drawn size
    // would not tell which picture was loaded.
    const auto tabPictures = [](const std::string& label) {
        std::vector<engine::Size> sizes;
        const auto scene = services::ViewManager::getInstance().getMainScene();
        // A named std::function, because the walk calls itself for the children.
        const std::function<void(const engine::Node&)> walk = [&](const engine::Node& n) {
            const auto* text = dynamic_cast<const engine::Label*>(&n);
            if (text && text->getString() == label && n.getParent())
                for (const auto& child : n.getParent()->getChildren())
                    if (const auto* nine = dynamic_cast<const engine::Scale9Sprite*>(child.get()))
                        sizes.push_back(nine->getOriginalSize());
            for (const auto& child : n.getChildren())
                walk(*child);
        };
        if (scene) walk(*scene);
        return sizes;
    };
    // Two sprites are expected beside a tab's label, both using one of the small pictures written
    // above. A sprite without its picture would differ in size or be absent.
    const std::vector<engine::Size> both{testing_support::kSmallPicture,
                                         testing_support::kSmallPicture};
    const auto tap = [this](const engine::NodePtr& button) {
        engine::EventDispatcher::getInstance().tap(testing_support::centreOf(*button));
        // Gives the window time to open before its tabs are looked for.
        run(0.5);
    };
    tap(gang.buttons[3]);  // "open_award"
    ASSERT_TRUE(gang.awardPanel && gang.awardPanel->isOpen());
    EXPECT_EQ(tabPictures("奖励展示"), both);
    // The award window is closed first, so it neither catches the next tap nor adds its labels to
    // the search.
    gang.openAwardPanel(false);
    run(0.1);
    tap(gang.buttons[1]);  // "open_rank"
    ASSERT_TRUE(gang.rankPanel && gang.rankPanel->isOpen());
    EXPECT_EQ(tabPictures("本帮排行"), both);
    EXPECT_EQ(tabPictures("跨服排行"), both);
    gang.GangDungRankPanel(false);
    run(0.1);
}

}  // namespace
