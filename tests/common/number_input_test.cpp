/*
 * Drives the number entry widgets through taps and direct calls and compares the value, the shown
 * text and the open state after each. The counter comes first, as plain arithmetic on digits,
 * steps and bounds. Then follow the bar that opens a keypad, the keyboard window with its arrow,
 * and a small pad that reports key codes to a callback. Placement is checked apart from typing, by
 * asking for corners at chosen points. Where a test reuses a widget, the order matters, since the
 * value and the recorded changes carry over from one step to the next.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "base/label_sizing.h"
#include "common/common_num_bar.h"
#include "common/common_num_key_board.h"
#include "common/custom_button.h"
#include "common/dialog_fixture.h"
#include "common/number_counter.h"
#include "common/number_type.h"
#include "common/numerickeyboard.h"
#include "engine/widgets/button.h"
#include "support/screen_width.h"

using common::CommonNumBar;
using common::CommonNumKeyBoard;
using common::NumberCounter;
using common::NumberType;
using engine::Size;
using engine::Vec2;

namespace {

// Equals 9223372036854775807. Its tenth, 922337203685477580, is the largest value that can still
// take a digit, and then none above 7.
constexpr int64_t kBig = std::numeric_limits<int64_t>::max();

// The bars report to a listener that captures the fixture, so a bar must not notify after the
// fixture is gone. The tests keep their bars as locals, which end first.
class NumberInputTest : public testing_support::DialogTest {
  protected:
    // The listener is added last, so the starting setNum leaves nothing in heard.
    std::shared_ptr<CommonNumBar> bar(int64_t min, int64_t max, int64_t num) {
        auto b = CommonNumBar::New(scene, Size{220, 40});
        b->setPosition(500, 200);
        b->setMinSuffix(min);
        b->setMaxSuffix(max);
        b->setNum(num);
        b->addChangeEventListener([this](int64_t n) { heard.push_back(n); });
        return b;
    }
    static std::string shown(const CommonNumBar& b) { return b.getLabel()->getString(); }
    // Keys count from 1 as on the pad, the buttons from 0: key 5 is btns[4]. Key 11 types a zero,
    // 10 takes the last digit away and 12 closes.
    static void key(NumberType& pad, int k) { tap(*pad.btns[k - 1]->getButton()); }
    // Values reported by the bars, in order of arrival. Bars built by one test share it, so clear
    // it before checking a single action.
    std::vector<int64_t> heard;
};

TEST_F(NumberInputTest, TheCounterCapsAtTheMaximumAndNeverOverflows) {
    NumberCounter c;
    c.setMaxSuffix(100);
    c.setNum(0);
    // Goes 5, 50, then 500, which is cut to 100.
    for (int d : {5, 0, 0})
        c.pushNum(d);
    EXPECT_EQ(c.getNum(), 100);
    // Drops the last decimal digit of the capped value: 100, 10, 1, 0. The typed 500 is not
    // remembered, or this would give 50.
    c.popNum();
    EXPECT_EQ(c.getNum(), 10);
    c.popNum();
    c.popNum();
    EXPECT_EQ(c.getNum(), 0);

    NumberCounter open;  // no maximum
    // Ten times this value is 9223372036854775800, which leaves room for a last digit of up to 7.
    open.setNum(kBig / 10);
    open.pushNum(9);  // would pass 2^63
    // A digit that would overflow is ignored and the value stays, unlike one that passes a set
    // maximum, which gives the maximum.
    EXPECT_EQ(open.getNum(), kBig / 10);
    // Lands exactly on the largest value, so the overflow check must not refuse the limit itself.
    open.pushNum(7);
    EXPECT_EQ(open.getNum(), kBig);
    open.pushNum(1);
    EXPECT_EQ(open.getNum(), kBig);
    open.setStep(5);
    open.addOne();
    EXPECT_EQ(open.getNum(), kBig);
    // Minus without a minimum is refused, not a crash.
    open.subOne();
    EXPECT_EQ(open.getNum(), kBig);
    open.pushNum(12);  // not a digit
    EXPECT_EQ(open.getNum(), kBig);

    NumberCounter capped;
    capped.setMaxSuffix(1'000'000);
    capped.setNum(kBig / 10);  // above the maximum: capped
    EXPECT_EQ(capped.getNum(), 1'000'000);
}

TEST_F(NumberInputTest, TheBarTypesFromZeroOnItsKeypad) {
    auto b = bar(1, 100, 7);
    EXPECT_EQ(shown(*b), "7");
    step(0.016);
    tap(*b->root_wnd);
    ASSERT_NE(b->getNumberType(), nullptr);
    // Opening the keypad starts the entry at 0, although the bar held 7 and its minimum is 1.
    // Otherwise the first key 5 would make 75.
    EXPECT_EQ(shown(*b), "0");
    NumberType& pad = *b->getNumberType();
    step(0.016);
    std::vector<std::string> seen;
    // The keys give 5, 50 and then 500, which the maximum cuts to 100.
    for (int k : {5, 11, 11}) {
        key(pad, k);
        seen.push_back(shown(*b));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"5", "50", "100"}));
    for (int i = 0; i < 3; ++i) {
        key(pad, 10);
        seen.push_back(shown(*b));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"5", "50", "100", "10", "1", "0"}));
    // Closing does not raise the value to the minimum: the 0 stays until a step button is used.
    key(pad, 12);
    EXPECT_EQ(b->getNumberType(), nullptr);
    EXPECT_EQ(shown(*b), "0");
    // Minus from 0 would go below the minimum, so the result is 1.
    tap(*b->sub_btn->getButton());
    EXPECT_EQ(b->getNum(), 1);
    b->setNum(100);
    // Typing and setNum may have reported values already; from here just the plus button counts.
    heard.clear();
    tap(*b->add_btn->getButton());
    EXPECT_EQ(b->getNum(), 100);
    // Plus at the maximum changes nothing and still reports once, with the unchanged value.
    EXPECT_EQ(heard, std::vector<int64_t>{100});
}

TEST_F(NumberInputTest, PlusAndMinusStepWithinTheBounds) {
    auto b = bar(10, 95, 90);
    b->setStep(10);
    b->addOne();
    // 90 + 10 would be 100, so the step ends at the bound. The next minus counts from 95 and gives
    // 85, not 90.
    EXPECT_EQ(b->getNum(), 95);
    b->subOne();
    EXPECT_EQ(b->getNum(), 85);
    b->setNum(15);
    b->subOne();
    // 15 - 10 would be 5, below the minimum of 10.
    EXPECT_EQ(b->getNum(), 10);
    // A maximum below the minimum shows the maximum, also after minus.
    auto low = bar(1, 0, 1);
    low->setPosition(500, 300);  // beside the first, not over it
    EXPECT_EQ(low->getNum(), 0);
    low->subOne();
    EXPECT_EQ(low->getNum(), 0);
}

TEST_F(NumberInputTest, TheKeypadClosesOnAnOutsideTouchAndNotAfterUnregistering) {
    auto b = bar(1, 100, 7);
    step(0.016);
    tap(*b->root_wnd);
    ASSERT_NE(b->getNumberType(), nullptr);
    step(0.016);
    // A point near the top right corner, far from both the bar and its keypad.
    tapAt({1270, 710});
    EXPECT_EQ(b->getNumberType(), nullptr);
    tap(*b->root_wnd);
    EXPECT_NE(b->getNumberType(), nullptr);
    // Leaving the scene closes it too.
    b->root_wnd->removeFromParent();
    EXPECT_EQ(b->getNumberType(), nullptr);

    auto quiet = bar(1, 100, 7);
    // Takes away the opening of the keypad by touch, but the plus button keeps working: 7 becomes
    // 8 below.
    quiet->unRegisterEvents();
    step(0.016);
    tap(*quiet->root_wnd);
    EXPECT_EQ(quiet->getNumberType(), nullptr);
    tap(*quiet->add_btn->getButton());
    EXPECT_EQ(quiet->getNum(), 8);
}

TEST_F(NumberInputTest, TheKeypadOpensBesideThePointAndStaysInTheWindow) {
    const Size pad{358, 310};
    const Size window{1280, 720};
    // With y pointing up, the pad reaches from corner.y down to corner.y - 310.
    struct Case {
        Vec2 point;
        Vec2 corner;  // top-left
    };
    // The pad keeps a gap of 10 from the point. For {100, 100} the corner is 100 + 10 and 100 + 10
    // + 310. At {1200, 100} the right side has no room, so x is 1200 - 10 - 358 = 832. At {100,
    // 410} the top would be 730, past 720, so the pad hangs below at 410 - 10 = 400.
    const Case cases[] = {
        {{100, 100}, {110, 420}},   // right, above
        {{1200, 100}, {832, 420}},  // near the right edge: left of the point
        {{1000, 700}, {632, 690}},  // near the top: below the point
        {{100, 410}, {110, 400}},   // no room above: below
        {{300, 400}, {310, 720}},   // just fits above
        {{-90, 50}, {0, 370}},      // left of the window: kept inside
        {{922, 100}, {922, 420}},   // room by the test, but 10 past the edge: kept inside
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
        const Vec2 got = NumberType::placeBeside(c.point, pad, window);
        EXPECT_EQ(got, c.corner);
        EXPECT_GE(got.x, 0);
        EXPECT_LE(got.x + pad.width, window.width);
        EXPECT_GE(got.y - pad.height, 0);
        EXPECT_LE(got.y, window.height);
    }
    // Neither above nor below: resting on the bottom edge.
    EXPECT_EQ(NumberType::placeBeside({100, 300}, {358, 500}, window).y, 500);
}

TEST_F(NumberInputTest, TheKeyboardWindowReplacesOnItsFirstDigit) {
    auto kb = CommonNumKeyBoard::New();
    kb->setNum(30);
    kb->setStep(1);
    kb->setMinSuffix(1);
    int confirmed = 0;
    kb->addConfireCallBack([&confirmed] { ++confirmed; });
    kb->openKeyBoardByDir("top", {640, 500});
    ASSERT_TRUE(kb->isOpen());
    ASSERT_EQ(kb->btn_list.size(), 12u);
    EXPECT_EQ(kb->btn_list[0]->getPosition(), Vec2(50, 285));
    // The keys are 85 apart: index 8 is the third column and third row, 50 + 2 * 85 and 285 - 2 *
    // 85. Index 11 stands in a fourth column, not in a fourth row.
    EXPECT_EQ(kb->btn_list[8]->getPosition(), Vec2(220, 115));
    EXPECT_EQ(kb->btn_list[11]->getPosition(), Vec2(305, 115));
    EXPECT_EQ(kb->getLabel()->getString(), "30");
    step(0.016);
    tap(*kb->btn_list[3]->getButton());
    // The first digit after opening replaces the 30 instead of making 304; the second one is
    // appended.
    EXPECT_EQ(kb->getNum(), 4);
    tap(*kb->btn_list[1]->getButton());
    EXPECT_EQ(kb->getNum(), 42);
    EXPECT_EQ(kb->getLabel()->getString(), "42");
    tap(*kb->btn_list[11]->getButton());
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(kb->isOpen());

    kb->openKeyBoardByDir("top", {640, 500});
    step(0.016);
    tap(*kb->btn_list[6]->getButton());
    // Opening again starts a new entry, so 7 replaces 42 and does not make 427.
    EXPECT_EQ(kb->getNum(), 7);
    tap(*kb->add_btn->getButton());
    EXPECT_EQ(kb->getNum(), 8);
    tapAt({5, 715});  // outside the panel
    EXPECT_FALSE(kb->isOpen());
}

TEST_F(NumberInputTest, TheKeyboardPanelStaysOnScreenInEveryDirection) {
    auto kb = CommonNumKeyBoard::New();
    // Opened before the arrow is read, because the expected corners depend on the arrow's height.
    kb->openKeyBoardByDir("top", {640, 400});
    const double a = kb->arrowIcon->getContentSize().height;
    struct Case {
        const char* dir;
        Vec2 point;
        Vec2 corner;
    };
    // The direction names the side of the panel that faces the point, and the corner is the lower
    // left one of a 358 by 345 panel. For "top" the panel hangs under the point, centred at 640 -
    // 179 = 461. For "left" and "right" the clamp also leaves half the arrow's height free at the
    // side.
    const Case cases[] = {
        {"top", {640, 400}, {640 - 179, 400 - 345 - a}},
        {"top", {640, 20}, {461, 0}},            // lower edge kept at 0
        {"top", {30, 400}, {0, 400 - 345 - a}},  // left edge kept inside
        {"bottom", {640, 600}, {461, 720 - 345}},
        {"left", {100, 700}, {100 + a / 2, 720 - 345}},  // not past the top
        {"right", {1000, 300}, {1000 - 358 - a / 2, 300 - 172.5}},
        {"right", {1400, 300}, {1280 - 358 - a / 2, 300 - 172.5}},  // kept inside
        {"left", {-50, 300}, {a / 2, 300 - 172.5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dir << " " << c.point.x << "," << c.point.y);
        EXPECT_EQ(kb->panelCornerFor(c.dir, c.point), c.corner);
    }
    kb->openKeyBoardByDir("right", {1400, 300});
    EXPECT_EQ(kb->arrowIcon->getRotation(), 90);
    EXPECT_EQ(kb->root_panel->getPosition(), Vec2(1280 - 358 - a / 2, 127.5));
    kb->close();  // as its opener does: a window is not dropped while open
}

// On every width, opened at a point by the screen's edge in any direction, the panel stands
// wholly on the screen as the window draws it, and its keys take a finger.
TEST_F(NumberInputTest, OnEveryWidthTheKeyboardByAnEdgeStaysOnScreen) {
    for (const double width : testing_support::kScreenWidths) {
        SCOPED_TRACE(width);
        // Must stand before the area is read, and ends with each pass, before the next width is
        // set.
        const testing_support::ScreenWidth screen(width);
        const engine::Rect area = testing_support::visibleArea();
        const struct {
            const char* dir;
            Vec2 point;
        } cases[] = {{"right", {area.getMaxX() - 5, 300}},
                     {"top", {area.getMaxX() - 5, 400}},
                     {"left", {area.getMinX() + 5, 300}},
                     {"bottom", {area.getMinX() + 5, 600}}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.dir);
            auto kb = CommonNumKeyBoard::New();
            kb->setNum(0);
            kb->openKeyBoardByDir(c.dir, c.point);
            ASSERT_TRUE(kb->isOpen());
            step(0.016);
            EXPECT_TRUE(testing_support::inside(testing_support::screenBox(*kb->root_panel), area))
                << ::testing::PrintToString(testing_support::screenBox(*kb->root_panel));
            ASSERT_TRUE(testing_support::fingerOnScreen(*kb->btn_list[6]->getButton()));
            // The finger press on index 6 typed its digit, so the key was reachable as well as
            // visible.
            EXPECT_EQ(kb->getNum(), 7);
            kb->close();
        }
    }
}

TEST_F(NumberInputTest, TheSmallPadSendsTheSharedKeyCodes) {
    std::vector<int> codes;
    auto pad =
        common::Numerickeyboard::New([&codes](int c) { codes.push_back(c); }, scene, {100, 100});
    step(0.016);
    for (int k : {1, 9, 10, 11, 12})
        tap(*pad->btns[k - 1]->getButton());
    tap(*pad->close_btn->getButton());
    // Keys 1 to 9 send their number, key 11 sends 0, and the close button has a code of its own,
    // 13.
    EXPECT_EQ(codes, (std::vector<int>{1, 9, 10, 0, 12, 13}));
    EXPECT_EQ(pad->btns[0]->getPosition(), Vec2(64, 224));
    // Three columns 54 apart and four rows 55 apart: 64 + 2 * 54 = 172 and 224 - 3 * 55 = 59.
    EXPECT_EQ(pad->btns[11]->getPosition(), Vec2(172, 59));
    pad->close();
    EXPECT_EQ(pad->root, nullptr);
}

}  // namespace
