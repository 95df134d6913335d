/*
 * Implements a text input whose visible characters are separate labels, while an engine text field
 * behind them supplies the input method events. The real text lives in msg_tab, and cursor_index
 * counts the characters before the cursor. A touch on the layout first attaches the input method;
 * after that, touches move the cursor, until the detach event switches back. Edits by the player
 * are reported to the owner, those made through the text setters are not.
 */
#include "common/text_field_ex.h"

#include "base/label_sizing.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/string_util.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/core/keyboard.h"
#include "engine/core/log.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/input_method.h"

namespace common {

namespace {

using EventType = engine::TextField::EventType;
using TouchType = engine::Widget::TouchEventType;

// The engine field holds this one space between edits, so a backspace has a character to remove
// there even though the typed text is kept elsewhere.
constexpr const char* kHold = " ";
// The keys are heard after the scene's own listeners (0 is the scene graph's place).
constexpr int kKeyPriority = 1;

}  // namespace

std::shared_ptr<TextFieldEx> TextFieldEx::New(const engine::NodePtr& parent, double x, double y,
                                              double width, double height, double fontSize,
                                              const std::string& placeholder) {
    // The listeners set up in build need weak_from_this, which works only once a shared_ptr owns
    // the object, so building cannot move into the constructor.
    auto field = std::make_shared<TextFieldEx>(Token{}, fontSize, placeholder);
    field->build(parent, x, y, width, height);
    keepAliveWith(field->layout, field);
    return field;
}

TextFieldEx::TextFieldEx(Token, double fontSize, std::string placeholder)
    : default_msg(std::move(placeholder)), font_size(fontSize) {}

TextFieldEx::~TextFieldEx() {
    // The Enter listeners are registered with the global dispatcher, not with the layout, so they
    // do not go away together with the nodes.
    removeKeyBindings();
}

void TextFieldEx::build(const engine::NodePtr& parent, double x, double y, double w, double h) {
    const std::string& font = GlobalConstants::getInstance().DEFAULT_FONT;
    layout = engine::Layout::create();
    layout->setPosition(x, y);
    layout->setContentSize(w, h);
    layout->setAnchorPoint(0, 0);
    showLayoutRect(layout, 128);
    layout->setTouchEnabled(true);
    if (engine::isLive(parent)) {
        parent->addChild(layout);
    } else {
        engine::logError("TextFieldEx: no live parent; the field is not shown");
    }

    default_msg_tips = createWithSystemFont(default_msg, font, font_size);
    default_msg_tips->setTextColor({128, 128, 128, 255});
    default_msg_tips->setAnchorPoint(0, 0);
    default_msg_tips->setPosition(0, 0);
    layout->addChild(default_msg_tips);

    cursor = createSprite(PathTool::getBtnRes("btn1"));
    cursor->setScale(0.02, 0.7);
    cursor->setAnchorPoint(0, 0);
    cursor->setVisible(false);
    layout->addChild(cursor, 1);
    cursor->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::FadeOut::create(0.2), engine::DelayTime::create(0.3),
                                  engine::FadeIn::create(0.1), engine::DelayTime::create(0.4)})));

    text_field = engine::TextField::create("", font, font_size);
    text_field->setAnchorPoint(0, 0);
    text_field->setTouchSize({w, h});
    text_field->setTouchAreaEnabled(true);
    // The field's own touch would attach it a second time: the layout takes the touches.
    text_field->setTouchEnabled(false);
    text_field->setString(kHold);
    layout->addChild(text_field, -1);

    // Weak, because the field owns the layout and the text field, and those hold the listeners: a
    // strong pointer would close an ownership cycle.
    const std::weak_ptr<TextFieldEx> weak = weak_from_this();
    text_field->addEventListener([weak](engine::TextField*, EventType type) {
        if (auto self = weak.lock()) self->onFieldEvent(type);
    });
    layout->addTouchEventListener([weak](engine::Widget*, TouchType type) {
        if (auto self = weak.lock()) self->onTouch(type);
    });
}

void TextFieldEx::onTouch(TouchType type) {
    if (!layout || !text_field) return;
    if (type == TouchType::ENDED && is_leave) {
        text_field->attachWithIME();
        return;
    }
    if (is_leave) return;
    if (type == TouchType::ENDED || type == TouchType::MOVED) {
        const engine::Vec2 at = type == TouchType::ENDED ? layout->getTouchEndPosition()
                                                         : layout->getTouchMovePosition();
        setIndex(layout->convertToNodeSpace(at).x);
    }
}

void TextFieldEx::onFieldEvent(EventType type) {
    if (!text_field) return;
    switch (type) {
        case EventType::ATTACH_WITH_IME:
            is_leave = false;
            refreshPos();
            if (cursor) cursor->setVisible(true);
            break;
        case EventType::DETACH_WITH_IME:
            is_leave = true;
            if (cursor) cursor->setVisible(false);
            // Leaving puts the index behind the last character, so the next typing session starts
            // at the end.
            cursor_index = msg_tab.size();
            break;
        case EventType::INSERT_TEXT: {
            defaultMsgEnable(false);
            std::string typed = text_field->getString();
            // Only the leading hold space is removed: " a" becomes "a", and a further space typed
            // by the player is kept.
            if (typed.rfind(kHold, 0) == 0) typed.erase(0, 1);
            text_field->setString(kHold);
            if (typed.empty()) break;
            addString(typed);
            reportChange();
            break;
        }
        case EventType::DELETE_BACKWARD:
            text_field->setString(kHold);
            // Nothing lies before the cursor at 0. With "abc" and the cursor at 2, "b" is removed
            // and the cursor goes to 1.
            if (cursor_index == 0 || cursor_index > msg_tab.size()) break;
            if (msg_tab[cursor_index - 1].label)
                msg_tab[cursor_index - 1].label->removeFromParent();
            msg_tab.erase(msg_tab.begin() + static_cast<std::ptrdiff_t>(cursor_index - 1));
            --cursor_index;
            refreshPos();
            reportChange();
            if (msg_tab.empty()) defaultMsgEnable(true);
            break;
    }
}

void TextFieldEx::reportChange() {
    if (!on_change_text_callback) return;
    // Called through a copy, so that the callback may replace on_change_text_callback without
    // destroying the function that is running.
    const ChangeFn fn = on_change_text_callback;
    fn(getString());
}

std::string TextFieldEx::getString() const {
    std::string out;
    for (const Word& w : msg_tab)
        out += w.word;
    return out;
}

void TextFieldEx::setString(const std::string& text) {
    // Clearing also takes the cursor to 0, so the insertion that follows yields the text in order
    // with the cursor after it.
    clear();
    addString(text);
}

void TextFieldEx::addString(const std::string& text, int first) {
    if (!layout) return;
    const std::vector<StringUtil::Char> chars = StringUtil::splitStr(text);
    const std::string& font = GlobalConstants::getInstance().DEFAULT_FONT;
    // first counts from 1 and smaller values act as 1; 3 with "abcd" inserts "cd". A value past
    // the end inserts nothing.
    for (size_t i = static_cast<size_t>(std::max(first, 1)) - 1; i < chars.size(); ++i) {
        Word w;
        w.word = chars[i].chr;
        w.label = createWithSystemFont(w.word, font, font_size);
        w.label->setAnchorPoint(0, 0);
        w.width = w.label->getContentSize().width;
        layout->addChild(w.label);
        msg_tab.insert(msg_tab.begin() + static_cast<std::ptrdiff_t>(cursor_index), std::move(w));
        ++cursor_index;
    }
    refreshPos();
    defaultMsgEnable(msg_tab.empty());
}

void TextFieldEx::clear() {
    for (Word& w : msg_tab) {
        if (w.label) w.label->removeFromParent();
    }
    msg_tab.clear();
    cursor_index = 0;
    refreshPos();
    defaultMsgEnable(true);
}

void TextFieldEx::defaultMsgEnable(bool flag) {
    if (!default_msg_tips) return;
    default_msg_tips->setString(default_msg);
    default_msg_tips->setVisible(flag);
}

void TextFieldEx::setIndex(double x) {
    size_t index = 0;
    double rest = x;
    double at = 0;
    for (const Word& w : msg_tab) {
        // A touch in the left half of a character puts the cursor before it, one beyond the middle
        // after it. With three characters 20 wide, x = 35 passes two middles, so the index is 2
        // and the cursor stands at 40.
        if (rest <= w.width / 2) break;
        ++index;
        rest -= w.width;
        at += w.width;
    }
    cursor_index = index;
    if (cursor) cursor->setPosition(at, 0);
}

void TextFieldEx::refreshPos() {
    double x = 0;
    double cursorX = 0;
    for (size_t i = 0; i < msg_tab.size(); ++i) {
        if (i == cursor_index) cursorX = x;
        if (msg_tab[i].label) msg_tab[i].label->setPosition(x, 0);
        x += msg_tab[i].width;
    }
    // The loop meets only positions before a character, so the cursor at the end is placed here,
    // also for an empty text.
    if (cursor_index >= msg_tab.size()) cursorX = x;
    if (cursor) cursor->setPosition(cursorX, 0);
}

void TextFieldEx::setKeybordRetrun(std::function<void()> fn) {
    // Old bindings go first, so that setting the function again does not run it twice per key.
    removeKeyBindings();
    enter_callback = std::move(fn);
    const std::weak_ptr<TextFieldEx> weak = weak_from_this();
    for (const engine::KeyCode code : {engine::KeyCode::ENTER, engine::KeyCode::KP_ENTER}) {
        auto listener = engine::EventListenerKeyboard::create();
        listener->onKeyReleased = [weak, code](engine::KeyCode key) {
            if (key != code) return;
            auto self = weak.lock();
            if (!self) return;
            if (self->text_field) self->text_field->detachWithIME();
            // Copied for the call, since the function may itself set or clear enter_callback, for
            // example through DeleteMe.
            if (const std::function<void()> call = self->enter_callback) call();
        };
        engine::EventDispatcher::getInstance().addEventListenerWithFixedPriority(listener,
                                                                                 kKeyPriority);
        key_event.push_back(std::move(listener));
    }
}

void TextFieldEx::removeKeyBindings() {
    for (const engine::EventListenerPtr& listener : key_event)
        engine::EventDispatcher::getInstance().removeEventListener(listener);
    key_event.clear();
}

void TextFieldEx::DeleteMe() {
    removeKeyBindings();
    enter_callback = nullptr;
}

}  // namespace common
