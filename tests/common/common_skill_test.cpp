/*
 * Checks the skill tips box and the skill cell against a small skill table put into the config
 * before each test. The box is filled directly from a skill record and one career's rows, so its
 * texts, colours and size can be compared with worked values. The cell is given a skill id, and
 * touches reach it through the event dispatcher. While a finger holds the cell, its box is in the
 * tips manager's list, and the tests read that list to see whether a box is open.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/common_skill.h"
#include "common/common_skill_tips.h"
#include "common/common_tips_manager.h"
#include "common/dialog_fixture.h"
#include "common/game_data.h"
#include "common/node_factories.h"
#include "common/richlabel/rich_label.h"
#include "config/config_color.h"
#include "engine/core/event_dispatcher.h"
#include "engine/drawing/progress_timer.h"
#include "engine/drawing/sprite.h"
#include "support/screen_width.h"
#include "support/value_records.h"

using common::CommonSkill;
using common::CommonSkillTips;
using common::CommonTipsManager;
using engine::Value;
using engine::Vec2;
using testing_support::record;

namespace {

// Two skills cover the two sides of the box: 101 has a short description, a cooldown and a row for
// its group, while 102 has a long description, no cooldown and no such row.
class CommonSkillTest : public testing_support::DialogTest {
  protected:
    void SetUp() override {
        DialogTest::SetUp();
        Value skills = Value::table();
        skills.set(101, record({{"name", Value("烈焰")},
                                {"lev", Value(int64_t{40})},
                                {"desc", Value("造成伤害")},
                                {"icon", Value("1001")},
                                {"icon_type", Value(int64_t{3})},
                                {"group", Value(int64_t{7})},
                                {"type", Value(int64_t{1})},
                                {"cd", Value(int64_t{3})}}));
        skills.set(102, record({{"name", Value("护盾")},
                                {"lev", Value(int64_t{1})},
                                {"desc", Value(std::string(600, 'a'))},
                                {"icon", Value("1002")},
                                {"icon_type", Value(int64_t{1})},
                                {"group", Value(int64_t{8})},
                                {"cd", Value(int64_t{0})}}));
        base::Config::set("Skill", skills);
        Value careers = Value::table();
        Value rows = Value::table();
        // Rows are found by career and then by the skill's group, so career 2 and group 7 lead to
        // skill 101. Group 8 has no row, which is the case skill 102 exercises.
        rows.set(7, record({{"type", Value("群体技能")}, {"quality", Value(int64_t{4})}}));
        careers.set(2, rows);
        base::Config::set("RoleCareerSkill", careers);
    }
    static Value skill(int64_t id) { return base::Config::get("Skill")[id]; }
};

TEST_F(CommonSkillTest, TheTipsBoxShowsTheSkillAndFitsItsDescription) {
    common::GameData::getInstance().setRoleVo(record({{"career", Value(int64_t{2})}}));
    auto box = CommonSkillTips::New();
    box->updateVo(skill(101), base::Config::get("RoleCareerSkill")[2]);
    EXPECT_EQ(box->name_label->getString(), "烈焰");
    EXPECT_EQ(box->lev_label->getString(), "(40级)");
    EXPECT_EQ(box->type_label->getString(), "群体技能");
    // The colour follows the quality of the group's row, 4 here; the skill record itself has no
    // quality field.
    EXPECT_EQ(box->name_label->getTextColor(), *config::ConfigColor::quality4BColor(4));
    EXPECT_EQ(
        box->cd_label->getString(),
        "冷却 <div fontcolor=" + config::ConfigColor::tranformC3bTostr(310) + ">3</div> 回合");
    EXPECT_EQ(box->getContentSize(), engine::Size(320, 240));  // short description
    // The description is placed 135 below the top edge, at 240 - 135 = 105.
    EXPECT_EQ(box->desc_label->getPosition(), Vec2(20, 240 - 135));

    // A long description grows the box; without a row for its group the kind is empty and
    // the name keeps its colour.
    auto other = CommonSkillTips::New();
    // Read before the update, because the fallback is the colour the label was built with.
    const engine::Color4B before = other->name_label->getTextColor();
    other->updateVo(skill(102), base::Config::get("RoleCareerSkill")[2]);
    EXPECT_EQ(other->cd_label->getString(), common::richtext("无冷却时间", 5));
    EXPECT_EQ(other->type_label->getString(), "");
    EXPECT_EQ(other->name_label->getTextColor(), before);
    const double dh = other->desc_label->getSize().height;
    // 120 + 80 + 20 + 20 is exactly the 240 of the short box, so a text must be higher than 80 to
    // show the growth. A text 300 high would give a box of 460.
    ASSERT_GT(dh, 80);
    EXPECT_EQ(other->getContentSize().height, 120 + dh + 20 + 20);

    // No skill record: the box stays as built.
    auto empty = CommonSkillTips::New();
    empty->updateVo(Value(), Value());
    EXPECT_EQ(empty->name_label->getString(), "怒吼");
    EXPECT_EQ(empty->max_height, 0);
}

// The level stands 5 after the skill's name as drawn, whatever the name's length.
TEST_F(CommonSkillTest, TheLevelStandsFiveAfterTheNameAsDrawn) {
    common::GameData::getInstance().setRoleVo(record({{"career", Value(int64_t{2})}}));
    auto box = CommonSkillTips::New();
    box->updateVo(skill(101), base::Config::get("RoleCareerSkill")[2]);
    // The gap runs from the right edge of the name's bounding box to the level's x. The tolerance
    // of 1 is there because text widths need not be whole numbers.
    EXPECT_NEAR(box->lev_label->getPositionX() - box->name_label->getBoundingBox().getMaxX(), 5, 1);
}

TEST_F(CommonSkillTest, TheCellShowsItsSkillSelectionAndCooldown) {
    auto cell = CommonSkill::New(
        services::ViewManager::getInstance().getLayerByTag(services::ViewMgrTag::UI_TAG), "", 0, 0,
        1, true);
    EXPECT_FALSE(cell->badge->isVisible());
    cell->setData(101, 2);
    EXPECT_TRUE(cell->badge->isVisible());
    EXPECT_EQ(cell->getSkillBid(), 101);

    cell->setSelected(false);  // nothing made yet
    EXPECT_EQ(cell->select_mark, nullptr);
    // The mark is made by the first selection, so a cell that was only deselected has no such
    // node.
    cell->setSelected(true);
    EXPECT_TRUE(cell->select_mark->isVisible());

    cell->setCDTime(true, 2, 3);
    const auto sweep = cell->cd_sweep;
    // 2 of 3 is 66.67 percent, and the expected value is cut to 66, not rounded to 67.
    EXPECT_EQ(sweep->getPercentage(), 66);
    EXPECT_EQ(cell->cd_label->getString(), "2");
    cell->setCDTime(false);
    // Ending the cooldown hides the sweep instead of dropping it; the pointer comparison below
    // finds the same one in use again.
    EXPECT_FALSE(sweep->isVisible());
    EXPECT_FALSE(cell->cd_label->isVisible());
    cell->setCDTime(true, 1, 0);  // no total: an empty sweep, never a division by 0
    EXPECT_EQ(cell->cd_sweep, sweep);
    EXPECT_TRUE(sweep->isVisible());
    EXPECT_EQ(sweep->getPercentage(), 0);

    cell->setFreeCell();
    // Freeing the cell clears the id as well as the picture, so a reused cell does not report its
    // former skill.
    EXPECT_FALSE(cell->getSkillBid());
    EXPECT_FALSE(cell->icon->isVisible());
}

TEST_F(CommonSkillTest, HoldingTheCellShowsItsTipsAndTappingCallsTheOwner) {
    auto layer = services::ViewManager::getInstance().getLayerByTag(services::ViewMgrTag::UI_TAG);
    auto cell = CommonSkill::New(layer);
    cell->setPosition({200, 200});
    cell->setData(101, 2);
    // With this listener the box opens on touch down and closes on the lift.
    cell->addListener();
    auto& touch = engine::EventDispatcher::getInstance();
    touch.touchBegan(1, {245, 245});
    auto& tips = CommonTipsManager::getInstance();
    ASSERT_EQ(tips.tipsList().size(), 1u);
    // The cast proves which kind of box the cell opened. The shared pointer also keeps the box
    // alive once the manager has dropped it, which the parent check after the lift needs.
    auto box = std::dynamic_pointer_cast<CommonSkillTips>(tips.tipsList()[0]);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->name_label->getString(), "烈焰");
    // The box is placed from the touch point, not from the cell; 320 x 240 is its size for the
    // short description of skill 101.
    EXPECT_EQ(box->root_wnd->getPosition(),
              CommonTipsManager::tipsPosition({245, 245}, {320, 240}));
    touch.touchEnded(1, {245, 245});
    EXPECT_TRUE(tips.tipsList().empty());
    EXPECT_EQ(box->root_wnd->getParent(), nullptr);

    int calls = 0;
    cell->addClickCallBack([&](CommonSkill&) { ++calls; });
    tapAt({245, 245});
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(tips.tipsList().empty());  // the listener was replaced
    // A freed cell ignores taps although its callback was set, so the count stays at 1.
    cell->setFreeCell();
    tapAt({245, 245});
    EXPECT_EQ(calls, 1);
}

// A touch that is cancelled closes the tips as a lift does: the list dragged from the cell,
// the finger slid off it, the page closed under the finger.
TEST_F(CommonSkillTest, ACancelledTouchClosesTheTips) {
    enum class Ends { ListDragged, SlidOff, PageClosed };
    for (const Ends ends : {Ends::ListDragged, Ends::SlidOff, Ends::PageClosed}) {
        SCOPED_TRACE(static_cast<int>(ends));
        auto layer =
            services::ViewManager::getInstance().getLayerByTag(services::ViewMgrTag::UI_TAG);
        auto page = engine::Node::create();
        // In a window's frame where the screen shows it.
        testing_support::windowPageHost(layer)->addChild(page);
        // The list's top, or the page itself: the cell stands at (200, 200) of the frame.
        std::shared_ptr<CommonSkill> cell;
        if (ends == Ends::PageClosed) {
            cell = CommonSkill::New(page);
            cell->setPosition({200, 200});
        } else {
            auto list = common::createScrollView(300, 300, 100, 100, page);
            list->setInnerContainerSize({300, 900});
            cell = CommonSkill::New(list);
            // The list shows the top 300 of its 900, which shifts the content by 300 - 900 = -600.
            // A cell at y 700 therefore appears at 100 in the list and at 200 in the page, and x
            // is 100 + 100 = 200.
            cell->setPosition({100, 700});
        }
        cell->setData(101, 2);
        cell->addListener();
        auto& touch = engine::EventDispatcher::getInstance();
        auto& tips = CommonTipsManager::getInstance();
        const auto at = [&page](Vec2 p) { return page->convertToWorldSpace(p); };
        // Worked out while the page is still attached, since the last case lifts the finger after
        // the page is gone.
        const Vec2 on = at({245, 245});
        touch.touchBegan(1, on);
        ASSERT_EQ(tips.tipsList().size(), 1u);
        switch (ends) {
            case Ends::ListDragged:
                // A move of 55 upwards is enough for the list to take the touch as a scroll, which
                // ends the cell's touch before the lift.
                touch.touchMoved(1, at({245, 300}));
                EXPECT_TRUE(tips.tipsList().empty()) << "the list took the drag";
                touch.touchEnded(1, at({245, 300}));
                break;
            case Ends::SlidOff:
                // 360 is past the cell but still inside the list, which spans 100 to 400, and the
                // move is purely sideways.
                touch.touchMoved(1, at({360, 245}));
                touch.touchEnded(1, at({360, 245}));
                break;
            case Ends::PageClosed:
                page->removeFromParent();
                EXPECT_TRUE(tips.tipsList().empty()) << "closed with its page";
                // The lift still arrives after the page is gone and must find nothing more to
                // close.
                touch.touchEnded(1, on);
                break;
        }
        EXPECT_TRUE(tips.tipsList().empty());
        // A page left attached would lie under the next pass; the closed one has no parent any
        // more and is skipped.
        if (page->getParent()) page->removeFromParent();
    }
}

}  // namespace
