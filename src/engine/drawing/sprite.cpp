/*
 * Manages which image a sprite shows and the size that follows from it. The texture and frame
 * setters end in showTexture, showFrame or clearImage, which reset the old state, fill in the new
 * one and call onImageChanged last. Apart from that, setContentSize notes a size asked for by a
 * caller and queues a check; checkDrawnSize later compares it with ownSize_, the picture's size.
 */
#include "engine/drawing/sprite.h"

#include "engine/core/log.h"

namespace engine {

Sprite::Sprite() {
    setAnchorPoint(0.5, 0.5);
}

std::shared_ptr<Sprite> Sprite::create() {
    return make<Sprite>();
}

std::shared_ptr<Sprite> Sprite::create(const std::string& path) {
    auto sprite = make<Sprite>();
    sprite->setTexture(path);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::create(const std::string& path, const Rect& rect) {
    auto sprite = make<Sprite>();
    // The rect is applied only after a successful load; otherwise a missing file would leave an
    // empty sprite with the rect's size.
    if (sprite->setTexture(path)) sprite->setTextureRect(rect);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::createWithTexture(const TexturePtr& texture) {
    auto sprite = make<Sprite>();
    sprite->setTexture(texture);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::createWithTexture(const TexturePtr& texture, const Rect& rect,
                                                  bool rotated) {
    auto sprite = make<Sprite>();
    sprite->setTexture(texture);
    if (texture) sprite->setTextureRect(rect, rotated);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::createWithSpriteFrame(const SpriteFramePtr& frame) {
    auto sprite = make<Sprite>();
    sprite->setSpriteFrame(frame);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::createWithSpriteFrameName(const std::string& name) {
    auto sprite = make<Sprite>();
    sprite->setSpriteFrame(name);
    return sprite;
}

void Sprite::clearImage(const std::string& resourceName) {
    resetImage(resourceName);
    onImageChanged();
}

void Sprite::resetImage(const std::string& resourceName, const std::string* shared) {
    // First: the name may be the old texture's own. An own name is assigned in place (a sprite
    // given a new image mostly keeps the room of the old name).
    if (shared != nullptr) {
        // Only the pointer is kept, so the shared string has to live as long as this sprite refers
        // to it.
        resourceName_ = shared;
    } else if (resourceName != *resourceName_) {
        ownName_ = resourceName;
        resourceName_ = &ownName_;
    }
    texture_.reset();
    frame_.reset();
    rect_ = {};
    rectRotated_ = false;
    offset_ = {};
    setOwnSize(Size{});
}

void Sprite::showTexture(const TexturePtr& texture, const std::string& resourceName,
                         const std::string* shared) {
    resetImage(resourceName, shared);
    texture_ = texture;
    rect_ = Rect{Vec2{}, texture->getContentSize()};
    setOwnSize(rect_.size);
    // Must come last: Scale9Sprite's override reads the content size set just above.
    onImageChanged();
}

void Sprite::showFrame(const SpriteFramePtr& frame, const std::string& resourceName) {
    resetImage(resourceName);
    frame_ = frame;
    texture_ = frame->getTexture();
    rect_ = frame->getRect();
    rectRotated_ = frame->isRotated();
    offset_ = frame->getOffset();
    // The untrimmed size, not the rect's: a 60x40 cut-out of a 100x80 picture still gives a 100x80
    // node, and offset_ says where the cut-out sits in it.
    setOwnSize(frame->getOriginalSize());
    onImageChanged();
}

bool Sprite::setTexture(const std::string& path) {
    if (path.empty()) {
        logError("Sprite: setTexture without a path");
        clearImage({});
        return false;
    }
    // Stays null unless addImage fills it in; resetImage then copies the path into ownName_.
    const std::string* shared = nullptr;
    TexturePtr texture = TextureCache::getInstance().addImage(path, shared);
    if (!texture) {
        // The cache logged the reason once; the sprite stays, empty, naming what it wanted.
        clearImage(path);
        return false;
    }
    showTexture(texture, path, shared);
    return true;
}

void Sprite::setTexture(const TexturePtr& texture) {
    if (!texture) {
        clearImage({});
        return;
    }
    showTexture(texture, texture->getPath());
}

bool Sprite::setSpriteFrame(const std::string& frameName) {
    SpriteFramePtr frame = SpriteFrameCache::getInstance().getSpriteFrameByName(frameName);
    if (!frame) {
        logError("Sprite: no sprite frame named '%s'", frameName.c_str());
        clearImage(frameName);
        return false;
    }
    showFrame(frame, frameName);
    return true;
}

void Sprite::setSpriteFrame(const SpriteFramePtr& frame) {
    if (!frame) {
        clearImage({});
        return;
    }
    // A frame without a texture is accepted; it shows nothing and has an empty name.
    showFrame(frame, frame->getTexture() ? frame->getTexture()->getPath() : std::string());
}

SpriteFramePtr Sprite::getSpriteFrame() const {
    if (frame_) return frame_;
    if (!texture_) return nullptr;
    // Builds a new frame on each call and does not store it, so two calls give different pointers.
    return SpriteFrame::createWithTexture(texture_, rect_, rectRotated_, offset_, getContentSize());
}

bool Sprite::isFrameDisplayed(const SpriteFramePtr& frame) const {
    if (!frame || !texture_) return false;
    if (frame == frame_) return true;
    // Compares by content because equal frames can be separate objects, as those getSpriteFrame
    // makes are.
    return frame->getTexture() == texture_ && frame->getRect() == rect_ &&
           frame->isRotated() == rectRotated_;
}

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    // Refused before anything is changed, so the former rect and frame stay.
    if (rect.size.width < 0 || rect.size.height < 0) {
        logError("Sprite: texture rect of negative size %gx%g ignored", rect.size.width,
                 rect.size.height);
        return;
    }
    // The frame no longer describes what is shown.
    frame_.reset();
    rect_ = rect;
    rectRotated_ = rotated;
    offset_ = {};
    // Size{} means "not given", so an untrimmed size of 0x0 cannot be asked for.
    setOwnSize(untrimmedSize == Size{} ? rect.size : untrimmedSize);
}

void Sprite::setOwnSize(const Size& size) {
    ownSize_ = size;
    // Calls the base directly: going through the override would record the picture's own size as
    // one a caller asked for and queue a check.
    Node::setContentSize(size);
}

void Sprite::setContentSize(const Size& size, SourceLocation where) {
    Node::setContentSize(size, where);
    if (!drawsAtOwnSize()) return;
    // A later call overwrites the earlier one, and checkQueued_ keeps the queue to one entry:
    // three calls in a row lead to one check, of the third size.
    asked_ = AskedSize{size, where};
    if (!checkQueued_) {
        checkQueued_ = true;
        // lock() on the weak pointer yields null when no shared_ptr owns the sprite, where
        // shared_from_this would throw.
        SizeCheck::defer(weak_from_this().lock());
    }
}

void Sprite::setLayoutSize(const Size& size) {
    Node::setContentSize(size);
    // Withdraws a size asked for earlier; a check already queued then finds nothing to compare.
    asked_.reset();
}

void Sprite::checkDrawnSize() {
    // Cleared first, so that a size set after this check queues a new one.
    checkQueued_ = false;
    if (!asked_) return;
    const AskedSize asked = *asked_;
    // Emptied before the comparison, so each request is judged once, even if onRelease checks it
    // before the queued call does.
    asked_.reset();
    // ownSize_ is read now, not when the size was set: 50x50 set before a 50x50 image is loaded
    // counts as a match.
    if (!drawsAtOwnSize() || !SizeCheck::differs(asked.size, ownSize_)) return;
    SizeCheck::report(
        *this, asked.where,
        formatText("size %gx%g set on a sprite drawn at its picture's %gx%g (%s)", asked.size.width,
                   asked.size.height, ownSize_.width, ownSize_.height,
                   resourceName_->empty() ? "no picture" : resourceName_->c_str()));
}

void Sprite::onRelease() {
    // Settles a size still waiting, since the sprite is about to give up its picture.
    checkDrawnSize();
    texture_.reset();
    frame_.reset();
}

}  // namespace engine
