// The two line-up panels of the tower window: the boss's grid from design rows, and the own
// grid that follows the formation service, with drags and the formation switch as requests.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/common_options.h"
#include "common/custom_button.h"
#include "common/game_data.h"
#include "engine/core/event_dispatcher.h"
#include "engine/drawing/color_filter.h"
#include "engine/platform/file_utils.h"
#include "game/demontower/demon_tower_events.h"
#include "game/demontower/demon_tower_mon_form.h"
#include "game/demontower/demon_tower_mon_item.h"
#include "game/demontower/demon_tower_team_form.h"
#include "game/demontower/demon_tower_team_item.h"
#include "game/demontower/tower_fixture.h"
#include "game/form/form_ctrl.h"
#include "services/global_time_ticket.h"
#include "services/view_manager.h"
#include "support/engine_fixture.h"
#include "support/screen_width.h"
#include "support/value_records.h"

namespace {

using engine::Value;
using testing_support::record;

// Builds the boss line-up rows, each a monster's bid followed by its position.
Value pairs(std::initializer_list<std::pair<int64_t, int64_t>> list) {
    Value out = Value::table();
    for (const auto& [a, b] : list)
        out.append(Value::array({Value(a), Value(b)}));
    return out;
}

// Holds the panels under test and plays the server's side of the formations. A test collects
// placements with member() and partner(), and the panel sees them only once refresh() has sent
// them as one 14000 answer.
class TowerFormTest : public tower_testing::TowerTest {
  protected:
    void SetUp() override {
        TowerTest::SetUp();
        // The table is replaced as a whole, so 500 is the one partner with a row.
        Value partners = Value::table();
        partners.set(
            500,
            record({{"name", Value("狐仙")}, {"resource", Value("H50001")}, {"career", Value(3)}}));
        testing_support::ConfigTest::replaceTable("PartnerBase", partners);
    }
    void TearDown() override {
        // The check for screens left open comes first, while the panels and services still exist.
        // The panels then go before the base tear-down; either may be null, as a test makes only
        // those it needs.
        checkScreensLeftOpen();
        if (own) own->DeleteMe();
        if (enemy) enemy->DeleteMe();
        TowerTest::TearDown();
    }
    // A file the resource checks find.
    void place(const std::string& name) {
        // The picture's content doesn't matter, since the checks look for a file at this path.
        // Missing directories are made first, and placing the same name twice is allowed.
        const auto path = writableDir() / name;
        std::filesystem::create_directories(path.parent_path());
        std::filesystem::copy_file(testing_support::dataDir() / "images" / "badge_rgba_24x16.png",
                                   path, std::filesystem::copy_options::overwrite_existing);
    }
    static engine::NodePtr uiLayer() {
        return services::ViewManager::getInstance().getLayerByTag(services::ViewMgrTag::UI_TAG);
    }
    // Call it once per test: TearDown deletes only the panel that `own` holds at the end.
    void makeOwn() {
        own = game::DemonTowerTeamForm::New(testing_support::windowPageHost(uiLayer()));
        own->setPosition(100, 100);
    }
    // The server's formation list (14000) for the line-up kind now set: formation
    // `selectType` (0 reads as 1) holds the placements, the other types of `infos` none.
    void refresh() {
        // With selectType 0 the entry is typed 1, while select_type below still goes out as 0, so
        // the panel meets a selection that no entry names literally.
        std::string list = R"({"type": )" + std::to_string(selectType == 0 ? 1 : selectType) +
                           R"(, "f_lev": 1, "hero_pos_info": [)" + heroes +
                           R"(], "member_pos_info": [)" + members + "]}";
        for (const int64_t type : infos)
            list += R"(, {"type": )" + std::to_string(type) +
                    R"(, "f_lev": 1, "hero_pos_info": [], "member_pos_info": []})";
        play(R"([{"send": 14000, "fields": {"flag": 1, "select_type": )" +
             std::to_string(selectType) + R"(, "info_list": [)" + list + "]}}]");
    }
    static engine::Vec2 centreOf(const std::shared_ptr<game::DemonTowerTeamItem>& cell) {
        // Cell coordinates are turned into world coordinates, which is what the dispatcher's
        // touches use.
        return cell->getRootWnd()->convertToWorldSpace({40.5, 40.5});
    }
    // One finger goes down, moves to the halfway point and lifts at the target. When both points
    // are the same the move covers no distance, which makes it a tap.
    void drag(engine::Vec2 from, engine::Vec2 to) {
        auto& d = engine::EventDispatcher::getInstance();
        d.touchBegan(1, from);
        d.touchMoved(1, {(from.x + to.x) / 2, (from.y + to.y) / 2});
        d.touchEnded(1, to);
    }
    // A role (rid) or a partner (id) placed on a position.
    void member(int64_t pos, int64_t rid) {
        // The comma goes in only before a second or later entry, so the JSON list stays valid.
        // Nothing reaches the panel until refresh().
        members += std::string(members.empty() ? "" : ", ") + R"({"member_id": )" +
                   std::to_string(rid) + R"(, "member_srv_id": "s1_3", "career": 2, "pos": )" +
                   std::to_string(pos) + R"(, "sex": 1})";
    }
    void partner(int64_t pos, int64_t id) {
        heroes += std::string(heroes.empty() ? "" : ", ") + R"({"hero_bid": )" +
                  std::to_string(id) + R"(, "pos": )" + std::to_string(pos) + "}";
    }

    int64_t selectType = 0;
    // Placements add up for the whole test; a second refresh() sends the earlier ones again along
    // with the new.
    std::string heroes, members;
    std::vector<int64_t> infos;
    std::shared_ptr<game::DemonTowerTeamForm> own;
    std::shared_ptr<game::DemonTowerMonForm> enemy;
};

TEST_F(TowerFormTest, TheEnemyGridShowsTheBossLineUp) {
    // Placed before the grid is filled, so that the frame's file is found. No head picture is
    // placed, which is what makes the head fall back further down.
    place("resource/bg/qualitycell4.png");
    enemy = game::DemonTowerMonForm::New(testing_support::windowPageHost(uiLayer()));
    // Nil and an empty table differ: nil leaves the cells at status 0, while an empty line-up is a
    // real one and sets all nine to 1, empty.
    enemy->updatePosItems(Value());
    EXPECT_EQ(enemy->pos_list[1]->status, 0) << "an absent list changes nothing";
    enemy->updatePosItems(Value::table());
    for (int64_t p = 1; p <= 9; ++p)
        EXPECT_EQ(enemy->pos_list[p]->status, 1) << p;

    // Two entries claim position 1, so the order of the list decides; 99999 has no monster row but
    // still takes position 9.
    enemy->updatePosItems(pairs({{18201, 5}, {18202, 1}, {18203, 1}, {99999, 9}}));
    EXPECT_EQ(enemy->pos_list[5]->status, 3);
    EXPECT_EQ(enemy->pos_list[5]->nameText(), "首领18201");
    EXPECT_EQ(enemy->pos_list[1]->nameText(), "首领18203") << "the later entry is shown";
    EXPECT_EQ(enemy->pos_list[9]->status, 3) << "occupied, though the monster has no row";
    EXPECT_EQ(enemy->pos_list[2]->status, 1);
    EXPECT_EQ(enemy->pos_list[5]->framePath(), "resource/bg/qualitycell4.png")
        << "colour 2 takes frame 4";
    EXPECT_EQ(enemy->pos_list[5]->headPath(), "resource/head/M40011.png")
        << "the missing head falls back";

    // Positions 1-3 form the column facing the own panel (the enemy's left one).
    EXPECT_LT(enemy->pos_list[1]->getRootWnd()->getPositionX(),
              enemy->pos_list[4]->getRootWnd()->getPositionX());
    EXPECT_GT(enemy->pos_list[1]->getRootWnd()->getPositionY(),
              enemy->pos_list[3]->getRootWnd()->getPositionY());
    enemy->updateFormName(0);
    EXPECT_EQ(enemy->form_name->getString(), "云垂阵") << "type 0 reads as type 1";
}

TEST_F(TowerFormTest, TheOwnGridOpensTheTypesPositionsAndGreysTeamPartners) {
    makeOwn();
    EXPECT_GT(own->pos_list[4]->getRootWnd()->getPositionX(),
              own->pos_list[7]->getRootWnd()->getPositionX())
        << "the own panel's first columns face right";
    member(1, 7);
    member(3, 8);  // type 1 locks position 3
    partner(5, 500);
    // Kind 2 is the line-up used in a team, kind 1 the one used alone. It is set before refresh(),
    // as the cells take their grey look and their right to move from it when they are filled.
    game::FormCtrl::getInstance().type = 2;
    refresh();
    EXPECT_EQ(own->form_name->getString(), "云垂阵");
    std::vector<int64_t> statuses;
    for (int64_t p = 1; p <= 9; ++p)
        statuses.push_back(own->pos_list[p]->status);
    // In the own grid 1 is locked, 2 open and empty, 3 occupied. Formation 1 opens positions 1, 2,
    // 5, 8 and 9, so the role sent for position 3 is not shown there.
    EXPECT_EQ(statuses, (std::vector<int64_t>{3, 2, 1, 1, 3, 1, 1, 2, 2}));
    const auto& cell = *own->pos_list[5];
    EXPECT_EQ(cell.nameText(), "狐仙");
    EXPECT_EQ(cell.bid, 500);
    EXPECT_FALSE(cell.is_can_move);
    EXPECT_EQ(engine::getNodeFilter(*cell.getRootWnd()).kind, engine::ColorFilter::Grey);
    EXPECT_TRUE(own->pos_list[1]->is_can_move) << "a role can move in a team line-up";

    // The same placements under the kind used alone: the partner can now be moved, and the grey
    // filter has to be taken off again, not just left unset.
    game::FormCtrl::getInstance().type = 1;
    refresh();
    EXPECT_TRUE(own->pos_list[5]->is_can_move);
    EXPECT_EQ(engine::getNodeFilter(*own->pos_list[5]->getRootWnd()).kind,
              engine::ColorFilter::None);
}

TEST_F(TowerFormTest, ADragAsksForTheMoveAndOnlyADropOnAnotherOpenCellSends) {
    makeOwn();
    member(1, 7);
    refresh();
    const engine::Vec2 from = centreOf(own->pos_list[1]);

    drag(from, from);                        // a plain tap
    drag(from, centreOf(own->pos_list[3]));  // locked
    drag(from, {5, 5});                      // outside every cell
    EXPECT_EQ(sent(14001), 0u);
    EXPECT_FALSE(services::ViewManager::getInstance()
                     .getLayerByTag(services::ViewMgrTag::TOP_TAG)
                     ->getChildByName("drag_copy"))
        << "the floating copy goes at every touch end";

    // Position 2 is open and empty in formation 1, so this is the first of the four drops that
    // sends a request.
    drag(from, centreOf(own->pos_list[2]));
    const auto moves = requests(14001);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0]["pos"].toInt(), 2);
    EXPECT_EQ(moves[0]["rid"].toInt(), 7);
    EXPECT_EQ(moves[0]["type"].toInt(), 0) << "the selected type goes unchanged";
    auto& tickets = services::GlobalTimeTicket::getInstance();
    // The dragged key outlives the lift and is cleared by this timer, which has run out 0.3
    // seconds later.
    EXPECT_TRUE(tickets.hasTicket(game::DemonTowerTeamItem::kResetTimer));
    EXPECT_EQ(own->dragKey().rid, 7);
    step(0.3);
    EXPECT_TRUE(own->dragKey().empty());

    // A drop on an empty cell without a drag (a touch that began on an empty cell) sends nothing.
    drag(centreOf(own->pos_list[2]), centreOf(own->pos_list[8]));
    // Still the one request from the drag above.
    EXPECT_EQ(sent(14001), 1u);
}

// A drag the system takes away (cancelled over another cell) moves no one; its copy goes.
TEST_F(TowerFormTest, ACancelledDragAsksForNoMove) {
    makeOwn();
    member(1, 7);
    refresh();
    const engine::Vec2 from = centreOf(own->pos_list[1]);
    const engine::Vec2 to = centreOf(own->pos_list[2]);
    auto& d = engine::EventDispatcher::getInstance();
    d.touchBegan(1, from);
    // The finger is over open position 2, where a lift would send a move. Only the cancel in place
    // of the lift makes the difference.
    d.touchMoved(1, to);
    d.touchCancelled(1, to);
    EXPECT_EQ(sent(14001), 0u);
    EXPECT_FALSE(services::ViewManager::getInstance()
                     .getLayerByTag(services::ViewMgrTag::TOP_TAG)
                     ->getChildByName("drag_copy"));
    step(0.3);
    EXPECT_TRUE(own->dragKey().empty()) << "the dragged key is let go as at a lift";
}

TEST_F(TowerFormTest, TheFormationSwitchIsTheLeadersAndItsChoiceIsTakenOnce) {
    makeOwn();
    inTeam(false);
    tap(own->switch_btn->getRoot());
    EXPECT_EQ(lastToast(), "你不是队长");
    auto& menu = common::CommonOptions::getInstance();
    EXPECT_FALSE(menu.isShow());

    // As leader the toast no longer stands in the way, but no formation list has been sent yet, so
    // there is nothing to offer.
    inTeam(true);
    tap(own->switch_btn->getRoot());
    EXPECT_FALSE(menu.isShow()) << "no formations, no menu";

    // Adds formation 2 to the list; its entry in the menu is 天覆阵, and choosing it must send type
    // 2.
    infos = {2};
    refresh();
    tap(own->switch_btn->getRoot());
    ASSERT_TRUE(menu.isShow());
    const auto chosen = menu.getBtnByName("天覆阵");
    ASSERT_TRUE(chosen);
    tap(chosen->getRoot());
    EXPECT_FALSE(menu.isShow());
    // Another owner's selection menu, a moment later.
    step(0.35);
    // This row looks like a formation choice of type 1. Had the panel kept listening after its own
    // choice, the tap below would send a second 14003.
    menu.show1(Value::array({record({{"name", Value("云垂阵")},
                                     {"type", Value(1)},
                                     {"target", common::GameData::getInstance().getRoleVo()}})}),
               {400, 300});
    const auto other = menu.getBtnByName("云垂阵");
    ASSERT_TRUE(other);
    tap(other->getRoot());
    const auto switches = requests(14003);
    ASSERT_EQ(switches.size(), 1u) << "a later choice of another menu sends nothing";
    EXPECT_EQ(switches[0]["type"].toInt(), 2);
    EXPECT_EQ(switches[0]["flag"].toInt(), 1);
}

TEST_F(TowerFormTest, TheOwnGridShowsAMoveOrAChoiceOnlyWhenTheServerMadeIt) {
    makeOwn();
    member(1, 7);
    infos = {2};
    refresh();
    EXPECT_EQ(own->pos_list[1]->status, 3);
    // Both answers name the new position, the refused one too, so the panel has to go by tips (0
    // refused, 1 made) and not by the positions it is sent.
    const auto moved = [this](int64_t tips, int64_t pos) {
        play(R"([{"send": 14001, "fields": {"tips": )" + std::to_string(tips) +
             R"(, "msg": "阵位调整", "flag": 1, "pos_info": [{"type": 1, "f_lev": 1,
                 "hero_pos_info": [], "member_pos_info": [{"member_id": 7,
                 "member_srv_id": "s1_3", "career": 2, "pos": )" +
             std::to_string(pos) + R"(, "sex": 1}]}]}}])");
    };
    moved(0, 2);
    EXPECT_EQ(lastToast(), "阵位调整") << "the answer's text shows either way";
    EXPECT_EQ(own->pos_list[1]->status, 3) << "a refused move changes nothing";
    EXPECT_EQ(own->pos_list[2]->status, 2);
    moved(1, 2);
    EXPECT_EQ(own->pos_list[1]->status, 2) << "the role left position 1";
    EXPECT_EQ(own->pos_list[2]->status, 3);
    EXPECT_EQ(own->pos_list[2]->rid, 7);

    // This answer names only the formation type. The placements must come from the list that
    // refresh() sent earlier, in which formation 2 has none.
    const auto chosen = [this](int64_t tips, int64_t type) {
        play(R"([{"send": 14003, "fields": {"tips": )" + std::to_string(tips) +
             R"(, "msg": "", "flag": 1, "s_type": )" + std::to_string(type) + "}}]");
    };
    chosen(0, 2);
    EXPECT_EQ(own->form_name->getString(), "云垂阵");
    chosen(1, 2);
    EXPECT_EQ(own->form_name->getString(), "天覆阵");
    EXPECT_EQ(own->pos_list[1]->status, 1) << "formation 2 locks position 1";
    EXPECT_EQ(own->pos_list[4]->status, 2) << "and opens position 4, empty in formation 2";
    // Position 2 held the role in formation 1; formation 2 opens it too but has no one placed, so
    // the role must not be carried over.
    EXPECT_EQ(own->pos_list[2]->status, 2);
}

TEST_F(TowerFormTest, JoiningOrLeavingATeamAsksForTheLineUpAgain) {
    makeOwn();
    // Joining sends the first 14000 request and leaving the second; the change of leader between
    // them adds none.
    inTeam(false);
    EXPECT_EQ(game::FormCtrl::getInstance().type, 2);
    inTeam(true);  // the lead changes within the team: no join
    play(R"([{"send": 13210, "fields": {"tips": 1, "msg": ""}}])");
    EXPECT_EQ(game::FormCtrl::getInstance().type, 1);
    EXPECT_EQ(sent(14000), 2u);
    own->DeleteMe();
    // Cleared so that TearDown doesn't delete the panel a second time.
    own.reset();
    // Joining again would bring a third request if the deleted panel were still listening.
    inTeam(false);
    EXPECT_EQ(sent(14000), 2u) << "a deleted panel holds no binding";
}

}  // namespace
