/*
 * Drives the GM console the way a tester would, by typed text, direct callbacks, key presses and
 * taps, and checks what comes out: messages that reach the server, toasts, stored tables, log
 * lines and nodes on the view layers. A test normally prepares stored data or picture files first,
 * then calls setUpDebugLayer, then issues commands, because the console picks up its stored state
 * while it is being built. The console, the local store and the layers are reached through
 * singletons, so tests that need a second start reset the director and build the layer again.
 * Commands meant to stay local usually end with a check that gmSent() is empty.
 */
#include "common/gm_cmd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/custom_button.h"
#include "common/error_handling.h"
#include "common/function_test.h"
#include "common/global_constants.h"
#include "common/idle_mode.h"
#include "common/save_local_data.h"
#include "debug/devtools.h"
#include "debug/devtools_fixture.h"
#include "debug/fmod_scene.h"
#include "debug/particle_attribute.h"
#include "debug/sync_load.h"
#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/keyboard.h"
#include "engine/core/log.h"
#include "engine/core/screen_dump.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/input_method.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "game/dailysign/res_download_ngr.h"
#include "game/login/denglu_mgr.h"
#include "game/scene/scene_model.h"
#include "services/global_time_ticket.h"
#include "services/view_manager.h"
#include "support/log_capture.h"
#include "support/screen_width.h"
#include "support/skeleton_files.h"

namespace {

using common::GmCmd;
using common::SaveLocalData;

// Shorthands for the singletons under test plus helpers that go to the store and the event
// dispatcher directly, so that a result can be checked without trusting the console's own view of
// it.
class GmCmdTest : public debug_testing::DevtoolsTest {
  protected:
    static GmCmd& gm() { return GmCmd::getInstance(); }
    static SaveLocalData& store() { return SaveLocalData::getInstance(); }
    static engine::NodePtr debugLayer() {
        return services::ViewManager::getInstance().getLayerByTag(services::ViewMgrTag::DEBUG_TAG);
    }
    // Reads the saved commands from the store and not from edit_list(), which lets a test compare
    // the two. Stored rows {msg="a"}, {msg="b"} come back as {"a", "b"}, oldest first.
    static std::vector<std::string> storedHistory() {
        std::vector<std::string> out;
        const engine::Value list = store().readTableForKey("gm_eidt_list");
        // Value tables count from 1, so the loop runs up to and including size(); starting at 0
        // would miss the last row.
        for (int64_t i = 1; i <= list.size(); ++i)
            out.push_back(list[i]["msg"].toText());
        return out;
    }
    // Writes the same row shape that storedHistory reads, one table with a "msg" field per
    // command. Call it before setUpDebugLayer, which is when the history is loaded into the box.
    static void storeHistory(const std::vector<std::string>& cmds) {
        engine::Value list = engine::Value::table();
        for (const auto& c : cmds) {
            engine::Value r = engine::Value::table();
            r.set("msg", c);
            list.append(r);
        }
        // The key has to match the one the console uses letter for letter, including its spelling;
        // under any other key the history would simply look empty.
        store().writeTableData("gm_eidt_list", list);
    }
    // Sends a full press and release, so a handler bound to either half of the stroke gets its
    // event.
    static void releaseKey(engine::KeyCode key) {
        engine::EventDispatcher::getInstance().keyPressed(key);
        engine::EventDispatcher::getInstance().keyReleased(key);
    }
};

// The command box stands on the market's box picture.
TEST_F(GmCmdTest, TheCommandBoxStandsOnItsPicture) {
    // The picture is written before the layer is set up so that it is already on disk when the box
    // is built.
    testing_support::writePng(writableDir() / "resource" / "market" / "type_sub_bg2.png");
    setUpDebugLayer();
    ASSERT_TRUE(gm().gm_editbox());
    EXPECT_EQ(gm().gm_editbox()->getBackgroundImage(), "resource/market/type_sub_bg2.png");
}

TEST_F(GmCmdTest, ATypedCommandGoesToTheServerAs10399AndIsRemembered) {
    setUpDebugLayer();
    // Takes the whole input path: the keyboard has to be open on this box before the text is
    // typed, and the return key is what submits it.
    gm().gm_editbox()->openKeyboard();
    engine::InputMethod::getInstance().typeText("设等级 100");
    engine::InputMethod::getInstance().pressReturn();
    // The script waits for one message numbered 10399 whose msg field holds the typed text
    // unchanged.
    play(R"([{"expect": 10399, "fields": {"msg": "设等级 100"}}])");
    EXPECT_EQ(storedHistory(), std::vector<std::string>{"设等级 100"});
    // Several lines go out as one message, as the server reads them.
    gm().gm_callback("设等级 100\n满技能");
    // gmSent() accumulates, so the typed command is still the first entry. The line break stays
    // inside the second entry and does not split it in two.
    EXPECT_EQ(gmSent(), (std::vector<std::string>{"设等级 100", "设等级 100\n满技能"}));
}

TEST_F(GmCmdTest, HistoryKeepsElevenDistinctCommandsNewestLast) {
    setUpDebugLayer();
    // An empty command leaves no trace in the history; the total at the end shows that it is not
    // sent either.
    gm().gm_callback("");
    EXPECT_TRUE(gm().edit_list().empty());
    for (int i = 1; i <= 11; ++i)
        gm().gm_callback("cmd" + std::to_string(i));
    // Eleven commands fit without loss. The twelfth pushes out cmd1, which leaves cmd2 at the
    // front.
    EXPECT_EQ(gm().edit_list().size(), 11u);
    gm().gm_callback("cmd12");
    EXPECT_EQ(gm().edit_list().front(), "cmd2");
    EXPECT_EQ(gm().edit_list().back(), "cmd12");
    // Run again: the oldest goes as for any command at the limit, and it moves to the newest
    // place, held once.
    gm().gm_callback("cmd5");
    // Before this call the list runs from cmd2 to cmd12, eleven entries. Dropping the oldest
    // leaves ten, taking cmd5 out of the middle leaves nine, and appending it gives ten, with cmd3
    // now in front.
    EXPECT_EQ(gm().edit_list().size(), 10u);
    EXPECT_EQ(gm().edit_list().front(), "cmd3");
    EXPECT_EQ(gm().edit_list().back(), "cmd5");
    EXPECT_EQ(std::count(gm().edit_list().begin(), gm().edit_list().end(), "cmd5"), 1);
    // The two lengths sit on either side of the limit: 200 characters are too many to be
    // remembered, 199 are still kept. Different letters keep the two strings from being taken for
    // each other.
    const std::string longer(200, 'a');
    const std::string shorter(199, 'b');
    gm().gm_callback(longer);
    EXPECT_NE(gm().edit_list().back(), longer);
    gm().gm_callback(shorter);
    EXPECT_EQ(gm().edit_list().back(), shorter);
    // After all the dropping and moving, the saved list must equal the one in memory, order
    // included.
    EXPECT_EQ(storedHistory(), gm().edit_list());
    const auto sent = gmSent();
    // Eleven numbered commands, cmd12, cmd5 again, the long one and the shorter one make 15. The
    // empty call at the start adds nothing.
    EXPECT_EQ(sent.size(), 15u);  // every one of them was sent, the long one too
}

TEST_F(GmCmdTest, StoredHistoryIsReadAsDataAndTheArrowsStepThroughIt) {
    // Stored before the layer exists, so the box opens with the newest entry, "c 3", already in
    // it.
    storeHistory({"a 1", "b 2", "c 3"});
    setUpDebugLayer();
    EXPECT_EQ(gm().gm_editbox()->getText(), "c 3");
    releaseKey(engine::KeyCode::UP_ARROW);  // hidden console: the keys do nothing
    EXPECT_EQ(gm().gm_editbox()->getText(), "c 3");
    gm().show();
    releaseKey(engine::KeyCode::UP_ARROW);
    EXPECT_EQ(gm().gm_editbox()->getText(), "b 2");
    // From "b 2" the first press returns to "c 3"; the second steps beyond the end and lands on "a
    // 1".
    releaseKey(engine::KeyCode::DOWN_ARROW);
    releaseKey(engine::KeyCode::DOWN_ARROW);  // past the newest: wraps to the oldest
    EXPECT_EQ(gm().gm_editbox()->getText(), "a 1");
    // The keypad's enter key sends whatever the box shows at that moment, here the entry reached
    // with the arrows.
    releaseKey(engine::KeyCode::KP_ENTER);
    EXPECT_EQ(gmSent(), std::vector<std::string>{"a 1"});
}

TEST_F(GmCmdTest, StoredTextThatIsNoDataIsNeverRunAndLeavesAnEmptyHistory) {
    // Three kinds of bad text: one that holds a function call, one that does not parse, and one
    // that is well formed but whose row is a number where a table with "msg" is expected. All of
    // them must end as an empty history and an empty box.
    for (const char* text : {R"( [1] = os.execute("rm -rf /"),)", "{{{", R"( [1] = 5,)"}) {
        store().writeTableData("gm_eidt_list", std::string(text));
        // Builds the console directly on the debug layer, so that each round loads its history
        // from the text just stored.
        gm().add_gm_button(debugLayer());
        EXPECT_TRUE(gm().edit_list().empty()) << text;
        EXPECT_EQ(gm().gm_editbox()->getText(), "") << text;
        // Each text gets a fresh node tree. After the reset the fixture's scene is taken anew from
        // the view manager, before the next round asks for the debug layer.
        director().reset();
        scene = services::ViewManager::getInstance().getMainScene();
    }
}

TEST_F(GmCmdTest, LocalCommandsRunRegisteredOperationsAndNothingReachesTheServer) {
    setUpDebugLayer();
    std::vector<std::string> seen;
    // The handler receives the words after the command's name, split at the spaces; the name
    // itself is not among them.
    gm().registerCommand("probe", [&](const std::vector<std::string>& args) { seen = args; });
    gm().gm_callback("@probe 1 two");
    EXPECT_EQ(seen, (std::vector<std::string>{"1", "two"}));
    // Everything after "@" is looked up as a name and nothing is evaluated, so the text comes back
    // in the toast as an unknown command.
    gm().gm_callback("@os.exit()");
    EXPECT_EQ(lastToast(), "没有这个命令：os.exit()");
    // The same command switches the flag on and then off again, with a different toast each time.
    // The value viewer further down relies on the flag having ended as false.
    gm().gm_callback("@autoTask");
    EXPECT_TRUE(common::GlobalConstants::getInstance().IS_IN_TEST);
    EXPECT_EQ(lastToast(), "你已经开启自动任务状态");
    gm().gm_callback("@autoTask");
    EXPECT_FALSE(common::GlobalConstants::getInstance().IS_IN_TEST);
    EXPECT_EQ(lastToast(), "你已经开关闭动任务状态");
    // "!" goes before "@": the value viewer, which knows no "@autoTask".
    gm().gm_callback("@autoTask!");
    EXPECT_EQ(lastToast(), "找不到相关的数据信息~");
    EXPECT_FALSE(common::GlobalConstants::getInstance().IS_IN_TEST);
    // The viewer puts the value, as text, into the second box and makes that box visible. It reads
    // "false" because the two toggles above cancelled out.
    gm().gm_callback("!IS_IN_TEST");
    EXPECT_TRUE(gm().text_editbox()->isVisible());
    EXPECT_EQ(gm().text_editbox()->getText(), "false");
    gm().gm_callback("!no_such_value");
    EXPECT_EQ(lastToast(), "找不到相关的数据信息~");
    // A bare word without "@" or "!" that is still handled locally; the check below covers it
    // together with the prefixed ones.
    gm().gm_callback("uitool");
    EXPECT_TRUE(gmSent().empty());
}

TEST_F(GmCmdTest, HotReloadReadsTheDesignTablesAgain) {
    setUpDebugLayer();
    // Loads the table first, so there is a cached copy to spoil before the command runs.
    base::Config::get("GmCmd");
    engine::Value before = base::Config::get("GmCmd");
    before.set(1, engine::Value());
    gm().gm_callback("@hot_fix");
    EXPECT_EQ(lastToast(), "热更游戏完成");
    // Asks Config again instead of looking at `before`, because the point is what a reader gets
    // after the reload: row 1 must be filled once more.
    EXPECT_FALSE(base::Config::get("GmCmd")[1].isNil());
}

TEST_F(GmCmdTest, DebugSwitchIsReadFromTheStoreAndShowsTheButtonOnAPhoneEdition) {
    setUpDebugLayer();
    // With no stored switch the button stays hidden, while the idle mode is armed all the same.
    EXPECT_FALSE(gm().isButtonShown());
    EXPECT_TRUE(common::IdleMode::getInstance().isArmed());
    director().reset();
    scene = services::ViewManager::getInstance().getMainScene();
    // The switch has to be in the store before the tools are installed and the layer is built.
    // DEBUG_MODE is never assigned here, so its value can only have come from the store.
    store().writeTableData("debug_mode", true);
    debug::installDevtools();
    setUpDebugLayer();
    EXPECT_TRUE(common::GlobalConstants::getInstance().DEBUG_MODE);
    EXPECT_TRUE(gm().isButtonShown());
}

TEST_F(GmCmdTest, TappingTheButtonTogglesThePanelAndADragOnlyMovesIt) {
    setUpDebugLayer();
    gm().show();
    const engine::NodePtr button = find(debugLayer(), "gm_button_touch");
    tapOn(button);
    ASSERT_TRUE(gm().isPanelShown());
    EXPECT_TRUE(find(debugLayer(), "gm_btn_基础功能"));
    EXPECT_TRUE(find(debugLayer(), "gm_btn_自己常用"));
    // Basic functions: the debug switch relabels itself.
    tapOn(find(debugLayer(), "gm_touch_基础功能"));
    // Node names contain the label, so finding this name proves that the row currently shows the
    // switch as off.
    const engine::NodePtr sw = find(debugLayer(), "gm_touch_debug已关");
    ASSERT_TRUE(sw);
    tapOn(sw);
    EXPECT_TRUE(common::GlobalConstants::getInstance().DEBUG_MODE);
    // The switch must change both the running flag and the stored one; otherwise the setting would
    // be lost at the next start.
    EXPECT_TRUE(store().readBooleanForKey("debug_mode"));

    tapOn(button);
    EXPECT_FALSE(gm().isPanelShown());
    // Held over half a second, then moved: a drag; the panel stays as it was.
    net.setServerTime(1000);
    auto& touches = engine::EventDispatcher::getInstance();
    // Touches are given in world coordinates, so the middle of the button is converted before a
    // finger is put on it.
    const engine::Vec2 at = button->convertToWorldSpace(
        {button->getContentSize().width / 2, button->getContentSize().height / 2});
    touches.touchBegan(1, at);
    // One second passes with the finger down, well over the half second that separates a tap from
    // a drag.
    step(1);
    touches.touchMoved(1, {at.x + 30, at.y - 40});
    touches.touchEnded(1, {at.x + 30, at.y - 40});
    EXPECT_FALSE(gm().isPanelShown());
    // The button ends exactly under the finger. If its centre began at (100, 200), it would now
    // stand at (130, 160).
    EXPECT_EQ(gm().open_button()->getPosition(), (engine::Vec2{at.x + 30, at.y - 40}));
}

// Where a node's drawn box has its centre, in the space of `space`.
engine::Vec2 centreIn(const engine::Node& node, const engine::Node& space) {
    // Goes through world space because the two nodes need not share a parent. Half the content
    // size is the middle in the node's own coordinates, whatever its anchor point is.
    const engine::Size size = node.getContentSize();
    return space.convertToNodeSpace(node.convertToWorldSpace({size.width / 2, size.height / 2}));
}

TEST_F(GmCmdTest, EveryButtonGridOfThePanelHasCellsTheGmButtonsSize) {
    setUpDebugLayer();
    gm().show();
    tapOn(find(debugLayer(), "gm_button_touch"));
    // The root of the open button sets the cell size for both grids, so expected positions are
    // computed from it and not written as fixed numbers.
    const engine::Size cell = gm().open_button()->getRoot()->getContentSize();
    const engine::NodePtr panel = find(debugLayer(), "gm_panel");
    ASSERT_TRUE(panel);
    std::vector<engine::NodePtr> tops;
    // rfind with start 0 is a prefix test: only children whose name begins with "gm_btn_" count,
    // and other parts of the panel are skipped.
    for (const auto& child : panel->getChildren())
        if (child->getName().rfind("gm_btn_", 0) == 0) tops.push_back(child);
    // More than six buttons guarantee at least two rows, so the row step is tested as well as the
    // column step.
    ASSERT_GT(tops.size(), 6u);
    const double height = panel->getContentSize().height;
    // Integer division rounded up: 7 buttons give (7 + 5) / 6 = 2 rows, 12 also give 2, and 13
    // give 3.
    const auto rows = static_cast<double>((tops.size() + 5) / 6);
    // The panel grows with its rows but stops at a height of 600.
    EXPECT_EQ(height, std::min(600.0, rows * cell.height));
    for (size_t i = 0; i < tops.size(); ++i) {
        const engine::Vec2 at = centreIn(*tops[i], *panel);
        // Filled from the top left, six to a row. Button 7 has column 1 and row 1, so its centre
        // lies one and a half cells from the left and one and a half cells below the top.
        EXPECT_NEAR(at.x, cell.width / 2 + static_cast<double>(i % 6) * cell.width, 1e-6) << i;
        EXPECT_NEAR(at.y, height - cell.height / 2 - static_cast<double>(i / 6) * cell.height, 1e-6)
            << i;
    }
    // A sub-menu: three cells to a row, the buttons side by side, none over its neighbour.
    tapOn(find(debugLayer(), "gm_touch_基础功能"));
    const engine::NodePtr menu = find(debugLayer(), "gm_menu_基础功能");
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->getContentSize().width, 3 * cell.width);
    std::vector<engine::NodePtr> items;
    for (const auto& child : menu->getChildren())
        if (child->getName().rfind("gm_btn_", 0) == 0) items.push_back(child);
    // Three items fill one row of the sub-menu, so every column is checked at least once.
    ASSERT_GE(items.size(), 3u);
    for (size_t i = 0; i < items.size(); ++i) {
        const engine::Vec2 at = centreIn(*items[i], *menu);
        EXPECT_NEAR(at.x, cell.width / 2 + static_cast<double>(i % 3) * cell.width, 1e-6) << i;
        // Unlike the main panel, the sub-menu counts its rows upwards from the bottom edge. Item 4
        // is in column 1 of row 1, with its centre one and a half cells from the left and one and
        // a half cells up.
        EXPECT_NEAR(at.y, cell.height / 2 + static_cast<double>(i / 3) * cell.height, 1e-6) << i;
    }
    // Centres alone would not reveal buttons wider than their cells, so the edges of the first two
    // are compared too.
    const engine::Rect first = items[0]->getBoundingBox(), second = items[1]->getBoundingBox();
    EXPECT_LE(first.getMaxX(), second.getMinX() + 1e-6);
}

TEST_F(GmCmdTest, ALabelIsColouredByItsCountOrItsPosition) {
    // Both inputs are optional, and an absent one is not the same as zero.
    struct Case {
        std::optional<int64_t> count;
        std::optional<size_t> position;
        int64_t colour;
    };
    // A count, when present, decides alone: {0, 1} gives 79 although position 1 without a count
    // gives 5. The count's limit lies between 9 and 10. With no count, only the first position
    // stands out, and with neither input the result is 79.
    for (const Case& c : std::vector<Case>{
             {0, 1, 79}, {9, {}, 79}, {10, {}, 170}, {{}, 1, 5}, {{}, 2, 79}, {{}, {}, 79}})
        EXPECT_EQ(GmCmd::time2Color(c.count, c.position), c.colour);
}

}  // namespace

namespace {

TEST_F(GmCmdTest, ASkeletonNameIsPreviewedWithItsScaleSliderAndAnUnknownOneGoesToTheServer) {
    // The files must exist before the command runs, since a name without a skeleton is passed to
    // the server like ordinary text.
    testing_support::writeSkeleton(writableDir(), "R11001", {{"stand", 1, {}}, {"run", 1, {}}},
                                   "stand");
    setUpDebugLayer();
    gm().gm_callback("R11001 stand");
    const auto toastLayer =
        services::ViewManager::getInstance().getLayerByTag(services::ViewMgrTag::MSG_TAG);
    const auto spine = find(toastLayer, "gm_spine_R11001");
    ASSERT_TRUE(spine);
    EXPECT_EQ(spine->getPosition(), (engine::Vec2{640, 360}));
    // Its scale slider is dragged by touch: 0.5 to 2.5, starting at 1.
    const auto slider = std::dynamic_pointer_cast<engine::Slider>(find(spine, "slider_1"));
    ASSERT_TRUE(slider);
    // The scale range is 2 wide and starts at 0.5, so a scale of 1 sits at (1 - 0.5) / 2 = 25
    // percent.
    EXPECT_DOUBLE_EQ(slider->getPercent(), 25);
    dragKnob(*slider, {50});
    // At 50 percent the scale is 0.5 + 0.5 * 2 = 1.5.
    EXPECT_DOUBLE_EQ(spine->getScale(), 1.5);
    EXPECT_EQ(spine->getPosition(), (engine::Vec2{640, 360})) << "no effect: it stays centred";
    // Held at the right end, each move of the finger counts; past 50 the preview goes.
    dragKnob(*slider, std::vector<double>(50, 100));
    EXPECT_DOUBLE_EQ(spine->getScale(), 2.5);
    // Fifty moves at the right end still leave the preview on its layer; the following drag is the
    // one that takes it off. The test's own pointer keeps the node alive, so its missing parent
    // can still be checked.
    ASSERT_EQ(spine->getParent(), toastLayer.get());
    dragKnob(*slider, {});
    EXPECT_EQ(spine->getParent(), nullptr);
    gm().gm_callback("R11002 stand");  // no such skeleton
    gm().gm_callback("#E30001");       // rows without a capital R: nothing
    // The "#" line is absent here: rows are worked out locally even when they match nothing.
    EXPECT_EQ(gmSent(), std::vector<std::string>{"R11002 stand"});
}

TEST_F(GmCmdTest, ASkeletonRowShowsEachActionSideBySide) {
    // A role keeps one sheet per action; the attacks have none here and are left out.
    for (const char* action : {"stand", "run", "die"})
        testing_support::writeSkeleton(writableDir(), "R11001", {{action, 1, {}}}, action);
    setUpDebugLayer();
    // Several names may follow "#", separated by commas. R11002 has no files here, and the check
    // below counts nodes named after R11001 alone.
    gm().gm_callback("#R11001,R11002");
    const auto toastLayer =
        services::ViewManager::getInstance().getLayerByTag(services::ViewMgrTag::MSG_TAG);
    std::vector<double> xs;
    for (const auto& child : toastLayer->getChildren())
        if (child->getName() == "gm_spine_R11001") xs.push_back(child->getPosition().x);
    // Places are 200 apart, starting at 140. "stand" and "run" take the first two, and "die" takes
    // the sixth at 140 + 5 * 200 = 1140. Actions without a sheet leave their place empty; the rest
    // do not close up.
    EXPECT_EQ(xs, (std::vector<double>{140, 340, 1140}));
    EXPECT_TRUE(gmSent().empty()) << "a row sends nothing";
}

// On every width the row stands on the screen: a finger at the middle of each skeleton's scale
// slider reaches it and scales that skeleton.
TEST_F(GmCmdTest, OnEveryWidthEachSkeletonOfTheRowIsScaledByItsSlider) {
    // The first, second and last of the row's six places.
    for (const char* action : {"stand", "run", "die"})
        testing_support::writeSkeleton(writableDir(), "R11001", {{action, 1, {}}}, action);
    setUpDebugLayer();
    const auto toastLayer =
        services::ViewManager::getInstance().getLayerByTag(services::ViewMgrTag::MSG_TAG);
    for (const double width : testing_support::kScreenWidths) {
        SCOPED_TRACE(width);
        // The width applies for one round, and the row is created after it is set, so its layout
        // is worked out for that width.
        const testing_support::ScreenWidth screen(width);
        gm().gm_callback("#R11001");
        std::vector<engine::NodePtr> row;
        for (const auto& child : toastLayer->getChildren())
            if (child->getName() == "gm_spine_R11001") row.push_back(child);
        ASSERT_EQ(row.size(), 3u);
        for (const auto& spine : row) {
            const auto slider = find(spine, "slider_1");
            ASSERT_TRUE(slider);
            // The whole slider has to be visible, not just its middle, or the ends of its range
            // could not be reached.
            EXPECT_TRUE(testing_support::inside(testing_support::screenBox(*slider),
                                                testing_support::visibleArea()))
                << ::testing::PrintToString(testing_support::screenBox(*slider));
            ASSERT_TRUE(testing_support::fingerOnScreen(*slider));
            EXPECT_DOUBLE_EQ(spine->getScale(), 1.5) << "the middle of 0.5 to 2.5";
        }
        // The nodes have the same name at every width, so leftovers would be counted in the next
        // round and break the expected three.
        for (const auto& spine : row)
            spine->removeFromParent();
    }
}

}  // namespace

namespace {

TEST_F(GmCmdTest, TheMemoryMonitorListsLeaksAndScenesOnceAndTogglesWithItsTimer) {
    // Texture lines begin with a quoted path, and the last line carries the total. The paths cover
    // a skeleton that is loaded, one that is not, a picture directly under "spine", one scene with
    // two pictures, and a scene folder that is not a number.
    const std::string report =
        "\"spine/R11001/stand.png\" rc=1 4 x 4 RGBA8888 1 KB\n"
        "\"spine/R99999/stand.png\" rc=1 4 x 4 RGBA8888 1 KB\n"
        "\"spine/shadow.png\" rc=1 4 x 4 RGBA8888 1 KB\n"
        "\"scene/1001/a.png\" rc=1 4 x 4 RGBA8888 1 KB\n"
        "\"scene/1001/b.png\" rc=1 4 x 4 RGBA8888 1 KB\n"
        "\"scene/x/b.png\" rc=1 4 x 4 RGBA8888 1 KB\n"
        "TextureCache: 6 textures, 6 KB\n";
    const std::string text =
        GmCmd::monitorText(report, {{"spine/R11001/stand.json", 0}, {"spine/E1/e.json", 2}}, "");
    // R99999 is reported because its texture is cached while no loaded skeleton belongs to it.
    // R11001 has one, and shadow.png lies in no skeleton folder, so neither appears.
    EXPECT_NE(text.find("骨骼内存泄露:[<div fontcolor=#ffff00>R99999</div>]"), std::string::npos)
        << text;
    // Of the two skeletons passed in, the one with count 0 is waiting to be released, which gives
    // 1 out of 2.
    EXPECT_NE(
        text.find("待回收<div fontcolor=#ffff00>1</div>/总个数<div fontcolor=#ffff00>2</div>"),
        std::string::npos);
    // Scene 1001 owns two textures but is listed once, and the folder "x" is left out.
    EXPECT_NE(text.find("场景数据:[<div fontcolor=#ffff00>1001</div>]"), std::string::npos);
    EXPECT_NE(text.find("当前纹理占用内存:<div fontcolor=#ffff00>6 KB</div>\n\n</div>"),
              std::string::npos);

    setUpDebugLayer();
    gm().runOperation("dumpTextureInfo");
    ASSERT_TRUE(gm().rem_box());
    // The box and its timer come and go together; a timer left behind would go on refreshing a box
    // that is no longer there.
    EXPECT_TRUE(services::GlobalTimeTicket::getInstance().hasTicket("dumpTextureInfo_timer"));
    gm().runOperation("dumpTextureInfo");
    EXPECT_FALSE(gm().rem_box());
    EXPECT_FALSE(services::GlobalTimeTicket::getInstance().hasTicket("dumpTextureInfo_timer"));
}

}  // namespace

namespace {

TEST_F(GmCmdTest, ThePaletteViewerShowsEveryColourWithItsNumberInRowsOfTwelve) {
    engine::Value palette = engine::Value::table();
    // The keys are set out of order on purpose: the viewer has to show them in ascending order,
    // not in order of insertion.
    for (int64_t k : {5, 79, 170, 3})
        palette.set(k, engine::Value::table());
    base::Config::set("Color3", palette);
    const auto frame = GmCmd::showColorCode();
    ASSERT_TRUE(frame);
    std::vector<std::string> numbers;
    // Visits the tree from parent to child. It is a std::function so that the lambda can call
    // itself by name, and it skips the "■" swatches to keep just the number labels.
    std::function<void(const engine::NodePtr&)> walk = [&](const engine::NodePtr& n) {
        if (auto l = std::dynamic_pointer_cast<engine::Label>(n); l && l->getString() != "■")
            numbers.push_back(l->getString());
        for (const auto& c : n->getChildren())
            walk(c);
    };
    walk(frame);
    EXPECT_EQ(numbers, (std::vector<std::string>{"3", "5", "79", "170"}));
    // It is a window frame: a tap beside its panel and its list puts it away.
    ASSERT_TRUE(frame->getParent());
    // The tap lands near the screen's corner, outside panel and list. Two short steps then run
    // before the check, because the frame may need time to go away.
    engine::EventDispatcher::getInstance().tap({5, 5});
    step(0.1);
    step(0.1);
    EXPECT_FALSE(frame->getParent());
}

// On every width the viewer's list lies inside its frame and its close button takes a finger.
TEST_F(GmCmdTest, OnEveryWidthThePaletteViewerClosesByItsButton) {
    engine::Value palette = engine::Value::table();
    for (int64_t k = 1; k <= 30; ++k)
        palette.set(k, engine::Value::table());
    base::Config::set("Color3", palette);
    for (const double width : testing_support::kScreenWidths) {
        SCOPED_TRACE(width);
        const testing_support::ScreenWidth screen(width);
        // Opened by its operation name and then looked up by node name on the UI layer. Each round
        // has to close its viewer, or the next lookup could find the old one.
        gm().runOperation("showColorCode");
        const auto frame =
            find(services::ViewManager::getInstance().getLayerByTag(services::ViewMgrTag::UI_TAG),
                 "color_code");
        ASSERT_TRUE(frame);
        std::shared_ptr<engine::ScrollView> list;
        std::vector<engine::NodePtr> buttons;  // the frame's close alone
        std::function<void(const engine::NodePtr&)> walk = [&](const engine::NodePtr& n) {
            if (auto s = std::dynamic_pointer_cast<engine::ScrollView>(n)) list = s;
            if (std::dynamic_pointer_cast<engine::Button>(n)) buttons.push_back(n);
            for (const auto& c : n->getChildren())
                walk(c);
        };
        walk(frame);
        ASSERT_TRUE(list);
        EXPECT_TRUE(testing_support::inside(testing_support::screenBox(*list),
                                            testing_support::visibleArea()));
        // Exactly one button makes sure that the finger below presses the close button and nothing
        // else.
        ASSERT_EQ(buttons.size(), 1u);
        ASSERT_TRUE(testing_support::fingerOnScreen(*buttons.front()));
        step(0.1);
        step(0.1);
        EXPECT_FALSE(frame->getParent()) << "closed by its button";
    }
}

}  // namespace

namespace {

TEST_F(GmCmdTest, ADesignRowSendsItsCommandAndStoredCountsAreReadAsData) {
    // Counts are stored as table text. The entry whose value is the string "x" is no number and is
    // dropped, so only 加元宝 with 12 is left in the map checked below.
    store().writeTableData("gm_cmd", std::string(R"( ["加元宝"] = 12, ["坏"] = "x",)"));
    setUpDebugLayer();
    gm().show();
    tapOn(find(debugLayer(), "gm_button_touch"));
    EXPECT_EQ(gm().button_click_time(), (std::map<std::string, int64_t>{{"加元宝", 12}}));
    tapOn(find(debugLayer(), "gm_touch_加元宝"));
    // The message is the row's full command with its amount, not merely the label on the button.
    EXPECT_EQ(gmSent(), std::vector<std::string>{"加元宝 100000"});
    // The tap raises the count from 12 to 13 and saves it; by now the key can be read back as a
    // table.
    EXPECT_EQ(store().readTableForKey("gm_cmd")["加元宝"].toInt(), 13);
    // A row with a sub-menu opens it and sends nothing.
    tapOn(find(debugLayer(), "gm_touch_战斗相关"));
    EXPECT_TRUE(find(debugLayer(), "gm_menu_战斗相关"));
    EXPECT_EQ(gmSent().size(), 1u);
}

}  // namespace

namespace {

TEST_F(GmCmdTest, TheFilterTestOpensTheWorkbenchAndItsNextUseRemovesIt) {
    const auto root = writableDir() / "resource";
    testing_support::writePng(root / "progress" / "zd_xiaoxue_di.png", 100, 12);
    testing_support::writePng(root / "progress" / "zd_xiaoxue_lv.png", 100, 12);
    testing_support::writePng(root / "battle" / "battle_boss_icon.png", 20, 20);
    testing_support::writePng(root / "bg" / "bg_13.png", 40, 40);
    setUpDebugLayer();
    const auto msg =
        services::ViewManager::getInstance().getLayerByTag(services::ViewMgrTag::MSG_TAG);
    // Only the difference from this count matters, so whatever already stands on the message layer
    // does not disturb the test.
    const size_t before = msg->getChildrenCount();
    gm().gm_callback("@lj");
    EXPECT_EQ(msg->getChildrenCount(), before + 19);  // 17 sliders, the text box, the model
    const auto box = std::dynamic_pointer_cast<engine::EditBox>(find(msg, "filter_text"));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->getText(), "");  // nothing filtered before the first change
    EXPECT_EQ(box->getAnchorPoint(), (engine::Vec2{0.5, 0.5})) << "centred on its point";
    EXPECT_NE(engine::dumpScreenTree(*box).find("resource/bg/bg_13.png"), std::string::npos);
    // Sliders of the bar, fill and ball pictures, stretched twice across, value 0.
    const auto slider = std::dynamic_pointer_cast<engine::Slider>(find(msg, "filter_slider_1"));
    ASSERT_TRUE(slider);
    EXPECT_EQ(slider->getBar()->getRenderFile(), "resource/progress/zd_xiaoxue_di.png");
    EXPECT_EQ(slider->getKnob()->getRenderFile(), "resource/battle/battle_boss_icon.png");
    EXPECT_NE(engine::dumpScreenTree(*slider).find("resource/progress/zd_xiaoxue_lv.png"),
              std::string::npos);
    EXPECT_DOUBLE_EQ(slider->getScaleX(), 2);
    EXPECT_DOUBLE_EQ(slider->getPercent(), 0);
    const auto value = std::dynamic_pointer_cast<engine::Label>(find(slider, "filter_value"));
    ASSERT_TRUE(value);
    EXPECT_EQ(value->getString(), "0");
    // Both values are in the slider's own coordinates, so its double stretch does not affect the
    // comparison.
    EXPECT_GE(value->getPositionX(), slider->getContentSize().width) << "past the bar's end";
    tapOn(find(msg, "filter_slider_1"));
    EXPECT_EQ(value->getString(), "0.5");
    // Tapping the middle of the first slider sets 0.5 in the first slot and leaves the others at
    // 0.
    EXPECT_EQ(box->getText(), "{0.5,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0}");
    tapOn(find(msg, "filter_slider_17"));
    // At its middle the last slider stands for a hue of 180. The text then equals the filter for
    // that hue, so the 0.5 from the first slider is not carried over.
    EXPECT_EQ(box->getText(),
              common::FunctionTest::filterText(common::FunctionTest::createHueFilter(180)));
    gm().gm_callback("@lj");
    // The second use takes all nineteen nodes away again, not just the sliders.
    EXPECT_EQ(msg->getChildrenCount(), before);
    EXPECT_FALSE(find(msg, "filter_slider_1"));
    EXPECT_TRUE(gmSent().empty());
}

}  // namespace

namespace {

TEST_F(GmCmdTest, RecentOutputShowsTheNewestThirtyLinesUntilItsWindowCloses) {
    setUpDebugLayer();
    // Forty lines exceed the thirty shown, so the oldest ones must fall out.
    for (int i = 1; i <= 40; ++i)
        engine::logInfo("line %d", i);
    gm().gm_callback("@f4");
    auto& window = common::ErrorMessage::getInstance();
    ASSERT_TRUE(window.isShown());
    EXPECT_EQ(window.getTitleLabel()->getString(), "最近30条输出，每秒刷新");
    const std::string text = window.getTextLabel()->getString();
    EXPECT_NE(text.find("line 40    \n"), std::string::npos);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 30);  // the console logs too
    EXPECT_EQ(text.find("line 10    \n"), std::string::npos);
    auto& tickets = services::GlobalTimeTicket::getInstance();
    EXPECT_TRUE(tickets.hasTicket("show_msg"));
    window.close();
    // Closing the window must also end the refresh, or the ticket would keep running with nothing
    // to update.
    EXPECT_FALSE(tickets.hasTicket("show_msg"));
}

TEST_F(GmCmdTest, TheDownloadTestReportsAndStartsTheBackgroundDownload) {
    setUpDebugLayer();
    testing_support::LogCapture log;
    gm().gm_callback("@tdl");
    // One package is known and none is left to fetch, so the report is written but the download
    // mode stays off.
    EXPECT_TRUE(log.contains("ResDownloadNgr.testAll: 0 of 1 packages left"));
    EXPECT_FALSE(game::ResDownloadNgr::getInstance().inDownloadMode()) << "nothing to fetch";
}

TEST_F(GmCmdTest, TheSkeletonDownloadStartsFromTheConsole) {
    setUpDebugLayer();
    auto& ngr = game::ResDownloadNgr::getInstance();
    // Registers one package that is still to be fetched, which is why the log says 1 left and,
    // unlike in the test before, the download mode comes on.
    ngr.setPackages({7}, "http://127.0.0.1:9/res/{n}.zip");
    testing_support::LogCapture log;
    gm().gm_callback("@downloadSpine");
    EXPECT_TRUE(log.contains("downloadSpine: 1 left"));
    EXPECT_TRUE(ngr.inDownloadMode());
    // The download manager is a singleton, so the pending package is cleared here and does not
    // leak into a later test.
    ngr.reset();
}

TEST_F(GmCmdTest, TheDeveloperScenesAreEnteredFromTheConsole) {
    setUpDebugLayer();
    // This local reference hides the fixture's director() function for the rest of the test.
    auto& director = engine::Director::getInstance();
    gm().gm_callback("@ParticleAttribute");
    // The scene change takes effect in the next frame; a step of 0 runs one without letting time
    // pass.
    step(0);
    EXPECT_TRUE(std::dynamic_pointer_cast<debug::ParticleAttribute>(director.getRunningScene()));
    gm().gm_callback("@FmodScene");
    step(0);
    EXPECT_TRUE(std::dynamic_pointer_cast<debug::FmodScene>(director.getRunningScene()));
    gm().gm_callback("@SyncLoad");
    step(0);
    EXPECT_TRUE(std::dynamic_pointer_cast<debug::SyncLoad>(director.getRunningScene()));
    EXPECT_TRUE(gmSent().empty());
}

TEST_F(GmCmdTest, CacheAndRestartOperationsReachTheirOwners) {
    setUpDebugLayer();
    std::vector<std::string> calls;
    for (const char* link : {"DengluMgr.clearCache", "FileUpdate.restart"})
        base::FeatureLinks::fill(link, [&calls, link](const std::vector<engine::Value>&) {
            calls.emplace_back(link);
            return engine::Value();
        });
    gm().gm_callback("@clearCache");
    EXPECT_EQ(lastToast(), "缓存已经清除，请重新登录");
    gm().gm_callback("@restart");
    EXPECT_EQ(calls, (std::vector<std::string>{"DengluMgr.clearCache", "FileUpdate.restart"}));
    // The login-mode switch clears the cache first.
    gm().gm_callback("@donotLogin");
    // The last call recorded is the cache clearing, so this switch does not go on to call the
    // restart link.
    EXPECT_EQ(calls.back(), "DengluMgr.clearCache");
    EXPECT_TRUE(gmSent().empty());
}

TEST_F(GmCmdTest, TheGridOverlayTogglesOverTheSceneLayer) {
    setUpDebugLayer();
    const auto scene =
        services::ViewManager::getInstance().getLayerByTag(services::ViewMgrTag::SCENE_TAG);
    // Counting children avoids depending on how many nodes the grid is made of: more after the
    // first use, the same as before after the second.
    const size_t before = scene->getChildrenCount();
    gm().gm_callback("@wg");
    EXPECT_GT(scene->getChildrenCount(), before);
    gm().gm_callback("@wg");
    EXPECT_EQ(scene->getChildrenCount(), before);
}

TEST_F(GmCmdTest, TheBasicNetworkRowsReplayDropAndReconnectAsTheRelinkingLogin) {
    setUpDebugLayer();
    gm().show();
    tapOn(find(debugLayer(), "gm_button_touch"));
    tapOn(find(debugLayer(), "gm_touch_基础功能"));
    {
        // The connection plays the last battle again; before any there is none.
        testing_support::LogCapture log;
        // The log capture lives only inside this block, so later lines from dropping and restoring
        // the connection are not collected.
        tapOn(find(debugLayer(), "gm_touch_上场战斗"));
        EXPECT_TRUE(log.contains("no battle to replay"));
        EXPECT_FALSE(net.isReplaying());
    }

    tapOn(find(debugLayer(), "gm_touch_只是断网"));
    EXPECT_FALSE(net.IsLoginServerConnect());
    // Dropping the connection alone must not mark the login as a reconnect; the flag is set by the
    // request that follows.
    EXPECT_FALSE(game::DengluMgr::getInstance().is_re_connect);
    tapOn(find(debugLayer(), "gm_touch_请求网络"));
    EXPECT_TRUE(game::DengluMgr::getInstance().is_re_connect);
    // Waits for both ends, the client reporting a connection and the peer holding a client.
    // net.poll is handed in so that the client side moves forward during the wait.
    EXPECT_TRUE(peer.pumpUntil([&] { return net.IsLoginServerConnect() && peer.hasClient(); },
                               [&] { net.poll(); }));
    EXPECT_TRUE(gmSent().empty());
}

TEST_F(GmCmdTest, TheSceneSwitchesToggleItsRoleLayerAndItsFiveMapLayersTogether) {
    setUpDebugLayer();
    // No map view yet: nothing to toggle, nothing breaks.
    gm().gm_callback("@f2");
    gm().gm_callback("@f3");

    const char* const mapNames[] = {"map_bLayer", "map_mLayer", "map_eLayer", "map_sLayer",
                                    "map_fLayer"};
    engine::Value record = engine::Value::table();
    const auto roles = engine::Node::create();
    // The scene record is a table from layer name to node. The test keeps its own pointers as
    // well, so it can read the visibility directly.
    record.set("role_layer", engine::Value::object(roles));
    std::vector<engine::NodePtr> maps;
    for (const char* name : mapNames) {
        maps.push_back(engine::Node::create());
        record.set(name, engine::Value::object(maps.back()));
    }
    // Makes map_eLayer differ from the others. If @f3 flipped each layer by itself, this one would
    // turn visible while the rest were hidden; the checks below require a single state for all
    // five.
    maps[2]->setVisible(false);  // out of step with the back layer
    game::SceneModel::getInstance().setScene(record);

    gm().gm_callback("@f2");
    EXPECT_FALSE(roles->isVisible());
    gm().gm_callback("@f2");
    EXPECT_TRUE(roles->isVisible());

    gm().gm_callback("@f3");
    for (const auto& layer : maps)
        EXPECT_FALSE(layer->isVisible());
    // The role layer has its own switch and must not follow the map layers.
    EXPECT_TRUE(roles->isVisible());
    gm().gm_callback("@f3");
    for (const auto& layer : maps)
        EXPECT_TRUE(layer->isVisible());
    // Clears the record from the shared model, so that later tests do not find this test's nodes
    // there.
    game::SceneModel::getInstance().setScene(engine::Value());
}

}  // namespace
