/*
 * Adds cap insets and a slicing mode to a sprite. Each init function loads the image through the
 * base class, which calls back onImageChanged to record the image's size, and only then applies
 * the insets in finishInit. The border widths are worked out on request from the insets and that
 * recorded size.
 */
#include "engine/drawing/scale9_sprite.h"

#include "engine/core/log.h"

namespace engine {

std::shared_ptr<Scale9Sprite> Scale9Sprite::create() {
    return make<Scale9Sprite>();
}

std::shared_ptr<Scale9Sprite> Scale9Sprite::create(const std::string& path, const Rect& capInsets) {
    auto sprite = make<Scale9Sprite>();
    sprite->initWithFile(path, capInsets);
    return sprite;
}

std::shared_ptr<Scale9Sprite> Scale9Sprite::createWithSpriteFrameName(const std::string& name,
                                                                      const Rect& capInsets) {
    auto sprite = make<Scale9Sprite>();
    sprite->initWithSpriteFrameName(name, capInsets);
    return sprite;
}

std::shared_ptr<Scale9Sprite> Scale9Sprite::createWithSpriteFrame(const SpriteFramePtr& frame,
                                                                  const Rect& capInsets) {
    auto sprite = make<Scale9Sprite>();
    sprite->initWithSpriteFrame(frame, capInsets);
    return sprite;
}

bool Scale9Sprite::initWithFile(const std::string& path, const Rect& capInsets) {
    // The argument is evaluated first, so originalSize_ already belongs to the new image when
    // finishInit checks the insets.
    return finishInit(setTexture(path), capInsets);
}

bool Scale9Sprite::initWithSpriteFrameName(const std::string& name, const Rect& capInsets) {
    return finishInit(setSpriteFrame(name), capInsets);
}

bool Scale9Sprite::initWithSpriteFrame(const SpriteFramePtr& frame, const Rect& capInsets) {
    if (!frame) logError("Scale9Sprite: initWithSpriteFrame without a frame");
    // Called for a null frame too, which empties the sprite instead of leaving the former image.
    setSpriteFrame(frame);
    return finishInit(frame != nullptr, capInsets);
}

bool Scale9Sprite::finishInit(bool loaded, const Rect& capInsets) {
    if (loaded) setCapInsets(capInsets);
    return loaded;
}

void Scale9Sprite::onImageChanged() {
    // The sprite set the content size to the image's; that is the preferred size now.
    originalSize_ = getContentSize();
    // Insets reaching to x = 60 are dropped when a 50 wide image arrives, here without a log line.
    // An empty rect fits any image.
    if (!fits(capInsets_)) capInsets_ = {};
}

bool Scale9Sprite::fits(const Rect& insets) const {
    return insets.origin.x >= 0 && insets.origin.y >= 0 && insets.size.width >= 0 &&
           insets.size.height >= 0 && insets.getMaxX() <= originalSize_.width &&
           insets.getMaxY() <= originalSize_.height;
}

void Scale9Sprite::setCapInsets(const Rect& insets) {
    // With no size to measure against, every non-empty rect would fail fits, so the check is put
    // off to onImageChanged.
    if (!hasImage() && originalSize_ == Size{}) {
        capInsets_ = insets;  // checked when an image comes
        return;
    }
    if (!fits(insets)) {
        logError(
            "Scale9Sprite: cap insets (%g, %g, %g, %g) reach outside the %gx%g image of "
            "'%s'; using the default",
            insets.origin.x, insets.origin.y, insets.size.width, insets.size.height,
            originalSize_.width, originalSize_.height, getResourceName().c_str());
        capInsets_ = {};
        return;
    }
    capInsets_ = insets;
}

Rect Scale9Sprite::effectiveInsets() const {
    // An all-zero rect stands for the default and cannot be told from insets set to zero. A 90x60
    // image then gives (30, 20, 30, 20), so left and right are 30 each, top and bottom 20.
    if (capInsets_ != Rect{}) return capInsets_;
    const double w = originalSize_.width / 3, h = originalSize_.height / 3;
    return Rect{w, h, w, h};
}

double Scale9Sprite::getInsetLeft() const {
    return effectiveInsets().origin.x;
}

double Scale9Sprite::getInsetRight() const {
    // Measured on the image, not on the preferred size: insets with x = 20 and width 40 in a 90
    // wide image leave 30, however far the sprite is stretched.
    return originalSize_.width - effectiveInsets().getMaxX();
}

double Scale9Sprite::getInsetTop() const {
    return effectiveInsets().origin.y;
}

double Scale9Sprite::getInsetBottom() const {
    return originalSize_.height - effectiveInsets().getMaxY();
}

void Scale9Sprite::setScale9Enabled(bool enabled) {
    renderingType_ = enabled ? RenderingType::SLICE : RenderingType::SIMPLE;
}

}  // namespace engine
