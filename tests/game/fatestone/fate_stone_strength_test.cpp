/*
 * Checks the window that strengthens a worn fate stone: its texts and pictures, the single
 * attempt, the timed run of ten, and the answers to both. The fixture gives the role 1000 crystal,
 * and a helper puts on one stone of the wanted level and star before opening the window on it.
 * Message 21434 carries each attempt and its answer, and an answer finds its stone by item id. A
 * run sends its first attempt at the press and one more after each kRunStep, so these tests
 * advance frames and drain the connection before they count. A last suite repeats the window on
 * the shipped tables.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "base/label_sizing.h"
#include "common/common_asset_item.h"
#include "common/custom_button.h"
#include "common/richlabel/rich_label.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/screen_dump.h"
#include "engine/drawing/sprite.h"
#include "engine/platform/file_utils.h"
#include "engine/widgets/button.h"
#include "fate_stone_fixture.h"
#include "game/backpack/back_pack_const.h"
#include "game/fatestone/strength/fate_stone_strength_panel.h"
#include "game/role/role_ctrl.h"
#include "game/role/role_vo.h"
#include "support/geometry_printers.h"
#include "support/picture_size.h"
#include "support/skeleton_files.h"

namespace {

using engine::Value;
using fatestone_testing::FateStoneTest;
using game::FateStoneStrengthPanel;
namespace Bag_Code = game::BackPackConst::Bag_Code;

class FateStoneStrengthTest : public FateStoneTest {
  protected:
    void SetUp() override {
        FateStoneTest::SetUp();
        login(110);
        setCrystal(1000);
    }
    void TearDown() override { FateStoneTest::TearDown(); }
    // Writes the attribute on the role directly, without a server message, so a test can change
    // what the role owns while a run is going.
    static void setCrystal(int64_t n) {
        game::RoleCtrl::getInstance().getRoleVo()->setRoleAttribute("crystal", Value(n));
    }
    const std::shared_ptr<FateStoneStrengthPanel>& panel() { return ctrl().getStrengthPanel(); }
    // A worn stone of the role (id 11, slot 1) with the level, star and failure bonus.
    common::GoodsVoPtr open(int64_t lev, int64_t star, int64_t bonus = 0) {
        // The first argument lists the role's own stones, the second those of partners. Quality is
        // fixed at 4; only level and star vary between tests.
        worn(stone(11, 7001, 0, 1, lev, star, 4), "");
        auto vo = data().getRoleFateStoneById(11);
        // The bonus has to be on the stone before the window opens, since the opening draws the
        // success line from it. It counts tenths of a percent: 35 shows as +3.5%.
        vo->setAttrExtByCode(common::GoodsVo::AttrExt::fateStoneStrengthFail, bonus);
        ctrl().openStrengthPanel(vo, true, Value::table(), {});
        return vo;
    }
    std::string line() { return panel()->succLabel->getString(); }
    // Reads the single-attempt button and lets it stand for the pair.
    bool buttonsOn() { return panel()->oneBtn->getButton()->isTouchEnabled(); }
    // A tap on "精炼10次", as the player makes it.
    void tapTen() {
        // Goes through the dispatcher, so a button whose touch is off ignores it. clickTenBtnFunc
        // skips that check, which is why the test of a second tap uses this helper.
        engine::Button* btn = panel()->tenBtn->getButton();
        const engine::Size size = btn->getContentSize();
        engine::EventDispatcher::getInstance().tap(
            btn->convertToWorldSpace({size.width / 2, size.height / 2}));
    }
    void frames(double s) {
        for (double t = 0; t < s; t += 1.0 / 60)
            step(1.0 / 60);
    }
};

// The bonus is written beside the table's rate and not added to it: with a rate of 30% and a bonus
// of 35 the line still says 30%, followed by +3.5%. The open holiday adds its own +3% after that.
TEST_F(FateStoneStrengthTest, SuccessLineShowsTheTableRateWithTheBonusBeside) {
    struct Case {
        int64_t lev, star, bonus;
        bool lucky;
        std::string has;
        bool on;
    };
    // The space after the percent sign pins the end of the rate, and "</div>" the end of the
    // bonus. At level 15 the buttons stay on, because the press itself answers with a toast; only
    // a missing cost row turns them off.
    const std::vector<Case> cases = {
        {0, 3, 0, false, "本次成功率：90% ", true},
        {9, 5, 35, false, "本次成功率：30% ", true},
        {9, 5, 35, false, ">+3.5%</div>", true},
        {9, 5, 35, true, ">+3.5%  +3%</div>", true},
        {15, 5, 0, false, "已满级", true},
        // No cost row: no made-up rate, and nothing to press.
        {0, 4, 0, false, "本次成功率：--", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.has);
        // Set for each case, with an empty list where none applies, so the holiday of the lucky
        // case does not carry over into the next.
        openHolidays(c.lucky ? std::vector<int64_t>{5084} : std::vector<int64_t>{});
        open(c.lev, c.star, c.bonus);
        EXPECT_NE(line().find(c.has), std::string::npos) << line();
        EXPECT_EQ(buttonsOn(), c.on);
        // The window is closed and a frame run, so the next case opens a new one instead of
        // reusing the last one's labels.
        panel()->close();
        step(0.1);
    }
}

// The stone's picture comes from the fate stone folder, turned to its slot as the slot cells
// turn it.
TEST_F(FateStoneStrengthTest, TheStonePictureIsItsSlotsPictureTurnedToTheSlot) {
    // The small picture must be in the writable folder before the window loads it. Its size is
    // what the check below recognises, so a match means this very file was drawn.
    testing_support::writeSmallPictures(writableDir(), {"fatestone/stone2_0"});
    worn(stone(12, 7002, 0, 2, 0, 3, 4), "");
    ctrl().openStrengthPanel(data().getRoleFateStoneById(12), true, Value::table(), {});
    const auto& icon = panel()->item_icon;
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(testing_support::drawnSize(*icon), testing_support::kSmallPicture)
        << "the picture of slot 2 at level 0";
    EXPECT_DOUBLE_EQ(icon->getRotation(), 60);
}

// "精炼成功时" heads the attribute lines as a decorated title, 370 x 20 with its text at 20
// points between the two ornaments.
TEST_F(FateStoneStrengthTest, TheAttributeSectionHasTheDecoratedTitle) {
    testing_support::writeSmallPictures(writableDir(), {"common/line7"});
    open(0, 3);
    ASSERT_TRUE(panel()->isOpen());
    const auto title = panel()->rightPanel->getChildByName("attrs_title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getContentSize(), (engine::Size{370, 20}));
    const auto text =
        std::dynamic_pointer_cast<base::SizedLabel>(title->getChildByName("attrs_title_text"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), "精炼成功时");
    // The label keeps a scale relative to kConstFontSize, so the product is its size in points;
    // half a point is left for rounding.
    EXPECT_NEAR(text->getConstScale() * base::kConstFontSize, 20, 0.5);
    const std::string dump = engine::dumpScreenTree(*title);
    size_t ornaments = 0;
    // Each search starts one character after the last hit, so every mention of the picture in the
    // dump is counted once.
    for (size_t at = dump.find("common/line7"); at != std::string::npos;
         at = dump.find("common/line7", at + 1))
        ++ornaments;
    EXPECT_EQ(ornaments, 2u) << dump;
}

// The cost is a crystal box: the crystal's icon and own/cost, without the box's add button.
TEST_F(FateStoneStrengthTest, TheCostShowsInACrystalBox) {
    testing_support::writePng(writableDir() / "resource" / "common" / "crystal.png");
    open(0, 3);
    ASSERT_TRUE(panel()->isOpen());
    const std::string dump = engine::dumpScreenTree(*panel()->costItem->getRoot());
    EXPECT_NE(dump.find("resource/common/crystal.png"), std::string::npos) << dump;
    // The role owns the 1000 from SetUp, and the fixture's row for level 0 and star 3 costs 100.
    EXPECT_EQ(panel()->costLabel->getString(), "1000/100");
    EXPECT_FALSE(panel()->costItem->getAddBtn()->isVisible());
    EXPECT_EQ(panel()->costItem->getRoot()->getParent(), panel()->getPanelContainer().get());
}

// The checks are met one at a time: top level, a missing cost row, then too little crystal. Only
// the last press passes, so the sent fields hold a single value each, which also shows that the
// refused presses sent nothing.
TEST_F(FateStoneStrengthTest, OneAttemptChecksLevelRowAndCrystalBeforeSending) {
    open(15, 5);
    EXPECT_FALSE(panel()->clickOneBtnFunc());
    EXPECT_EQ(lastToast(), "已满级！");
    panel()->close();
    step(0.1);

    open(0, 4);
    EXPECT_FALSE(panel()->clickOneBtnFunc());
    panel()->close();
    step(0.1);

    open(0, 3);
    // One short of the cost is refused and the exact cost is enough, so the comparison allows
    // equality.
    setCrystal(99);
    EXPECT_FALSE(panel()->clickOneBtnFunc());
    setCrystal(100);
    EXPECT_TRUE(panel()->clickOneBtnFunc());
    EXPECT_EQ(sentField(21434, "bag_code"), std::vector<int64_t>{Bag_Code::FATESTONE_ROLEPACK});
    EXPECT_EQ(sentField(21434, "item_id"), std::vector<int64_t>{11});
}

// With 300 crystal and a cost of 100, the run pays for three attempts. The five rounds leave time
// for a fourth, which must not come.
TEST_F(FateStoneStrengthTest, ATenRunStopsWhenTheCrystalRunsOut) {
    open(0, 3);
    setCrystal(300);
    panel()->clickTenBtnFunc(10);
    EXPECT_FALSE(buttonsOn());
    for (int i = 0; i < 5; ++i) {
        // Drained first, so the count below includes the attempt just sent. The crystal is worked
        // out afresh from 300 each round, 200 then 100 then 0, so a round without a new attempt
        // takes nothing.
        drain();
        // The server takes the cost of each attempt that arrives.
        setCrystal(300 - 100 * static_cast<int64_t>(sentCount(21434)));
        // The extra 0.05 s makes sure that the run's timer comes due within the round despite
        // frame rounding.
        frames(FateStoneStrengthPanel::kRunStep + 0.05);
    }
    EXPECT_EQ(sentCount(21434), 3u);
    EXPECT_TRUE(buttonsOn());
    EXPECT_FALSE(panel()->running);
}

// A refusal only shows the server's text: the run goes on while its own checks pass, its
// buttons stay off, and a tap on them meanwhile starts nothing.
TEST_F(FateStoneStrengthTest, ATenRunGoesOnAfterARefusal) {
    open(0, 3);
    tapTen();
    play(R"([{"expect": 21434}, {"send": 21434, "fields": {"code": 0, "msg": "精炼中",
              "bag_code": 14, "item_id": 11}}])");
    EXPECT_EQ(lastToast(), "精炼中");
    EXPECT_TRUE(panel()->running);
    EXPECT_FALSE(buttonsOn());
    frames(0.5);
    tapTen();
    // Nine attempts are left after the first, so twelve steps are more than enough, and an
    // eleventh attempt from the second tap would be counted. Nothing takes the 1000 crystal here,
    // so the crystal check passes throughout.
    frames(12 * FateStoneStrengthPanel::kRunStep);
    drain();
    EXPECT_EQ(sentCount(21434), 10u);
    EXPECT_FALSE(panel()->running);
    EXPECT_TRUE(buttonsOn());
}

TEST_F(FateStoneStrengthTest, ATenRunStopsWhenTheConnectionIsLost) {
    open(0, 3);
    panel()->clickTenBtnFunc(10);
    frames(FateStoneStrengthPanel::kRunStep + 0.05);
    drain();
    // One attempt at the press and one after the first step.
    EXPECT_EQ(sentCount(21434), 2u);
    peer.closeClient();
    // Closing the peer's end is not seen at once. The steps below count only after the client
    // itself reports the connection as gone.
    pumpUntil([&] { return !net.IsLoginServerConnect(); });
    frames(3 * FateStoneStrengthPanel::kRunStep);
    EXPECT_FALSE(panel()->running);
    EXPECT_TRUE(buttonsOn());
}

// Three answers in turn: a success for item 99, which is not the stone shown and changes nothing;
// a failure for item 11, which only raises the bonus; and a success for item 11, which plays an
// effect.
TEST_F(FateStoneStrengthTest, AnswersRefreshTheirOwnStoneAndSuccessPlaysItsLevelEffect) {
    open(0, 3);
    const std::string before = line();
    play(R"([{"send": 21434, "fields": {"code": 1, "msg": "", "bag_code": 14, "item_id": 99,
              "is_suc": 1, "new_lev": 1}}])");
    EXPECT_EQ(line(), before);
    EXPECT_TRUE(panel()->played_effects.empty());

    // The failure sends the stone's new extra attributes. Code 68 is the bonus in tenths of a
    // percent, so 50 reads as +5%.
    play(R"([{"send": 21434, "fields": {"code": 1, "msg": "", "bag_code": 14, "item_id": 11,
              "is_suc": 0, "new_lev": 0, "attrs_ext": [{"attr_code": 66, "attr_val": 3},
              {"attr_code": 68, "attr_val": 50}]}}])");
    EXPECT_NE(line().find("+5%"), std::string::npos) << line();
    EXPECT_TRUE(panel()->played_effects.empty());

    play(R"([{"send": 21434, "fields": {"code": 1, "msg": "", "bag_code": 14, "item_id": 11,
              "is_suc": 1, "new_lev": 1}}])");
    // Fatal on purpose: front() on an empty list is undefined.
    ASSERT_FALSE(panel()->played_effects.empty());
    EXPECT_EQ(panel()->played_effects.front(), "E60681");
}

// Builds the lines from a bare stone, without opening a window. A grant is the position of the row
// whose level comes next, and a placeholder stands in only when the stone has no line there yet.
TEST_F(FateStoneStrengthTest, TheNextGrantAddsAPlaceholderAssistLine) {
    // DestinyName rows: lev 1, 6, 15. At level 5 the next level grants assist line 2.
    auto vo = common::GoodsVo::New();
    vo->intensify_lev = 5;
    Value one = Value::table();
    Value e = Value::table();
    e.set("state", Value(11));
    e.set("code", Value(1));
    e.set("value", Value(100));
    one.append(e);
    vo->setAttrExtListByCode(common::GoodsVo::AttrExtList::FateStoneAssistAttr, one);
    // Level 5 goes to 6, the second row, while the stone has one assist line. So assist[1] is the
    // placeholder, and nextGrant counts from 1.
    auto lines = FateStoneStrengthPanel::buildAttrLines(*vo);
    ASSERT_EQ(lines.assist.size(), 2u);
    EXPECT_TRUE(lines.assist[1].placeholder);
    EXPECT_EQ(lines.nextGrant, 2u);

    // With the strengthening share added on the same order the line grows, no new line.
    Value added = Value::table();
    Value a = Value::table();
    a.set("state", Value(11));
    a.set("code", Value(1));
    a.set("value", Value(25));
    added.append(a);
    added.append(a);  // only the first entry of an order counts
    vo->setAttrExtListByCode(common::GoodsVo::AttrExtList::FateStoneStrengthAssist, added);
    vo->intensify_lev = 0;  // the next level (1) grants line 1, which exists
    // The value is 100 + 25 = 125 in tenths, shown as 12.5. Counting the repeated entry too would
    // give 15.
    lines = FateStoneStrengthPanel::buildAttrLines(*vo);
    ASSERT_EQ(lines.assist.size(), 1u);
    EXPECT_DOUBLE_EQ(lines.assist[0].value, 12.5);
    EXPECT_EQ(lines.nextGrant, 1u);
}

TEST(FateStoneShortNum, PrintsTheShortestForm) {
    EXPECT_EQ(FateStoneStrengthPanel::shortNum(80), "80");
    EXPECT_EQ(FateStoneStrengthPanel::shortNum(3.5), "3.5");
    // In doubles 0.1 + 0.2 is slightly more than 0.3, so the printing has to round that tail away.
    EXPECT_EQ(FateStoneStrengthPanel::shortNum(0.1 + 0.2), "0.3");
}

// The window on the strengthening tables the client ships.
class FateStoneShippedStrengthTest : public FateStoneStrengthTest {
  protected:
    // The base SetUp opens no window, so the shipped tables are in place before the first one is
    // built. Tables not named here stay as the fixture set them.
    void SetUp() override {
        FateStoneStrengthTest::SetUp();
        const auto shipped = nlohmann::json::parse(
            engine::FileUtils::getInstance().getStringFromFile("config/config_destiny_data.json"));
        for (const char* table : {"DestinyCost", "DestinyName", "DestinyRes", "DestinyAttr"})
            replaceTable(table, fatestone_testing::json(shipped.at(table).dump()));
    }
};

TEST_F(FateStoneShippedStrengthTest, EveryLevelAndStarHasARateAndACostAndTheTapSends) {
    // Level 15 is left out because it is the top and has no next attempt. The fifteen levels and
    // five stars make 75 windows, and the trace names the pair that fails.
    for (int64_t lev = 0; lev < 15; ++lev) {
        for (int64_t star = 1; star <= 5; ++star) {
            SCOPED_TRACE(std::to_string(lev) + " " + std::to_string(star));
            open(lev, star);
            // "--" is what the line shows when no cost row is found, so its absence means that the
            // pair has one.
            EXPECT_EQ(line().find("本次成功率：--"), std::string::npos) << line();
            EXPECT_TRUE(buttonsOn());
            panel()->close();
            step(0.1);
        }
    }
    open(3, 2);
    EXPECT_NE(line().find("本次成功率：80% "), std::string::npos) << line();
    EXPECT_EQ(panel()->costLabel->getString(), "1000/320");
    engine::Button* btn = panel()->oneBtn->getButton();
    const engine::Size size = btn->getContentSize();
    engine::EventDispatcher::getInstance().tap(
        btn->convertToWorldSpace({size.width / 2, size.height / 2}));
    // One value in the list means one request in the whole test: opening and closing the 75
    // windows sent none.
    EXPECT_EQ(sentField(21434, "item_id"), std::vector<int64_t>{11});
}

}  // namespace
