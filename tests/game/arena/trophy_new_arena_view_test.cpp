/*
 * Runs the newer arena page against records sent to the controller, and follows taps through to
 * server requests or to links that open other features. The page sorts opponents into five rows,
 * reveals partners on timers and adds reports a page of four at a time as the list is dragged to
 * its end. Tests send a record before open() and call setData themselves after a newer one. Role
 * values such as the soul count are set before the page is opened.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/feature_links.h"
#include "common/common_alert.h"
#include "common/custom_button.h"
#include "common/hero_photo_cell.h"
#include "common/radio_button.h"
#include "common/richlabel/rich_label.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "game/arena/arena_pages_fixture.h"
#include "game/arena/trophy_arena_ctrl.h"
#include "game/arena/trophy_new_arena_view.h"
#include "services/view_manager.h"
#include "support/finger.h"
#include "support/screen_width.h"

namespace {

using engine::NodePtr;
using engine::Value;
using game::TrophyNewArenaView;

class TrophyNewArenaViewTest : public arena_testing::ArenaPagesTest {
  protected:
    game::TrophyNewArenaViewPtr open() {
        auto page = TrophyNewArenaView::New(testing_support::windowPageHost(scene), 20, 15);
        page->setData(ctrl().getArenaInfo());
        return page;
    }
    static game::TrophyArenaCtrl& ctrl() { return game::TrophyArenaCtrl::getInstance(); }
    // Rows without an opponent yield an empty string, so a comparison checks the position of the
    // blanks as well as the order.
    static std::vector<std::string> names(const TrophyNewArenaView& page) {
        std::vector<std::string> out;
        for (const auto& row : page.challengeLists)
            out.push_back(row->name_label->getString());
        return out;
    }
    // Counts what is visible, not what report_list holds, since rows can be kept hidden for later
    // use.
    static size_t shownReports(const TrophyNewArenaView& page) {
        size_t n = 0;
        for (const auto& row : page.report_list)
            if (row->isVisible()) ++n;
        return n;
    }
    static void tapButton(const common::CustomButton& b) { tap(*b.getButton()); }
    // Records the calls of a link as "arg,arg".
    std::vector<std::string>& record(const std::string& link) {
        // The reference stays good when further links are recorded, because inserting into a
        // std::map does not move its elements. Both the link's callback and the test rely on that.
        auto& seen = links[link];
        base::FeatureLinks::fill(link, [&seen](const std::vector<Value>& args) {
            std::string line;
            // Arguments are joined by commas, so the rank button's call reads "LocalRank,301". One
            // entry is one call.
            for (const auto& a : args)
                line += (line.empty() ? "" : ",") + a.toText("?");
            seen.push_back(line);
            return Value();
        });
        return seen;
    }
    // Owns the call logs by link name; the callbacks above write into it by reference.
    std::map<std::string, std::vector<std::string>> links;
};

TEST_F(TrophyNewArenaViewTest, OpponentsShowHighestTrophiesFirstThenHighestLevel) {
    sendArena(
        {opponent(1, 900, 50, "丙"), opponent(2, 1200, 40, "乙"), opponent(3, 1200, 60, "甲")});
    auto page = open();
    // Two opponents tie at 1200 trophies, so level decides: 60 comes before 40. The one with 900
    // follows, and two of the five rows stay blank.
    EXPECT_EQ(names(*page), (std::vector<std::string>{"甲", "乙", "丙", "", ""}));
    EXPECT_EQ(page->challengeLists[0]->trophy_label->getString(), "1200");
    EXPECT_FALSE(page->challengeLists[3]->btn->isVisible());
    // The page sorts its own copy: the controller keeps the server's order.
    EXPECT_EQ(ctrl().getArenaInfo()->pk_show[0].trophy, 900);

    // The guide is handed the fifth row's challenge button 0.1 s later.
    EXPECT_TRUE(guided.empty());
    play(R"([{"wait": 0.1}])");
    ASSERT_EQ(guided.size(), 1u);
    // The fifth row is chosen even though just three are filled here.
    EXPECT_EQ(guided[0].toObject<engine::Node>().get(), page->challengeLists[4]->btn->getRoot());
}

TEST_F(TrophyNewArenaViewTest, OpponentsAbsentFromANewListAreCleared) {
    // Opponent 4 is the one with partners and souls, and with 20 trophies it lands in the fourth
    // row. That row is empty after the next record, so there is something to clear in it.
    sendArena({opponent(1, 50, 1, "甲"), opponent(2, 40, 1, "乙"), opponent(3, 30, 1, "丙"),
               opponent(4, 20, 1, "丁", 2, 1), opponent(5, 10, 1, "戊")});
    auto page = open();
    EXPECT_EQ(names(*page), (std::vector<std::string>{"甲", "乙", "丙", "丁", "戊"}));
    sendArena({opponent(2, 45, 1, "乙"), opponent(3, 35, 1, "丙"), opponent(5, 15, 1, "戊")});
    page->setData(ctrl().getArenaInfo());
    // Rows follow the sorted order, not the ids, so the remaining three move up and the blanks
    // gather at the end.
    EXPECT_EQ(names(*page), (std::vector<std::string>{"乙", "丙", "戊", "", ""}));
    const auto& gone = page->challengeLists[3];
    EXPECT_FALSE(gone->data.has_value());
    EXPECT_FALSE(gone->btn->isVisible());
    EXPECT_TRUE(gone->partners.empty());
    for (const auto& soul : gone->souls)
        EXPECT_FALSE(soul->isVisible());
    // Called directly because the hidden button cannot be tapped: the row itself must refuse when
    // it has no opponent.
    gone->onChallenge();
    play(R"([{"wait": 0.1}])");
    EXPECT_EQ(requests(11302), 0);
}

TEST_F(TrophyNewArenaViewTest, PartnersAppearOneByOneWithTheStarSouls) {
    sendArena({opponent(1, 500, 30, "甲", 2, 2)});
    auto page = open();
    const auto& row = page->challengeLists[0];
    ASSERT_EQ(row->partners.size(), 4u) << "two partners fill four slots";
    std::vector<int> visible;
    // The count is read before each wait, so the first value is 0 and the fourth cell shows up in
    // the fifth reading.
    for (int tick = 0; tick < 5; ++tick) {
        int n = 0;
        for (const auto& cell : row->partners)
            if (cell->isVisible()) ++n;
        visible.push_back(n);
        play(R"([{"wait": 0.1}])");
    }
    EXPECT_EQ(visible, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(row->partners[0]->getHeroVo()["bid"].toInt(), 10400);
    EXPECT_EQ(row->partners[1]->getHeroVo()["color"].toInt(), 3);
    // Cells 0 and 1 hold the partners that were sent; 2 and 3 only fill up the row and are locked.
    EXPECT_FALSE(row->partners[1]->isLocked());
    EXPECT_TRUE(row->partners[2]->isLocked());
    EXPECT_FALSE(row->partners[3]->head_icon->isVisible()) << "a closed slot without a head";
    int souls = 0;
    for (const auto& s : row->souls)
        if (s->isVisible()) ++souls;
    EXPECT_EQ(souls, 2);
    EXPECT_GE(row->souls[0]->getPositionX(), 380);
    // Neighbouring souls stand 50 apart on one line.
    EXPECT_EQ(row->souls[1]->getPositionX() - row->souls[0]->getPositionX(), 50);
    EXPECT_EQ(row->souls[0]->getPositionY(), 80);
}

TEST_F(TrophyNewArenaViewTest, MaskedOpponentsKeepTheirSoulsAndSecretSlots) {
    sendArena({opponent(1, 500, 30, "甲", 1, 1), opponent(2, 400, 30, "乙")}, 0, 1);
    auto page = open();
    // Four cells at 0.1 s each are all out after 0.5 s.
    play(R"([{"wait": 0.5}])");
    for (int i = 0; i < 2; ++i) {
        const auto& row = page->challengeLists[static_cast<size_t>(i)];
        EXPECT_EQ(row->name_label->getString(), "神秘高手");
        EXPECT_EQ(row->trophy_label->getString(), "????");
        // Masked rows lock every cell, including the one for the partner that was sent. The
        // visible secret head tells them from the closed slots of an unmasked row, which have no
        // head.
        for (const auto& cell : row->partners) {
            EXPECT_TRUE(cell->isLocked());
            EXPECT_TRUE(cell->head_icon->isVisible()) << "the secret head";
        }
    }
    // The soul count is not masked: the first opponent keeps the one it was sent with.
    EXPECT_TRUE(page->challengeLists[0]->souls[0]->isVisible());
}

TEST_F(TrophyNewArenaViewTest, ReportsComeFourToAPageAsTheListReachesItsBottom) {
    sendArena({}, 9);
    auto page = open();
    EXPECT_FALSE(page->record_label->isVisible());
    // Nine reports at four to a page need three pages: 4, 4 and 1.
    EXPECT_EQ(page->pages_num, 3u);
    std::vector<size_t> shown{shownReports(*page)};
    // A finger drags the list up until its end brings the next page, three times.
    for (int scroll = 0; scroll < 3; ++scroll) {
        const size_t before = shownReports(*page);
        // Dragging stops as soon as more rows are visible. The third drag finds no page left and
        // ends with the count unchanged, hence 9 twice.
        testing_support::dragUntil(*page->record_scroll, {0, 300},
                                   [&] { return shownReports(*page) > before; });
        shown.push_back(shownReports(*page));
    }
    EXPECT_EQ(shown, (std::vector<size_t>{4, 8, 9, 9}));
    EXPECT_NE(page->report_list[0]->desc->getString().find("对手9"), std::string::npos);
    EXPECT_NE(page->report_list[8]->desc->getString().find("对手1"), std::string::npos);
    // Rows stack from the top, 4 apart.
    const double inner = page->record_scroll->getInnerContainerSize().height;
    const auto& first = page->report_list[0];
    // The first row's top lies 4 below the content's top, the same gap as between rows.
    EXPECT_EQ(first->getPositionY() + first->getContentSize().height, inner - 4);
    EXPECT_EQ(first->getPositionX(), 240);

    // A new list starts again at its first page; four reports make one page.
    sendArena({}, 4);
    page->setData(ctrl().getArenaInfo());
    EXPECT_EQ(shownReports(*page), 4u);
    testing_support::dragToEnd(*page->record_scroll, {0, 300});
    EXPECT_EQ(shownReports(*page), 4u);
    // Pages count from 1, and reaching the end of a single page must not move on to a second.
    EXPECT_EQ(page->cur_page, 1u);

    sendArena({}, 0);
    page->setData(ctrl().getArenaInfo());
    EXPECT_TRUE(page->record_label->isVisible());
    EXPECT_EQ(shownReports(*page), 0u);
    // With no reports there is no page at all, and the label that was hidden for nine reports
    // takes their place.
    EXPECT_EQ(page->pages_num, 0u);
}

TEST_F(TrophyNewArenaViewTest, AChallengeAtTheSoulCapAsksFirstUntilTickedForTheDay) {
    // Ten is the cap; the next test uses 9 to show the other side of the limit.
    setRole("arena_soul", 10);
    sendArena({opponent(4, 500, 30, "甲")});
    auto page = open();
    const auto& row = page->challengeLists[0];
    tapButton(*row->btn);
    // The row keeps a weak pointer to its question, so lock() gives null when none is open.
    auto alert = row->soul_alert.lock();
    ASSERT_NE(alert, nullptr);
    step(0.016);
    tap(*alert->close_btn);  // a dismissal challenges nobody
    play(R"([{"wait": 0.1}])");
    EXPECT_EQ(requests(11302), 0);

    tapButton(*row->btn);
    alert = row->soul_alert.lock();
    ASSERT_NE(alert, nullptr);
    ASSERT_NE(alert->today_box, nullptr);
    step(0.016);
    // The box has to be ticked before OK, because OK ends the question and sends the challenge.
    tap(*alert->today_box);
    tap(*alert->ok_btn->getButton());

    play(R"([{"expect": 11302, "fields": {"id": 4}}])");

    // Ticked today: the next challenge goes without a question.
    tapButton(*row->btn);
    // The local alert still holds the second question, so null here also means that the row let go
    // of its pointer.
    EXPECT_EQ(row->soul_alert.lock(), nullptr);
    play(R"([{"expect": 11302, "fields": {"id": 4}}, {"wait": 0.1}])");
    // One request came from the confirmed question and one from the unasked challenge; the
    // dismissed question added none.
    EXPECT_EQ(requests(11302), 2);
}

TEST_F(TrophyNewArenaViewTest, BelowTheSoulCapAChallengeGoesAtOnce) {
    setRole("arena_soul", 9);
    sendArena({opponent(2, 500, 30, "甲")});
    auto page = open();
    tapButton(*page->challengeLists[0]->btn);
    EXPECT_EQ(page->challengeLists[0]->soul_alert.lock(), nullptr);
    play(R"([{"expect": 11302, "fields": {"id": 2}}])");
}

TEST_F(TrophyNewArenaViewTest, TheOwnStandingAndTheButtons) {
    setRole("arena_cent", 88);
    // The links are filled before any button is tapped, and the references read the logs as they
    // grow.
    const auto& shop = record("ShopCtrl.openView");
    const auto& rank = record("RankCtrl.openMainView");
    const auto& form = record("HeroEquipCtrl.openMainPanel");
    sendArena({});
    auto page = open();
    EXPECT_EQ(page->trophyCupLabel->getString(), "1234");
    EXPECT_EQ(page->myArenaCent->getString(), "88");
    EXPECT_EQ(page->myChallengeNum->getString(), "7");
    // The cup stands at the right edge of the number, so it moves with the width of the text.
    EXPECT_EQ(page->trophyCupIcon->getPositionX(),
              page->trophyCupLabel->getPositionX() + page->trophyCupLabel->getContentSize().width);
    EXPECT_FALSE(page->box->bg->isVisible());

    tapButton(*page->refresh_btn);
    play(R"([{"expect": 11305}])");
    tapButton(*page->shop_btn);
    tapButton(*page->rank_btn);
    tapButton(*page->form_btn);
    // Comparing the whole log checks the arguments and also that one tap made exactly one call.
    EXPECT_EQ(shop, (std::vector<std::string>{"HONOR"}));
    EXPECT_EQ(rank, (std::vector<std::string>{"LocalRank,301"}));
    EXPECT_EQ(form, (std::vector<std::string>{"FORM"}));

    const std::string rules = TrophyNewArenaView::rulesText();
    EXPECT_NE(rules.find("前50名的玩家将会化身为神秘高手，不显示头像、名称和奖杯数量；\n\n"),
              std::string::npos);
    tapButton(*page->rule_btn);
    bool shown = false;
    // Searches the whole message layer for a rich label with exactly the rules' markup; once
    // found, shown stays true for the rest of the walk.
    std::function<void(const NodePtr&)> walk = [&](const NodePtr& n) {
        if (const auto r = std::dynamic_pointer_cast<common::RichLabel>(n))
            shown = shown || r->getString() == rules;
        for (const auto& c : n->getChildren())
            walk(c);
    };
    walk(services::ViewManager::getInstance().getLayerByTag(services::ViewMgrTag::MSG_TAG));
    EXPECT_TRUE(shown);

    // No record changes nothing.
    page->setData(nullptr);
    EXPECT_EQ(page->trophyCupLabel->getString(), "1234");
}

}  // namespace
