#include "engine/widgets/image_view.h"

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
    renderer_->setScale9Enabled(false);
}

ImageView::~ImageView() {
    dropRenderer();
}

void ImageView::dropRenderer() {
    releaseHeld(renderer_);
}

void ImageView::onRelease() {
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
    // Adapting views take the image's size; the others keep theirs.
    setContentSize(ignoreSize_ ? imageSize_ : customSize_);
    fitRenderer();
}

void ImageView::fitRenderer() {
    if (!renderer_ || !renderer_->hasImage()) return;
    renderer_->setPreferredSize(getContentSize());
    renderer_->setPosition(getContentSize().width / 2, getContentSize().height / 2);
}

void ImageView::setContentSize(const Size& size) {
    customSize_ = size;
    Widget::setContentSize(ignoreSize_ ? imageSize_ : size);
    fitRenderer();
}

void ImageView::ignoreContentAdaptWithSize(bool ignore) {
    ignoreSize_ = ignore;
    setContentSize(ignore ? imageSize_ : customSize_);
}

void ImageView::setScale9Enabled(bool enabled) {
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
    capInsets_ = insets;
    if (hasImage()) renderer_->setCapInsets(insets);
}

}  // namespace engine
