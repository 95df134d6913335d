#include "common/debug_value.h"

#include <gtest/gtest.h>

#include "common/gm_cmd.h"
#include "common/richlabel/rich_label.h"
#include "common/save_local_data.h"
#include "debug/debug_ui_view.h"
#include "debug/devtools_fixture.h"
#include "engine/core/event_dispatcher.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/input_method.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "services/view_manager.h"
#include "support/screen_width.h"
#include "support/skeleton_files.h"

namespace {

using common::DebugValue;

class DebugValueTest : public debug_testing::DevtoolsTest {
  protected:
    void SetUp() override {
        DevtoolsTest::SetUp();
        setUpDebugLayer();
    }
    // The slider's pictures, so it takes the bar's size.
    void writeSliderPictures() {
        const auto res = writableDir() / "resource";
        testing_support::writePng(res / "progress" / "zd_xiaoxue_di.png", 120, 14);
        testing_support::writePng(res / "progress" / "zd_xiaoxue_lv.png", 120, 14);
        testing_support::writePng(res / "battle" / "battle_boss_icon.png", 30, 30);
    }
};

TEST_F(DebugValueTest, SlidersMapTheirKnobOntoTheRangeAndHandTheWholeListToTheSetter) {
    double seen = 0;
    std::vector<std::vector<double>> calls;
    DebugValue::add(
        "speed", [&] { return std::to_string(static_cast<int>(seen)); },
        [&](const std::vector<double>& v) { calls.push_back(v); }, {{0.5, 2.5, 1}, {10, 0, 3}});
    writeSliderPictures();
    DebugValue::add("bare", [] { return std::string("x"); });
    common::GmCmd::getInstance().runOperation("f6");
    const auto root = find(services::ViewManager::getInstance().getMainScene(), "debug_value");
    ASSERT_TRUE(root);
    // Rebuilt from the registry, shown over the first; the panel is held by its root.
    auto panel = DebugValue::create();
    services::ViewManager::getInstance().getMainScene()->addChild(panel->root(), 1000);
    ASSERT_EQ(panel->columns().size(), 2u);
    const auto& col = panel->columns()[0];
    ASSERT_EQ(col.sliders.size(), 2u);
    // As drawn: bar, fill and knob pictures at twice their size, the knob at the start's
    // percentage, the label at the start.
    const engine::Slider& first = *col.sliders[0]->slider;
    EXPECT_EQ(first.getBar()->getRenderFile(), "resource/progress/zd_xiaoxue_di.png");
    EXPECT_EQ(first.getContentSize(), (engine::Size{120, 14}));
    EXPECT_EQ(first.getProgressBar()->getRenderFile(), "resource/progress/zd_xiaoxue_lv.png");
    EXPECT_EQ(first.getKnob()->getRenderFile(), "resource/battle/battle_boss_icon.png");
    EXPECT_EQ(first.getScale(), 2);
    EXPECT_DOUBLE_EQ(first.getPercent(), 25);
    EXPECT_DOUBLE_EQ(first.getKnob()->getPosition().x, 30);
    EXPECT_EQ(col.sliders[0]->label->getString(), "1");

    // Each step of the drag goes to the setter with the whole list.
    dragKnob(first, {50, 100, 0});
    ASSERT_EQ(calls.size(), 4u);  // the press and three moves
    EXPECT_EQ(calls[1], (std::vector<double>{1.5, 3}));
    EXPECT_EQ(calls[2], (std::vector<double>{2.5, 3}));
    EXPECT_EQ(calls[3], (std::vector<double>{0.5, 3}));
    EXPECT_EQ(col.sliders[0]->label->getString(), "0.5");
    EXPECT_DOUBLE_EQ(first.getKnob()->getPosition().x, 0);
    // A range whose lowest was above its highest collapses: the knob at the left end. Moving
    // the second slider leaves the first value as it was.
    const engine::Slider& second = *col.sliders[1]->slider;
    EXPECT_DOUBLE_EQ(second.getPercent(), 0);
    dragKnob(second, {50});
    EXPECT_EQ(calls.back(), (std::vector<double>{0.5, 0}));
    EXPECT_TRUE(panel->columns()[1].sliders.empty());

    seen = 7;
    step(0.15);
    EXPECT_EQ(col.label->getString(), "speed:7\n");
    // The column is a vertical scroll area, its text rich text at its top with lines 5 apart.
    EXPECT_EQ(col.node->getDirection(), engine::ScrollView::Direction::VERTICAL);
    EXPECT_EQ(col.node->getContentSize(), (engine::Size{180, 400}));
    EXPECT_EQ(col.label->getAnchorPoint(), (engine::Vec2{0, 1}));
    EXPECT_DOUBLE_EQ(col.label->getPositionY(), col.node->getInnerContainerSize().height);
    EXPECT_DOUBLE_EQ(col.label->getDefaults().lineSpace, 5);
    panel->clearValue("speed");
    ASSERT_EQ(panel->columns().size(), 1u);
    EXPECT_EQ(panel->columns()[0].entry->name, "bare");
}

TEST_F(DebugValueTest, TheFixedColumnPassesTouchesThroughHidesTheColumnsAndClosesThePanel) {
    int seen = 0;
    DebugValue::add("hp", [&] { return std::to_string(seen); });
    const auto scene = services::ViewManager::getInstance().getMainScene();
    // A game button under the strip, which lies from 150 to 550 above the bottom.
    auto game = engine::Button::create();
    game->setContentSize(100, 100);
    game->setPosition(900, 300);
    int gameTaps = 0;
    game->addTouchEventListener([&](engine::Widget*, engine::Widget::TouchEventType t) {
        gameTaps += t == engine::Widget::TouchEventType::ENDED;
    });
    scene->addChild(game);
    common::GmCmd::getInstance().runOperation("f6");
    const auto root = find(scene, "debug_value");
    ASSERT_TRUE(root);
    const auto column = find(root, "value_hp");
    ASSERT_TRUE(column);
    auto tapRow = [&](const std::string& name) {
        const auto b = find(find(root, "fixed_column"), name);
        ASSERT_TRUE(b) << name;
        tapOn(b->getChildren().empty() ? b : b->getChildren().front());
    };
    auto& touches = engine::EventDispatcher::getInstance();
    touches.tap({900, 300});
    EXPECT_EQ(gameTaps, 0);

    tapRow("-点击穿透-");
    EXPECT_EQ(column->getOpacity(), 128);
    touches.tap({900, 300});
    EXPECT_EQ(gameTaps, 1);
    tapRow("-点击穿透-");  // the fixed column's buttons stay usable
    EXPECT_EQ(column->getOpacity(), 255);
    touches.tap({900, 300});
    EXPECT_EQ(gameTaps, 1);

    tapRow("=显隐面板=");
    EXPECT_FALSE(column->isVisible());
    tapRow("=显隐面板=");
    EXPECT_TRUE(column->isVisible());

    const auto box = std::dynamic_pointer_cast<engine::EditBox>(find(root, "global_box"));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->getPlaceHolder(), "全局变量");
    box->openKeyboard();
    box->setText("hp");
    engine::InputMethod::getInstance().pressReturn();
    EXPECT_EQ(root->getParent(), scene.get());

    tapRow("x整个关掉x");
    EXPECT_EQ(root->getParent(), nullptr);
    const auto label = std::dynamic_pointer_cast<common::RichLabel>(find(column, "text"));
    ASSERT_TRUE(label);
    seen = 5;
    step(0.3);  // the timer went with the panel
    EXPECT_EQ(label->getString(), "hp:0\n");
}

// With the pass-through on, a tap on a slider reaches the game under it and leaves the knob.
TEST_F(DebugValueTest, ThePassThroughReachesTheGameThroughTheSliders) {
    writeSliderPictures();
    DebugValue::add(
        "speed", [] { return std::string("1"); }, [](const std::vector<double>&) {}, {{0, 10, 5}});
    const auto scene = services::ViewManager::getInstance().getMainScene();
    common::GmCmd::getInstance().runOperation("f6");
    const auto root = find(scene, "debug_value");
    ASSERT_TRUE(root);
    const auto slider = find(find(root, "value_speed"), "bar");
    ASSERT_TRUE(slider && slider->getParent());
    const engine::Node& bar = *slider->getParent();
    const engine::Vec2 at = bar.convertToWorldSpace(
        {bar.getContentSize().width * 0.7, bar.getContentSize().height / 2});  // inside the column
    auto game = engine::Widget::create();
    game->setContentSize(400, 400);
    game->setPosition(at);
    game->setTouchEnabled(true);
    int gameTaps = 0;
    game->addClickEventListener([&](engine::Widget*) { ++gameTaps; });
    scene->addChild(game);
    const double before = dynamic_cast<const engine::Slider&>(bar).getPercent();

    auto& touches = engine::EventDispatcher::getInstance();
    touches.tap(at);
    EXPECT_EQ(gameTaps, 0) << "the slider takes it";
    EXPECT_NE(dynamic_cast<const engine::Slider&>(bar).getPercent(), before);
    const double moved = dynamic_cast<const engine::Slider&>(bar).getPercent();

    const auto toggle = find(find(root, "fixed_column"), "-点击穿透-");
    ASSERT_TRUE(toggle);
    tapOn(toggle->getChildren().empty() ? toggle : toggle->getChildren().front());
    touches.tap(at + engine::Vec2{-20, 0});
    EXPECT_EQ(gameTaps, 1) << "passed through the slider";
    EXPECT_EQ(dynamic_cast<const engine::Slider&>(bar).getPercent(), moved);
}

// Without its pictures a slider keeps a bar of its own, and twice that bar fills its column
// and no more: both ends of it are reached in the column.
TEST_F(DebugValueTest, ASliderWithoutItsPicturesStaysInsideItsColumn) {
    std::vector<double> set;
    DebugValue::add(
        "speed", [] { return std::string("1"); }, [&](const std::vector<double>& v) { set = v; },
        {{0, 10, 5}});
    common::GmCmd::getInstance().runOperation("f6");
    const auto root = find(services::ViewManager::getInstance().getMainScene(), "debug_value");
    ASSERT_TRUE(root);
    const auto column = find(root, "value_speed");
    ASSERT_TRUE(column);
    const auto slider = std::dynamic_pointer_cast<engine::Slider>(find(column, "slider_1"));
    ASSERT_TRUE(slider);
    EXPECT_EQ(slider->getScale(), 2);
    const engine::Rect box = testing_support::screenBox(*slider);
    EXPECT_TRUE(testing_support::inside(box, testing_support::screenBox(*column)))
        << ::testing::PrintToString(box) << " in "
        << ::testing::PrintToString(testing_support::screenBox(*column));
    auto& touches = engine::EventDispatcher::getInstance();
    touches.tap({box.getMinX() + 1, box.getMidY()});
    ASSERT_FALSE(set.empty());
    EXPECT_NEAR(set[0], 0, 0.2);
    touches.tap({box.getMaxX() - 1, box.getMidY()});
    EXPECT_NEAR(set[0], 10, 0.2);
}

TEST_F(DebugValueTest, TheButtonBarListsTheHistoryNewestFirstAndRunsATouchedRow) {
    auto& gm = common::GmCmd::getInstance();
    gm.gm_callback("加元宝 1");
    gm.gm_callback("设等级 100");
    auto bar = debug::DebugUIView::create(scene);
    bar->root()->setPosition(300, 600);  // where its caller puts it, on screen
    bar->toggleList();
    ASSERT_TRUE(bar->isListShown());
    EXPECT_EQ(bar->rows(), (std::vector<std::string>{"设等级 100", "加元宝 1"}));
    bar->touchRow(1);
    EXPECT_EQ(gm.edit_list().back(), "加元宝 1");
    EXPECT_EQ(gmSent(), (std::vector<std::string>{"加元宝 1", "设等级 100", "加元宝 1"}));
    bar->toggleList();
    EXPECT_FALSE(bar->isListShown());
    bar->toggleList();  // shown again: rebuilt from the store
    EXPECT_EQ(bar->rows().front(), "加元宝 1");
}

// The command list scrolls by a drag begun on a row, and the drag runs no command; a tap still
// runs its row.
TEST_F(DebugValueTest, ADragOnTheCommandListScrollsItAndRunsNothing) {
    auto& gm = common::GmCmd::getInstance();
    for (int i = 1; i <= 11; ++i)
        gm.gm_callback("设等级 " + std::to_string(i));
    auto bar = debug::DebugUIView::create(scene);
    bar->root()->setPosition(300, 600);
    bar->toggleList();
    ASSERT_TRUE(bar->isListShown());
    ASSERT_EQ(bar->rows().size(), 11u);
    const size_t sent = gmSent().size();
    const engine::NodePtr row = find(bar->root(), "row_0");
    ASSERT_TRUE(row);
    const engine::Vec2 from = row->convertToWorldSpace({60, 11});
    auto& touches = engine::EventDispatcher::getInstance();
    touches.touchBegan(1, from);
    for (int k = 1; k <= 4; ++k)
        touches.touchMoved(1, from + engine::Vec2{0, 10.0 * k});
    touches.touchEnded(1, from + engine::Vec2{0, 40});
    step(0.5);
    EXPECT_EQ(gmSent().size(), sent) << "a drag is no tap";
    // The list went up with the finger: a row still in view is tapped.
    touches.tap(find(bar->root(), "row_3")->convertToWorldSpace({60, 11}));
    step(0);
    ASSERT_EQ(gmSent().size(), sent + 1);
    EXPECT_EQ(gmSent().back(), bar->rows()[3]);
}

// The strip spans the screen from its left edge on every width: a finger reaches the fixed
// column's buttons, and its close takes the panel away.
TEST_F(DebugValueTest, OnEveryWidthTheStripSpansTheScreenAndItsCloseCloses) {
    DebugValue::add("hp", [] { return std::string("1"); });
    const auto scene = services::ViewManager::getInstance().getMainScene();
    for (const double width : testing_support::kScreenWidths) {
        SCOPED_TRACE(width);
        const testing_support::ScreenWidth screen(width);
        common::GmCmd::getInstance().runOperation("f6");
        const auto root = find(scene, "debug_value");
        ASSERT_TRUE(root);
        EXPECT_TRUE(testing_support::inside(testing_support::screenBox(*root),
                                            testing_support::visibleArea()));
        const auto fixed = find(root, "fixed_column");
        ASSERT_TRUE(fixed);
        const auto column = find(root, "value_hp");
        ASSERT_TRUE(column);
        const auto show = find(fixed, "=显隐面板=");
        ASSERT_TRUE(show && !show->getChildren().empty());
        ASSERT_TRUE(testing_support::fingerOnScreen(*show->getChildren().front()));
        EXPECT_FALSE(column->isVisible());
        const auto close = find(fixed, "x整个关掉x");
        ASSERT_TRUE(close && !close->getChildren().empty());
        ASSERT_TRUE(testing_support::fingerOnScreen(*close->getChildren().front()));
        EXPECT_EQ(root->getParent(), nullptr);
    }
}

}  // namespace
