#include <gtest/gtest.h>

#include "base/feature_links.h"
#include "common/award_item.h"
#include "common/custom_button.h"
#include "common/richlabel/rich_label.h"
#include "common/scrolling_value.h"
#include "engine/core/event_dispatcher.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "game/daydoing/day_doing_success_view.h"
#include "game/daydoing/daydoing_fixture.h"
#include "support/value_records.h"

namespace daydoing_testing {
namespace {

using engine::Value;

class DayDoingSuccessTest : public DayDoingTest {
  protected:
    void SetUp() override {
        DayDoingTest::SetUp();
        login();
    }
    game::DayDoingSuccessView& win() { return *ctrl().getSuccessView(); }
    engine::NodePtr node(const std::string& name) {
        return win().getRootWnd()->findDescendantByName(name);
    }
    std::string text(const std::string& name) {
        const auto n = node(name);
        if (!n || !n->isVisible()) return "-";
        if (const auto* l = dynamic_cast<const engine::Label*>(n.get())) return l->getString();
        if (const auto* r = dynamic_cast<const common::RichLabel*>(n.get())) {
            const std::string& s = r->getString();
            return s.substr(s.find("/>") + 2);
        }
        return "?";
    }
    size_t rewardCells() {
        size_t n = 0;
        for (const auto& c : win().panel()->getChildren())
            if (c->getName() == "reward_cell") ++n;
        return n;
    }
};

TEST_F(DayDoingSuccessTest, ALevelShowsItsValuesAndTheRisesOverTheLevelBefore) {
    struct Case {
        int64_t lev;
        const char* hp;
        const char* hpRise;
        const char* atkRise;
        const char* defRise;
        const char* power;
        const char* powerRise;
        const char* bonus;  // the percent marker, "-" when the lines stay hidden
        size_t cells;
    } cases[] = {
        // Powers by the attribute weights (hp_max 24, atk_s and atk_p 106, def_s and def_p 33
        // hundredths). Row 0 is empty: every rise is the level's own value; no bonus at level 1.
        {1, "100", "+100", "+20", "-", "45", "+66", "-", 1},
        // The attack and defence rises count for both kinds in the rise of power: 200, 30 twice
        // and 10 twice make 118.2.
        {2, "300", "+200", "+30", "+10", "128", "+118", "+3%", 2},
        {3, "300", "-", "+30", "-", "160", "+64", "+5%", 1},
        // The same bonus as the level before: the total lines stay hidden.
        {4, "400", "+100", "-", "+10", "187", "+31", "-", 0},
        // Above the table: the top level.
        {9, "500", "+100", "+10", "+10", "225", "+52", "+8%", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lev);
        ctrl().openSuccessView(true,
                               testing_support::record(
                                   {{"code", Value(1)}, {"lev", Value(c.lev)}, {"exp", Value(0)}}));
        EXPECT_EQ(text("hp_value"), c.hp);
        EXPECT_EQ(text("hp_marker"), c.hpRise);
        EXPECT_EQ(text("atk_marker"), c.atkRise);
        EXPECT_EQ(text("def_marker"), c.defRise);
        EXPECT_EQ(win().power->getString(), c.power);
        EXPECT_EQ(text("power_marker"), c.powerRise);
        EXPECT_EQ(text("atk_per"), c.bonus);
        EXPECT_EQ(text("hp_total_name") != "-", std::string(c.bonus) != "-");
        EXPECT_EQ(rewardCells(), c.cells);
        ASSERT_TRUE(node("weapon"));
        ctrl().openSuccessView(false);
        EXPECT_FALSE(ctrl().getSuccessView());
    }
}

TEST_F(DayDoingSuccessTest, WithoutAnAnswerItShowsItsFirstStateAndConfirmCloses) {
    ctrl().openSuccessView(true);
    ASSERT_TRUE(ctrl().getSuccessView());
    EXPECT_TRUE(win().isOpen());
    EXPECT_EQ(win().power->getString(), "0");
    EXPECT_EQ(text("hp_value"), "-");
    EXPECT_EQ(text("power_marker"), "-");
    const auto btn = node("confirm_btn");
    ASSERT_TRUE(btn);
    const engine::Size size = btn->getContentSize();
    engine::EventDispatcher::getInstance().tap(
        btn->convertToWorldSpace({size.width / 2, size.height / 2}));
    EXPECT_FALSE(ctrl().getSuccessView());
}

// The must-do window opens it on a successful level-up, not on a failed one.
TEST_F(DayDoingSuccessTest, TheMustDoWindowOpensItOnASuccessfulLevelUp) {
    ctrl().openMainPanel(true);
    play(R"([{"send": 14105, "fields": {"code": 0, "msg": "经验不足", "lev": 1, "exp": 0}}])");
    EXPECT_FALSE(ctrl().getSuccessView());
    play(R"([{"send": 14105, "fields": {"code": 1, "msg": "", "lev": 2, "exp": 0}}])");
    ASSERT_TRUE(ctrl().getSuccessView());
    EXPECT_EQ(text("hp_value"), "300");
}

}  // namespace
}  // namespace daydoing_testing
