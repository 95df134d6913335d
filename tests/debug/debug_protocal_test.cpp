/*
 * Drives the message inspector through its own calls, through taps on its buttons and through
 * messages played over the test socket, then reads what its columns show. The watched numbers live
 * in the DebugProtocalCtrl singleton and not in the inspector, so one opened later starts from the
 * list already held. The columns follow that list and are built again when it changes. A test
 * therefore fetches a column anew after adding or dropping a number.
 */
#include "common/debug_protocal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "base/base_protocal_struct.h"
#include "base/protocal_rules_mgr.h"
#include "common/gm_cmd.h"
#include "common/richlabel/rich_label.h"
#include "common/richlabel/rich_markup.h"
#include "config/protocal/all_proto.h"
#include "debug/devtools_fixture.h"
#include "engine/drawing/layer_color.h"
#include "engine/text/label.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/scroll_view.h"
#include "services/view_manager.h"
#include "support/screen_width.h"
#include "support/skeleton_files.h"

namespace {

using common::DebugProtocal;
using common::DebugProtocalCtrl;

// Adds to the devtools set-up a debug layer and short ways to open an inspector, read its columns
// and tap their buttons.
class DebugProtocalTest : public debug_testing::DevtoolsTest {
  protected:
    void SetUp() override {
        DevtoolsTest::SetUp();
        setUpDebugLayer();
    }
    static DebugProtocalCtrl& ctrl() { return DebugProtocalCtrl::getInstance(); }
    // Nothing is visible or can be tapped until the root hangs in the main scene; 999 is its order
    // among the scene's children. With nullopt the inspector adds no numbers of its own.
    std::shared_ptr<DebugProtocal> open(std::optional<int64_t> prefix) {
        auto inspector = DebugProtocal::create(prefix);
        services::ViewManager::getInstance().getMainScene()->addChild(inspector->root(), 999);
        return inspector;
    }
    static std::vector<uint32_t> numbers(const DebugProtocal& p) {
        std::vector<uint32_t> out;
        for (const auto& c : p.columns())
            out.push_back(c->number);
        return out;
    }
    static std::string text(const DebugProtocal::Column& c) { return c.label->getString(); }
    // An ASSERT in here leaves only this helper, so the calling test goes on after a missing
    // button, already marked as failed.
    static void tapButton(const engine::NodePtr& column, const std::string& name) {
        const engine::NodePtr b = find(column, name);
        ASSERT_TRUE(b) << name;
        // The engine button under the widget's root.
        tapOn(b->getChildren().empty() ? b : b->getChildren().front());
    }
};

TEST_F(DebugProtocalTest, TheConsolesTcCommandWatchesAPrefixAndShowsWhatArrivesOverTheSocket) {
    common::GmCmd::getInstance().gm_callback("TC1030");
    ASSERT_TRUE(ctrl().cmd_list());
    // A reference into the controller and not a copy, so the last comparison of this test reads
    // the list as it stands by then.
    const auto& list = *ctrl().cmd_list();
    ASSERT_FALSE(list.empty());
    EXPECT_TRUE(std::is_sorted(list.begin(), list.end()));
    EXPECT_EQ(list.front(), 10301u);
    EXPECT_EQ(sentCount(10399), 0u);
    // The console made this inspector, so the test holds no pointer to it and has to find it by
    // name.
    const auto root = find(services::ViewManager::getInstance().getMainScene(), "debug_protocal");
    ASSERT_TRUE(root);
    const auto column = find(root, "column_10305");
    ASSERT_TRUE(column);
    // In a script "send" delivers a message to the client, while "expect" checks one that the
    // client has sent.
    play(R"([{"send": 10305, "fields": {"assets": [{"label": 3, "val": 77}]}}])");
    // The column is a vertical scroll area holding rich text (lines 5 apart) at its top.
    const auto area = std::dynamic_pointer_cast<engine::ScrollView>(column);
    ASSERT_TRUE(area);
    EXPECT_EQ(area->getDirection(), engine::ScrollView::Direction::VERTICAL);
    const auto label = std::dynamic_pointer_cast<common::RichLabel>(find(column, "text"));
    ASSERT_TRUE(label);
    EXPECT_DOUBLE_EQ(label->getDefaults().lineSpace, 5);
    EXPECT_NE(label->getString().find("77"), std::string::npos) << label->getString();
    // A player's text in a message shows as text, not as markup.
    const auto roleColumn = find(root, "column_10301");
    ASSERT_TRUE(roleColumn);
    play(R"([{"send": 10301, "fields": {"name": "<img src='x'/>"}}])");
    const auto roleText = std::dynamic_pointer_cast<common::RichLabel>(find(roleColumn, "text"));
    ASSERT_TRUE(roleText);
    EXPECT_NE(roleText->getString().find("img src"), std::string::npos) << roleText->getString();
    // Together with the check before it, this shows that the name is kept and only its opening
    // bracket is changed.
    EXPECT_EQ(roleText->getString().find("<img"), std::string::npos) << "escaped";
    // A later inspector shows the list already held, whatever its prefix.
    auto other = open(std::nullopt);
    EXPECT_EQ(numbers(*other), list);
}

TEST_F(DebugProtocalTest, TheNumberBoxTakesOnlyFiveDigitNumbersAndASecondColumnTakesTheData) {
    auto p = open(std::nullopt);
    EXPECT_EQ(p->cmd_head(), "none");
    EXPECT_TRUE(p->columns().empty());
    // 9999 and 100000 lie just outside the five-digit range on either side; 10000 below is the
    // lowest number accepted.
    for (const char* bad : {"9999", "100000", "abc", ""})
        p->addNumber(bad);
    EXPECT_TRUE(p->columns().empty());
    p->addNumber("10000");
    EXPECT_EQ(numbers(*p), std::vector<uint32_t>{10000});
    p->addNumber("10305");
    p->addNumber("10305");
    // A number entered twice gets two columns, not one.
    ASSERT_EQ(numbers(*p), (std::vector<uint32_t>{10000, 10305, 10305}));
    const std::string before = text(*p->columns()[1]);
    // A column is a scroll area of its own, 180 by 400, 640 high inside before any data.
    const auto& column = *p->columns()[2];
    EXPECT_EQ(column.node->getContentSize().width, 180);
    EXPECT_EQ(column.node->getContentSize().height, 400);
    EXPECT_EQ(column.node->getInnerContainerSize().height, 640);
    play(R"([{"send": 10305, "fields": {"assets": [{"label": 1, "val": 42}]}}])");
    // Of two columns with the same number, the one added later takes the data, and the earlier one
    // keeps its first text.
    EXPECT_EQ(text(*p->columns()[1]), before);
    EXPECT_NE(text(*p->columns()[2]).find("42"), std::string::npos);
    // The data fits the column's scroll height, which keeps at least the column's own.
    const double inner = column.node->getInnerContainerSize().height;
    // A label 250 high leaves the area at 400, below the 640 it began with, while one 900 high
    // stretches it to 900.
    EXPECT_EQ(inner, std::max(400.0, column.label->getContentSize().height));
    // Heights count upwards from the bottom, so the text has to move with the new inner height to
    // stay at the top.
    EXPECT_EQ(column.label->getPositionY(), inner);

    // Dropping it: the rest rebuilt in order, and its messages change nothing any more.
    p->dropColumn(10305);
    // One call takes away both columns of 10305. The reference named column belongs to the old set
    // and must not be read from here on.
    ASSERT_EQ(numbers(*p), std::vector<uint32_t>{10000});
    play(R"([{"send": 10305, "fields": {"assets": [{"label": 1, "val": 43}]}}])");
    for (const auto& c : p->columns())
        EXPECT_EQ(text(*c).find("43"), std::string::npos);
}

// The heading names the number and draws its description in green; its field lines are text.
TEST_F(DebugProtocalTest, TheHeadingDrawsTheDescriptionInGreen) {
    const std::string desc(config::ProtoDesc::get(10304));
    // An empty description would make the search for it below meaningless.
    ASSERT_FALSE(desc.empty());
    auto p = open(std::nullopt);
    p->addNumber("10304");
    ASSERT_EQ(p->columns().size(), 1u);
    const common::RichLabel& label = *p->columns().front()->label;
    size_t greens = 0;
    for (const auto& element : label.getParsedElements()) {
        if (element.content != desc) continue;
        ++greens;
        EXPECT_EQ(common::richlabel::parseMarkupColor(element.attr("fontcolor")),
                  (engine::Color4B{0, 255, 0, 255}));
    }
    // Without this count the loop would pass even if no element held the description.
    EXPECT_EQ(greens, 1u);
    // Drawn: the description in green, the rest in the column's white, no markup as text.
    std::vector<std::pair<std::string, engine::Color4B>> drawn;
    // The lambda calls itself by name, which needs a std::function declared with its full type.
    // Children are visited in order, so the pieces come out in the order of the node tree.
    const std::function<void(const engine::Node&)> walk = [&](const engine::Node& n) {
        if (const auto* l = dynamic_cast<const engine::Label*>(&n))
            drawn.emplace_back(l->getString(), l->getTextColor());
        for (const auto& c : n.getChildren())
            walk(*c);
    };
    walk(label);
    std::string all, green;
    for (const auto& [t, colour] : drawn) {
        // Wrapping can split one line over several labels, so the searches run over the joined
        // text and not over single pieces.
        all += t;
        if (colour == engine::Color4B{0, 255, 0, 255}) green += t;
    }
    // Wrapped to the column's width, padded with blanks.
    std::erase_if(green, [](char c) { return c == ' ' || c == '\n'; });
    // Blanks are taken out of the drawn text only, so this comparison relies on a description that
    // has none itself.
    EXPECT_EQ(green, desc);
    EXPECT_NE(all.find("协议:10304数据"), std::string::npos) << all;
    EXPECT_NE(all.find("rid:数字"), std::string::npos) << all;
    EXPECT_EQ(all.find("fontcolor"), std::string::npos) << all;
}

TEST_F(DebugProtocalTest, ASendButtonFillsTheFieldsFromTheBoxesAndSendsOverTheSocket) {
    // Written before the inspector opens, so the picture is there when the boxes are made.
    testing_support::writePng(writableDir() / "resource" / "bg" / "bg_13.png");
    auto p = open(std::nullopt);
    p->addNumber("10304");
    ASSERT_EQ(p->columns().size(), 1u);
    const auto& col = *p->columns().front();
    ASSERT_EQ(col.arg_list.size(), 2u);
    for (const auto& arg : col.arg_list)
        EXPECT_NE(arg.obj->getBackgroundImage().find("bg/bg_13"), std::string::npos)
            << arg.obj->getBackgroundImage();
    EXPECT_EQ(col.arg_list[0].name, "rid");
    EXPECT_EQ(col.arg_list[1].type, 's');
    EXPECT_NE(text(col).find("rid:数字\nsrv_id:字符串\n"), std::string::npos);
    col.arg_list[0].obj->setText("12x");  // not a number: 0
    col.arg_list[1].obj->setText("s7");
    // The boxes are filled before the tap, and the message expected next carries exactly their
    // contents. "12x" goes out as 0, not as 12.
    tapButton(col.node, "发送10304");
    play(R"([{"expect": 10304, "fields": {"rid": 0, "srv_id": "s7"}}])");
    // A message without fields has no box, and its button sends it bare.
    p->addNumber("10305");
    // 10305 sorts after 10304, so its column is the last. The columns were built again by
    // addNumber, so col is not used any more.
    const auto& bare = *p->columns().back();
    EXPECT_TRUE(bare.arg_list.empty());
    tapButton(bare.node, "发送10305");
    play(R"([{"expect": 10305}])");
}

TEST_F(DebugProtocalTest, TheDeliveryAddressMessagesAreShownMasked) {
    auto p = open(std::nullopt);
    p->addNumber("13416");
    play(R"([{"send": 13416, "fields": {"real_name": "张三", "tel": "13800000000",
               "qq": "1", "address": "某街1号"}}])");
    const std::string shown = text(*p->columns().front());
    EXPECT_EQ(shown.find("13800000000"), std::string::npos);
    EXPECT_EQ(shown.find("张三"), std::string::npos);
    // The placeholder has to be there too, otherwise a column that showed nothing at all would
    // pass the two checks above.
    EXPECT_NE(shown.find("已隐藏"), std::string::npos);
}

TEST_F(DebugProtocalTest, PassThroughDimsTheColumnsAndCloseAllForgetsTheList) {
    auto p = open(std::nullopt);
    p->addNumber("10305");
    // Each call flips the state: 128 of 255 is about half opacity, and the second call brings back
    // the full 255.
    p->switchTouch();
    EXPECT_EQ(p->columns().front()->node->getOpacity(), 128);
    EXPECT_FALSE(p->touchEnabled());
    p->switchTouch();
    EXPECT_EQ(p->columns().front()->node->getOpacity(), 255);
    p->switchShow();
    EXPECT_FALSE(p->columns().front()->node->isVisible());
    p->closeAll();
    // The list is gone altogether and not just empty, so the next inspector starts without one.
    EXPECT_FALSE(ctrl().cmd_list());
    // The shared pointer p keeps the inspector alive after it has left the scene, so its root can
    // still be asked.
    EXPECT_EQ(p->root()->getParent(), nullptr);
}

// Where a node's drawn box has its centre, in the column's inner space.
engine::Vec2 centreIn(const engine::NodePtr& node, const engine::NodePtr& space) {
    // Going through world coordinates lets the node sit at any depth below the space. The point is
    // measured from the node's lower left corner, so its anchor doesn't matter.
    const engine::Size size = node->getContentSize();
    return space->convertToNodeSpace(node->convertToWorldSpace({size.width / 2, size.height / 2}));
}

TEST_F(DebugProtocalTest, TheBoxesAndButtonsStand60ApartFromTheTopOfTheColumn) {
    auto p = open(std::nullopt);
    p->addNumber("10304");  // two fields
    ASSERT_EQ(p->columns().size(), 1u);
    const auto& two = *p->columns().front();
    const engine::NodePtr inner = two.node->getInnerContainer();
    // Before any data the inner area is 640 high, so the first box stands 200 below the top, at
    // 440, and each further row 60 lower.
    EXPECT_NEAR(centreIn(two.arg_list[0].obj, inner).y, 440, 1e-6);
    EXPECT_NEAR(centreIn(two.arg_list[1].obj, inner).y, 380, 1e-6);
    // The buttons follow the boxes: after two fields the send button is the third row, 440 - 2 *
    // 60 = 320.
    EXPECT_NEAR(centreIn(find(two.node, "发送10304"), inner).y, 320, 1e-6);
    EXPECT_NEAR(centreIn(find(two.node, "去掉该协议"), inner).y, 260, 1e-6);
    // The fixed column's fourth row, the number box, 80 below the third.
    const engine::NodePtr fixed = find(p->root(), "fixed_column");
    EXPECT_NEAR(centreIn(find(fixed, "number_box"), fixed).y, 120, 1e-6);
    EXPECT_NEAR(centreIn(find(fixed, "x整个关掉x"), fixed).y, 200, 1e-6);
}

TEST_F(DebugProtocalTest, PassThroughLetsATapGoPastAColumnsButtons) {
    auto p = open(std::nullopt);
    p->addNumber("10305");
    // The fixed column goes on taking taps while pass-through is on, otherwise it could not be
    // switched off again.
    tapButton(find(p->root(), "fixed_column"), "-点击穿透-");
    ASSERT_FALSE(p->touchEnabled());
    const auto col = p->columns().front();
    tapButton(col->node, "去掉该协议");
    EXPECT_EQ(numbers(*p), std::vector<uint32_t>{10305}) << "the tap went to the game beneath";
    tapButton(col->node, "发送10305");
    EXPECT_EQ(sentCount(10305), 0u);
    // The columns built again while it is on pass the tap as well.
    p->addNumber("10304");
    // The list is kept sorted, so the new 10304 comes first and front() below is the column built
    // during pass-through.
    ASSERT_EQ(numbers(*p), (std::vector<uint32_t>{10304, 10305}));
    tapButton(p->columns().front()->node, "去掉该协议");
    EXPECT_EQ(numbers(*p), (std::vector<uint32_t>{10304, 10305}));
    // Back off: the column's buttons act again.
    tapButton(find(p->root(), "fixed_column"), "-点击穿透-");
    // The same tap as before now drops the column, so it was the switch that held it back and not
    // a missed button.
    tapButton(p->columns().front()->node, "去掉该协议");
    EXPECT_EQ(numbers(*p), std::vector<uint32_t>{10305});
}

TEST_F(DebugProtocalTest, TheTypeCheckNamesEveryFieldOfTheWrongKind) {
    const auto m = base::ProtocalRulesMgr::getInstance().GetPrototype(10304);
    ASSERT_TRUE(m);
    engine::Value values = engine::Value::table();
    values.set("rid", std::string("x"));
    values.set("srv_id", std::string("s1"));
    // The check needs no open inspector. Its result holds each field of this message, the fitting
    // ones as true, and not just those that fail.
    const auto result = DebugProtocal::checkProtocal(*m, values);
    // The extra brackets keep the commas inside the braces from splitting the macro's arguments.
    EXPECT_EQ(result, (std::map<std::string, bool>{{"rid", false}, {"srv_id", true}}));
}

// The strip spans the screen from its left edge on every width, its message columns beyond the
// right edge clipped until dragged in; the fixed column's close takes it away.
TEST_F(DebugProtocalTest, OnEveryWidthTheStripSpansTheScreenAndItsCloseCloses) {
    for (const double width : testing_support::kScreenWidths) {
        SCOPED_TRACE(width);
        // Set before the inspector is opened, so that it is laid out for this width.
        const testing_support::ScreenWidth screen(width);
        auto p = open(std::nullopt);
        p->addNumber("10305");
        p->addNumber("10306");
        // Only the strip's own box has to lie inside the visible area; its columns may reach past
        // it.
        EXPECT_TRUE(testing_support::inside(testing_support::screenBox(*p->root()),
                                            testing_support::visibleArea()));
        const auto close = find(find(p->root(), "fixed_column"), "x整个关掉x");
        ASSERT_TRUE(close && !close->getChildren().empty());
        // This is the touch itself and not just a check: the close button has to act on it for the
        // next line to hold.
        ASSERT_TRUE(testing_support::fingerOnScreen(*close->getChildren().front()));
        EXPECT_EQ(p->root()->getParent(), nullptr);
    }
}

}  // namespace
