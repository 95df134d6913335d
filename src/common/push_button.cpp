/*
 * Implements a button that repeats its function while held. Creation builds two overlaid images
 * and a centred text label; a touch swaps which image is visible and starts or stops the
 * repetition. Each round runs the function and then schedules the next through an action on the
 * button, with isManager as the shared sign that the hold goes on. The function may destroy the
 * button, so the code after each call to it has to allow for that.
 */
#include "common/push_button.h"

#include <algorithm>

#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "config/config_color.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"

namespace common {

std::shared_ptr<PushButton> PushButton::create(const std::string& label,
                                               std::optional<double> interval,
                                               const std::string& normal,
                                               const std::string& pressed, bool nineSlice,
                                               std::optional<engine::Rect> rect) {
    auto button = make<PushButton>();
    button->build(label, interval, normal, pressed, nineSlice, rect);
    return button;
}

void PushButton::build(const std::string& label, std::optional<double> interval,
                       const std::string& normal, const std::string& pressed, bool nineSlice,
                       std::optional<engine::Rect> rect) {
    // Intervals below kMinDelay are raised to it: 0.02 becomes 0.1, while 0.5 stays.
    delay = std::max(interval.value_or(kMinDelay), kMinDelay);
    const std::string normalPath = !normal.empty() ? normal : PathTool::getBtnRes("btn1");
    const std::string pressPath = pressed.empty() ? normalPath : pressed;
    // Nine-slicing needs the rectangle for anchor and size; without one the request is ignored and
    // plain sprites are used.
    use9grid = nineSlice && rect.has_value();
    if (use9grid) {
        auto makeImage = [&](const std::string& path) {
            auto image = createScale9Sprite(path);
            image->setScale9Enabled(true);
            image->setAnchorPoint({rect->origin.x, rect->origin.y});
            image->setPreferredSize(rect->size);
            return image;
        };
        img_normal = makeImage(normalPath);
        img_press = makeImage(pressPath);
    } else {
        img_normal = createSprite(normalPath, 0, 0, nullptr, engine::Vec2{0, 0});
        img_press = createSprite(pressPath, 0, 0, nullptr, engine::Vec2{0, 0});
    }
    addChild(img_normal);
    addChild(img_press);
    img_press->setVisible(false);
    // The button takes the normal image's size, and this must come before centreLabels, which
    // reads it.
    setContentSize(img_normal->getContentSize());
    btn_label = createLabel(font_size, config::ConfigColor::color4(302), {}, {}, {}, label,
                            shared_from_this(), 2, {0.5, 0.5});
    btn_label->setLocalZOrder(1);
    centreLabels();
}

// Puts both labels back in the middle, the rich one 4 lower. As setSize and setRichText end here,
// an offset given through setLabelPosition or setOffsetPos has to be set again after them.
void PushButton::centreLabels() {
    const engine::Size size = getContentSize();
    btn_label->setPosition({size.width / 2, size.height / 2});
    if (rich_label) rich_label->setPosition({size.width / 2, size.height / 2 - 4});
}

void PushButton::onPressListener(std::function<void()> fn) {
    callBack = std::move(fn);
    setTouchEnabled(true);
    addTouchEventListener([this](engine::Widget*, TouchEventType type) { onHoldTouch(type); });
}

void PushButton::onHoldTouch(TouchEventType type) {
    switch (type) {
        case TouchEventType::BEGAN:
            // Drops a round still waiting from an earlier touch, so two chains of repeats cannot
            // run side by side. It also stops other actions running on the button.
            stopAllActions();
            isManager = true;
            img_press->setVisible(true);
            img_normal->setVisible(false);
            setScale(kPressScale);
            // The flag must be true by now, as runAndRepeat checks it after the function. This
            // call comes last because the button may be gone when it returns.
            runAndRepeat();
            break;
        case TouchEventType::MOVED:
            // Sliding the finger does not end the hold; repeats go on until an ended or cancelled
            // event.
            break;
        case TouchEventType::ENDED:
        case TouchEventType::CANCELED:
            stopAllActions();
            img_normal->setVisible(true);
            img_press->setVisible(false);
            setScale(1);
            isManager = false;
            break;
    }
}

void PushButton::runAndRepeat() {
    const engine::NodePtr keep = shared_from_this();  // the function may destroy the button
    if (callBack) {
        // Calling a copy keeps the running function intact if it replaces callBack or calls
        // destroy(), which clears it.
        const auto fn = callBack;
        fn();
    }
    // The function may have ended the hold or destroyed the button, and then no further round is
    // scheduled.
    if (!isManager || !engine::isLive(this)) return;
    // The next round comes from the action, not from direct recursion, so a long hold does not
    // deepen the stack. The wait starts after the function returns.
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(delay), engine::CallFunc::create(bindAlive(this, [this] {
             if (isManager) runAndRepeat();
         }))}));
}

void PushButton::setSize(const engine::Size& size) {
    img_normal->setContentSize(size);
    img_press->setContentSize(size);
    setContentSize(size);
    centreLabels();
}

void PushButton::setBtnLabel(const std::string& text) {
    btn_label->setString(text);
    btn_label->setVisible(true);
    if (rich_label) rich_label->setVisible(false);
}

// Shows rich text in place of the plain label; setBtnLabel switches back. The rich label is made
// once, and its wrapping width is the button's width at that moment, which a later setSize does
// not update.
void PushButton::setRichText(const std::string& text) {
    btn_label->setVisible(false);
    if (!rich_label) {
        RichLabelOptions options;
        options.charSpace = 0;
        options.fontSize = 22;
        options.isOld = true;
        options.lineSpace = 5;
        options.fontName = GlobalConstants::getInstance().DEFAULT_FONT;
        options.maxWidth = getContentSize().width;
        rich_label = RichLabel::create(options);
        rich_label->setAnchorPoint({0.5, 0.5});
        addChild(rich_label, 1);
    }
    rich_label->setString(text);
    rich_label->setVisible(true);
    centreLabels();
}

void PushButton::setBtnLableColor(const engine::Color4B& color) {
    font_color4 = color;
    btn_label->setTextColor(color);
}

void PushButton::setLabelSize(double size) {
    // font_size starts at the value build uses, so asking for the current size skips rebuilding
    // the font settings.
    if (size == font_size) return;
    font_size = size;
    engine::TTFConfig config = btn_label->getTTFConfig();
    config.fontSize = size;
    btn_label->setTTFConfig(config);
}

void PushButton::setLabelPosition(double x, double y) {
    // Has no effect while rich text is shown, since the plain label is hidden then.
    if (btn_label->isVisible()) btn_label->setPosition({x, y});
}

void PushButton::setOffsetPos(double dx, double dy) {
    const engine::Size size = getContentSize();
    // Measured from the centre each time, so offsets do not add up: two calls with dx 5 leave the
    // label 5 off.
    btn_label->setPosition({size.width / 2 + dx, size.height / 2 + dy});
}

void PushButton::enableOutline(const engine::Color4B& color, int width) {
    btn_label->enableOutline(color, width);
}

void PushButton::destroy() {
    stopAllActions();
    callBack = nullptr;
    // If this is called from inside the held function, the cleared flag makes runAndRepeat stop
    // once that function returns. Leaving the parent comes last, as it may release the last owner.
    isManager = false;
    removeFromParent();
}

}  // namespace common
