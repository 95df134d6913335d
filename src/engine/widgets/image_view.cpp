/*
 * Shows one picture through a Scale9Sprite and settles which size the view and the picture take.
 * imageSize_ is what the renderer reports after a load, customSize_ is the size asked for, and
 * ignoreSize_ and layoutOnly_ choose between them. Changes of picture, size or mode end in
 * applySize(), which sizes the widget first and then fits the renderer into it. setContentSize()
 * also queues a later check of the size asked for against the picture's.
 */
#include "engine/widgets/image_view.h"

#include "engine/core/log.h"
#include "engine/core/sized_at.h"
#include "engine/drawing/scale9_sprite.h"

namespace engine {

std::shared_ptr<ImageView> ImageView::create(const std::string& path, TextureResType type) {
    auto view = make<ImageView>();
    if (!path.empty()) view->loadTexture(path, type);
    return view;
}

ImageView::ImageView() {
    renderer_ = Scale9Sprite::create();
    renderer_->retain();  // held by the view, not a child
    // Has to match the initial scale9_, because setScale9Enabled() returns early when its flag is
    // unchanged.
    renderer_->setScale9Enabled(false);
}

ImageView::~ImageView() {
    dropRenderer();
}

void ImageView::dropRenderer() {
    releaseHeld(renderer_);
}

void ImageView::onRelease() {
    // Run early so that a view released before its queued check still gets its report, while its
    // picture data is in place.
    checkDrawnSize();
    Widget::onRelease();
    dropRenderer();
}

std::string ImageView::describe() const {
    if (file_.empty()) return scale9_ ? "scale9" : "";
    std::string out = file_;
    if (!hasImage()) out += " (missing)";
    if (scale9_) out += " scale9";
    return out;
}

bool ImageView::hasImage() const {
    return renderer_ && renderer_->hasImage();
}

void ImageView::loadTexture(const std::string& path, TextureResType type) {
    if (!renderer_) return;
    file_ = path;
    fileType_ = type;
    if (path.empty()) {
        renderer_->setTexture(TexturePtr{});
    } else if (type == TextureResType::PLIST) {
        renderer_->initWithSpriteFrameName(path, capInsets_);
    } else {
        renderer_->initWithFile(path, capInsets_);
    }
    // Taken before imageChanged(), which copies it to customSize_ and gives the renderer a
    // preferred size.
    imageSize_ = renderer_->getContentSize();
    imageChanged();
}

void ImageView::setTextureRect(const Rect& rect) {
    if (!hasImage()) return;
    renderer_->setTextureRect(rect);
    imageSize_ = renderer_->getContentSize();
    imageChanged();
}

void ImageView::imageChanged() {
    // An adapting view takes the picture's size, also as the size it keeps when adaptation
    // goes off.
    if (ignoreSize_ && !layoutOnly_) customSize_ = imageSize_;
    applySize();
}

Size ImageView::drawnSize() const {
    return ignoreSize_ ? imageSize_ : customSize_;
}

// Calls the base setContentSize, as the override here would queue a check and come back to this
// method. With a 40x20 picture and a layout size of 100x60, an adapting view is 100x60 and draws
// 40x20 centred at (50, 30); with adaptation off it draws at 100x60.
void ImageView::applySize() {
    // A layout size is the box whatever the picture draws at.
    Widget::setContentSize(layoutOnly_ ? customSize_ : drawnSize());
    fitRenderer();
}

void ImageView::fitRenderer() {
    if (!renderer_ || !renderer_->hasImage()) return;
    renderer_->setPreferredSize(drawnSize());
    renderer_->setPosition(getContentSize().width / 2, getContentSize().height / 2);
}

void ImageView::setContentSize(const Size& size, SourceLocation where) {
    SizedAt::note(*this, where);
    customSize_ = size;
    layoutOnly_ = false;
    asked_ = AskedSize{size, where};
    // Several sizes set before the check runs share one entry, and only the last is judged.
    if (!checkQueued_) {
        checkQueued_ = true;
        SizeCheck::defer(weak_from_this().lock());
    }
    applySize();
}

void ImageView::setLayoutSize(const Size& size) {
    customSize_ = size;
    layoutOnly_ = true;
    // A check already queued still runs, but finds nothing to judge.
    asked_.reset();
    applySize();
}

void ImageView::checkDrawnSize() {
    checkQueued_ = false;
    if (!asked_) return;
    const AskedSize asked = *asked_;
    asked_.reset();
    // Uses the state at check time, so a picture loaded or adaptation turned off after the size
    // was set counts.
    if (!ignoreSize_ || layoutOnly_ || !SizeCheck::differs(asked.size, imageSize_)) return;
    SizeCheck::report(
        *this, asked.where,
        formatText("size %gx%g set on an image view drawn at its picture's %gx%g (%s); nine-slice "
                   "or stretch it, or give a layout size",
                   asked.size.width, asked.size.height, imageSize_.width, imageSize_.height,
                   file_.empty() ? "no picture" : file_.c_str()));
}

void ImageView::ignoreContentAdaptWithSize(bool ignore) {
    ignoreSize_ = ignore;
    // Overwrites the size set earlier: after 100x50 on a 40x20 picture, turning adaptation on and
    // off again leaves 40x20.
    if (ignore && !layoutOnly_) customSize_ = imageSize_;
    applySize();
}

void ImageView::setScale9Enabled(bool enabled) {
    // A repeated enable must stop here, or it would save the false set by the first one as the
    // earlier choice.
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

void ImageView::setCapInsets(const Rect& insets) {
    // Kept without a picture too, since loadTexture() passes the insets to the next one.
    capInsets_ = insets;
    if (hasImage()) renderer_->setCapInsets(insets);
}

}  // namespace engine
