/*
 * Drives a text input with its own drawn cursor from the events of the engine field. Gaining the
 * keyboard starts the blink and places the cursor, losing it stops the blink, and an insert or
 * delete moves the text and then the cursor a moment later. alignText goes before placeCursor,
 * which reads the position the text was left at. Both measure against the content size, so the
 * owner calls setSize after create.
 */
#include "common/custom_text_field.h"

#include "common/global_constants.h"
#include "common/safe_call.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/drawing/draw_node.h"

namespace common {

namespace {

using EventType = engine::TextField::EventType;

constexpr int kBlinkTag = 7301;
constexpr double kBlinkHalf = 0.5;

}  // namespace

std::shared_ptr<CustomTextField> CustomTextField::create(double fontSize) {
    auto field = engine::Node::make<CustomTextField>();
    field->init(fontSize);
    return field;
}

CustomTextField::CustomTextField() = default;
CustomTextField::~CustomTextField() = default;

// Called by create once the object has an owner, because shared_from_this needs one. The listener
// holds a weak pointer: this object owns the field, so a strong one would close a cycle.
void CustomTextField::init(double fontSize) {
    setClippingEnabled(true);
    setCascadeOpacityEnabled(true);
    setAnchorPoint(0.5, 0.5);

    background = engine::ImageView::create();
    background->setScale9Enabled(true);
    addChild(background);

    textField =
        engine::TextField::create("", GlobalConstants::getInstance().DEFAULT_FONT, fontSize);
    textField->setAnchorPoint(0, 0.5);
    textField->setTextVerticalAlignment(engine::TextVAlignment::CENTER);
    textField->setTouchAreaEnabled(true);
    addChild(textField);

    drawCursor = engine::DrawNode::create();
    drawCursor->setAnchorPoint(0, 0.5);
    addChild(drawCursor, 1);

    const std::weak_ptr<CustomTextField> weak =
        std::static_pointer_cast<CustomTextField>(shared_from_this());
    textField->addEventListener([weak](engine::TextField*, EventType type) {
        if (auto self = weak.lock()) self->onFieldEvent(type);
    });
}

void CustomTextField::loadTexture(const std::string& path) {
    if (background) background->loadTexture(path);
}

// Puts the text back at the left inset and wipes the drawn cursor; long text takes its scrolled
// place when alignText next runs.
void CustomTextField::setSize(const engine::Size& size) {
    setContentSize(size);
    background->setContentSize(size);
    background->setPosition(size.width / 2, size.height / 2);
    textField->setTouchSize(size);
    textField->setPosition(kInset, size.height / 2);
    drawCursor->clear();
    drawCursor->setContentSize(2, 2 * (size.height - 10));
    drawCursor->setPosition(3, size.height / 2);
}

void CustomTextField::onFieldEvent(EventType type) {
    switch (type) {
        case EventType::ATTACH_WITH_IME:
            startBlink();
            placeCursor();
            break;
        case EventType::DETACH_WITH_IME:
            stopBlink();
            break;
        case EventType::INSERT_TEXT:
        case EventType::DELETE_BACKWARD: {
            const engine::NodePtr self = shared_from_this();
            const std::weak_ptr<CustomTextField> weak =
                std::static_pointer_cast<CustomTextField>(self);
            // Queued ahead of placeCursor, which depends on the text's new position.
            delayRun(self, kEditDelay, [weak] {
                if (auto field = weak.lock()) field->alignText();
            });
            delayRun(self, kEditDelay, [weak] {
                if (auto field = weak.lock()) field->placeCursor();
            });
            break;
        }
    }
}

double CustomTextField::textWidth() const {
    // The typed text's own width (the placeholder is not text).
    if (textField->getString().empty()) return 0;
    return textField->getContentSize().width;
}

void CustomTextField::alignText() {
    const double box = getContentSize().width;
    const double width = textWidth();
    // An empty field starts at the left edge too, with the placeholder and the cursor.
    if (width == 0 || box > width) {
        textField->setPositionX(kInset);
    } else {
        // In a box 200 wide, text 260 wide goes to 200 - 260 - 5 = -65: its end lies at 195 and
        // the start is clipped.
        textField->setPositionX(box - width - kInset);
    }
}

void CustomTextField::placeCursor() {
    const double box = getContentSize().width;
    const double height = getContentSize().height;
    double x = 0;
    if (!textField->getString().empty()) {
        const double width = textWidth();
        // In a box 200 wide, text 120 wide standing at 5 puts the cursor at 125; text 260 wide
        // puts it at 195, the end alignText gave the text.
        x = box > width ? textField->getPositionX() + width : box - kInset;
    } else {
        textField->setString("");
        x = textField->getPositionX();
    }
    drawCursor->setPosition(x, height / 2);
}

// Stops a running blink first, so a repeated attach does not stack two loops. The height is read
// once, here.
void CustomTextField::startBlink() {
    stopBlink();
    blinking_ = true;
    const double height = getContentSize().height;
    engine::DrawNode* cursor = drawCursor.get();
    auto blink = engine::RepeatForever::create(engine::Sequence::create(
        {engine::CallFunc::create([cursor, height] {
             cursor->drawSegment({1, 0}, {1, height - 10}, 0.5, {1, 1, 1, 1});
         }),
         engine::DelayTime::create(kBlinkHalf),
         engine::CallFunc::create([cursor] { cursor->clear(); }),
         engine::DelayTime::create(kBlinkHalf)}));
    blink->setTag(kBlinkTag);
    drawCursor->runAction(blink);
}

void CustomTextField::stopBlink() {
    blinking_ = false;
    if (!drawCursor) return;
    drawCursor->stopActionByTag(kBlinkTag);
    // The loop may be stopped during the half second in which the segment is drawn.
    drawCursor->clear();
}

}  // namespace common
