/*
 * Checks radio buttons, radio groups and item buttons for their layout, their selection state and
 * the moments at which a callback fires. The widgets are built from two images of known size, so
 * positions can be worked out by hand, while label widths are measured because they depend on the
 * text. Taps are sent through the event dispatcher to a widget's centre in world space, so they
 * pass the same touch handling as a finger would. Selections made by call are compared with those
 * made by tap, since the two differ in what they report and in whether a disabled widget accepts
 * them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/label_sizing.h"
#include "common/global_constants.h"
#include "common/item_buttons.h"
#include "common/radio_button.h"
#include "common/radio_group.h"
#include "engine/core/event_dispatcher.h"
#include "engine/drawing/color_filter.h"
#include "engine/drawing/sprite.h"
#include "support/config_fixture.h"
#include "support/screen_width.h"

using common::ItemButtonEntry;
using common::ItemButtons;
using common::ItemButtonsDirection;
using common::RadioButton;
using common::RadioButtonDir;
using common::RadioEntry;
using common::RadioGroup;
using common::RadioGroupDir;
using engine::Value;
using engine::Vec2;

namespace {

const std::string kBox = "images/panel_rgb_30x20.png";    // 30 x 20
const std::string kMark = "images/badge_rgba_24x16.png";  // 24 x 16

class SelectionWidgetsTest : public testing_support::ConfigTest {
  protected:
    // Resets the shared constants before each test, after the base has set itself up, so values
    // changed by one test don't reach the next.
    void SetUp() override {
        ConfigTest::SetUp();
        common::GlobalConstants::getInstance().reset();
    }
    // Half the content size is a point in the node's own space, so the result is the centre
    // whatever the node's anchor or parent is.
    static Vec2 centreOf(const engine::Node& node) {
        return node.convertToWorldSpace(
            {node.getContentSize().width / 2, node.getContentSize().height / 2});
    }
    static void tap(const engine::Node& node) {
        engine::EventDispatcher::getInstance().tap(centreOf(node));
    }
    // Without h the entry's height stays unset; the vertical group passes 30 so that its positions
    // don't depend on the images or the text.
    std::vector<RadioEntry> radios(int n, std::optional<double> h = {}) {
        std::vector<RadioEntry> list;
        for (int i = 1; i <= n; ++i) {
            RadioEntry e;
            e.background = kBox;
            e.select_path = kMark;
            e.label = "r" + std::to_string(i);
            e.height = h;
            list.push_back(e);
        }
        return list;
    }
    std::vector<int> reported;
};

TEST_F(SelectionWidgetsTest, RadioButtonLaysOutBoxAndLabelOnEitherSide) {
    auto right = RadioButton::create(testing_support::windowPageHost(scene), kBox, kMark,
                                     "今日不再提示", 10, RadioButtonDir::RIGHT, 20);
    // The width is measured, not written down, because it follows from the font. The check that it
    // is above 0 keeps the sums below from passing on an empty label.
    const double labelW = right->getLabel()->getContentSize().width;
    ASSERT_GT(labelW, 0);
    // Box 30, gap 10 and label side by side. The box is placed by its centre, 30 / 2 = 15, and the
    // label by its left edge, 30 + 10 = 40.
    EXPECT_DOUBLE_EQ(right->getContentSize().width, 30 + labelW + 10);
    EXPECT_EQ(right->getBackground()->getPosition().x, 15);
    EXPECT_EQ(right->getSelectIconNode()->getPosition().x, 15);
    EXPECT_EQ(right->getLabel()->getPosition().x, 40);
    EXPECT_FALSE(right->isSelected());

    auto left = RadioButton::create(testing_support::windowPageHost(scene), kBox, kMark,
                                    "今日不再提示", 10, RadioButtonDir::LEFT, 20);
    EXPECT_EQ(left->getLabel()->getPosition().x, 0);
    // Mirrored: the label starts at 0, and the box centre follows after the label, the gap of 10
    // and half the box.
    EXPECT_DOUBLE_EQ(left->getBackground()->getPosition().x, labelW + 10 + 15);

    // A longer text lays the button out again.
    right->setString("今日不再提示今日不再提示");
    EXPECT_GT(right->getContentSize().width, 30 + labelW + 10);
    right->setSelected(true);
    EXPECT_TRUE(right->isSelected());
}

TEST_F(SelectionWidgetsTest, RadioButtonGreyingKeepsTheStoredColourOnly) {
    auto radio = RadioButton::create(testing_support::windowPageHost(scene), kBox, kMark, "a");
    radio->setGrayAndUnClick(true);
    EXPECT_FALSE(radio->isTouchEnabled());
    EXPECT_EQ(engine::describeFilter(*radio), "grey");
    EXPECT_EQ(radio->getLabel()->getTextColor(), (engine::Color4B{102, 102, 102, 255}));
    // Never given a colour: stays grey.
    radio->setGrayAndUnClick(false);
    EXPECT_TRUE(radio->isTouchEnabled());
    EXPECT_EQ(engine::describeFilter(*radio), "");
    EXPECT_EQ(radio->getLabel()->getTextColor(), (engine::Color4B{102, 102, 102, 255}));
    // Once a colour has been set it is remembered, so greying and ungreying brings back {1, 2, 3}
    // instead of leaving the label grey.
    radio->setTitleColor({1, 2, 3, 255});
    radio->setGrayAndUnClick(true);
    radio->setGrayAndUnClick(false);
    EXPECT_EQ(radio->getLabel()->getTextColor(), (engine::Color4B{1, 2, 3, 255}));

    // Disabling has the visible effect of greying too: the filter is on and touches are off.
    radio->setEnabled(false);
    EXPECT_FALSE(radio->isRadioEnabled());
    EXPECT_FALSE(radio->isTouchEnabled());
    EXPECT_EQ(engine::describeFilter(*radio), "grey");
}

TEST_F(SelectionWidgetsTest, RadioGroupsAreLaidOutFromTheTopOrTheLeft) {
    auto column = RadioGroup::create(testing_support::windowPageHost(scene),
                                     RadioGroupDir::vertical, 40, radios(3, 30));
    // Each of the three buttons counts with its gap, the last one included: 3 x (30 + 40) = 210.
    EXPECT_EQ(column->getContentSize().height, 210);
    std::vector<double> ys;
    for (const auto& r : column->getBtnList())
        ys.push_back(r->getPosition().y);
    // The first button is the highest: with a pitch of 70, the three stand at 2 x 70, 70 and 0.
    EXPECT_EQ(ys, (std::vector<double>{140, 70, 0}));

    auto row = RadioGroup::create(testing_support::windowPageHost(scene), RadioGroupDir::horizontal,
                                  5, radios(3));
    row->setPosition(300, 0);  // beside the column, not over it
    const auto& list = row->getBtnList();
    const double w1 = list[0]->getContentSize().width;
    const double w2 = list[1]->getContentSize().width;
    EXPECT_EQ(list[0]->getPosition().x, 0);
    EXPECT_DOUBLE_EQ(list[1]->getPosition().x, w1 + 5);
    // Two buttons and two gaps of 5 lie before the third.
    EXPECT_DOUBLE_EQ(list[2]->getPosition().x, w1 + w2 + 10);

    // Empty list: an empty group.
    auto empty =
        RadioGroup::create(testing_support::windowPageHost(scene), RadioGroupDir::vertical, 10, {});
    empty->setRadioArray({});
    EXPECT_TRUE(empty->getBtnList().empty());
    // Indexes count from 1, and one beyond the list gives null.
    EXPECT_EQ(empty->getBtnByIndex(1), nullptr);
    EXPECT_EQ(empty->getSelectedRadio(), nullptr);
}

TEST_F(SelectionWidgetsTest, RadioGroupReportsRealChangesAndHonoursTheCheck) {
    auto group =
        RadioGroup::create(testing_support::windowPageHost(scene), RadioGroupDir::horizontal, 10,
                           radios(3), [this](int i) { reported.push_back(i); });
    // Creating the group ticks the first button and already reports it, so the callback has to be
    // passed to create() to hear this.
    EXPECT_EQ(reported, std::vector<int>{1});
    // The second argument makes the change silent: button 3 is ticked and button 1 is cleared, but
    // the list of reports stays as it was.
    group->setSelectByIndex(3, true);
    EXPECT_TRUE(group->getBtnByIndex(3)->isSelected());
    EXPECT_FALSE(group->getBtnByIndex(1)->isSelected());
    EXPECT_EQ(group->getBtnByIndex(3)->getLocalZOrder(), 3);
    EXPECT_EQ(reported, std::vector<int>{1});

    step(0.016);
    tap(*group->getBtnByIndex(3));  // already ticked
    EXPECT_EQ(reported, std::vector<int>{1});
    // The check can veto a change. Refusing 2 leaves button 3 selected and reports nothing; an
    // empty function afterwards removes the check.
    group->setCheckItemChagneFun([](int i) { return i != 2; });
    tap(*group->getBtnByIndex(2));
    EXPECT_EQ(reported, std::vector<int>{1});
    EXPECT_EQ(group->getSelectIndex(), 3);
    group->setCheckItemChagneFun({});
    tap(*group->getBtnByIndex(2));
    EXPECT_EQ(reported, (std::vector<int>{1, 2}));
    EXPECT_EQ(group->getSelectedRadio(), group->getBtnByIndex(2));
    EXPECT_EQ(group->getBtnByName(Value(int64_t{2})), group->getBtnByIndex(2));
    // Names are compared with their type: the integer 2 finds the button, the text "2" does not.
    EXPECT_EQ(group->getBtnByName(Value("2")), nullptr);

    // Clearing leaves no index at all, not 0, and isn't reported: the next report in the list is
    // the 1 from the rebuild.
    group->unSelectedRadio();
    EXPECT_FALSE(group->getSelectIndex().has_value());
    EXPECT_FALSE(group->getBtnByIndex(2)->isSelected());
    // A rebuild after clearing reports 1 again; a rebuild while 1 is ticked does not.
    group->setRadioArray(radios(2));
    EXPECT_EQ(reported, (std::vector<int>{1, 2, 1}));
    group->setRadioArray(radios(2));
    EXPECT_EQ(reported, (std::vector<int>{1, 2, 1}));
}

// Ids are ten times the position, so a test that mixed up an id with an index would fail. One
// offset serves both directions; the group uses the one along its axis.
std::vector<ItemButtonEntry> items(int n, double offset) {
    std::vector<ItemButtonEntry> list;
    for (int i = 1; i <= n; ++i) {
        ItemButtonEntry e;
        e.label = "b" + std::to_string(i);
        e.normalRes = kBox;
        e.selecteRes = kBox;
        e.tishiRes = kMark;
        e.offsetX = offset;
        e.offsetY = offset;
        e.id = Value(static_cast<int64_t>(i * 10));
        list.push_back(e);
    }
    return list;
}

TEST_F(SelectionWidgetsTest, ItemButtonsStackFromTheTopAndSelectOnce) {
    auto column = ItemButtons::create(testing_support::windowPageHost(scene), items(4, 10),
                                      ItemButtonsDirection::vertical);
    const auto& btns = column->getBtns();
    // Each button takes 20 + 10 = 30 of height, so the first of four stands at 3 x 30 = 90 and the
    // last at 0.
    EXPECT_EQ(btns[0].layout->getPosition().y, 90);
    EXPECT_EQ(btns[3].layout->getPosition().y, 0);
    // The gap is counted for the last button too: 4 x 30 = 120. The same holds in the row below,
    // where 3 x (30 + 4) = 102.
    EXPECT_EQ(column->getContentSize(), engine::Size(30, 120));
    EXPECT_EQ(column->getAnchorPoint(), Vec2(0, 1));

    auto row = ItemButtons::create(testing_support::windowPageHost(scene), items(3, 4),
                                   ItemButtonsDirection::horizontal);
    // Two buttons with their gaps lie before the third: 2 x (30 + 4) = 68.
    EXPECT_EQ(row->getBtns()[2].layout->getPosition().x, 68);
    EXPECT_EQ(row->getContentSize(), engine::Size(102, 20));
    row->setPosition(300, 400);  // hung from its top-left corner: in the frame, on the screen

    std::vector<int64_t> ids;
    column->selecteCallBack([&ids](const Value& id) { ids.push_back(id.toInt()); });
    column->setPosition(100, 400);
    step(0.016);
    tap(*btns[1].layout);
    // A second tap on the selected button is not reported again, so the ids still hold a single
    // 20.
    tap(*btns[1].layout);  // the selected one again
    EXPECT_EQ(ids, std::vector<int64_t>{20});
    EXPECT_TRUE(btns[1].skin2->isVisible());
    // Unlike the silent form used with the radio group, selecting by id here calls the callback,
    // and the selected skin moves off the earlier button.
    column->selecteItemById(Value(int64_t{40}));
    EXPECT_EQ(ids, (std::vector<int64_t>{20, 40}));
    EXPECT_FALSE(btns[1].skin2->isVisible());
    // An unknown id is ignored by both calls: no report and no failure.
    column->selecteItemById(Value(int64_t{99}));  // no such id
    column->showTishi(Value(int64_t{99}), true);
    EXPECT_EQ(ids.size(), 2u);

    column->showTishi(Value(int64_t{10}), true);
    EXPECT_TRUE(btns[0].tishi->isVisible());
    // The mark sits 3 short of the right and top edges of the 30 x 20 button.
    EXPECT_EQ(btns[0].tishi->getPosition(), Vec2(27, 17));
    column->setTabVisible(Value(int64_t{20}), false);
    EXPECT_FALSE(btns[1].layout->isVisible());
    // Hiding the second button closes no gap: the third still has one pitch of 30 below it.
    EXPECT_EQ(btns[2].layout->getPosition().y, 30);  // the others keep their places
}

TEST_F(SelectionWidgetsTest, DisabledItemButtonsTakeNoTouchButStillSelectByCall) {
    auto column = ItemButtons::create(testing_support::windowPageHost(scene), items(3, 10),
                                      ItemButtonsDirection::vertical);
    std::vector<int64_t> ids;
    column->selecteCallBack([&ids](const Value& id) { ids.push_back(id.toInt()); });
    column->setPosition(100, 400);
    step(0.016);
    // Disabling shuts out touches only. The tap on the second button is lost, while a selection by
    // id goes through and is reported.
    column->setEnabled(false);
    tap(*column->getBtns()[1].layout);
    EXPECT_TRUE(ids.empty());
    column->selecteItemById(Value(int64_t{30}));
    EXPECT_EQ(ids, std::vector<int64_t>{30});
    column->setEnabled(true);
    tap(*column->getBtns()[1].layout);
    EXPECT_EQ(ids, (std::vector<int64_t>{30, 20}));
}

TEST_F(SelectionWidgetsTest, AnItemAskingForSelectionIsSelectedSilently) {
    auto list = items(2, 0);
    // The entry asks to be selected as the widget is built, before a callback can be registered.
    list[1].selectState = true;
    std::vector<int64_t> ids;
    auto widget = ItemButtons::create(testing_support::windowPageHost(scene), list);
    widget->setPosition(100, 400);  // hung from its top-left corner: in the frame, on the screen
    widget->selecteCallBack([&ids](const Value& id) { ids.push_back(id.toInt()); });
    EXPECT_EQ(widget->getSelectedId().toInt(), 20);
    // The id is already selected, so asking for it again reports nothing.
    widget->selecteItemById(Value(int64_t{20}));
    EXPECT_TRUE(ids.empty());
}

}  // namespace
