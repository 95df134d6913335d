/*
 * Checks the forge's breach page: the notice, the stage text, the lock animation and the vertical
 * placement for items at different breach levels. The fixture writes the design rows, the worn bag
 * and two skeletons before it creates the page. The tests then put items on the page through
 * show(), in one case also fire success events, and read the page's widgets. The page keeps its
 * state from one show() to the next, so most tests fill it more than once and compare what was
 * replaced, reused or left alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "common/richlabel/rich_label.h"
#include "config/config_color.h"
#include "engine/drawing/scale9_sprite.h"
#include "game/equipforge/equipforge_events.h"
#include "game/equipforge/forge_top_fixture.h"
#include "game/equipforge/view/breach/equip_breach_top.h"
#include "support/skeleton_files.h"

namespace {

using engine::Value;
using game::EquipBreachTop;
namespace Events = game::EquipForgeEvents;

using forge_testing::kRoleEquip;

class ForgeTopBreachTest : public forge_testing::ForgeTopTest {
  protected:
    void SetUp() override {
        ForgeTopTest::SetUp();
        itemRow(6001, R"({"type": 100, "lev": 80})");
        itemRow(6002, R"({"type": 108, "lev": 80})");
        table("BreakStageConfig", R"({"100": [{"desc": "强化上限提升至15"},
                                              {"desc": "强化上限提升至18"}]})");
        // Breach levels 0, 1 and 5 (beyond the last stage); 64 has no breach rows, 65 no
        // extension values at all.
        fillBag(kRoleEquip, R"([
            {"id": 61, "bid": 6001, "pos": 1, "attrs_ext": [{"attr_code": 24, "attr_val": 100}]},
            {"id": 62, "bid": 6001, "pos": 2, "attrs_ext": [{"attr_code": 46, "attr_val": 1}]},
            {"id": 63, "bid": 6001, "pos": 3, "attrs_ext": [{"attr_code": 46, "attr_val": 5}]},
            {"id": 66, "bid": 6001, "pos": 6, "attrs_ext": [{"attr_code": 24, "attr_val": 90}]},
            {"id": 64, "bid": 6002, "pos": 4, "attrs_ext": [{"attr_code": 46, "attr_val": 1}]},
            {"id": 65, "bid": 6001, "pos": 5}])");
        // Each skeleton holds one animation named like its file, so lockPlays() can tell the two
        // locks apart by the track name.
        for (const char* effect : {"E60376", "E60374"})
            testing_support::writeSkeleton(writableDir(), effect, {{effect, 1, {}}});
        top = EquipBreachTop::New(nullptr, host);
    }
    void TearDown() override {
        checkScreensLeftOpen();
        // The page is dropped while its host node still exists, as the base TearDown removes the
        // host.
        top.reset();
        ForgeTopTest::TearDown();
    }
    void show(int64_t id) { top->setDataVo(held(kRoleEquip, id)); }
    static std::string notice(const std::string& breach) {
        // Both highlighted parts share palette colour 309. Only the breach word differs between a
        // first and a later breach.
        const std::string c = config::ConfigColor::tranformC3bTostr(309);
        return "装备已到达<div fontcolor=" + c + ">强化的上限</div>，需要进行<div fontcolor=" + c +
               ">" + breach + "</div>才能继续强化，突破后：";
    }

    // The animation the lock plays, as "t0=E60376(loop)".
    std::string lockPlays() const {
        // The text from "t0=" to the end of the description is returned, with the leading space
        // dropped by the + 1. Without a lock or a track the result is "".
        const std::string shown = top->lock_bg ? top->lock_bg->describe() : "";
        const size_t track = shown.find(" t0=");
        return track == std::string::npos ? "" : shown.substr(track + 1);
    }

    std::shared_ptr<EquipBreachTop> top;
};

TEST_F(ForgeTopBreachTest, FirstBreachAndLaterBreachesPickNoticeStageAndLock) {
    // Item 61 has no attribute 46 and counts as level 0, which picks the first stage row. Item 62
    // has the value 1 and picks the second.
    show(61);
    EXPECT_EQ(top->descLabel->getString(), notice("突破"));
    EXPECT_EQ(top->skillLabel->getString(), "强化上限提升至15");
    EXPECT_EQ(top->effectName, "E60376");
    EXPECT_EQ(lockPlays(), "t0=E60376(loop)");
    // A copy of the handle, so the old node can still be examined after the page has put another
    // one in its place.
    const auto firstLock = top->lock_bg;
    ASSERT_TRUE(firstLock && firstLock->isVisible());
    show(62);
    EXPECT_EQ(top->descLabel->getString(), notice("二次突破"));
    EXPECT_EQ(top->skillLabel->getString(), "强化上限提升至18");
    EXPECT_EQ(top->effectName, "E60374");
    EXPECT_EQ(lockPlays(), "t0=E60374(loop)");
    EXPECT_FALSE(firstLock->getParent());  // replaced
    const auto secondLock = top->lock_bg;
    // Past the last stage the last one stays.
    show(63);
    EXPECT_EQ(top->descLabel->getString(), notice("二次突破"));
    // Items 62 and 63 play the same effect, so the lock must be the same node and not a rebuilt
    // one.
    EXPECT_EQ(top->lock_bg, secondLock);
}

TEST_F(ForgeTopBreachTest, TwoFirstBreachItemsShareOneLockNode) {
    show(61);
    const auto lock = top->lock_bg;
    show(66);
    EXPECT_EQ(top->lock_bg, lock);
    EXPECT_EQ(lockPlays(), "t0=E60376(loop)");
}

TEST_F(ForgeTopBreachTest, SuccessHidesTheLockUntilTheNextFill) {
    show(61);
    // The answer names a bag and an item. Item 62 is not the one shown, so the lock has to stay;
    // only the answer for 61 hides it.
    fire(Events::EQUIPFORGE_BREACH_SUCC, {Value(kRoleEquip), Value(62)});
    EXPECT_TRUE(top->lock_bg->isVisible());
    fire(Events::EQUIPFORGE_BREACH_SUCC, {Value(kRoleEquip), Value(61)});
    EXPECT_FALSE(top->lock_bg->isVisible());
    // The effect name is unchanged here, so reusing the lock must also make it visible again.
    show(61);
    EXPECT_TRUE(top->lock_bg->isVisible());
}

TEST_F(ForgeTopBreachTest, NoticeStandsTwentyAboveTheCentredDescription) {
    show(61);
    const double noticeH = top->descLabel->getSize().height;
    const double descH = top->skillLabel->getSize().height;
    // The label's y is its top edge. With a notice 40 high and a description 30 high, the free
    // space is floor((236 - 90) / 2) = 73, which puts the description at bottom + 103 and the
    // notice at bottom + 163.
    const double descTop = top->skillLabel->getPositionY();
    EXPECT_EQ(top->descLabel->getPositionY() - descTop, 20 + noticeH);
    // Centred (floored) in the 236 high backdrop that stands on its bottom edge.
    const double bottom = top->jianbianBg->getPositionY();
    EXPECT_EQ(descTop, std::floor((236 - (noticeH + 20 + descH)) / 2) + bottom + descH);
}

TEST_F(ForgeTopBreachTest, ItemsWithoutStagesOrExtensionsOnlyRefreshTheCell) {
    // Item 61 leaves known texts behind, so the checks below can tell an untouched page from a
    // cleared one.
    show(61);
    show(64);
    EXPECT_EQ(top->descLabel->getString(), notice("突破"));
    EXPECT_EQ(top->stand.shown, held(kRoleEquip, 64));
    show(65);
    EXPECT_EQ(top->effectName, "E60376");
    EXPECT_EQ(top->stand.shown, held(kRoleEquip, 65));
}

}  // namespace
