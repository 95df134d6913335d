/*
 * Drives two text inputs through the engine's input method and touch events. TextFieldEx keeps its
 * text as separate characters in msg_tab with a cursor index between them, so the tests compare
 * character widths, touch positions and the list of reported changes. CustomTextField is one line
 * in a box that shifts sideways, and is checked after a few frames have run. Typing reaches either
 * one only once it is attached, by a touch or by attachWithIME.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/label_sizing.h"
#include "common/custom_text_field.h"
#include "common/dialog_fixture.h"
#include "common/text_field_ex.h"
#include "engine/core/keyboard.h"
#include "engine/drawing/draw_node.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/input_method.h"
#include "support/screen_width.h"

using common::CustomTextField;
using common::TextFieldEx;
using engine::InputMethod;
using engine::Vec2;

namespace {

class TextInputsTest : public testing_support::DialogTest {
  protected:
    std::shared_ptr<TextFieldEx> field() {
        auto f = TextFieldEx::New(testing_support::windowPageHost(scene), 100, 100, 300, 40, 25,
                                  "说点什么");
        // The callback gets the whole text after a change, so the order in changes shows each step
        // and not just the last.
        f->onChangeTextCallBack([this](const std::string& t) { changes.push_back(t); });
        return f;
    }
    // A touch at x from the field's left edge.
    void touchAt(const TextFieldEx& f, double x) { tapAt(f.layout->convertToWorldSpace({x, 20})); }
    static InputMethod& ime() { return InputMethod::getInstance(); }
    std::vector<std::string> changes;
};

TEST_F(TextInputsTest, TypingGoesInAtTheCursor) {
    auto f = field();
    EXPECT_TRUE(f->default_msg_tips->isVisible());
    step(0.016);
    touchAt(*f, 10);  // opens the keyboard
    ASSERT_FALSE(f->is_leave);
    EXPECT_TRUE(f->cursor->isVisible());
    ime().typeText("a");
    ime().typeText("b");
    EXPECT_EQ(f->getString(), "ab");
    EXPECT_FALSE(f->default_msg_tips->isVisible());
    // The inner text field still holds a single space; the typed characters live in msg_tab and
    // are read through getString.
    EXPECT_EQ(f->text_field->getString(), " ");
    const double wa = f->msg_tab[0].width;
    // The second character starts where the first one ends.
    EXPECT_EQ(f->msg_tab[1].label->getPositionX(), wa);

    // One unit past the end of a is still in the left half of b, so the cursor goes in front of b.
    touchAt(*f, wa + 1);  // between a and b
    EXPECT_EQ(f->cursor_index, 1u);
    EXPECT_EQ(f->cursor->getPositionX(), wa);
    ime().typeText("c");
    EXPECT_EQ(f->getString(), "acb");
    ime().deleteBackward();
    EXPECT_EQ(f->getString(), "ab");
    EXPECT_EQ(f->cursor_index, 1u);
    EXPECT_EQ(changes, (std::vector<std::string>{"a", "ab", "acb", "ab"}));

    // Markup typed by the player stays text.
    f->setString("");
    ime().typeText("<div href=x>y</div>");
    EXPECT_EQ(f->getString(), "<div href=x>y</div>");
}

TEST_F(TextInputsTest, TheCursorIndexFollowsTouchesAndDeletesStopAtTheStart) {
    auto f = field();
    f->setString("abc");
    // Setting the text from code is not reported as a change; only typing and deleting are.
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(f->cursor_index, 3u);
    const double w0 = f->msg_tab[0].width;
    // A character's middle is the dividing line: half a unit to its left gives index 0, half a
    // unit to its right gives index 1.
    f->setIndex(w0 / 2 - 0.5);
    EXPECT_EQ(f->cursor_index, 0u);
    f->setIndex(w0 / 2 + 0.5);
    EXPECT_EQ(f->cursor_index, 1u);
    // A position past the last character stops at the end, index 3 for three characters.
    f->setIndex(1000);
    EXPECT_EQ(f->cursor_index, 3u);

    step(0.016);
    touchAt(*f, 200);
    // Moved to the start after the touch, because the touch places the cursor itself.
    f->setIndex(0);
    ime().deleteBackward();
    EXPECT_EQ(f->getString(), "abc");
    EXPECT_TRUE(changes.empty());
    // From the end, three deletions take c, b and a in turn, and the empty field shows its
    // placeholder again.
    f->setIndex(1000);
    for (int i = 0; i < 3; ++i)
        ime().deleteBackward();
    EXPECT_EQ(f->getString(), "");
    EXPECT_TRUE(f->default_msg_tips->isVisible());

    f->setString("xy");
    f->clear();
    EXPECT_EQ(f->cursor_index, 0u);
    EXPECT_TRUE(f->default_msg_tips->isVisible());
    f->setPlaceHolder("新的");
    f->defaultMsgEnable(true);
    EXPECT_EQ(f->default_msg_tips->getString(), "新的");

    // Leaving the keyboard puts the cursor at the end.
    f->setString("ab");
    f->setIndex(0);
    ime().detach();
    EXPECT_TRUE(f->is_leave);
    EXPECT_EQ(f->cursor_index, 2u);
    EXPECT_FALSE(f->cursor->isVisible());
}

TEST_F(TextInputsTest, EnterClosesTheKeyboardBeforeTheOwnerHearsIt) {
    auto f = field();
    std::vector<bool> attachedWhenCalled;
    // Records whether the field was still attached at the moment of the call; false means the
    // keyboard had already closed.
    f->setKeybordRetrun([&] { attachedWhenCalled.push_back(!f->is_leave); });
    step(0.016);
    touchAt(*f, 10);
    auto& keys = engine::EventDispatcher::getInstance();
    keys.keyPressed(engine::KeyCode::ENTER);
    EXPECT_TRUE(attachedWhenCalled.empty());  // on release only
    keys.keyReleased(engine::KeyCode::ENTER);
    // The first Enter closed the keyboard, so the field is opened again before the keypad's Enter
    // is tried.
    touchAt(*f, 10);
    keys.keyReleased(engine::KeyCode::KP_ENTER);
    EXPECT_EQ(attachedWhenCalled, (std::vector<bool>{false, false}));
    EXPECT_FALSE(ime().isAttached(f->text_field.get()));

    f->DeleteMe();
    // A deleted field no longer hears the key, so the count stays at two.
    keys.keyReleased(engine::KeyCode::ENTER);
    EXPECT_EQ(attachedWhenCalled.size(), 2u);
}

TEST_F(TextInputsTest, TheBoxKeepsTheEndOfALongTextInView) {
    auto box = CustomTextField::create();
    testing_support::windowPageHost(scene)->addChild(box);
    box->setSize({275, 46});
    box->setPosition(400, 300);
    // The text starts 5 in from the left edge and on the middle line, 46 / 2 = 23.
    EXPECT_EQ(box->getTextField()->getPosition(), Vec2(5, 23));
    step(0.016);
    ASSERT_TRUE(box->getTextField()->attachWithIME());
    EXPECT_TRUE(box->isBlinking());

    ime().typeText("hello");
    director().advance(0.05, 0.016);
    const double shortW = box->getTextField()->getContentSize().width;
    ASSERT_LT(shortW, 270);
    EXPECT_EQ(box->getTextField()->getPositionX(), 5);
    EXPECT_EQ(box->getCursor()->getPositionX(), 5 + shortW);

    ime().typeText(std::string(60, 'w'));
    director().advance(0.05, 0.016);
    const double longW = box->getTextField()->getContentSize().width;
    ASSERT_GT(longW, 275);
    // The end of the text is held 5 short of the right edge. With a text 600 wide, x is 275 - 600
    // - 5 = -330 and its end, with the cursor, is at 270.
    EXPECT_EQ(box->getTextField()->getPositionX(), 275 - longW - 5);
    EXPECT_EQ(box->getCursor()->getPositionX(), 270);

    // Emptied: back at the left edge.
    box->getTextField()->setString("a");
    // The long text was replaced by one letter, so a single deletion empties the field.
    ime().deleteBackward();
    director().advance(0.05, 0.016);
    EXPECT_EQ(box->getTextField()->getPositionX(), 5);
    EXPECT_EQ(box->getCursor()->getPositionX(), 5);

    ime().detach();
    EXPECT_FALSE(box->isBlinking());
}

}  // namespace
