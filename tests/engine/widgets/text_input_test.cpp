/*
 * Drives text fields and edit boxes the way a player would, through the shared InputMethod and the
 * touch dispatcher, and checks the stored text, the shown text and the events. Typed text goes to
 * the one node that is attached, and attaching another node first detaches the current one. The
 * fixture's listeners append a string to one common vector for each event. Tests compare that
 * vector as a whole, so a missing, extra or reordered event fails them.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/error_boundary.h"
#include "engine/core/event_dispatcher.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/text/label.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/input_method.h"
#include "engine/widgets/text_field.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"

using engine::EditBox;
using engine::InputMethod;
using engine::Size;
using engine::TextField;
using Ev = engine::TextField::EventType;

namespace {

class TextInputTest : public testing_support::EngineTest {
  protected:
    // A field on the scene whose events are logged as "<name>:<event>".
    std::shared_ptr<TextField> field(const std::string& name, double x = 200, double y = 200) {
        auto f = TextField::create("placeholder", "", 20);
        f->setName(name);
        f->setPosition(x, y);
        f->addEventListener([this](TextField* sender, Ev type) {
            // Indexed by the enum's numeric value, so the strings must stand in the same order as
            // the values of EventType.
            static const char* const names[] = {"attach", "detach", "insert", "delete"};
            // The text as it stands after the event is the last part: typing ab into the field
            // "name" logs "name:insert:ab". With an empty text the entry ends in a colon, as in
            // "name:attach:".
            events.push_back(sender->getName() + ":" + names[static_cast<int>(type)] + ":" +
                             sender->getString());
        });
        scene->addChild(f);
        return f;
    }
    std::shared_ptr<EditBox> editBox(const Size& size) {
        auto box = EditBox::create(size, "images/panel_rgb_30x20.png");
        // With the anchor in the corner, a 200 x 40 box covers x 100 to 300 and y 100 to 140,
        // which the tap at (150, 120) relies on.
        box->setAnchorPoint(0, 0);
        box->setPosition(100, 100);
        box->registerScriptEditBoxHandler([this](const std::string& event, EditBox* sender) {
            events.push_back(event + ":" + sender->getText());
        });
        scene->addChild(box);
        return box;
    }
    static InputMethod& ime() { return InputMethod::getInstance(); }
    static engine::EventDispatcher& touches() { return engine::EventDispatcher::getInstance(); }

    std::vector<std::string> events;
};

TEST_F(TextInputTest, TypingKeepsOnlyWhatFitsTheMaximumLengthInCharacters) {
    auto f = field("name");
    f->setMaxLengthEnabled(true);
    f->setMaxLength(5);
    ASSERT_TRUE(f->attachWithIME());

    EXPECT_TRUE(ime().typeText("ab"));
    EXPECT_TRUE(ime().typeText("中文字符"));  // three bytes a character; two do not fit
    // Two of the five places were taken, so the first three characters of the new text are kept: 2
    // + 3 = 5. The limit cuts an insertion short instead of refusing it whole.
    EXPECT_EQ(f->getString(), "ab中文字");
    EXPECT_EQ(f->getStringLength(), 5u);
    ime().typeText("x");  // nothing fits: no change and no event
    EXPECT_EQ(f->getString(), "ab中文字");

    // Delete takes a whole character, then typing fills up to the limit again.
    ime().deleteBackward();
    EXPECT_EQ(f->getString(), "ab中文");
    // Four characters are left after the delete, so there is room for y but not for z.
    ime().typeText("yz");
    EXPECT_EQ(f->getString(), "ab中文y");
    // The refused x has no entry, and the shortened insertions are logged with the text that was
    // really kept.
    EXPECT_EQ(events,
              (std::vector<std::string>{"name:attach:", "name:insert:ab", "name:insert:ab中文字",
                                        "name:delete:ab中文", "name:insert:ab中文y"}));

    // setString keeps the first characters; typing without a limit takes everything.
    f->setString("123456789");
    EXPECT_EQ(f->getString(), "12345");
    // Lifting the limit does not bring back what setString cut off; the field still holds 12345
    // and the rest comes from the typing below.
    f->setMaxLengthEnabled(false);
    ime().typeText("6789");
    EXPECT_EQ(f->getString(), "123456789");
}

TEST_F(TextInputTest, PasswordModeShowsStyleCharactersAndKeepsTheRealText) {
    auto f = field("pw");
    f->setPasswordEnabled(true);
    f->attachWithIME();
    ime().typeText("s3cr€t");
    EXPECT_EQ(f->getString(), "s3cr€t");
    // The mask has one star per character, not per byte: the text has six characters but takes
    // eight bytes in UTF-8, as the euro sign needs three.
    EXPECT_EQ(f->describe(), "******");
    EXPECT_EQ(f->getVirtualRenderer()->getString(), "******");

    f->setPasswordStyleText("●");
    EXPECT_EQ(f->describe(), "●●●●●●");
    {
        // Captures the log for this one call only, so the count of one belongs to the refused
        // empty style. The previous style stays in force.
        testing_support::LogCapture log;
        f->setPasswordStyleText("");
        EXPECT_EQ(log.errors().size(), 1u);
    }
    EXPECT_EQ(f->getPasswordStyleText(), "●");
    f->setPasswordEnabled(false);
    EXPECT_EQ(f->describe(), "s3cr€t");
}

TEST_F(TextInputTest, PlaceholderShowsWhileEmptyAndTheSizeFollowsTheShownText) {
    auto f = field("f");
    f->setPlaceHolder("请输入名字");
    // The expected sizes come from separate labels with the same font name and size that field()
    // passes to create(). Changing the font there means changing it here.
    const Size placeholderSize =
        engine::Label::createWithSystemFont("请输入名字", "", 20)->getContentSize();
    const Size textSize = engine::Label::createWithSystemFont("Tom", "", 20)->getContentSize();
    // If both texts were equally wide, the size checks below could not tell which of them is
    // shown.
    ASSERT_GT(placeholderSize.width, textSize.width);

    EXPECT_EQ(f->getContentSize(), placeholderSize);
    EXPECT_EQ(f->describe(), "placeholder=请输入名字");
    f->setPlaceHolderColor(engine::Color4B(10, 20, 30, 255));
    EXPECT_EQ(f->getVirtualRenderer()->getTextColor(), engine::Color4B(10, 20, 30, 255));

    f->attachWithIME();
    ime().typeText("Tom");
    EXPECT_EQ(f->getContentSize(), textSize);
    EXPECT_EQ(f->describe(), "Tom");
    // The same renderer shows both texts, so its colour must change back from the placeholder's
    // once something is typed.
    EXPECT_EQ(f->getVirtualRenderer()->getTextColor(), f->getTextColor());

    // One delete per letter of "Tom"; the last one empties the field and brings the placeholder
    // back.
    for (int i = 0; i < 3; ++i)
        ime().deleteBackward();
    EXPECT_EQ(f->getString(), "");
    EXPECT_EQ(f->getContentSize(), placeholderSize);
    EXPECT_EQ(f->describe(), "placeholder=请输入名字");
}

TEST_F(TextInputTest, AttachingAnotherFieldDetachesTheFirstBeforeItsOwnAttach) {
    auto a = field("a", 100, 100);
    auto b = field("b", 400, 100);
    a->attachWithIME();
    a->attachWithIME();  // already attached: no second event
    b->attachWithIME();
    EXPECT_EQ(ime().getAttached(), b.get());
    EXPECT_FALSE(a->isAttachedWithIME());
    ime().typeText("x");
    EXPECT_EQ(a->getString(), "");
    EXPECT_FALSE(a->detachWithIME());  // not attached: nothing happens
    b->detachWithIME();
    // With nothing attached, typeText returns false and the text goes nowhere.
    EXPECT_FALSE(ime().typeText("y"));
    EXPECT_EQ(events, (std::vector<std::string>{"a:attach:", "a:detach:", "b:attach:", "b:insert:x",
                                                "b:detach:x"}));
}

TEST_F(TextInputTest, AFieldThatTakesTheKeyboardBackWhileDetachingKeepsIt) {
    auto a = field("a", 100, 100);
    auto b = field("b", 400, 100);
    // Takes the place of the listener set by field(), which is why the entries below have no text
    // part.
    b->addEventListener([&](TextField* sender, Ev type) {
        events.push_back(std::string("b:") + (type == Ev::DETACH_WITH_IME ? "detach" : "other"));
        // Attaches again from inside the detach notification, so "b:other", the entry for that
        // nested attach, comes after "b:detach".
        if (type == Ev::DETACH_WITH_IME) sender->attachWithIME();
    });
    b->attachWithIME();
    // Drops the entry from b's first attach, leaving only what a's attempt causes.
    events.clear();
    testing_support::LogCapture log;
    EXPECT_FALSE(a->attachWithIME());  // ends instead of detaching b for ever
    EXPECT_EQ(ime().getAttached(), b.get());
    EXPECT_EQ(events, (std::vector<std::string>{"b:detach", "b:other"}));
    EXPECT_TRUE(log.contains("took the keyboard back"));
}

TEST_F(TextInputTest, ErrorsInTheFieldsCallbacksStopAtTheErrorBoundary) {
    std::vector<std::string> caught;
    // The handler holds a reference to the local vector, so it has to be reset before this test
    // returns.
    engine::setErrorHandler([&](const std::string& what, const std::string& where) {
        caught.push_back(where + ": " + what);
    });
    auto a = field("a", 100, 100);
    auto b = field("b", 400, 100);
    a->addEventListener([](TextField*, Ev type) {
        static const char* const names[] = {"attach", "detach", "insert", "delete"};
        // Throws the event's name, so each caught entry shows which callback it came from, for
        // example "text input insert: insert".
        throw std::runtime_error(names[static_cast<int>(type)]);
    });
    EXPECT_NO_THROW({
        EXPECT_TRUE(a->attachWithIME());
        EXPECT_TRUE(ime().typeText("xy"));
        EXPECT_TRUE(ime().deleteBackward());
        EXPECT_TRUE(b->attachWithIME());  // a's detach throws; b still gets the keyboard
    });
    engine::setErrorHandler(nullptr);
    // The edits hold although their callbacks threw: "xy" was inserted, then one character was
    // deleted.
    EXPECT_EQ(a->getString(), "x");
    EXPECT_EQ(ime().getAttached(), b.get());
    EXPECT_EQ(caught,
              (std::vector<std::string>{"text input attach: attach", "text input insert: insert",
                                        "text input delete: delete", "text input detach: detach"}));
    // Only b still has the logging listener; a's was replaced by the throwing one.
    EXPECT_EQ(events, (std::vector<std::string>{"b:attach:"}));
}

TEST_F(TextInputTest, DeleteOnAnEmptyFieldReportsNothingSoASpaceIsKeptBetweenEvents) {
    auto f = field("f");
    // The owner keeps a single space in the field so that every delete key press arrives.
    int deletes = 0;
    f->addEventListener([&](TextField* sender, Ev type) {
        if (type == Ev::DELETE_BACKWARD) ++deletes;
        // Runs on every event, the attach included. Each delete empties the field, is counted, and
        // finds the space again next time. The count of exactly two also shows that setString does
        // not report a delete of its own.
        sender->setString(" ");
    });
    f->setString(" ");
    f->attachWithIME();
    ime().deleteBackward();
    ime().deleteBackward();
    EXPECT_EQ(deletes, 2);
    EXPECT_EQ(f->getString(), " ");

    f->addEventListener(nullptr);
    f->setString("");
    ime().deleteBackward();  // truly empty: nothing to report
    EXPECT_EQ(deletes, 2);
}

TEST_F(TextInputTest, ReturnKeyAndLeavingTheSceneDetach) {
    auto f = field("f");
    f->attachWithIME();
    // "hi" is inserted and reported first, then the newline detaches the field, so "lost" has no
    // receiver.
    ime().typeText("hi\nlost");  // the newline is the return key; nothing takes the rest
    EXPECT_EQ(f->getString(), "hi");
    EXPECT_EQ(ime().getAttached(), nullptr);

    f->attachWithIME();
    // The local pointer keeps the field alive after it leaves the scene, and its listener still
    // gets the detach event.
    f->removeFromParent();
    EXPECT_EQ(ime().getAttached(), nullptr);
    EXPECT_FALSE(ime().typeText("z"));
    EXPECT_EQ(events, (std::vector<std::string>{"f:attach:", "f:insert:hi", "f:detach:hi",
                                                "f:attach:hi", "f:detach:hi"}));
}

TEST_F(TextInputTest, TouchEndingOnTheFieldOrItsTouchAreaAttaches) {
    auto f = field("f", 200, 200);
    f->setPlaceHolder("ab");  // a small field, centred on (200, 200)
    const Size size = f->getContentSize();
    // Makes the tap below land where it should. At a width of 40 it hits x = 200 + 20 + 20 = 240,
    // outside the text but inside the 100 wide touch area, which reaches x = 250. From a width of
    // 60 on it would no longer fall inside that area.
    ASSERT_LT(size.width, 60);

    touches().tap({200 + size.width / 2 + 20, 200});  // beside the text
    EXPECT_FALSE(f->isAttachedWithIME());
    f->setTouchAreaEnabled(true);
    f->setTouchSize({100, 60});
    touches().tap({200 + size.width / 2 + 20, 200});
    EXPECT_TRUE(f->isAttachedWithIME());

    // A touch that starts on it but ends outside does not attach.
    f->detachWithIME();
    // Starts in the middle of the field, so only the place where the touch ends can keep it from
    // attaching.
    touches().touchBegan(1, {200, 200});
    touches().touchEnded(1, {400, 400});
    EXPECT_FALSE(f->isAttachedWithIME());
}

TEST_F(TextInputTest, EditBoxReportsBeganChangedEndedAndReturn) {
    auto box = editBox({200, 40});
    box->setPlaceHolder("说点什么");
    box->setMaxLength(4);
    ASSERT_NE(box->getBackgroundSprite(), nullptr);
    EXPECT_EQ(box->getBackgroundSprite()->getPreferredSize(), (Size{200, 40}));
    EXPECT_EQ(box->describe(), "image=images/panel_rgb_30x20.png placeholder=说点什么");

    touches().tap({150, 120});
    EXPECT_TRUE(box->isEditing());
    ime().typeText("ab");
    ime().typeText("cdef");  // two fit
    ime().deleteBackward();
    // Return also closes the editing, and "ended" is reported before "return".
    ime().pressReturn();
    EXPECT_FALSE(box->isEditing());
    EXPECT_EQ(events, (std::vector<std::string>{"began:", "changed:ab", "changed:abcd",
                                                "changed:abc", "ended:abc", "return:abc"}));

    // Closed any other way, editing ends without "return".
    events.clear();
    // Opens without a touch. The text from the first round is still there, hence "began:abc".
    box->openKeyboard();
    auto other = field("other");
    // Taking the keyboard away ends the box's editing before the other field reports its attach.
    other->attachWithIME();
    box->setText("x");  // set by code: no event
    EXPECT_EQ(events, (std::vector<std::string>{"began:abc", "ended:abc", "other:attach:"}));
}

TEST_F(TextInputTest, EditBoxPasswordFlagMasksTheShownText) {
    auto box = editBox({120, 30});
    box->setInputFlag(EditBox::InputFlag::PASSWORD);
    box->setInputMode(EditBox::InputMode::NUMERIC);
    box->openKeyboard();
    ime().typeText("1234");
    EXPECT_EQ(box->getText(), "1234");
    // Four typed digits appear as four stars in the description, while getText returns the real
    // ones.
    EXPECT_EQ(box->describe(), "image=images/panel_rgb_30x20.png ****");
}

TEST_F(TextInputTest, EditBoxWithAMissingBackgroundStillEdits) {
    // Must exist before create(), as the missing picture is logged while the box is being made.
    testing_support::LogCapture log;
    auto box = EditBox::create({100, 30}, "images/none.png");
    EXPECT_TRUE(log.contains("images/none.png"));
    scene->addChild(box);
    // No event handler was registered on this box, so editing has to work without one.
    box->openKeyboard();
    ime().typeText("ok");
    EXPECT_EQ(box->getText(), "ok");
}

TEST_F(TextInputTest, AttachRefusesNodesThatTakeNoText) {
    testing_support::LogCapture log;
    // A plain node and a null pointer are both turned down with false, and each adds one error to
    // the log.
    EXPECT_FALSE(ime().attach(engine::Node::create()));
    EXPECT_FALSE(ime().attach(nullptr));
    EXPECT_EQ(log.errors().size(), 2u);
}

}  // namespace
