// The dungeon alert, the difficulty picker and the dungeon choice button.
#include <gtest/gtest.h>

#include <string>

#include "base/lazy_loader.h"
#include "common/richlabel/rich_label.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/screen_dump.h"
#include "engine/platform/file_utils.h"
#include "game/dungeon/ui/dung_button.h"
#include "game/dungeon/ui/fb_alert_ui.h"
#include "game/dungeon/ui/fb_pick_ui.h"
#include "game/dungeon/ui/pick_hard_unit.h"
#include "game/dungeon/ui_fixture.h"
#include "support/config_fixture.h"
#include "support/skeleton_files.h"
#include "support/value_records.h"

namespace {

using dungeon_testing::DungeonUiTest;
using engine::Value;
using testing_support::record;

class PickerTest : public DungeonUiTest {
  protected:
    void SetUp() override {
        DungeonUiTest::SetUp();
        // The Dungeon rows are edited through the handle Config::get returns, with no replaceTable
        // for them, so the tests depend on that handle sharing the table's storage.
        Value dungeons = base::Config::get("Dungeon");
        // A level_low of 40 lies above the role's level here, which gives the grid its one locked
        // cell.
        dungeons.set(30003, record({{"dung_id", Value(30003)},
                                    {"type", Value(3)},
                                    {"level_low", Value(40)},
                                    {"name", Value("深渊")}}));
        dungeons[30001].set("name", Value("洞府"));
        Value types = Value::table();
        // Type 9 lists four ids, enough to start a second row of three columns; type 3 lists one,
        // so a grid left over from type 9 would show as an extra second cell.
        types.set(9, Value::array({Value(30001), Value(30002), Value(30003), Value(10001)}));
        types.set(3, Value::array({Value(20001)}));
        testing_support::ConfigTest::replaceTable("DungeonTypeDung", types);
    }
    engine::NodePtr root() const { return ctrl.pick_panel->getRootWnd(); }
    // Cells are named from 1, not 0, and the look-up gives null until the panel has made the cell.
    std::shared_ptr<game::PickHardUnit> cell(int i) const {
        return node<game::PickHardUnit>(root(), "cell" + std::to_string(i));
    }
};

TEST_F(PickerTest, TheTitleIsATextPicture) {
    testing_support::writePng(writableDir() / "resource" / "txt" / "dung_hard.png");
    // Dropping the remembered file look-ups lets the picture just written be found. It must come
    // before the panel opens and loads its title.
    engine::FileUtils::getInstance().purgeCachedEntries();
    ctrl.saveSelectType(9);
    ctrl.openPickPanel();
    ASSERT_TRUE(ctrl.pick_panel && ctrl.pick_panel->isOpen());
    const std::string tree = engine::dumpScreenTree(*root());
    EXPECT_NE(tree.find("txt/dung_hard"), std::string::npos) << tree;
}

TEST_F(PickerTest, TheGridFillsOverTheFirstFramesWithLockedAndOpenDifficulties) {
    // The cell's picture has its size: a press grows the cell, and a lift taps only what lies
    // under the finger then.
    testing_support::writePng(writableDir() / "resource" / "fb_common" / "bg_btn.png", 60, 30);
    engine::FileUtils::getInstance().purgeCachedEntries();
    // The type is stored first because openPickPanel takes no argument and reads the stored one.
    ctrl.saveSelectType(9);
    ctrl.openPickPanel();
    ASSERT_TRUE(ctrl.pick_panel && ctrl.pick_panel->isOpen());
    EXPECT_FALSE(cell(1)) << "no cell before its frames";
    // The check above ran before any frame; these 0.2 seconds are enough for all four cells.
    run(0.2);
    for (int i = 1; i <= 4; ++i)
        ASSERT_TRUE(cell(i)) << i;
    EXPECT_FALSE(cell(5));

    EXPECT_EQ(textOf(cell(1), "label"), "难度一");
    EXPECT_EQ(textOf(cell(4), "label"), "难度四");
    // With three cells a row, cell 4 has (4 - 1) / 3 = 1 full row above it and (4 - 1) % 3 = 0
    // cells to its left, hence the x and the icon of cell 1.
    EXPECT_EQ(cell(4)->getPositionX(), cell(1)->getPositionX()) << "first column, second row";
    EXPECT_LT(cell(4)->getPositionY(), cell(1)->getPositionY());
    EXPECT_EQ(cell(4)->getIcon(), 1) << "the icon of its column";
    EXPECT_EQ(cell(2)->getIcon(), 2);

    // The third id of type 9 is 30003, so this cell shows the level from its row instead of a
    // difficulty name.
    const auto locked = cell(3);
    EXPECT_FALSE(locked->isOpen());
    EXPECT_EQ(textOf(locked, "label"), "40级开启");
    EXPECT_TRUE(node(locked, "lock"));
    tapNamed(locked, "bg");
    EXPECT_TRUE(ctrl.pick_panel->isOpen());
    EXPECT_EQ(requests(13000), 0u) << "a locked cell enters nothing";

    tapNamed(cell(1), "bg");
    EXPECT_FALSE(ctrl.pick_panel->isOpen()) << "closed before the entry goes out";
    play(R"([{"expect": 13000, "fields": {"dung_bid": 30001}}])");
}

TEST_F(PickerTest, ATapOutsideClosesAndATypeStoredWhileOpenShowsNextTime) {
    ctrl.saveSelectType(9);
    ctrl.openPickPanel();
    run(0.2);
    // Storing another type must not disturb the open panel; the new type is read by the next
    // openPickPanel.
    ctrl.saveSelectType(3);
    // The point lies near the screen's corner, off the panel, so the tap counts as one outside.
    engine::EventDispatcher::getInstance().tap({20, 20});
    EXPECT_FALSE(ctrl.pick_panel->isOpen());
    ctrl.openPickPanel();
    run(0.2);
    EXPECT_TRUE(cell(1)) << "type 3 lists its own dungeon";
    EXPECT_FALSE(cell(2));
}

TEST_F(PickerTest, TheAlertKeepsOpenAfterEitherButton) {
    auto alert = game::FbAlertUI::New();
    int confirmed = 0;
    int cancelled = 0;
    alert->open();
    alert->setCallFunc([&confirmed] { ++confirmed; }, [&cancelled] { ++cancelled; },
                       "是否<div fontcolor=#00ff00>继续</div>？");
    const auto root = alert->getRootWnd();
    EXPECT_EQ(node<common::RichLabel>(root, "message")->getString(),
              "是否<div fontcolor=#00ff00>继续</div>？");
    tapNamed(root, "confirm_btn");
    tapNamed(root, "cancel_btn");
    // A tap beside the alert has to leave it open too, unlike the picker, which closes on one.
    engine::EventDispatcher::getInstance().tap({20, 20});
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(cancelled, 1);
    EXPECT_TRUE(alert->isOpen());

    // The callback is kept by the alert itself, so capturing the shared pointer would make a cycle
    // that holds the alert alive; the weak one is locked only while the callback runs.
    const std::weak_ptr<game::FbAlertUI> weak = alert;
    alert->setCallFunc(
        [weak] {
            if (auto self = weak.lock()) self->close();
        },
        {}, "");
    tapNamed(root, "confirm_btn");
    EXPECT_FALSE(alert->isOpen());
}

TEST_F(PickerTest, TheChoiceButtonKeepsItsSelectionEntryAndRow) {
    int clicks = 0;
    auto button = game::DungButton::create(3, [&clicks] { ++clicks; });
    button->setPosition(300, 300);
    uiLayer()->addChild(button);
    EXPECT_EQ(button->getIndex(), 3);
    EXPECT_FALSE(button->isSelected());

    button->selected(false);
    EXPECT_TRUE(node(button, "normal_bg")->isVisible());
    // The selected background is made on the first selected(true), so none exists after a mere
    // selected(false).
    EXPECT_FALSE(node(button, "select_bg"));
    button->selected(true);
    const auto selectedBg = node(button, "select_bg");
    button->selected(true);
    EXPECT_EQ(node(button, "select_bg"), selectedBg) << "made once";
    EXPECT_FALSE(node(button, "normal_bg")->isVisible());
    EXPECT_EQ(button->isSelected(), true);

    // No Dungeon row has the id 99999, so only the level comes from the list entry, while the name
    // stays as the button had it.
    button->setDungList(record({{"lev", Value(45)}, {"data", Value::array({Value(99999)})}}));
    EXPECT_EQ(textOf(button, "lev"), "45级");
    EXPECT_EQ(textOf(button, "name"), "高老庄") << "a bid without a row keeps the name";
    EXPECT_EQ(button->getOpenLev(), 45);
    // Now the row supplies both texts: the name set in SetUp and its own level_low of 20 in place
    // of 45.
    button->setData(30001);
    EXPECT_EQ(textOf(button, "name"), "洞府");
    EXPECT_EQ(textOf(button, "lev"), "20级");
    EXPECT_EQ(button->getDung()["dung_id"].toInt(), 30001);

    button->showFireIcon(true);
    // Shown twice and hidden once: had the second call added another dot, one would still be found
    // after the hiding.
    button->showFireIcon(true);
    EXPECT_TRUE(node(button, "red_dot"));
    button->showFireIcon(false);
    EXPECT_FALSE(node(button, "red_dot"));

    tap(button.get());
    EXPECT_EQ(clicks, 1);
    // A press changes the button's scale, so the lift has to bring it back to exactly 1.
    EXPECT_EQ(button->getScale(), 1);
}

}  // namespace
