/*
 * Drives the MenuMgr singleton through show(), which takes a list of entries, a role record and an
 * optional point, then reads the card's fields back to check sizes, places and visibility. The
 * fixture supplies a one-row career table and a role whose career has no row in it, so the
 * fallback to row 1 is part of what the tests see. Since the menu is shared state, a test that
 * shows it twice works on the same object, and TearDown deletes it so that the next test starts
 * with a new one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/dialog_fixture.h"
#include "common/menu_item.h"
#include "common/menu_mgr.h"
#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/text_atlas.h"
#include "services/global_event.h"
#include "support/screen_checks.h"
#include "support/skeleton_files.h"

using common::MenuMgr;
using engine::Value;
using engine::Vec2;

namespace {

// The list counts from 1, and ids are ten times the index so that an id can't be mistaken for a
// position: entries(2) holds ids 10 and 20, named "1" and "2". entries(0) is an empty table, which
// show() accepts, unlike a null Value.
Value entries(int n) {
    Value t = Value::table();
    for (int i = 1; i <= n; ++i) {
        Value e = Value::table();
        e.set("id", Value(int64_t{i * 10}));
        e.set("name", Value(std::to_string(i)));
        t.set(i, e);
    }
    return t;
}

class MenuMgrTest : public testing_support::DialogTest {
  protected:
    void SetUp() override {
        DialogTest::SetUp();
        Value careers = Value::table();
        Value one = Value::table();
        one.set("name", Value("剑客"));
        one.set("res", Value("1001"));
        careers.set(1, one);
        base::Config::set("RoleCareer", careers);
        role = Value::table();
        // Career 9 has no row in the table above, which holds row 1 alone.
        role.set("career", Value(int64_t{9}));
        role.set("name", Value("甲"));
        role.set("lev", Value(int64_t{40}));
        role.set("vip_lev", Value(int64_t{3}));
        role.set("gname", Value("帮"));
    }
    void TearDown() override {
        // Runs before DeleteMe, while a card that the test left open still stands.
        testing_support::checkStandingScreens();
        MenuMgr::DeleteMe();
        DialogTest::TearDown();
    }
    Value role;
};

TEST_F(MenuMgrTest, TheCardGrowsWithItsListUpToFiveEntries) {
    auto& menu = MenuMgr::getInstance();
    struct Case {
        int n;
        double height;
        bool list;
    };
    // The heights follow 176 for the bare card, plus 8 and 64 for each entry: one entry gives 176
    // + 8 + 64 = 248 and five give 504. From six on the height stays at 524 and the list has to
    // scroll, yet items still holds every entry.
    const Case cases[] = {
        {0, 176, false}, {1, 248, true}, {5, 504, true}, {6, 524, true}, {18, 524, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        menu.show(entries(c.n), role);
        ASSERT_TRUE(menu.isShow());
        EXPECT_EQ(menu.bg->getContentSize().height, c.height);
        EXPECT_EQ(menu.scrollView->isVisible(), c.list);
        EXPECT_EQ(menu.items.size(), static_cast<size_t>(c.n));
        director().step(0.01);  // the old entries leave
    }
    // The first entry stands on top.
    menu.show(entries(3), role);
    // items runs from the last entry to the first, so back() is the first one. With three entries,
    // two rows of 64 lie below it, hence y = 128.
    EXPECT_EQ(menu.items.back()->getPosition(), Vec2(10, 128));
}

// The career and the guild stand 10 after their captions as drawn (a sized label's scale counted
// once).
TEST_F(MenuMgrTest, TheCareerAndGuildStandTenAfterTheirCaptions) {
    auto& menu = MenuMgr::getInstance();
    menu.show(entries(1), role);
    ASSERT_TRUE(menu.isShow());
    // Looks through the card's direct children for a label with exactly this text, inner spaces
    // included. A caption that is missing or worded differently comes back null and stops the test
    // at the ASSERT.
    const auto caption = [&](const std::string& text) -> engine::NodePtr {
        for (const auto& c : menu.card->getChildren())
            if (const auto l = std::dynamic_pointer_cast<engine::Label>(c);
                l && l->getString() == text)
                return c;
        return nullptr;
    };
    for (const auto& [text, value] :
         {std::pair{"职   业:", menu.career_label}, std::pair{"帮   派:", menu.guild_label}}) {
        SCOPED_TRACE(text);
        const auto c = caption(text);
        ASSERT_TRUE(c);
        EXPECT_NEAR(value->getPositionX() - c->getBoundingBox().getMaxX(), 10, 1);
    }
}

TEST_F(MenuMgrTest, TheStripAndTheVipDigitsStandWhereTheirPicturesPutThem) {
    // A VIP icon 50 wide, 40 once scaled: the digits start 28 back from its right edge.
    testing_support::writePng(writableDir() / "resource" / "vip" / "s_vip.png", 50, 30);
    auto& menu = MenuMgr::getInstance();
    menu.show(entries(0), role);
    ASSERT_TRUE(menu.vip_icon->isVisible());
    // The picture's 50 become 40 at scale 0.8, and 40 - 28 puts the digits 12 to the right of the
    // icon's x.
    EXPECT_DOUBLE_EQ(menu.vip_num->getPositionX(), menu.vip_icon->getPositionX() + 40 - 28);

    ASSERT_TRUE(menu.isShow());
    engine::NodePtr strip;
    // The strip has no field of its own, so it is found by the picture path in its description.
    for (const auto& child : menu.card->getChildren()) {
        if (child->describe().find("bg/bg_jianbian10") != std::string::npos) strip = child;
    }
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->getScaleY(), -1);
    // The test image is 30 x 20: scaled 0.6 across and flipped, inside the card's 176 rows.
    const engine::Rect box = strip->getBoundingBox();
    EXPECT_EQ(box.getMinY(), 0);
    EXPECT_EQ(box.getMaxY(), 20);
    EXPECT_DOUBLE_EQ(box.getMidX(), MenuMgr::baseW / 2);
    EXPECT_DOUBLE_EQ(box.size.width, 18);
}

TEST_F(MenuMgrTest, TheCallersRecordAndPointStayAsTheyWere) {
    auto& menu = MenuMgr::getInstance();
    menu.show(entries(1), role, Vec2{1200, -50});
    // The card's top-left corner is held on the screen.
    EXPECT_EQ(menu.panel->getPosition(), Vec2(1000, 0 - 176));
    EXPECT_EQ(menu.career_label->getString(), "剑客");
    EXPECT_EQ(menu.getData()["career"].toInt(), 1);
    EXPECT_EQ(role["career"].toInt(), 9);  // not written into
    menu.close();
    menu.show(entries(1), role);
    EXPECT_EQ(menu.panel->getPosition(), Vec2((1280 - 230) * 0.5, 560 - 176));

    // No list or no record: nothing.
    menu.close();
    // A null list differs from an empty one: entries(0) does open the card.
    menu.show(Value(), role);
    EXPECT_FALSE(menu.isShow());
}

TEST_F(MenuMgrTest, AClickAnnouncesTheEntryAndATapElsewhereCloses) {
    auto& menu = MenuMgr::getInstance();
    std::vector<Value> clicked;
    services::GlobalEvent::getInstance().Bind(
        common::MenuItem::CLICK_MENU_ITEM,
        [&](const services::EventArgs& a) { clicked.push_back(a[0]); });
    menu.show(entries(2), role, Vec2{300, 600});
    director().step(0.01);
    tap(*menu.items.back()->touch_layer);  // the first entry
    ASSERT_EQ(clicked.size(), 1u);
    EXPECT_EQ(clicked[0].toInt(), 10);
    EXPECT_TRUE(menu.isShow());
    tapAt({1200, 50});
    EXPECT_FALSE(menu.isShow());
    // Closing hides the panel and keeps it, so the field can still be read here.
    EXPECT_FALSE(menu.panel->isVisible());
}

}  // namespace
