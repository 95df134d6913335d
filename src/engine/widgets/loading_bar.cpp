/*
 * Shows a picture at a percent of the bar's width, starting from the left or the right edge. The
 * picture, percent, direction and size are kept as separate state, and a change to one of them
 * ends in fitRenderer, which sizes the renderer to getShownRect. Size changes pass through
 * applySize first, which chooses between the picture's size and the one asked for. Complaints
 * about a size or a lacking picture are put off through SizeCheck and settled in checkDrawnSize.
 */
#include "engine/widgets/loading_bar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/sized_at.h"
#include "engine/drawing/scale9_sprite.h"

namespace engine {

std::shared_ptr<LoadingBar> LoadingBar::create(SourceLocation where) {
    auto bar = make<LoadingBar>();
    bar->madeAt_ = where;
    return bar;
}

std::shared_ptr<LoadingBar> LoadingBar::create(const std::string& texture, double percent,
                                               SourceLocation where) {
    return create(texture, TextureResType::LOCAL, percent, where);
}

std::shared_ptr<LoadingBar> LoadingBar::create(const std::string& texture, TextureResType type,
                                               double percent, SourceLocation where) {
    auto bar = make<LoadingBar>();
    bar->madeAt_ = where;
    bar->loadTexture(texture, type);
    bar->setPercent(percent);
    return bar;
}

LoadingBar::LoadingBar() {
    renderer_ = Scale9Sprite::create();
    renderer_->retain();  // held by the bar, not a child
    renderer_->setScale9Enabled(false);
}

LoadingBar::~LoadingBar() {
    dropRenderer();
}

// Reached from both onRelease and the destructor, so it can run twice for one bar.
void LoadingBar::dropRenderer() {
    releaseHeld(renderer_);
}

void LoadingBar::onRelease() {
    // Settles a pending check now, so a bar released before the deferred one runs still reports
    // its mismatch.
    checkDrawnSize();
    Widget::onRelease();
    dropRenderer();
}

std::string LoadingBar::describe() const {
    std::string out = file_;
    if (!file_.empty() && !(renderer_ && renderer_->hasImage())) out += " (missing)";
    if (!out.empty()) out += ' ';
    out += formatText("%g%%", percent_);
    if (direction_ == Direction::RIGHT) out += " right";
    return out;
}

void LoadingBar::loadTexture(const std::string& path, TextureResType type) {
    if (!renderer_) return;
    // Set for an empty path too: clearing the picture on purpose does not count as a bar that was
    // never given one.
    pictureGiven_ = true;
    file_ = path;
    fileType_ = type;
    if (path.empty()) {
        renderer_->setTexture(TexturePtr{});
    } else if (type == TextureResType::PLIST) {
        renderer_->initWithSpriteFrameName(path, capInsets_);
    } else {
        renderer_->initWithFile(path, capInsets_);
    }
    imageSize_ = renderer_->getContentSize();
    // Keeps the two sizes equal while adapting, so switching adaptation off later starts from the
    // picture's size.
    if (ignoreSize_) customSize_ = imageSize_;
    applySize();
}

void LoadingBar::setPercent(double percent) {
    // NaN compares false with both bounds, so clamp would let it through into the shown width.
    if (std::isnan(percent)) {
        logError("LoadingBar: percent is not a number; ignored");
        return;
    }
    percent_ = std::clamp(percent, 0.0, 100.0);
    fitRenderer();
}

void LoadingBar::setDirection(Direction direction) {
    direction_ = direction;
    fitRenderer();
}

void LoadingBar::setScale9Enabled(bool enabled) {
    // A second enable must stop here, or it would save the already switched-off adaptation as the
    // state to give back.
    if (enabled == scale9_) return;
    scale9_ = enabled;
    if (renderer_) renderer_->setScale9Enabled(enabled);
    if (enabled) {
        ignoreBeforeScale9_ = ignoreSize_;
        ignoreContentAdaptWithSize(false);
    } else {
        ignoreContentAdaptWithSize(ignoreBeforeScale9_);
    }
}

void LoadingBar::setCapInsets(const Rect& insets) {
    capInsets_ = insets;
    if (renderer_ && renderer_->hasImage()) renderer_->setCapInsets(insets);
}

void LoadingBar::ignoreContentAdaptWithSize(bool ignore) {
    ignoreSize_ = ignore;
    if (ignore) customSize_ = imageSize_;
    applySize();
}

void LoadingBar::applySize() {
    // Calls the base directly: this class's own setContentSize would record a new asked size and
    // come back here without end.
    Widget::setContentSize(ignoreSize_ ? imageSize_ : customSize_);
    fitRenderer();
}

void LoadingBar::queueCheck() {
    if (checkQueued_) return;
    checkQueued_ = true;
    SizeCheck::defer(weak_from_this().lock());
}

void LoadingBar::setContentSize(const Size& size, SourceLocation where) {
    SizedAt::note(*this, where);
    // While adapting, this size is only remembered. It takes effect once adaptation is switched
    // off, unless a picture loaded before then replaces it.
    customSize_ = size;
    asked_ = AskedSize{size, where};
    queueCheck();
    applySize();
}

void LoadingBar::onEnter() {
    Widget::onEnter();
    if (!pictureGiven_) queueCheck();
}

void LoadingBar::checkDrawnSize() {
    // Cleared first, so a size set from here on queues a new check.
    checkQueued_ = false;
    if (asked_) {
        const AskedSize asked = *asked_;
        asked_.reset();
        // Compared with the picture held now, not at the time of the call, so setting the size
        // just before loading a picture of that size reports nothing.
        if (ignoreSize_ && SizeCheck::differs(asked.size, imageSize_)) {
            SizeCheck::report(
                *this, asked.where,
                formatText("size %gx%g set on a bar drawn at its picture's %gx%g (%s); nine-slice "
                           "or stretch it",
                           asked.size.width, asked.size.height, imageSize_.width, imageSize_.height,
                           file_.empty() ? "no picture" : file_.c_str()));
        }
    }
    if (!pictureGiven_ && !emptyReported_ && isRunning() && isVisibleInTree()) {
        emptyReported_ = true;
        SizeCheck::report(*this, madeAt_, "a bar shown with nothing to fill: no picture given");
    }
}

Rect LoadingBar::getShownRect() const {
    const Size& size = getContentSize();
    const double width = size.width * percent_ / 100;
    // For a bar 200 wide at 25 percent the width is 50, and left is 0 for LEFT or 150 for RIGHT.
    const double left = direction_ == Direction::LEFT ? 0 : size.width - width;
    return Rect{left, 0, width, size.height};
}

void LoadingBar::fitRenderer() {
    if (!renderer_ || !renderer_->hasImage()) return;
    const Rect shown = getShownRect();
    renderer_->setAnchorPoint(0, 0);
    renderer_->setPosition(shown.origin);
    renderer_->setPreferredSize(shown.size);
}

}  // namespace engine
