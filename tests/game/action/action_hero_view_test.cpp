/*
 * Checks the partner page of the event window: its cards are built one after another, a touched
 * card becomes the selection, and the skill row and the buy button follow that selection. The
 * fixture swaps in small skill and partner tables and replaces the redeem link with a recorder,
 * then opens the page by playing the server's side of the exchange. Since cards arrive by timer, a
 * test has to wait, mostly through allCards(), before it touches one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "common/common_background.h"
#include "common/common_skill.h"
#include "common/custom_button.h"
#include "engine/core/event_dispatcher.h"
#include "engine/widgets/layout.h"
#include "game/action/action_const.h"
#include "game/action/action_fixture.h"
#include "game/action/view/action_hero_view.h"
#include "game/action/view/action_panel.h"
#include "game/battle/screen_fixture.h"

namespace {

using action_testing::ActionTest;
using engine::Value;
using game::ActionHeroView;

// The tables go in during SetUp, before a page is opened, so the tests know each partner's skills
// by name. `redeems` collects what the buy button passes on.
class HeroPageTest : public ActionTest {
  protected:
    void SetUp() override {
        ActionTest::SetUp();
        Value skills = Value::table();
        for (const auto& [bid, name] : {std::pair{701, "天罚"}, std::pair{702, "破军"},
                                        std::pair{703, "回春"}, std::pair{704, "护体"}}) {
            Value row = Value::table();
            row.set("name", Value(name));
            skills.set(bid, row);
        }
        replaceTable("Skill", skills);
        partners = Value::table();
        // The partners differ in how many random skills they have: two for 33200, one for 33300
        // and 33400, none for 33100. With the innate skill that makes rows of three, two and one
        // cells.
        partners.set(33200, battle_testing::json(
                                R"({"name": "青龙", "career": 1, "resource": "H30001",
                                    "innate_skill": 701, "random_skill": [702, 703]})"));
        partners.set(33300, battle_testing::json(
                                R"({"name": "白虎", "career": 2, "resource": "H30002",
                                    "innate_skill": 704, "random_skill": [702]})"));
        partners.set(33100, battle_testing::json(
                                R"({"name": "朱雀", "career": 3, "resource": "H30003",
                                    "innate_skill": 703, "random_skill": []})"));
        partners.set(33400, battle_testing::json(
                                R"({"name": "玄武", "career": 4, "resource": "H30004",
                                    "innate_skill": 701, "random_skill": [704]})"));
        replaceTable("PartnerBase", partners);
        // Records the call as "<first argument> <second argument>", with "none" where the second
        // is absent or nil, so "GodPartner none" means that no partner was selected.
        base::FeatureLinks::fill("GodRedeemCtrl.openGodRedeemPanel", [this](const base::Args& a) {
            redeems.push_back(a.at(0).toText() + " " +
                              (a.size() > 1 && !a.at(1).isNil() ? a.at(1).toText() : "none"));
            return Value();
        });
    }
    void TearDown() override {
        // The list is reached through a static call and not through the fixture, so it is emptied
        // here to keep one test's entries from the next.
        common::CommonBackground::view_tag_list().clear();
        ActionTest::TearDown();
    }
    // Plays the whole exchange: the holiday list with the single entry 3040, then that holiday's
    // own record. The result is null if the current page is of another type, which is why callers
    // assert on it.
    ActionHeroView* open() {
        ctrl().openMainPanel(game::ActionIDConstants::YunYing);
        play(R"([{"expect": 16601},
                 {"send": 16601, "fields": {"holiday_list": [{"bid": 3040, "panel_type": 20}]}},
                 {"expect": 16603, "fields": {"bid": 3040}},
                 {"send": 16603, "fields": {"bid": 3040, "remain_sec": 100}}])");
        return dynamic_cast<ActionHeroView*>(ctrl().getMainPanel()->currentPage());
    }
    // Lets every scheduled card build run.
    void allCards() { play(R"([{"wait": 0.1}, {"wait": 0.1}, {"wait": 0.1}, {"wait": 0.1}])"); }
    // Taps the middle of the widget. The point is taken in the widget's own coordinates and turned
    // into world ones, which is what the dispatcher gets.
    static void tap(const engine::Widget* w) {
        const engine::Size s = w->getContentSize();
        engine::EventDispatcher::getInstance().tap(
            w->convertToWorldSpace({s.width / 2, s.height / 2}));
    }
    static std::vector<std::string> shownSkills(const ActionHeroView& page) {
        // Reads the visible cells only, because the page keeps surplus cells hidden with their old
        // names; page.skills.size() therefore does not tell how many skills are shown.
        std::vector<std::string> out;
        for (const auto& s : page.skills)
            if (s.cell->getRootWnd()->isVisible()) out.push_back(s.name->getString());
        return out;
    }

    // Kept as a member so that a test can change a row and install the table again before it opens
    // the page.
    Value partners;
    std::vector<std::string> redeems;
};

TEST_F(HeroPageTest, CardsComeOneByOneAndTheFirstIsSelected) {
    auto* page = open();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->cards[0].root) << "no card in the frame that builds the page";
    EXPECT_FALSE(page->select_bid);
    // One short wait is enough for the first card and too little for the second, and the selection
    // is made along with that first card.
    play(R"([{"wait": 0.05}])");
    ASSERT_TRUE(page->cards[0].root);
    EXPECT_FALSE(page->cards[1].root);
    EXPECT_EQ(page->select_bid, 33200);
    allCards();
    for (size_t k = 0; k < page->cards.size(); ++k) {
        ASSERT_TRUE(page->cards[k].root) << k;
        EXPECT_EQ(page->cards[k].bid, ActionHeroView::kPartners[k]);
        // Cards stand 201 apart, so the one at index 2 is 402 to the right of the first.
        EXPECT_DOUBLE_EQ(
            page->cards[k].root->getPosition().x - page->cards[0].root->getPosition().x,
            201.0 * static_cast<double>(k));
    }
    EXPECT_EQ(shownSkills(*page), (std::vector<std::string>{"天罚", "破军", "回春"}));
    ASSERT_EQ(page->skills.size(), 3u);
    EXPECT_EQ(page->skills[0].kind, ActionHeroView::INNATE_SKILL);
    EXPECT_EQ(page->skills[2].kind, ActionHeroView::COMMON_SKILL);
    EXPECT_DOUBLE_EQ(page->skills[1].cell->getPosition().x - page->skills[0].cell->getPosition().x,
                     85);
    EXPECT_EQ(page->select_cell->getPosition(), page->cards[0].root->getPosition());
}

TEST_F(HeroPageTest, TouchingACardSwitchesTheSkillsAndTheSameCardAgainChangesNothing) {
    auto* page = open();
    ASSERT_NE(page, nullptr);
    allCards();
    // A mark the skill row would lose if it were built again.
    page->skills[0].name->setString("mark");
    tap(page->cards[0].root.get());
    EXPECT_EQ(page->skills[0].name->getString(), "mark");

    // Partner 33300 has one random skill, so going from three skills to two has to hide a cell;
    // going back to the first card below has to show it again.
    tap(page->cards[1].root.get());
    EXPECT_EQ(page->select_bid, 33300);
    EXPECT_EQ(shownSkills(*page), (std::vector<std::string>{"护体", "破军"}));
    EXPECT_EQ(page->skills.size(), 3u) << "the third cell is kept, hidden";
    EXPECT_FALSE(page->skills[2].name->isVisible());
    EXPECT_EQ(page->select_cell->getPosition(), page->cards[1].root->getPosition());

    tap(page->cards[0].root.get());
    EXPECT_EQ(shownSkills(*page), (std::vector<std::string>{"天罚", "破军", "回春"}));
}

TEST_F(HeroPageTest, BuyClosesTheWindowAndOpensTheRedeemWindowWithTheSelection) {
    auto* page = open();
    ASSERT_NE(page, nullptr);
    // Tapped straight after opening, before any wait, so no card exists and the recorder gets no
    // partner.
    tap(page->buy_btn->getRoot());
    EXPECT_EQ(redeems, std::vector<std::string>{"GodPartner none"}) << "before the first card";
    play(R"([{"wait": 0.05}, {"wait": 0.05}])");
    EXPECT_FALSE(ctrl().getMainPanel()->isOpen());
    allCards();  // the page went with the window: its pending cards find nothing

    // The first page is gone, so its pointer is replaced by a fresh open(), and the earlier record
    // is dropped to leave only the second purchase.
    redeems.clear();
    page = open();
    ASSERT_NE(page, nullptr);
    allCards();
    tap(page->cards[3].root.get());
    tap(page->buy_btn->getRoot());
    EXPECT_EQ(redeems, std::vector<std::string>{"GodPartner 33400"});
}

TEST_F(HeroPageTest, AMissingFirstPartnerLeavesItsSlotEmptyAndNothingSelected) {
    // A nil row stands for a partner missing from the table. It has to be installed before open(),
    // since the page builds its cards from there.
    partners.set(33200, Value());
    replaceTable("PartnerBase", partners);
    auto* page = open();
    ASSERT_NE(page, nullptr);
    allCards();
    EXPECT_FALSE(page->cards[0].root);
    // The selection does not move on to the next card by itself; it stays empty until a touch.
    EXPECT_FALSE(page->select_bid);
    EXPECT_FALSE(page->select_cell);
    EXPECT_TRUE(shownSkills(*page).empty());
    ASSERT_TRUE(page->cards[1].root);
    // Slots keep their places despite the gap: index 2 is still 33100, whose empty random list
    // leaves just the innate skill.
    tap(page->cards[2].root.get());
    EXPECT_EQ(page->select_bid, 33100);
    EXPECT_EQ(shownSkills(*page), std::vector<std::string>{"回春"});
    tap(page->buy_btn->getRoot());
    EXPECT_EQ(redeems, std::vector<std::string>{"GodPartner 33100"});
}

}  // namespace
