/*
 * Draws a button from three image renderers and a title label that it retains itself, and picks
 * the look from the enabled, bright and highlighted flags. Loading an image or changing the
 * title's text, font or label runs adaptSize(), which goes through setContentSize() to
 * fitRenderers(), so size and centring stay in step. Press changes enter through
 * onPressStateChanged() and end in zoomTo(), which sets the scale at once or schedules stepZoom().
 * The renderers are given back in onRelease(), so methods that use them test for null first.
 */
#include "engine/widgets/button.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/widgets/text.h"

namespace engine {

namespace {

// Indices into images_; the inline getters in the header use the same numbers as literals, so the
// order must not change.
constexpr int kNormal = 0, kPressed = 1, kDisabled = 2;

const char* stateName(Button::State state) {
    switch (state) {
        case Button::State::NORMAL:
            return "normal";
        case Button::State::PRESSED:
            return "pressed";
        case Button::State::DISABLED:
            return "disabled";
    }
    return "?";
}

}  // namespace

std::shared_ptr<Button> Button::create() {
    auto button = make<Button>();
    // The touch listener needs the node's own pointer, which the constructor cannot give.
    button->setTouchEnabled(true);
    return button;
}

std::shared_ptr<Button> Button::create(const std::string& normal, const std::string& pressed,
                                       const std::string& disabled, TextureResType type) {
    auto button = create();
    button->loadTextures(normal, pressed, disabled, type);
    return button;
}

Button::Button() {
    for (auto& image : images_) {
        image.renderer = Scale9Sprite::create();
        image.renderer->retain();  // held by the button, not a child
        // Matches scale9_, which starts false; setScale9Enabled(false) would return early and
        // never reach the renderers.
        image.renderer->setScale9Enabled(false);
    }
    title_ = Label::create();
    title_->retain();
    adaptSize();
}

Button::~Button() {
    for (auto& image : images_)
        releaseHeld(image.renderer);
    releaseHeld(title_);
}

void Button::onRelease() {
    Widget::onRelease();
    for (auto& image : images_)
        releaseHeld(image.renderer);
    releaseHeld(title_);
}

void Button::cleanup() {
    Widget::cleanup();
    // Cleanup dropped the node's callbacks, the zoom step among them.
    zoomSchedule_ = 0;
    // A zoom cut off halfway would otherwise leave the renderers enlarged. The id above must be 0
    // as well, or zoomTo() would take the dropped schedule for a running one and never start
    // another.
    zoom_ = zoomFrom_ = zoomTo_ = 1;
    applyZoom();
}

std::string Button::describe() const {
    std::string out;
    const auto add = [&out](const std::string& part) {
        if (!out.empty()) out += ' ';
        out += part;
    };
    const char* names[] = {"normal", "pressed", "disabled"};
    for (int i = 0; i < 3; ++i) {
        const Image& image = images_[i];
        if (image.file.empty()) continue;
        // A file that was named but gave no image is still listed, as in "normal=a.png
        // pressed=b.png (missing) [normal]".
        const bool missing = !image.renderer || !image.renderer->hasImage();
        add(std::string(names[i]) + "=" + image.file + (missing ? " (missing)" : ""));
    }
    add(std::string("[") + stateName(getDisplayState()) + "]");
    if (!getTitleText().empty()) add("title=\"" + getTitleText() + "\"");
    return out;
}

// ---- images

void Button::loadTextures(const std::string& normal, const std::string& pressed,
                          const std::string& disabled, TextureResType type) {
    loadTextureNormal(normal, type);
    loadTexturePressed(pressed, type);
    loadTextureDisabled(disabled, type);
}

void Button::loadTextureNormal(const std::string& path, TextureResType type) {
    loadImage(kNormal, path, type);
}

void Button::loadTexturePressed(const std::string& path, TextureResType type) {
    loadImage(kPressed, path, type);
}

void Button::loadTextureDisabled(const std::string& path, TextureResType type) {
    loadImage(kDisabled, path, type);
}

void Button::loadImage(int index, const std::string& path, TextureResType type) {
    Image& image = images_[index];
    // Without a renderer nothing is recorded, so the stored file name keeps its old value.
    if (!image.renderer) return;
    image.file = path;
    image.type = type;
    if (path.empty()) {
        image.renderer->setTexture(TexturePtr{});
    } else if (type == TextureResType::PLIST) {
        image.renderer->initWithSpriteFrameName(path, image.insets);
    } else {
        image.renderer->initWithFile(path, image.insets);
    }
    // Read before fitRenderers() applies the button's size, so this is the size the image came
    // with.
    image.size = image.renderer->getContentSize();
    // Only the normal image can change the button's size; the others are just fitted to the size
    // it already has.
    if (index == kNormal) {
        adaptSize();
    } else {
        fitRenderers();
    }
}

Button::State Button::getDisplayState() const {
    // Disabled wins over highlighted, so a button disabled in mid-press reports DISABLED.
    if (!isEnabled() || !isBright()) return State::DISABLED;
    return isHighlighted() ? State::PRESSED : State::NORMAL;
}

const std::string& Button::getShownFile() const {
    const int index = getDisplayState() == State::PRESSED    ? kPressed
                      : getDisplayState() == State::DISABLED ? kDisabled
                                                             : kNormal;
    const Image& image = images_[index];
    const bool shown = image.renderer && image.renderer->hasImage();
    // The fallback is the normal file name even if that image did not load either.
    return shown ? image.file : images_[kNormal].file;
}

void Button::setScale9Enabled(bool enabled) {
    // A repeated enable must stop here: it would save the already cleared ignoreSize_ and lose the
    // setting to restore later.
    if (enabled == scale9_) return;
    scale9_ = enabled;
    for (auto& image : images_) {
        if (image.renderer) image.renderer->setScale9Enabled(enabled);
    }
    if (enabled) {
        ignoreBeforeScale9_ = ignoreSize_;
        ignoreContentAdaptWithSize(false);
    } else {
        ignoreContentAdaptWithSize(ignoreBeforeScale9_);
    }
}

void Button::setCapInsets(const Rect& insets) {
    for (int i = 0; i < 3; ++i)
        setInsets(i, insets);
}

void Button::setInsets(int index, const Rect& insets) {
    Image& image = images_[index];
    image.insets = insets;
    // Insets set before an image exists are only stored; loadImage() passes them on when it loads
    // one.
    if (image.renderer && image.renderer->hasImage()) image.renderer->setCapInsets(insets);
}

Size Button::getVirtualRendererSize() const {
    const Image& normal = images_[kNormal];
    if (normal.renderer && normal.renderer->hasImage()) return normal.size;
    if (title_ && !title_->getString().empty()) return title_->getContentSize();
    return {};
}

void Button::adaptSize() {
    // While adapting, the computed size also lands in customSize_ through setContentSize(), so
    // turning adaptation off afterwards keeps the current size.
    setContentSize(ignoreSize_ ? getVirtualRendererSize() : customSize_);
}

void Button::ignoreContentAdaptWithSize(bool ignore) {
    ignoreSize_ = ignore;
    adaptSize();
}

void Button::setContentSize(const Size& size, SourceLocation where) {
    customSize_ = size;
    // While adapting, the requested size is only remembered: with an 80x30 normal image, a request
    // for 200x50 leaves the button at 80x30.
    Widget::setContentSize(ignoreSize_ ? getVirtualRendererSize() : size, where);
    fitRenderers();
}

void Button::fitRenderers() {
    const Size& size = getContentSize();
    const Vec2 centre{size.width / 2, size.height / 2};
    for (auto& image : images_) {
        // Empty renderers are skipped; loadImage() comes back here once they have an image.
        if (!image.renderer || !image.renderer->hasImage()) continue;
        image.renderer->setPreferredSize(size);
        image.renderer->setPosition(centre);
    }
    if (title_) title_->setPosition(centre);
}

// ---- title

void Button::setTitleText(const std::string& text) {
    if (!title_) return;
    title_->setString(text);
    adaptSize();
}

const std::string& Button::getTitleText() const {
    // The getter returns a reference, so the fallback string has to outlive the call.
    static const std::string kEmpty;
    return title_ ? title_->getString() : kEmpty;
}

void Button::setTitleColor(const Color3B& color) {
    // Only the colour changes; the label's present alpha is carried over.
    if (title_) title_->setTextColor(Color4B{color, title_->getTextColor().a});
}

Color3B Button::getTitleColor() const {
    return title_ ? title_->getTextColor().rgb() : colors::WHITE;
}

void Button::setTitleFontSize(double size) {
    if (!title_) return;
    title_->setFontSize(size);  // the label logs a size it cannot take
    adaptSize();
}

double Button::getTitleFontSize() const {
    return title_ ? title_->getFontSize() : 0;
}

void Button::setTitleFontName(const std::string& name) {
    if (!title_) return;
    if (Text::isFontFile(name)) {
        // Editing a copy of the current config keeps its other settings, and only the font file
        // changes.
        TTFConfig config = title_->getTTFConfig();
        config.fontFilePath = name;
        title_->setTTFConfig(config);
    } else {
        title_->setSystemFontName(name);
    }
    adaptSize();
}

const std::string& Button::getTitleFontName() const {
    static const std::string kEmpty;
    return title_ ? title_->getFontName() : kEmpty;
}

void Button::setTitleAlignment(TextHAlignment h, TextVAlignment v) {
    if (title_) title_->setAlignment(h, v);
}

void Button::setTitleLabel(const LabelPtr& label) {
    if (!label || label->isReleased()) {
        logError("Button: setTitleLabel without a live label");
        return;
    }
    if (label == title_) return;
    // The button takes its own hold on the new label before letting go of the old one.
    label->retain();
    releaseHeld(title_);
    title_ = label;
    // A label swapped in during a press takes the current zoom, so it matches the images.
    title_->setScale(zoom_);
    adaptSize();
}

// ---- press feedback

void Button::setZoomScale(double scale) {
    // Rejects NaN and infinity, which would spread into every later scale. Negative values pass:
    // -0.1 shrinks the button to 0.9 when pressed. The new value counts from the next press, since
    // the target is worked out there.
    if (!std::isfinite(scale)) {
        logError("Button: zoom scale %g is not a number; ignored", scale);
        return;
    }
    zoomScale_ = scale;
}

void Button::setEnabled(bool enabled) {
    Widget::setEnabled(enabled);
    // Goes back to rest at once, without waiting for a release to undo the press zoom.
    if (!enabled) zoomTo(1, false);
}

void Button::setBright(bool bright) {
    Widget::setBright(bright);
    if (!bright) zoomTo(1, false);
}

void Button::onPressStateChanged(bool highlighted) {
    const bool hasPressedImage =
        images_[kPressed].renderer && images_[kPressed].renderer->hasImage();
    if (highlighted) {
        if (pressedAction_) {
            zoomTo(1 + zoomScale_, true);
        } else if (!hasPressedImage) {
            zoomTo(1 + zoomScale_, false);
        }
    } else {
        zoomTo(1, pressedAction_);
    }
}

void Button::zoomTo(double target, bool animated) {
    if (!animated || isReleased()) {
        // A step still scheduled would overwrite the scale set here on its next run.
        stopZoom();
        zoom_ = target;
        applyZoom();
        return;
    }
    // Starts from the scale shown now, so a release halfway through growing does not jump: from
    // 1.05 it shrinks to 1 over the full duration. A running schedule is reused with the new end
    // points.
    zoomFrom_ = zoom_;
    zoomTo_ = target;
    zoomElapsed_ = 0;
    if (zoomSchedule_ == 0) {
        zoomSchedule_ = scheduleUpdate([this](double dt) { stepZoom(dt); });
    }
}

void Button::stepZoom(double dt) {
    zoomElapsed_ += dt;
    // Capped at 1 so that a long frame cannot overshoot. Growing from 1 to 1.1, 0.02 s elapsed
    // gives t = 0.4 and a scale of 1.04, while 0.08 s gives exactly t = 1.
    const double t = std::min(1.0, zoomElapsed_ / kZoomDuration);
    zoom_ = zoomFrom_ + (zoomTo_ - zoomFrom_) * t;
    applyZoom();
    if (t >= 1) stopZoom();
}

void Button::stopZoom() {
    // An id of 0 means that no step is scheduled.
    if (zoomSchedule_ == 0) return;
    unschedule(zoomSchedule_);
    zoomSchedule_ = 0;
}

void Button::applyZoom() {
    for (auto& image : images_) {
        if (image.renderer) image.renderer->setScale(zoom_);
    }
    if (title_) title_->setScale(zoom_);
}

}  // namespace engine
