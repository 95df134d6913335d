/*
 * Runs the page of beast looks through the fixture: info() delivers a beast record, the page is
 * built under a parent node, time is stepped, and the cells, labels, images, toasts and sent
 * requests are compared with what the record calls for. The strip fills over several frames and
 * picks its selection after the last cell, so a test has to wait before it indexes items() or
 * reads the selection. Config rows come from SetUp, while the record and a preselected skin are
 * set before the page is built, because they decide where the selection lands.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/path_tool.h"
#include "config/attr_tables.h"
#include "engine/core/screen_dump.h"
#include "engine/core/value.h"
#include "engine/widgets/text_atlas.h"
#include "game/beast/beast_fixture.h"
#include "game/beast/view/beast_migration_panel.h"
#include "game/beast/view/beast_star_view.h"
#include "support/skeleton_files.h"

namespace {

using beast_testing::BeastTest;
using engine::Value;
using Lines = std::vector<std::string>;

class BeastMigrationPanelTest : public BeastTest {
  protected:
    void SetUp() override {
        BeastTest::SetUp();
        // A next_jie of 0 ends the chain, so there are five stages. Behind the two skins below,
        // stage n sits at items()[n + 1]: stage 2 at 3, stage 5 at 6. The tests pick cells by
        // these indices, so a row added here or to the skins shifts them.
        table("LingshouJie",
              R"([{"jie": 1, "next_jie": 2, "res": "L1"}, {"jie": 2, "next_jie": 3, "res": "L2"},
                                 {"jie": 3, "next_jie": 4, "res": "L3"}, {"jie": 4, "next_jie": 5, "res": "L4"},
                                 {"jie": 5, "next_jie": 0, "res": "L5"}])");
        // 102 carries is_time and 101 does not. That difference decides between countdown and star
        // button, and which request an activation sends.
        table("LingShouSurface", R"({
            "101": {"surface_name": "甲", "animate": "S1", "sex": 2, "item_bid": [26001],
                    "attr": {"hp_max": 100, "atk_s": 10, "atk_p": 10}},
            "102": {"surface_name": "乙", "animate": "S2", "sex": 2, "is_time": 1, "item_bid": [26002]}})");
        // Row 2 is the last, so star 2 has nothing to rise to. It is also the one row with
        // attributes, so star 1 shows the skin's base values unchanged.
        table("LingshouUpstar", R"({"101": {"0": {"item_bid": 26101, "item_num": 4},
                                            "1": {"item_bid": 26101, "item_num": 5},
                                            "2": {"attr": {"hp_max": 30, "atk_s": 5}, "item_bid": 26101, "item_num": 6}}})");
        itemRow(26001, {{"effect", json(R"({"lingshou_surface": [101, 1]})")}});
        itemRow(26002, {{"effect", json(R"({"lingshou_surface_time": [102, 1]})")}});
    }
    // At one cell a frame, seven cells need about 0.12 s at 60 frames a second, so half a second
    // leaves ample room for the selection that follows them.
    std::shared_ptr<game::BeastMigrationPanel> openBuilt() {
        auto page = game::BeastMigrationPanel::create(pageParent());
        wait(0.5);
        return page;
    }
    // Counts the nodes placed in the list's container, which shows how far the strip has got while
    // it is still filling.
    size_t cellCount(const std::shared_ptr<game::BeastMigrationPanel>& p) const {
        return p->list()->getInnerContainer()->getChildrenCount();
    }
    // Gives -1 while nothing is selected; no stage or skin in the tables has that id.
    int64_t selected(const std::shared_ptr<game::BeastMigrationPanel>& p) const {
        return p->curItem() ? p->curItem()->data["jie"].toInt() : -1;
    }
};

TEST_F(BeastMigrationPanelTest, TheStripBuildsOneCellAFrameAndSelectsTheWornLook) {
    info(R"({"jie": 3, "face": 2})");
    auto page = game::BeastMigrationPanel::create(pageParent());
    EXPECT_EQ(cellCount(page), 1u);  // the first at once
    // The extra microsecond makes the step slightly longer than a frame, so rounding cannot leave
    // it just short of the next cell.
    step(1.0 / 60 + 1e-6);
    EXPECT_EQ(cellCount(page), 2u);
    step(1.0 / 60 + 1e-6);
    EXPECT_EQ(cellCount(page), 3u);
    EXPECT_EQ(selected(page), -1);  // the selection waits for the last cell
    wait(0.5);
    EXPECT_EQ(page->items().size(), 7u);  // skins 101, 102, then stages 1 to 5
    EXPECT_EQ(selected(page), 2);
    EXPECT_EQ(page->items()[0]->data["jie"].toInt(), 101);
    // One comparison covers both kinds of look: stages 1 to 3 are reached, stages 4 and 5 are not,
    // and the skin ids 101 and 102 lie above 3 and are absent from this record's surface list.
    for (const auto& c : page->items())
        EXPECT_EQ(c->active, c->data["jie"].toInt() <= 3) << c->data["jie"].toInt();
}

TEST_F(BeastMigrationPanelTest, AnUnreachedStageAsksForTheAdvancePage) {
    info(R"({"jie": 3, "face": 2})");
    auto page = openBuilt();
    page->selectHandler(page->items()[6]);  // stage 5
    page->pressChange();
    EXPECT_EQ(lastToast(), "需要先激活后才能幻化哦！");
    EXPECT_EQ(linkCalls, (Lines{"RoleCtrl.openRoleHeroPanel beast STATE"}));
    // Draining comes before the check so that a request still on its way would be counted.
    drain();
    EXPECT_TRUE(sent(15816).empty());
}

TEST_F(BeastMigrationPanelTest, TheWornLookIsNotSentAgainButAJustActivatedSkinIs) {
    info(R"({"jie": 3, "face": 2, "surface_list": [{"surface_id": 101, "surface_time": 0}]})");
    model().setSelectSurface(101);  // the item tips activated it and preselected it
    auto page = openBuilt();
    // The preselected skin wins over the worn look, which is stage 2 here.
    EXPECT_EQ(selected(page), 101);
    page->pressChange();
    play(R"([{"expect": 15816, "fields": {"jie": 101}}])");
    page->selectHandler(page->items()[3]);  // stage 2, worn
    page->pressChange();
    EXPECT_EQ(lastToast(), "您正在使用该外形，无需再次幻化");
    drain();
    // The single request is the one for 101; pressing on the worn stage added none.
    EXPECT_EQ(sent(15816).size(), 1u);
    page->show(false);
    // Once the page is hidden the model holds no preselection, which would otherwise override the
    // worn look at the next opening.
    EXPECT_FALSE(model().getSelectSurface());
}

TEST_F(BeastMigrationPanelTest, AStarredSkinShowsItsStarsBonusAndBothButtons) {
    info(R"({"jie": 3, "face": 2, "surface_list": [{"surface_id": 101, "surface_time": 0}],
             "surface_star": [{"surface_id": 101, "star": 2}]})");
    auto page = openBuilt();
    page->selectHandler(page->items()[0]);
    const auto root = page->getRoot();
    EXPECT_EQ(labelText(findByName(root, "skin_cell_101"), "star_num"), "2");
    EXPECT_EQ(labelText(root, "attr_title"), "升星属性");
    // Base 100 plus 30 from the row of star 2.
    EXPECT_EQ(labelText(root, "attr_hp_max"), "生  命：+130");
    // atk_s gives 10 + 5 = 15 while atk_p stays at 10. Both share one attack row, which shows 15
    // and not their sum of 25.
    EXPECT_EQ(labelText(root, "attr_atk"), "攻  击：+15");
    EXPECT_TRUE(findByName(root, "star_btn")->isVisible());
    // Star 2 has no row 3: the last star, no star-item bar.
    const auto bar = findByName(root, "star_item_bar");
    // Either state passes: the bar may not have been built yet, or it may exist and be hidden.
    EXPECT_TRUE(!bar || !bar->isVisible());
    page->openStarView(true);
    ASSERT_TRUE(page->starView());
    EXPECT_TRUE(page->starView()->isOpen());
    page->openStarView(false);
    // Closing drops the page's pointer as well, so a null starView() means that no window is open.
    EXPECT_FALSE(page->starView());
}

// The skin's star-up window, opened by the page's star button: the star in green with the star
// image, the power as the power image with its digits, as the seat's window shows them.
TEST_F(BeastMigrationPanelTest, TheStarButtonOpensTheStarWindowWithTheStarImageAndPowerDigits) {
    info(R"({"jie": 3, "face": 2, "surface_list": [{"surface_id": 101, "surface_time": 0}],
             "surface_star": [{"surface_id": 101, "star": 1}]})");
    // The image files are written before the page is built, since the checks below look for their
    // names in the drawn nodes.
    for (const char* image : {"txt/zhandouli.png", "num/num2.png", "equip/equip_star.png"})
        testing_support::writePng(writableDir() / "resource" / image);
    model().setSelectSurface(101);  // the item tips activated it and preselected it
    auto page = openBuilt();
    ASSERT_EQ(selected(page), 101);
    // Taps the real button instead of calling openStarView, so the button's own wiring is covered
    // too.
    tapNode(findByName(page->getRoot(), "star_btn"));
    ASSERT_TRUE(page->starView() && page->starView()->isOpen());
    const auto window = page->starView()->getRootWnd();
    const std::string dump = engine::dumpScreenTree(*window);
    const auto star = findByName(window, "cur_star");
    ASSERT_TRUE(star) << dump;
    EXPECT_EQ(star->describe(), "<div fontcolor=#00ff00>1</div><img src='" +
                                    common::PathTool::getEquipRes("equip_star") + "' />");
    EXPECT_NE(star->describe().find("equip_star"), std::string::npos) << star->describe();
    const auto power = findByName(window, "power_image");
    ASSERT_TRUE(power) << dump;
    EXPECT_NE(power->describe().find("zhandouli"), std::string::npos) << power->describe();
    // The cast yields null for any other kind of label, and the assertion then stops the test
    // before the pointer is used.
    const auto digits =
        std::dynamic_pointer_cast<engine::TextAtlas>(findByName(window, "power_value"));
    ASSERT_TRUE(digits) << dump;
    EXPECT_NE(digits->describe().find("num2"), std::string::npos) << digits->describe();
    // The expected power comes from the base attributes alone, because the row of star 1 has no
    // attr.
    EXPECT_EQ(
        digits->getString(),
        std::to_string(config::attrPower(json(R"({"hp_max": 100, "atk_s": 10, "atk_p": 10})"))));
    EXPECT_EQ(dump.find("战力"), std::string::npos) << "no plain power label";
    page->openStarView(false);
}

// The page as the seat's looks page draws it: the heading between two ornament lines, an arrow
// at each end of the list, and under a skin with a next star the bar with its arrow.
TEST_F(BeastMigrationPanelTest, TheHeadingListAndStarBarCarryTheirImages) {
    info(R"({"jie": 3, "face": 2, "surface_list": [{"surface_id": 101, "surface_time": 0}],
             "surface_star": [{"surface_id": 101, "star": 1}]})");
    for (const char* image : {"line", "arrow_left", "arrow_right", "green_up", "blue_up"})
        testing_support::writePng(writableDir() / "resource" / "common" /
                                  (std::string(image) + ".png"));
    model().setSelectSurface(101);
    auto page = openBuilt();
    ASSERT_EQ(selected(page), 101);
    const std::string dump = engine::dumpScreenTree(*page->getRoot());
    size_t lines = 0;
    // Each search resumes one character past the last match, so an occurrence is counted once and
    // the loop ends at npos.
    for (size_t at = dump.find("common/line"); at != std::string::npos;
         at = dump.find("common/line", at + 1))
        ++lines;
    EXPECT_EQ(lines, 2u) << dump;
    EXPECT_NE(dump.find("common/arrow_left"), std::string::npos) << dump;
    EXPECT_NE(dump.find("common/arrow_right"), std::string::npos) << dump;
    // Star 1's cost, 5 of item 26101, none owned: the plain fill and the blue arrow.
    const auto bar = findByName(page->getRoot(), "star_item_bar");
    ASSERT_TRUE(bar && bar->isVisible()) << dump;
    EXPECT_EQ(labelText(bar, "star_text"), "0/5");
    EXPECT_NE(findByName(bar, "star_arrow")->describe().find("blue_up"), std::string::npos)
        << findByName(bar, "star_arrow")->describe();
    EXPECT_EQ(bar->getContentSize(), (engine::Size{90, 28}));
    bagPiece(900, 26101, 0, 5);
    // The cell is already selected; tapping it again redraws the bar with the new bag count. The
    // bar node found earlier is read again below, so the redraw has to reuse it.
    tapNode(findByName(page->getRoot(), "skin_cell_101"));
    EXPECT_EQ(labelText(bar, "star_text"), "5/5");
    EXPECT_NE(findByName(bar, "star_arrow")->describe().find("green_up"), std::string::npos);
}

TEST_F(BeastMigrationPanelTest, ATimedSkinShowsItsCountdownAndNoStar) {
    // The end time is taken from the net's clock, plus three days in seconds (259200), so that it
    // lies ahead of the time the client goes by.
    const auto now = static_cast<long long>(net.getTime());
    info(R"({"jie": 3, "face": 2, "surface_list": [{"surface_id": 102, "surface_time": )" +
         std::to_string(now + 3 * 86400) + "}]}");
    auto page = openBuilt();
    page->selectHandler(page->items()[1]);
    const auto root = page->getRoot();
    EXPECT_TRUE(findByName(root, "countdown")->isVisible());
    // rfind with position 0 tests for a prefix. The time left is not compared, because it runs on.
    EXPECT_EQ(labelText(root, "countdown").rfind("倒计时：", 0), 0u);
    EXPECT_FALSE(findByName(root, "star_btn")->isVisible());
    // The star number has no node at all in this cell, unlike the star button, which exists but is
    // hidden.
    EXPECT_EQ(findByName(findByName(root, "skin_cell_102"), "star_num"), nullptr);
}

TEST_F(BeastMigrationPanelTest, ARecordRebuildsTheStripKeepingTheSelectionAndTheSkeleton) {
    info(R"({"jie": 3, "face": 2})");
    auto page = openBuilt();
    // Stage 3 differs from the worn stage 2, so a rebuild that fell back to the worn look would be
    // noticed.
    page->selectHandler(page->items()[4]);  // stage 3
    const auto spine = findByName(page->getRoot(), "spine");
    page->update();
    // Comparing the pointers shows that the node itself was kept. The test's own reference keeps
    // the old node alive, so a new one could not turn up at the same address.
    EXPECT_EQ(findByName(page->getRoot(), "spine"), spine);
    info(R"({"jie": 3, "face": 2})");
    wait(0.5);
    EXPECT_EQ(selected(page), 3);
    EXPECT_EQ(findByName(page->getRoot(), "spine"), spine);
}

TEST_F(BeastMigrationPanelTest, ActivatingWithoutTheItemStillAsksAndShowsItsSources) {
    info(R"({"jie": 3, "face": 2})");
    auto page = openBuilt();
    page->selectHandler(page->items()[0]);
    EXPECT_EQ(page->curState(), 101);
    page->pressChange();
    page->selectHandler(page->items()[1]);
    page->pressChange();
    // The bag holds neither item, yet both presses send a request: 15819 for the permanent skin
    // and 15821 for the timed one, each with the id of its activation item.
    play(R"([{"expect": 15819, "fields": {"item_bid": 26001}},
             {"expect": 15821, "fields": {"item_bid": 26002}}])");
}

}  // namespace
