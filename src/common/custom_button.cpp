/*
 * Builds an image button from two nodes: a root that carries placement, scale, labels and red
 * point, and an engine button inside it that draws the images and takes the touches. A touch goes
 * from the engine listener to onButtonTouch, which runs the caller's callback first and the scale
 * animation on the root after it, so each step after the callback has to check that the widget
 * still exists. Labels and red point are made on first use, from settings kept in the fields until
 * then. After DeleteMe the node pointers are null, and the methods test for that before they touch
 * a node.
 */
#include "common/custom_button.h"

#include "base/label_sizing.h"
#include "common/audio_mgr.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "config/config_color.h"
#include "engine/core/actions_interval.h"
#include "engine/core/log.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_view.h"

namespace common {

namespace {

// The press and bounce scales are factors of btn_scale, not absolute scales, so a button placed at
// another scale moves in proportion.
constexpr double kPressScale = 0.9;
constexpr double kPressSeconds = 0.05;
constexpr double kBounceScale = 1.1;
constexpr double kBounceSeconds = 0.15;
constexpr double kDefaultLabelSize = 20;
constexpr double kDefaultRichSize = 22;
constexpr double kRichLineSpace = 5;
constexpr double kRichDrop = 3;
constexpr double kRedPointInset = 5;
constexpr int kRedPointZOrder = 10;
constexpr const char* kClickSound = "c_002";

// The fallback serves when the palette has no entry for the index.
engine::Color4B paletteOr(int64_t index, engine::Color4B fallback) {
    return config::ConfigColor::color4(index).value_or(fallback);
}

}  // namespace

// Two steps, because init calls shared_from_this, which works only once a shared_ptr owns the
// object; inside the constructor it would throw. With the default empty normal name no image is
// loaded, and the button stays without pictures until setBtnStateImg is called.
std::shared_ptr<CustomButton> CustomButton::New(const engine::NodePtr& parent,
                                                const std::string& normal,
                                                std::optional<std::string> pressed,
                                                std::optional<std::string> disabled) {
    auto button = std::make_shared<CustomButton>(Token{});
    button->init(parent, normal, pressed.value_or(normal), disabled.value_or(""));
    return button;
}

CustomButton::CustomButton(Token) {}

CustomButton::~CustomButton() = default;

// Both nodes must exist before setBtnStateImg, which loads into the inner button and sizes the
// root. Without a live parent the widget is still built in full, and addToParent can place it
// later.
void CustomButton::init(const engine::NodePtr& parent, const std::string& normal,
                        const std::string& pressed, const std::string& disabled) {
    layout = engine::Widget::create();
    layout->setAnchorPoint(0.5, 0.5);
    // Lets a fade of the root reach the inner button and the labels.
    layout->setCascadeOpacityEnabled(true);
    btn = engine::Button::create();
    btn->setTouchEnabled(true);
    layout->addChild(btn);
    if (isLive(parent)) {
        parent->addChild(layout);
        parent_wnd = parent;
    } else {
        engine::logError("CustomButton: no live parent; the button is not shown");
    }
    setBtnStateImg(normal, pressed, disabled);
    // The life hook is set further down, after addChild, so it can't report an Enter raised by
    // that call; the flag is therefore set by hand.
    is_open = true;
    keepAliveWith(layout, shared_from_this());
    // The root stores this hook, so it captures the widget weakly. The lock then holds the widget
    // for the whole call, so an onEnter or onExit that lets go of it does not destroy it halfway.
    layout->setLifeHook([weak = weak_from_this()](engine::Node&, engine::NodeEvent ev) {
        const auto self = weak.lock();
        if (!self) return;
        if (ev == engine::NodeEvent::Enter) {
            self->is_open = true;
            if (self->onEnter) self->onEnter();
        } else if (ev == engine::NodeEvent::Exit) {
            self->is_open = false;
            if (self->onExit) self->onExit();
        }
    });
}

// ---------------------------------------------------------------- images and size

void CustomButton::setBtnStateImg(const std::string& normal,
                                  const std::optional<std::string>& pressed,
                                  const std::string& disabled) {
    // A refused call leaves the names, textures and size as they were.
    if (!btn || normal.empty() || !pressed) return;
    normal_res = normal;
    press_res = *pressed;
    disable_res = disabled;
    btn->loadTextures(normal, *pressed, disabled);
    centreButton();
    // The size is read after the textures are loaded and replaces one set earlier, so a caller
    // that wants its own size calls setSize after changing the images.
    setSize(btn->getContentSize());
}

void CustomButton::setSize(const engine::Size& size) {
    if (!layout) return;
    const engine::Size current = layout->getContentSize();
    // From 100x40, a change to 150x40 turns stretching on, while 150x30 does not, as one side got
    // shorter. An equal size counts as well, and a later smaller size does not turn stretching off
    // again.
    if (size.width >= current.width && size.height >= current.height) {
        btn->setScale9Enabled(true);
    }
    btn->setContentSize(size);
    layout->setContentSize(size);
    const engine::Vec2 centre{size.width / 2, size.height / 2};
    if (btn_image_label) btn_image_label->setPosition(centre);
    if (btn_label) btn_label->setPosition(centre);
    centreButton();
}

engine::Size CustomButton::getSize() const {
    return layout ? layout->getContentSize() : engine::Size{};
}

// Child positions count from the root's lower left corner, so half the root's size is its middle.
// This has to run again after each change of that size.
void CustomButton::centreButton() {
    if (!layout || !btn) return;
    const engine::Size& size = layout->getContentSize();
    btn->setPosition(size.width / 2, size.height / 2);
}

// ---------------------------------------------------------------- labels

void CustomButton::setBtnLabel(const std::string& text) {
    if (!layout) return;
    // The other two kinds are hidden, not removed, so switching back reuses their nodes.
    if (btn_image_label && btn_image_label->isVisible()) btn_image_label->setVisible(false);
    if (rich_label && rich_label->isVisible()) rich_label->setVisible(false);
    if (!btn_label) {
        btn_label = createWithSystemFont(text, GlobalConstants::getInstance().DEFAULT_FONT,
                                         font_size.value_or(kDefaultLabelSize));
        const engine::Size size = getSize();
        btn_label->setPosition(size.width / 2, size.height / 2);
        // Colours set before the label existed had nothing to act on and are applied here. When
        // both were set, font_color4 wins.
        if (font_color4) {
            btn_label->setTextColor(*font_color4);
        } else if (font_color) {
            btn_label->setColor(*font_color);
        }
        layout->addChild(btn_label);
        return;
    }
    // A label made earlier keeps its position, font and colours; just the text changes.
    btn_label->setVisible(true);
    btn_label->setString(text);
}

void CustomButton::setImageLabel(const std::string& image) {
    if (!layout) return;
    if (btn_label && btn_label->isVisible()) btn_label->setVisible(false);
    if (rich_label) rich_label->setVisible(false);
    // Made and centred once; later calls swap the texture and leave the label where
    // setLabelPosition may have put it.
    if (!btn_image_label) {
        btn_image_label = engine::ImageView::create();
        const engine::Size size = getSize();
        btn_image_label->setPosition(size.width / 2, size.height / 2);
        layout->addChild(btn_image_label);
    }
    btn_image_label->setVisible(true);
    btn_image_label->loadTexture(image);
}

void CustomButton::setRichText(const std::string& markup, std::optional<double> fontSize,
                               std::optional<engine::Color4B> color) {
    if (!layout) return;
    if (btn_label) btn_label->setVisible(false);
    if (btn_image_label) btn_image_label->setVisible(false);
    if (!rich_label) {
        RichLabelOptions options;
        options.fontName = GlobalConstants::getInstance().DEFAULT_FONT;
        options.fontSize = fontSize.value_or(kDefaultRichSize);
        options.fontColor = color.value_or(engine::Color4B{255, 255, 255, 255});
        options.lineSpace = kRichLineSpace;
        options.charSpace = 0;
        options.isOld = true;
        options.maxWidth = getSize().width;
        rich_label = RichLabel::create(options);
        layout->addChild(rich_label);
    }
    rich_label->setVisible(true);
    rich_label->setString(markup);
    // Measured after setString, since the size depends on the new text. In a 200x60 button, a text
    // of 80x20 gets x = 60 and y = 30 + 10 - 3 = 37, so it spans 37 down to 17 around a middle of
    // 27.
    const engine::Size button = getSize();
    const engine::Size text = rich_label->getSize();
    // Top-left corner (the label's anchor): centred across, 3 below the vertical centre.
    rich_label->setPosition((button.width - text.width) / 2,
                            button.height / 2 + text.height / 2 - kRichDrop);
}

void CustomButton::setLabelSize(double size) {
    if (font_size && *font_size == size) return;
    // Kept even without a label, for setBtnLabel to use when it makes one.
    font_size = size;
    if (btn_label) {
        // The label's present config is read and one field changed, so its font and other settings
        // survive.
        engine::TTFConfig config = btn_label->getTTFConfig();
        config.fontSize = size;
        btn_label->setTTFConfig(config);
    }
}

void CustomButton::setBtnLableColor(const engine::Color4B& color) {
    // Stored first, so that it also holds for a label made later and for the moment
    // setGrayAndUnClick(false) needs a colour.
    font_color4 = color;
    if (btn_label) btn_label->setTextColor(color);
}

void CustomButton::setLabelColor(uint8_t r, uint8_t g, uint8_t b) {
    font_color = engine::Color3B{r, g, b};
    if (btn_label) btn_label->setColor(*font_color);
}

void CustomButton::enableOutline(const engine::Color4B& color, int width) {
    if (btn_label) btn_label->enableOutline(color, width);
}

void CustomButton::setLabelPosition(double x, double y) {
    // Hidden labels keep their old place, so the label kind has to be chosen before it is moved.
    // The rich label is not moved here; setRichText places it.
    if (btn_image_label && btn_image_label->isVisible()) btn_image_label->setPosition(x, y);
    if (btn_label && btn_label->isVisible()) btn_label->setPosition(x, y);
}

// The offset counts from the centre, not from the present place, so repeated calls don't add up:
// in a 100x40 button, (0, 5) gives (50, 25) each time.
void CustomButton::setOffsetPos(double dx, double dy) {
    const engine::Size size = getSize();
    setLabelPosition(size.width / 2 + dx, size.height / 2 + dy);
}

// ---------------------------------------------------------------- touch

void CustomButton::addTouchEventListener(TouchCallback callback) {
    btnClickCallBack = std::move(callback);
    if (!btn) return;
    std::weak_ptr<CustomButton> weak = weak_from_this();
    // The press animation and click sound hang on this listener too, so an empty callback still
    // gives a button with feedback. The inner button stores the listener and the widget owns that
    // button, hence the weak capture. The cast holds because the listener sits on btn itself.
    btn->addTouchEventListener([weak](engine::Widget* sender, TouchType type) {
        if (auto self = weak.lock())
            self->onButtonTouch(static_cast<engine::Button*>(sender), type);
    });
}

void CustomButton::onButtonTouch(engine::Button* sender, TouchType type) {
    // The caller's callback may delete this widget (closing its window); `keep` holds the
    // object, and the feedback below checks that its nodes are still there.
    const auto keep = shared_from_this();
    if (btnClickCallBack) {
        // A copy is called because DeleteMe clears btnClickCallBack; without it, a callback that
        // closes its window would destroy the closure it is running in.
        const TouchCallback callback = btnClickCallBack;
        callback(sender, type);
    }
    switch (type) {
        case TouchType::BEGAN:
            if (!deleted_ && isLive(layout)) {
                // Stops a bounce that is still running, which would pull the scale the other way.
                // It ends other actions on the root as well, so an animation run there by a caller
                // is cut off by a press.
                layout->stopAllActions();
                layout->runAction(engine::ScaleTo::create(kPressSeconds, kPressScale * btn_scale));
            }
            break;
        case TouchType::ENDED:
            bounce();
            // Outside the checks in bounce, so the click is heard even when the callback has just
            // deleted the widget.
            AudioMgr::getInstance().playEffect(AudioMgr::AUDIO_TYPE::COMMON, kClickSound);
            break;
        case TouchType::CANCELED:
            bounce();
            break;
        case TouchType::MOVED:
            break;
    }
}

void CustomButton::bounce() {
    // Covers a callback that deleted the widget as well as one that took it off the stage, where
    // Exit has cleared is_open.
    if (deleted_ || !is_open || !isLive(layout)) return;
    layout->stopAllActions();
    // With btn_scale 0.8, the press goes to 0.72, the release to 0.88 and then back to 0.8, 0.15
    // seconds each way. The targets are absolute, so quick repeated taps can't make the scale
    // drift.
    layout->runAction(
        engine::Sequence::create({engine::ScaleTo::create(kBounceSeconds, kBounceScale * btn_scale),
                                  engine::ScaleTo::create(kBounceSeconds, btn_scale)}));
}

void CustomButton::setGrayAndUnClick(bool flag) {
    if (!layout) return;
    // The qualifier is needed: the member of the same name would otherwise hide the free function.
    common::setChildUnEnabled(flag, layout);
    btn->setTouchEnabled(!flag);
    if (!btn_label) return;
    if (flag) {
        // The grey goes to the label alone; font_color and font_color4 keep the caller's choice
        // for the branches below.
        btn_label->setTextColor(paletteOr(3, engine::Color4B{102, 102, 102, 255}));
    } else if (font_color) {
        btn_label->setColor(*font_color);
    } else if (font_color4) {
        btn_label->setTextColor(*font_color4);
    } else {
        btn_label->setTextColor(paletteOr(5, engine::Color4B{255, 255, 255, 255}));
    }
}

void CustomButton::setChildUnEnabled(bool flag, engine::Node* node) {
    // The free function takes a shared pointer, so the node passed in must already be owned by
    // one.
    if (node != nullptr) common::setChildUnEnabled(flag, node->shared_from_this());
}

void CustomButton::setTouchEnabled(bool enabled) {
    if (btn) btn->setTouchEnabled(enabled);
}

void CustomButton::setEnabled(bool enabled) {
    if (btn) btn->setEnabled(enabled);
}

void CustomButton::showRedPoint(bool show) {
    if (!layout) return;
    if (!redBtnPoint) {
        // Hiding a point that was never shown makes no node.
        if (!show) return;
        const std::string path = PathTool::getCommonRes("tishi");
        redBtnPoint = path.empty() ? engine::Sprite::create() : engine::Sprite::create(path);
        const engine::Size size = getSize();
        // In a 100x40 button the point sits at (95, 35), near the upper right corner.
        redBtnPoint->setPosition(size.width - kRedPointInset, size.height - kRedPointInset);
        layout->addChild(redBtnPoint, kRedPointZOrder);
    }
    redBtnPoint->setVisible(show);
}

// ---------------------------------------------------------------- placement

void CustomButton::setScale(double scale) {
    // Compared with the stored scale, not the node's, so a repeat in the middle of a bounce
    // doesn't disturb it. The bounce ends at btn_scale, so a scale set directly on the root is
    // lost at the next release.
    if (scale == btn_scale) return;
    btn_scale = scale;
    if (layout) layout->setScale(scale);
}

void CustomButton::setPosition(double x, double y) {
    if (layout) layout->setPosition(x, y);
}

engine::Vec2 CustomButton::getPosition() const {
    return layout ? layout->getPosition() : engine::Vec2{};
}

void CustomButton::setAnchorPoint(double x, double y) {
    if (layout) layout->setAnchorPoint(x, y);
}

void CustomButton::setVisible(bool visible) {
    if (layout) layout->setVisible(visible);
}

bool CustomButton::isVisible() const {
    return layout && layout->isVisible();
}

void CustomButton::setLocalZOrder(int z) {
    if (layout) layout->setLocalZOrder(z);
}

void CustomButton::setGlobalZOrder(int z) {
    globalZOrder_ = z;
}

void CustomButton::removeFromParent() {
    // Detached, the root waits for its next parent while somebody keeps the widget.
    if (layout) takeFromParent(layout);
}

void CustomButton::addToParent(const engine::NodePtr& parent) {
    if (!layout) return;
    // A refused move leaves the root and parent_wnd as they were.
    if (!isLive(parent)) {
        engine::logError("CustomButton: addToParent without a live parent");
        return;
    }
    moveToParent(layout, parent);
    parent_wnd = parent;
}

// ---------------------------------------------------------------- deletion

void CustomButton::DeleteMe() {
    if (deleted_) return;
    // The root holds the widget, so taking it apart may let go of the last reference; this one
    // lasts until the method returns.
    const auto keep = shared_from_this();
    // Set before anything is taken apart, so that a second call made meanwhile returns at once,
    // and so does the feedback of a touch in progress.
    deleted_ = true;
    is_open = false;
    // Also frees whatever the caller's closure had captured.
    btnClickCallBack = nullptr;
    if (layout) {
        layout->stopAllActions();
        layout->removeAllChildren();
        // The emptied root stays in the scene, and its later Exit must no longer reach onExit.
        layout->clearLifeHook();
    }
    btn.reset();
    btn_label.reset();
    btn_image_label.reset();
    rich_label.reset();
    redBtnPoint.reset();
    layout.reset();
}

}  // namespace common
