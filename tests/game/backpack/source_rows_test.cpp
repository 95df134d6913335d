/*
 * Checks the rows that list ways to obtain an item, by setting a record on a row, tapping it and
 * reading its texts, colours and toasts. In GoodsSource rows the limit in the record decides
 * whether a tap runs the row's action or shows a toast with the reason. The older
 * BackPackGoodsSource rows switch between a dungeon's state and a plain text. Roles, world level
 * and passed dungeons are put in place before the row gets its data, since the row judges them at
 * that moment.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/label_sizing.h"
#include "common/global_constants.h"
#include "config/config_color.h"
#include "engine/core/value.h"
#include "engine/widgets/button.h"
#include "game/backpack/source_fixture.h"
#include "game/backpack/tips/back_pack_goods_source.h"
#include "game/backpack/tips/goods_source.h"
#include "support/screen_width.h"
#include "support/value_records.h"

namespace {

using engine::Value;
using game::BackPackGoodsSource;
using game::GoodsSource;
using testing_support::record;

// limitKey picks the lock under test, lev or world_lev, and the record carries no other limit.
Value way(const char* limitKey, int64_t level) {
    return record({{"name", Value("挂机")},
                   {"source", Value("guaji")},
                   {"limit", record({{limitKey, Value(level)}})}});
}

class SourceRowsTest : public backpack_testing::SourceTest {
  protected:
    // The action is added before any data, so a row has to keep it through setOtherData and
    // setFbData. All rows made here count into the same runs, so a tap is judged by whether the
    // total moved.
    std::shared_ptr<GoodsSource> row() {
        auto r = GoodsSource::New(testing_support::windowPageHost(scene));
        r->setPosition(300, 300);
        r->addCallBack([this] { ++runs; });
        return r;
    }
    int runs = 0;
};

TEST_F(SourceRowsTest, ALevelLockGreysTheRowAndExplainsItself) {
    role(39);
    auto locked = row();
    locked->setOtherData("挂机", way("lev", 40));
    EXPECT_FALSE(locked->is_touch_enabled);
    EXPECT_EQ(locked->title_label->getTextColor(), config::ConfigColor::labelColor(302));
    EXPECT_EQ(locked->title_label->getString(), "挂机");
    // Level 39 is one short of the limit of 40: the tap reaches the button, but it gives the toast
    // instead of the action.
    tapNode(locked->getButton());
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(lastToast(), "40级开放，敬请期待");

    role(40);
    auto open = row();
    // Moved 200 up from the first row, which is still on the scene, so that the two taps aim at
    // different points.
    open->setPosition(300, 500);
    open->setOtherData("挂机", way("lev", 40));
    EXPECT_EQ(open->title_label->getTextColor(), config::ConfigColor::labelColor(301));
    tapNode(open->getButton());
    EXPECT_EQ(runs, 1);
    // The lock was decided when the record was set: the first row stays locked.
    tapNode(locked->getButton());
    EXPECT_EQ(runs, 1);
}

TEST_F(SourceRowsTest, AWorldLevelLockAndDungeonRows) {
    // A role of level 80 would pass a limit of 50, so only the world level of 0 can lock this row.
    role(80);
    common::GlobalConstants::getInstance().WORLD_LEV = 0;
    auto world = row();
    world->setOtherData("挂机", way("world_lev", 50));
    tapNode(world->getButton());
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(lastToast(), "当前世界等级不足50级");

    auto dungeon = row();
    dungeon->setFbData(10001, "dung_easy");
    tapNode(dungeon->getButton());
    EXPECT_EQ(runs, 1);
    // A second action replaces the first.
    int second = 0;
    dungeon->addCallBack([&second] { ++second; });
    tapNode(dungeon->getButton());
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(SourceRowsTest, RichTextAndTheGuideEffectAreMadeOnFirstUse) {
    auto r = row();
    r->setOtherData("商店", record({{"source", Value("npc_shop")}}));
    r->showGuide(false);
    EXPECT_FALSE(r->guide_effect) << "hiding before any showing makes nothing";
    r->showGuide(true);
    ASSERT_TRUE(r->guide_effect);
    EXPECT_TRUE(r->guide_effect->isVisible());
    r->showGuide(false);
    EXPECT_FALSE(r->guide_effect->isVisible());
    r->showRichText(std::string("<div>说明</div>"));
    // The plain title is emptied when the rich text takes over, so the two do not show on top of
    // each other.
    EXPECT_EQ(r->title_label->getString(), "");
    ASSERT_TRUE(r->rich_label);
}

TEST_F(SourceRowsTest, OlderRowsShowTheDungeonStateOrAText) {
    auto r = BackPackGoodsSource::New(testing_support::windowPageHost(scene));
    // Passed, first, or after a passed dungeon: the dungeon service answers whether it is open.
    Value dungeons = Value::table();
    dungeons.set(10001, record({{"prev", Value(0)}, {"name", Value("荒地")}}));
    dungeons.set(10002, record({{"prev", Value(10001)}, {"name", Value("天宫")}}));
    dungeons.set(10003, record({{"prev", Value(10002)}, {"name", Value("长安")}}));
    replaceTable("Dungeon", dungeons);
    // Dungeon 10001 is reported passed with 3 stars. That opens 10002, whose prev is 10001, while
    // 10003 still waits for 10002.
    play(R"([{"send": 13010, "fields": {"bids": [{"bid": 10001, "star": 3}]}}])");
    r->setDungeonSource(10002);
    EXPECT_EQ(r->fb_status_text->getString(), "可进入");
    EXPECT_EQ(r->fb_status_text->getTextColor(), config::ConfigColor::labelColor(131));
    EXPECT_TRUE(r->fb_name_text->isVisible());
    EXPECT_FALSE(r->source_name_text->isVisible());
    r->setDungeonSource(10003);  // the one before it is not passed
    EXPECT_EQ(r->fb_status_text->getString(), "未开启");
    EXPECT_EQ(r->fb_status_text->getTextColor(), config::ConfigColor::labelColor(129));

    // The same row is reused on purpose: the dungeon name shown before has to disappear when a
    // plain text is set.
    r->setOtherSource("商城购买");
    EXPECT_FALSE(r->fb_name_text->isVisible());
    EXPECT_EQ(r->source_name_text->getString(), "商城购买");
    int touched = 0;
    r->setPosition(100, 100);
    r->addCallBack([&touched] { ++touched; });
    tapNode(r->getRootWnd());
    EXPECT_EQ(touched, 1);
}

}  // namespace
