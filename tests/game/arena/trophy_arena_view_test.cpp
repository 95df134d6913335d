/*
 * Feeds arena records to the trophy arena page and checks what its labels, opponent slots and
 * report rows show and which requests its buttons send. A test first calls sendArena, so that the
 * controller holds a record, then open(), which builds the page and draws that record. When a test
 * sends a newer record it calls setData on the same page again, which is how clearing and reuse of
 * slots and rows are tested. Opponents are drawn at once, while report texts and the guide's node
 * arrive on 0.1 s timers, so play() scripts advance the time as well as name the expected
 * requests.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/feature_links.h"
#include "common/common_tips_manager.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "engine/core/event_dispatcher.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/scroll_view.h"
#include "game/arena/arena_pages_fixture.h"
#include "game/arena/trophy_arena_ctrl.h"
#include "game/arena/trophy_arena_view.h"
#include "services/view_manager.h"
#include "support/finger.h"
#include "support/log_capture.h"
#include "support/screen_box.h"
#include "support/screen_width.h"
#include "support/shown_tree.h"

namespace {

using engine::NodePtr;
using engine::Value;
using game::TrophyArenaView;

class TrophyArenaViewTest : public arena_testing::ArenaPagesTest {
  protected:
    // Draws whatever record the controller holds at this moment, so sendArena must come first.
    game::TrophyArenaViewPtr open() {
        auto page = TrophyArenaView::New(testing_support::windowPageHost(scene), 0, 0);
        page->setData(game::TrophyArenaCtrl::getInstance().getArenaInfo());
        return page;
    }
    // Searches inside one slot, because the slots repeat the same child names and a search from
    // the root could not tell them apart.
    static std::string slotText(const TrophyArenaView& page, int id, const char* name) {
        return text(named(page.slot(id), name));
    }
    // The cast gives null when the node is no ImageView, and callers use the result without a
    // check.
    static std::shared_ptr<engine::ImageView> head(const TrophyArenaView& page, int id) {
        return std::dynamic_pointer_cast<engine::ImageView>(named(page.slot(id), "hero_head"));
    }
    // Walks the message layer depth first for a rich label whose whole markup equals the given
    // text. Visibility is asked of the label itself, not of its parents. The lambda is a
    // std::function so that it can call itself by name.
    static bool shownRichText(const std::string& markup) {
        std::function<bool(const NodePtr&)> walk = [&](const NodePtr& n) {
            if (const auto r = std::dynamic_pointer_cast<common::RichLabel>(n))
                if (r->getString() == markup && r->isVisible()) return true;
            for (const auto& c : n->getChildren())
                if (walk(c)) return true;
            return false;
        };
        return walk(
            services::ViewManager::getInstance().getLayerByTag(services::ViewMgrTag::MSG_TAG));
    }
    // The reference does not keep the node alive: it is good as long as the page holds the node.
    static engine::Node& card(const TrophyArenaView& page, int id) {
        return *named(page.slot(id), "bg");
    }
};

TEST_F(TrophyArenaViewTest, TheOwnRecordAndItsButtons) {
    setRole("arena_cent", 321);
    std::vector<Value> defence;
    // Replaces the defence panel with a counter: a call adds one element, so the size tells how
    // often the button opened it.
    base::FeatureLinks::fill("FormCtrl.openDefencePanel", [&defence](const auto&) {
        defence.emplace_back(1);
        return Value();
    });
    sendArena({});
    auto page = open();
    EXPECT_EQ(text(named(page->root, "cup_val_txt")), "1234");
    EXPECT_EQ(text(named(page->root, "fame_val_txt")), "321");
    EXPECT_EQ(text(named(page->root, "challenge_val")), "7");
    EXPECT_FALSE(named(page->root, "shop_btn")->isVisible());
    EXPECT_FALSE(named(page->root, "rank_btn")->isVisible());
    EXPECT_EQ(page->box->getPosition(), (engine::Vec2{745, 556}));

    tap(*named(page->root, "refresh_btn"));
    play(R"([{"expect": 11305}])");
    tap(*named(page->root, "buzhen_btn"));
    EXPECT_EQ(defence.size(), 1u);
    // A redraw binds again: one tap, one request.
    page->setData(game::TrophyArenaCtrl::getInstance().getArenaInfo());
    tap(*named(page->root, "refresh_btn"));
    play(R"([{"wait": 0.1}])");
    // The total covers both taps, one before the redraw and one after. A listener left over from
    // the first setData would make it 3, and the wait gives such an extra request time to arrive.
    EXPECT_EQ(requests(11305), 2);
}

TEST_F(TrophyArenaViewTest, OpponentsFillTheSlotsTheirIdsName) {
    // The arguments are id, trophies, level and name. The list runs 2, 1, 7 so that filling slots
    // by list position instead of by id would fail the checks below.
    sendArena({opponent(2, 900, 40, "白夜"), opponent(1, 1200, 55), opponent(7, 1, 1, "nowhere")});
    // Capturing has to start before open(), since the complaint about slot 7 is logged while the
    // page draws the record.
    testing_support::LogCapture log;
    auto page = open();
    EXPECT_EQ(slotText(*page, 2, "lev_career"), "白夜");
    EXPECT_EQ(slotText(*page, 2, "lev_career2"), "40");
    EXPECT_EQ(slotText(*page, 2, "cup_num"), "900");
    EXPECT_EQ(slotText(*page, 1, "lev_career"), "天宫") << "an empty name shows the career's";
    EXPECT_EQ(head(*page, 1)->getRenderFile(), common::PathTool::getHeadResPro(1, 0, "s1", 101));
    EXPECT_EQ(head(*page, 1)->getContentSize(), (engine::Size{73, 74}));
    // An id without a slot is logged and skipped, and the other opponents are still drawn.
    EXPECT_TRUE(log.contains("slot 7"));

    // A slot no opponent names shows nothing and challenges nobody.
    for (int id : {3, 4, 5}) {
        EXPECT_EQ(slotText(*page, id, "lev_career"), "");
        EXPECT_EQ(slotText(*page, id, "cup_num"), "");
        EXPECT_FALSE(head(*page, id)->isVisible());
        // The effect of these taps is checked further down: the count of 11302 must be 1 there,
        // from card 2 alone.
        tap(card(*page, id));
    }
    tap(card(*page, 2));
    play(R"([{"expect": 11302, "fields": {"id": 2}}])");
    EXPECT_EQ(requests(11302), 1);

    // The guide gets the slot of the opponents' count, 0.1 s later.
    EXPECT_TRUE(guided.empty());
    play(R"([{"wait": 0.1}])");
    ASSERT_EQ(guided.size(), 1u);
    // Three opponents were sent, and the one for the nonexistent slot 7 counts too, so the guide
    // gets slot 3 although that slot is empty.
    EXPECT_EQ(guided[0].toObject<engine::Node>(), page->slot(3));
}

TEST_F(TrophyArenaViewTest, OpponentsAbsentFromANewListAreCleared) {
    sendArena({opponent(1, 10, 1, "甲"), opponent(2, 20, 2, "乙"), opponent(3, 30, 3, "丙"),
               opponent(4, 40, 4, "丁"), opponent(5, 50, 5, "戊")});
    auto page = open();
    EXPECT_EQ(slotText(*page, 5, "lev_career"), "戊");
    // The opponents who stay come back with new trophies, 30 becoming 33 for id 3, so a slot that
    // merely kept its old text would fail as well.
    sendArena({opponent(1, 11, 1, "甲"), opponent(3, 33, 3, "丙")});
    page->setData(game::TrophyArenaCtrl::getInstance().getArenaInfo());
    EXPECT_EQ(slotText(*page, 3, "cup_num"), "33");
    for (int id : {2, 4, 5}) {
        EXPECT_EQ(slotText(*page, id, "lev_career"), "") << id;
        // An emptied card must also lose its challenge, not just its texts. The count of 1 at the
        // end would rise if one of these three still sent its old id.
        tap(card(*page, id));
    }
    tap(card(*page, 3));
    play(R"([{"expect": 11302, "fields": {"id": 3}}, {"wait": 0.1}])");
    EXPECT_EQ(requests(11302), 1);
}

TEST_F(TrophyArenaViewTest, MaskedOpponentsShowTheMysteryMasterAndCanBeChallenged) {
    // The two numbers after the list are the count of reports, here 0, and the mask switch. The
    // opponents are given real names, levels and trophies, none of which may appear.
    sendArena({opponent(1, 10, 1, "甲"), opponent(2, 20, 2, "乙"), opponent(3, 30, 3, "丙"),
               opponent(4, 40, 4, "丁"), opponent(5, 50, 5, "戊")},
              0, 1);
    auto page = open();
    for (int id = 1; id <= 5; ++id) {
        EXPECT_EQ(slotText(*page, id, "lev_career"), "神秘高手");
        EXPECT_EQ(slotText(*page, id, "cup_num"), "？？？？");
        EXPECT_EQ(slotText(*page, id, "lev_career2"), "");
        EXPECT_EQ(head(*page, id)->getRenderFile(), common::PathTool::getHeadRes("secret"));
    }
    // The mask changes what is drawn, but the slot still knows its opponent's id and sends it.
    tap(card(*page, 4));
    play(R"([{"expect": 11302, "fields": {"id": 4}}])");
}

TEST_F(TrophyArenaViewTest, ACardStaysPressedWhileTheFingerMovesOnIt) {
    sendArena({opponent(1, 10, 1, "甲"), opponent(2, 20, 2, "乙")});
    auto page = open();
    engine::Node& bg = card(*page, 2);
    const engine::Vec2 at = testing_support::centreOf(bg);
    auto& touches = engine::EventDispatcher::getInstance();
    touches.touchBegan(1, at);
    EXPECT_DOUBLE_EQ(bg.getScaleX(), 1.1);
    // A shift of 3 by 2 points stays on the card, so the press must survive the move, and the lift
    // then counts as a tap.
    touches.touchMoved(1, at + engine::Vec2{3, 2});
    EXPECT_DOUBLE_EQ(bg.getScaleX(), 1.1);
    touches.touchEnded(1, at + engine::Vec2{3, 2});
    EXPECT_DOUBLE_EQ(bg.getScaleX(), 1.0);
    play(R"([{"expect": 11302, "fields": {"id": 2}}])");

    // Moved off and lifted: the touch is cancelled, the card lets go and nobody is challenged.
    touches.touchBegan(2, at);
    touches.touchMoved(2, at + engine::Vec2{400, 300});
    touches.touchEnded(2, at + engine::Vec2{400, 300});
    EXPECT_DOUBLE_EQ(bg.getScaleX(), 1.0);
    play(R"([{"wait": 0.1}])");
    // Still 1, from the first touch: the one dragged away added nothing.
    EXPECT_EQ(requests(11302), 1);
}

TEST_F(TrophyArenaViewTest, AServerIdThatIsNoPlainNameNeverReachesAPath) {
    // The last argument is the server id, which normally becomes part of the head's path. This one
    // holds dots and slashes, so the path is built from career and sex alone and the log names
    // srv_id.
    sendArena({opponent(1, 10, 1, "甲", 0, 0, "../../etc")});
    testing_support::LogCapture log;
    auto page = open();
    EXPECT_EQ(head(*page, 1)->getRenderFile(), common::PathTool::getHeadResPro(1, 0));
    EXPECT_EQ(head(*page, 1)->getRenderFile().find(".."), std::string::npos);
    EXPECT_TRUE(log.contains("srv_id"));
}

TEST_F(TrophyArenaViewTest, ReportsHangFromTheTopNewestFirstOneAfterAnother) {
    sendArena({}, 0);
    auto page = open();
    const auto list =
        std::dynamic_pointer_cast<engine::ScrollView>(named(page->root, "ScrollView_1"));
    ASSERT_NE(list, nullptr);
    // Without reports the page still makes four blank rows of 62, which give the content its
    // height of 4 * 62 = 248.
    EXPECT_EQ(page->report_list.size(), 4u);
    EXPECT_EQ(list->getInnerContainerSize().height, 248);
    for (const auto& row : page->report_list)
        EXPECT_EQ(row->desc->getString(), "");

    sendArena({}, 7);
    page->setData(game::TrophyArenaCtrl::getInstance().getArenaInfo());
    EXPECT_EQ(list->getInnerContainerSize().height, 7 * 62);
    ASSERT_EQ(page->report_list.size(), 7u);
    std::vector<int> filled;
    // One row is filled per 0.1 s, so the count is read after every tick. Filling all rows at
    // once, or two in one tick, would break the sequence 1 to 7.
    for (int tick = 1; tick <= 7; ++tick) {
        play(R"([{"wait": 0.1}])");
        int n = 0;
        for (const auto& row : page->report_list)
            if (!row->desc->getString().empty()) ++n;
        filled.push_back(n);
    }
    EXPECT_EQ(filled, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    // The newest report, from 对手7, is in row 0 and the oldest in row 6.
    EXPECT_NE(page->report_list[0]->desc->getString().find("对手7"), std::string::npos);
    EXPECT_NE(page->report_list[6]->desc->getString().find("对手1"), std::string::npos);
    for (size_t i = 0; i < 7; ++i) {
        const auto& row = page->report_list[i];
        // Adding the height to y gives the top edge, so y is the row's foot. With a content height
        // of 434 the tops lie at 434, 372, 310 and so on, down to 62 for row 6.
        EXPECT_EQ(row->getPositionY() + row->getContentSize().height, 7 * 62 - 62.0 * i) << i;
        EXPECT_EQ(row->getPositionX(), 242);
    }

    // Three after seven: rows 4 to 7 stay empty, and the earlier fills die with their list.
    sendArena({}, 3);
    page->setData(game::TrophyArenaCtrl::getInstance().getArenaInfo());
    // Three ticks fill the three reports, and the further 0.5 s would expose a fill that goes on
    // into row 4.
    play(R"([{"wait": 0.1}, {"wait": 0.1}, {"wait": 0.1}, {"wait": 0.5}])");
    // Three rows need only 186, but the content does not shrink below four rows, 248.
    EXPECT_EQ(list->getInnerContainerSize().height, 248);
    for (size_t i = 0; i < 7; ++i)
        EXPECT_EQ(page->report_list[i]->desc->getString().empty(), i >= 3) << i;
}

// Every report row drawn stands whole inside the list's content, its top one step below the
// one above and 2 in from the left; rows left from a longer list are not drawn under a shorter
// one, and a finger dragging the list to its end brings the last report wholly into view.
TEST_F(TrophyArenaViewTest, ReportRowsStandInsideTheirContentWhateverCameBefore) {
    sendArena({}, 7);
    auto page = open();
    play(R"([{"wait": 0.8}])");
    const auto list =
        std::dynamic_pointer_cast<engine::ScrollView>(named(page->root, "ScrollView_1"));
    ASSERT_NE(list, nullptr);
    // Collects the rows that are really drawn, blank ones included, so three reports give four
    // rows here.
    const auto drawnRows = [&page] {
        std::vector<game::ArenaReportItemPtr> out;
        for (const auto& row : page->report_list)
            if (!testing_support::shownTree(*row).empty() && row->isVisible()) out.push_back(row);
        return out;
    };
    // Measures boxes on the screen instead of reading node positions, so a wrong anchor or parent
    // shows up too. Row 3, for example, must have its top 186 below the content's top, within half
    // a point.
    const auto check = [&list](const std::vector<game::ArenaReportItemPtr>& rows) {
        const engine::Rect content = testing_support::screenBox(*list->getInnerContainer());
        for (size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(i);
            const engine::Rect box = testing_support::screenBox(*rows[i]);
            EXPECT_TRUE(testing_support::inside(box, content)) << "off the list's content";
            EXPECT_NEAR(box.getMaxY(), content.getMaxY() - 62.0 * static_cast<double>(i), 0.5);
            EXPECT_NEAR(box.getMinX(), content.getMinX() + 2, 0.5);
        }
    };
    ASSERT_EQ(drawnRows().size(), 7u);
    check(drawnRows());
    testing_support::dragToEnd(*list, {0, 60});
    EXPECT_TRUE(testing_support::inside(testing_support::screenBox(*page->report_list[6]),
                                        testing_support::screenBox(*list)));

    sendArena({}, 3);
    page->setData(game::TrophyArenaCtrl::getInstance().getArenaInfo());
    play(R"([{"wait": 0.5}])");
    EXPECT_EQ(drawnRows().size(), 4u) << "four rows fill the list; the rest are not drawn";
    check(drawnRows());
    // The seven row objects stay in report_list after the shorter record. Node names count from 1,
    // so index 4 is looked up as report_5.
    for (size_t i = 4; i < page->report_list.size(); ++i) {
        EXPECT_EQ(testing_support::shownTree(*page->root).find("report_" + std::to_string(i + 1)),
                  std::string::npos)
            << i;
    }

    // Six needs rows 5 and 6 again, which the record of three had hidden.
    sendArena({}, 6);
    page->setData(game::TrophyArenaCtrl::getInstance().getArenaInfo());
    play(R"([{"wait": 0.8}])");
    ASSERT_EQ(drawnRows().size(), 6u) << "a longer list shows the rows again";
    check(drawnRows());
}

TEST_F(TrophyArenaViewTest, TheInfoButtonShowsTheRules) {
    sendArena({});
    auto page = open();
    const std::string rules = TrophyArenaView::rulesText();
    // Checked before the tap as well, so that the text found afterwards is known to come from the
    // button.
    EXPECT_FALSE(shownRichText(rules));
    const auto b = named(page->root, "arena_desc_btn");
    tap(*b);
    EXPECT_TRUE(shownRichText(rules));
    // Position 0 means that the rules begin with this heading.
    EXPECT_EQ(rules.find("<div fontcolor=#FFE747>竞技场说明：\n</div>"), 0u);
    EXPECT_NE(rules.find("前50名"), std::string::npos);
}

}  // namespace
