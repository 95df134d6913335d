// The promotion page: grades, guardians and their marks, the trophy requirement and the fight
// button, the top grade, and the rise effect of a completed promotion.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/base_role.h"
#include "engine/drawing/sprite.h"
#include "engine/platform/file_utils.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/text.h"
#include "game/arena/arena_fixture.h"
#include "game/arena/upgrade_view.h"
#include "services/view_manager.h"
#include "support/screen_width.h"
#include "support/skeleton_files.h"
#include "support/value_records.h"

namespace {

using engine::NodePtr;
using engine::Value;
using game::TrophyRiseInfo;
using game::UpgradeView;
using testing_support::record;
using Strings = std::vector<std::string>;

// Without a code the record looks like the state sent by 11301; with one it looks like the answer
// to a fight. The page tells the two apart by this optional, so leaving it empty differs from
// passing 0.
std::shared_ptr<TrophyRiseInfo> rise(int64_t lev, int64_t num,
                                     std::optional<int64_t> code = std::nullopt) {
    auto r = std::make_shared<TrophyRiseInfo>();
    r->lev = lev;
    r->num = num;
    r->code = code;
    return r;
}

// Drives the page from two sides: trophies() and holdGrade() play server messages, then setData()
// draws a record. The tests give holdGrade() and rise() the same grade and count, so that both
// sides agree.
class UpgradeViewTest : public arena_testing::ArenaTest {
  protected:
    void SetUp() override {
        ArenaTest::SetUp();
        const auto& root = writableDir();
        for (const char* name : {"common/arena_lock", "txt/jibai", "bg/bg_25", "bg/bg_32",
                                 "arena/HZ002", "arena/HZ001", "arena/HZ003"})
            testing_support::writePng(root / "resource" / (std::string(name) + ".png"));
        testing_support::writeSkeleton(root, "E60407", {{"E60407", 0.5, {}}});
        // Comes after the files are written, so that a lookup remembered from before cannot hide
        // them.
        engine::FileUtils::getInstance().purgeCachedEntries();
        // Three rows for three cases: 30001 and 30002 are guardians with their own names, and
        // 10000 is the stand-by shown for 30003.
        Value mon = Value::table();
        mon.set(30001, record({{"name", "甲卫"}, {"res_id", "M30001"}}));
        mon.set(30002, record({{"name", "乙卫"}, {"res_id", "M30002"}}));
        mon.set(10000, record({{"name", "守备官"}, {"res_id", "M10000"}}));
        replaceTable("Mon", mon);  // 30003 has no row
        page = UpgradeView::New(
            testing_support::windowPageHost(
                services::ViewManager::getInstance().getLayerByTag(services::ViewMgrTag::UI_TAG)),
            20, 15);
    }
    void trophies(int64_t n) { play("[" + arena_testing::arenaState(n) + "]"); }
    // The numbers are spliced between raw string pieces: holdGrade(1, 2) sends "lev": 1, "num": 2.
    void holdGrade(int64_t lev, int64_t num) {
        play(R"([{"send": 11301, "fields": {"lev": )" + std::to_string(lev) + R"(, "num": )" +
             std::to_string(num) + R"(, "rise_send_lev": 0}}])");
    }
    // Paths start below container_bg_layout, so callers leave it out. Once a name is not found the
    // rest are skipped and the result is null.
    NodePtr node(std::initializer_list<const char*> path) const {
        NodePtr n = page->root->getChildByName("container_bg_layout");
        for (const char* name : path)
            n = n ? n->getChildByName(name) : nullptr;
        return n;
    }
    std::string text(std::initializer_list<const char*> path) const {
        const auto t = std::dynamic_pointer_cast<engine::Text>(node(path));
        return t ? t->getString() : "<none>";
    }
    // Each card's added parts: "select", "lock" or "beaten", with "frozen" for a still model.
    Strings marks() const {
        // One string per card, in card order. A win mark replaces "select" instead of being added
        // to it.
        Strings out;
        for (const UpgradeView::Card& c : page->cards) {
            std::string m;
            if (c.select) m = "select";
            if (c.win) {
                // Beaten and locked cards both use the win sprite, so the picture tells them
                // apart: stem() turns "txt/jibai.png" into "jibai", and any other picture counts
                // as a lock.
                const auto s = std::dynamic_pointer_cast<engine::Sprite>(c.win);
                m = std::filesystem::path(s->getResourceName()).stem() == "jibai" ? "beaten"
                                                                                  : "lock";
                EXPECT_TRUE(c.shadow) << "a mark lies on the cover";
            }
            if (const auto model = std::dynamic_pointer_cast<common::BaseRole>(c.spine)) {
                // A time scale of 0 holds the skeleton on its current pose. The leading space
                // joins the word to the mark, as in "beaten frozen".
                if (model->skeleton()->getTimeScale() == 0) m += " frozen";
            }
            out.push_back(m);
        }
        return out;
    }
    std::shared_ptr<engine::Button> button() const {
        return std::dynamic_pointer_cast<engine::Button>(
            node({"right_layout", "fight_layout", "fight_btn"}));
    }
    // Uses the label unchecked, so it may only be called while cup_val exists; being hidden does
    // not matter.
    engine::Color4B cupColour() const {
        return std::dynamic_pointer_cast<engine::Text>(
                   node({"right_layout", "fight_layout", "cup_val"}))
            ->getTextColor();
    }

    // GoogleTest makes a new fixture object for each test, so no page carries over from one test
    // to the next.
    std::shared_ptr<UpgradeView> page;
};

// 9 and 10 sit on either side of the point where one padding zero is dropped: "HZ009", then
// "HZ010".
TEST_F(UpgradeViewTest, BadgesHaveThreeDigitsBelowAHundred) {
    EXPECT_EQ(UpgradeView::badgeName(3), "HZ003");
    EXPECT_EQ(UpgradeView::badgeName(9), "HZ009");
    EXPECT_EQ(UpgradeView::badgeName(10), "HZ010");
    EXPECT_EQ(UpgradeView::badgeName(12), "HZ012");
}

// The second number of the record is how many guardians are beaten. With 0 the first card is the
// one to fight; with 2 the first two are beaten and the third is next.
TEST_F(UpgradeViewTest, GuardiansAreFoughtInOrder) {
    // Above the 100 trophies grade 1 asks for, so the marks here depend on the guardians alone.
    trophies(150);
    holdGrade(1, 0);
    page->setData(rise(1, 0));
    EXPECT_EQ(marks(), (Strings{"select", "lock", "lock"}));
    EXPECT_EQ(text({"reward_layout", "current_reward_layout", "down_sp", "grade_txt"}), "段位1");
    EXPECT_EQ(text({"reward_layout", "current_reward_layout", "down_sp", "exp_val_txt"}), "100");
    EXPECT_EQ(text({"reward_layout", "current_reward_layout", "down_sp", "coin_val_txt"}), "1000");
    EXPECT_EQ(text({"reward_layout", "current_reward_layout_0", "down_sp_0", "grade_txt_0"}),
              "段位2");
    EXPECT_EQ(text({"right_layout", "enemy_layout", "enemy1", "enemy_base1", "enemy_name1"}),
              "甲卫");
    EXPECT_EQ(text({"right_layout", "enemy_layout", "enemy3", "enemy_base3", "enemy_name3"}),
              "守备官")
        << "a guardian without a row shows monster 10000";
    EXPECT_EQ(text({"right_layout", "enemy_layout", "enemy2", "zhanli2"}), "1100");
    EXPECT_EQ(text({"right_layout", "fight_layout", "desc1"}), "依次击败以上3人可进阶到段位2");

    holdGrade(1, 2);
    page->setData(rise(1, 2));
    page->setData(rise(1, 2));
    EXPECT_EQ(marks(), (Strings{"beaten frozen", "beaten frozen", "select"}));
    // Two refreshes leave one model and one set of overlays a card.
    for (const UpgradeView::Card& c : page->cards) {
        int models = 0, covers = 0;
        for (const NodePtr& child : c.node->getChildren()) {
            // The comparison adds 1 for a match and 0 otherwise.
            models += child->getName() == "spine";
            covers += child->getName() == "shadow" || child->getName() == "select";
        }
        EXPECT_EQ(models, 1);
        // Beaten cards carry a shadow and the card to fight carries a select frame, so the sum is
        // 1 for both kinds. Leftovers from an earlier refresh would push it to 2 or more.
        EXPECT_EQ(covers, 1);
    }
}

TEST_F(UpgradeViewTest, TheButtonNeedsTheGradesTrophies) {
    holdGrade(1, 0);
    // One short of the requirement; 100 further down is exactly enough, so the limit is inclusive.
    trophies(99);
    page->setData(rise(1, 0));
    EXPECT_EQ(text({"right_layout", "fight_layout", "cup_val"}), "100");
    EXPECT_EQ(cupColour().r, 246) << "red: too few";
    EXPECT_FALSE(button()->isTouchEnabled());
    // Too few trophies lock even the guardian whose turn it is.
    EXPECT_EQ(marks(), (Strings{"lock", "lock", "lock"}));

    trophies(100);
    page->setData(rise(1, 0));
    EXPECT_EQ(cupColour().g, 255);
    EXPECT_EQ(cupColour().r, 0);
    EXPECT_TRUE(button()->isTouchEnabled());
    EXPECT_EQ(marks(), (Strings{"select", "lock", "lock"}));
    page->setData(rise(1, 0));  // the handler is replaced, not added
    // Empties the record so that it holds only what the tap sends. Had the repeated setData()
    // stacked handlers, one tap would leave more than one 11303 in the list.
    clearRequests();
    tap(*button());
    play(R"([{"expect": 11303}])");
    EXPECT_EQ(requests(), std::vector<uint16_t>{11303});
}

// Grade 3 is the last of the ladder used here: grade 2 still previews it, and grade 3 has no next
// reward to show.
TEST_F(UpgradeViewTest, TheTopGradeHasNothingToRiseTo) {
    trophies(1000);
    holdGrade(2, 0);
    page->setData(rise(2, 0));
    EXPECT_TRUE(node({"reward_layout", "current_reward_layout_0"})->isVisible());
    EXPECT_EQ(text({"reward_layout", "current_reward_layout_0", "down_sp_0", "grade_txt_0"}),
              "段位3");
    EXPECT_EQ(text({"right_layout", "fight_layout", "desc1"}), "依次击败以上3人可进阶到段位3");
    EXPECT_FALSE(page->helpTxt);

    holdGrade(3, 1);
    page->setData(rise(3, 1));
    EXPECT_FALSE(node({"reward_layout", "current_reward_layout_0"})->isVisible());
    // The controls are hidden one by one inside fight_layout, while the note is added beside that
    // layout, under right_layout.
    for (const char* name : {"desc1", "desc2", "cup_val", "Image_29", "fight_btn"})
        EXPECT_FALSE(node({"right_layout", "fight_layout", name})->isVisible()) << name;
    ASSERT_TRUE(page->helpTxt);
    EXPECT_EQ(page->helpTxt->getString(), "您已经达到最高段位");
    EXPECT_EQ(node({"right_layout", "top_note"}), page->helpTxt);
    EXPECT_EQ(marks(), (Strings{"lock frozen", "lock", "lock"}));
    // The hidden label still holds the text drawn for grade 2; the top grade does not rewrite it.
    EXPECT_EQ(text({"right_layout", "fight_layout", "desc1"}), "依次击败以上3人可进阶到段位3");
    // Drawing the top grade again must reuse or replace the note, never add another.
    page->setData(rise(3, 1));
    int notes = 0;
    for (const NodePtr& child : node({"right_layout"})->getChildren())
        notes += child->getName() == "top_note";
    EXPECT_EQ(notes, 1);

    // Lower again: the note goes, the controls come back.
    holdGrade(1, 0);
    page->setData(rise(1, 0));
    // The field is cleared along with the node, so helpTxt being set tells whether the note is on
    // the page.
    EXPECT_FALSE(page->helpTxt);
    EXPECT_EQ(node({"right_layout", "top_note"}), nullptr);
    EXPECT_TRUE(node({"reward_layout", "current_reward_layout_0"})->isVisible());
    EXPECT_TRUE(node({"right_layout", "fight_layout", "fight_btn"})->isVisible());
}

TEST_F(UpgradeViewTest, OnlyACompletedPromotionPlaysTheRise) {
    trophies(500);
    holdGrade(2, 0);
    // Counts by name among the root's direct children, which is where the effect is attached.
    const auto effects = [this] {
        int n = 0;
        for (const NodePtr& child : page->root->getChildren())
            n += child->getName() == "rise_effect";
        return n;
    };
    page->setData(rise(2, 0));              // the state of 11301: no code
    // A success code alone is not enough: with 1 or 2 guardians beaten the grade has not changed.
    // The refused update below has the count 0 but the wrong code. Only code 1 together with count
    // 0 is a promotion.
    page->setData(rise(2, 1, int64_t{1}));  // a guardian beaten
    page->setData(rise(2, 2, int64_t{1}));
    page->setData(rise(2, 0, int64_t{0}));  // a refused update
    EXPECT_EQ(effects(), 0);
    page->setData(rise(2, 0, int64_t{1}));
    ASSERT_EQ(effects(), 1);
    const NodePtr effect = page->root->getChildByName("rise_effect");
    const auto badge = std::dynamic_pointer_cast<engine::Sprite>(effect->getChildByName("badge"));
    ASSERT_TRUE(badge);
    // The badge is that of the grade just reached, 2.
    EXPECT_EQ(std::filesystem::path(badge->getResourceName()).stem(), "HZ002");
    // Read before any time passes, so this is the starting scale; it has grown to 1 by 0.35.
    EXPECT_DOUBLE_EQ(badge->getScale(), 0.1);
    step(0.35);
    EXPECT_DOUBLE_EQ(badge->getScale(), 1);
    step(0.3);
    // 0.35 and 0.3 make 0.65 in total, by which time the effect has removed itself from the root.
    EXPECT_EQ(effects(), 0) << "gone when its animation completes";
}

TEST_F(UpgradeViewTest, GradesWithoutARowOrWithFewGuardiansDoNotFail) {
    trophies(100);
    Value rows = arena_testing::riseRows();
    // Leaves grade 1 a single guardian while the page still has three cards; the other two must
    // stay locked with an empty name.
    rows[1].set("mon_list", Value::array({30001}));
    replaceTable("TrophyArenaRise", rows);
    holdGrade(1, 0);
    page->setData(rise(1, 0));
    EXPECT_EQ(marks(), (Strings{"select", "lock", "lock"}));
    EXPECT_EQ(text({"right_layout", "enemy_layout", "enemy2", "enemy_base2", "enemy_name2"}), "");
    // Grades on both sides of the ladder. For 0 the test asks only that the call returns; for 9
    // the page behaves as at the top grade.
    page->setData(rise(0, 0));
    page->setData(rise(9, 0));
    EXPECT_TRUE(page->helpTxt) << "beyond the ladder there is nothing to rise to";
    // A null record must be accepted too; nothing is checked after it.
    page->setData(nullptr);
}

}  // namespace
