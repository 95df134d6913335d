/*
 * Opens the star window by itself on one skin and checks its text, attribute columns, cost bar,
 * request and effect at different stars. SetUp writes the item, skin and star rows and hands the
 * window its skin; star() then delivers a record that owns the skin at a given star, and open()
 * draws it. Tests that need other tables replace them before opening the window.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "engine/core/screen_dump.h"
#include "engine/core/value.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/text_atlas.h"
#include "game/beast/beast_fixture.h"
#include "game/beast/view/beast_star_view.h"

namespace {

using beast_testing::BeastTest;
using engine::Value;

// Skin 101 (base hp 100, atk_s 10) with rows for stars 0 and 1: star 1 costs 4 of item 26101.
class BeastStarViewTest : public BeastTest {
  protected:
    void SetUp() override {
        BeastTest::SetUp();
        itemRow(26101, {{"name", Value("仙灵碎片")}, {"quality", Value(3)}});
        table("LingShouSurface",
              R"({"101": {"surface_name": "甲", "sex": 2, "attr": {"hp_max": 100, "atk_s": 10}}})");
        // The row of star n holds the cost of going on to star n + 1 and the bonus that star n
        // itself gives. There is no row 2, so star 1 is the highest.
        table("LingshouUpstar", R"({"101": {"0": {"attr": {}, "item_bid": 26101, "item_num": 4},
                                            "1": {"attr": {"hp_max": 50}, "item_bid": 26101, "item_num": 0}}})");
        view = game::BeastStarView::New();
        // The window expects the skin's id one level down, under "data", so a bare {"jie": 101}
        // would not do.
        Value entry = Value::table();
        entry.set("data", json(R"({"jie": 101})"));
        view->setBeastInfo(entry);
    }
    void star(int n) {
        info(R"({"jie": 3, "surface_list": [{"surface_id": 101, "surface_time": 0}],
                 "surface_star": [{"surface_id": 101, "star": )" +
             std::to_string(n) + "}]}");
    }
    engine::NodePtr panel() const { return view->getRootWnd(); }
    std::shared_ptr<engine::LoadingBar> bar() const {
        return std::dynamic_pointer_cast<engine::LoadingBar>(findByName(panel(), "progress"));
    }
    // The star as the window writes it: green, then the star image.
    std::string starText() const {
        const auto rich =
            std::dynamic_pointer_cast<common::RichLabel>(findByName(panel(), "cur_star"));
        // A missing label gives a readable mismatch instead of a null dereference.
        return rich ? rich->getString() : "<none>";
    }
    // Takes the image path from the same helper as the window, so the comparison does not depend
    // on where the image is kept.
    static std::string green(int star) {
        return "<div fontcolor=#00ff00>" + std::to_string(star) + "</div><img src='" +
               common::PathTool::getEquipRes("equip_star") + "' />";
    }
    // "name value" of each row of an attribute column, top to bottom.
    std::vector<std::string> column(const std::string& name) const {
        std::vector<std::string> out;
        for (const auto& row : findByName(panel(), name)->getChildren()) {
            std::string line;
            // Rows of the next-star column have no name node and come out as the bare value, such
            // as "50".
            if (row->getChildByName("name")) line = labelText(row, "name") + " ";
            out.push_back(line + labelText(row, "value"));
        }
        return out;
    }
    std::shared_ptr<game::BeastStarView> view;
};

TEST_F(BeastStarViewTest, AtStarZeroTheNextColumnShowsTheNextRowAgainstZero) {
    star(0);
    view->open();
    ASSERT_TRUE(view->isOpen());
    EXPECT_EQ(starText(), green(0));
    // Row 0 has an empty attr, so the current column shows the skin's base values.
    EXPECT_EQ(column("cur_attr"), (std::vector<std::string>{"攻  击 10", "生  命 100"}));
    // The column shows the 50 that row 1 adds to the empty bonus of row 0, not the resulting total
    // of 150.
    EXPECT_EQ(column("next_attr"), (std::vector<std::string>{"50"}));
    EXPECT_TRUE(findByName(panel(), "cost_layout")->isVisible());
    EXPECT_FALSE(findByName(panel(), "max_level")->isVisible());
    EXPECT_EQ(labelText(panel(), "itemNum"), "0/4");
    EXPECT_FALSE(bar()->isVisible());
    // Too few fragments: the tips with their sources, no request.
    view->pressStar();
    EXPECT_EQ(lastToast(), "请收集更多的碎片来提星");
    bagPiece(900, 26101, 0, 4);
    // The bag was filled while the window was open, so the test asks for the redraw itself. Four
    // of four fills the bar.
    view->updateBeastInfo();
    EXPECT_TRUE(bar()->isVisible());
    EXPECT_EQ(bar()->getPercent(), 100);
    view->pressStar();
    play(R"([{"expect": 15820, "fields": {"surface_id": 101}}])");
}

// Names are spaced by their characters: two characters of any width get two spaces, a name of
// three two-byte characters stays whole.
TEST_F(BeastStarViewTest, AttributeNamesAreSpacedByCharactersNotBytes) {
    table("LingShouSurface",
          R"({"101": {"surface_name": "甲", "sex": 2, "attr": {"hp_max": 100, "crit": 5}}})");
    // In UTF-8 "éàü" takes six bytes, as many as two Chinese characters, so a byte count would
    // wrongly space it.
    table("AttrKey2Str", R"({"hp_max": "éàü", "crit": "HP"})");
    star(0);
    view->open();
    EXPECT_EQ(column("cur_attr"), (std::vector<std::string>{"éàü 100", "H  P 5"}));
}

TEST_F(BeastStarViewTest, AtTheHighestStarOnlyTheCurrentColumnShows) {
    star(1);
    view->open();
    EXPECT_TRUE(findByName(panel(), "max_level")->isVisible());
    EXPECT_FALSE(findByName(panel(), "cost_layout")->isVisible());
    EXPECT_FALSE(findByName(panel(), "next_attr")->isVisible());
    // Base 100 plus 50 from row 1; the attack has no star bonus and stays at 10.
    EXPECT_EQ(column("cur_attr"), (std::vector<std::string>{"攻  击 10", "生  命 150"}));
}

TEST_F(BeastStarViewTest, ANeedOfZeroDividesByNothing) {
    // Row 1 is kept so that star 0 is not the highest and the cost is still drawn. With a need of
    // 0 the bar has to read full without dividing 2 by 0.
    table("LingshouUpstar", R"({"101": {"0": {"attr": {}, "item_bid": 26101, "item_num": 0},
                                        "1": {"attr": {"hp_max": 50}}}})");
    bagPiece(900, 26101, 0, 2);
    star(0);
    view->open();
    EXPECT_EQ(labelText(panel(), "itemNum"), "2/0");
    EXPECT_EQ(bar()->getPercent(), 100);
    // Nothing is lacking, so there are no sources to show.
    EXPECT_FALSE(view->showItemSource());
}

TEST_F(BeastStarViewTest, OnlyASuccessfulAnswerPlaysTheEffectForThreeSeconds) {
    star(0);
    view->open();
    // The effect node exists from the opening on and is merely hidden, so one pointer serves for
    // both answers.
    const auto effect = findByName(panel(), "effect");
    play(R"([{"send": 15820, "fields": {"code": 0, "msg": "失败", "surface_id": 101}}])");
    EXPECT_FALSE(effect->isVisible());
    play(R"([{"send": 15820, "fields": {"code": 1, "msg": "成功", "surface_id": 101}}])");
    EXPECT_TRUE(effect->isVisible());
    // Slightly past three seconds, so the timer that hides the effect has run.
    wait(3.1);
    EXPECT_FALSE(effect->isVisible());
    view->close();
    // Closing has to release both bindings, or later events would still reach a closed window.
    EXPECT_FALSE(model().isBound("add_star_result"));
    EXPECT_FALSE(model().isBound("info_change_event"));
}

TEST_F(BeastStarViewTest, ASkinWithoutStarRowsShowsNameIconAndStarOnly) {
    // Without rows the window shows neither a cost nor the highest-star mark: having no star data
    // is not the same as having reached the last star.
    table("LingshouUpstar", "{}");
    star(2);
    view->open();
    EXPECT_EQ(starText(), green(2));
    EXPECT_FALSE(findByName(panel(), "cost_layout")->isVisible());
    EXPECT_FALSE(findByName(panel(), "max_level")->isVisible());
}

}  // namespace
