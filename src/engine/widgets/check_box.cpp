/*
 * Draws a two-state box from background and cross sprites that it retains itself, and flips its
 * selection when a touch ends inside it. The getShown functions choose a file from the selected,
 * enabled, bright and highlighted flags, falling back to the plain image where a special one has
 * not loaded. For a touch, onTouchEnded() calls the base class, learns through
 * onPressStateChanged() whether the highlight was still held, and only then toggles and calls the
 * callback.
 */
#include "engine/widgets/check_box.h"

#include "engine/drawing/sprite.h"

namespace engine {

std::shared_ptr<CheckBox> CheckBox::create() {
    auto box = make<CheckBox>();
    // The touch listener needs the node's own pointer, which the constructor cannot give.
    box->setTouchEnabled(true);
    return box;
}

std::shared_ptr<CheckBox> CheckBox::create(const std::string& background,
                                           const std::string& backgroundSelected,
                                           const std::string& cross,
                                           const std::string& backgroundDisabled,
                                           const std::string& crossDisabled, TextureResType type) {
    auto box = create();
    box->loadTextures(background, backgroundSelected, cross, backgroundDisabled, crossDisabled,
                      type);
    return box;
}

std::shared_ptr<CheckBox> CheckBox::create(const std::string& background, const std::string& cross,
                                           TextureResType type) {
    return create(background, "", cross, "", "", type);
}

CheckBox::CheckBox() {
    for (auto& image : images_) {
        image.renderer = Sprite::create();
        image.renderer->retain();  // held by the box, not a child
    }
}

CheckBox::~CheckBox() {
    dropImages();
}

void CheckBox::dropImages() {
    for (auto& image : images_)
        releaseHeld(image.renderer);
}

void CheckBox::onRelease() {
    Widget::onRelease();
    dropImages();
}

std::string CheckBox::describe() const {
    std::string out;
    const auto add = [&out](const std::string& part) {
        if (!out.empty()) out += ' ';
        out += part;
    };
    if (!getShownBackGround().empty()) add("bg=" + getShownBackGround());
    // getShownCross() is empty while unselected, so the cross is listed only for a selected box,
    // as in "bg=a.png cross=b.png [selected]".
    if (!getShownCross().empty()) add("cross=" + getShownCross());
    add(selected_ ? "[selected]" : "[unselected]");
    if (!isEnabled() || !isBright()) add("[disabled]");
    return out;
}

void CheckBox::loadTextures(const std::string& background, const std::string& backgroundSelected,
                            const std::string& cross, const std::string& backgroundDisabled,
                            const std::string& crossDisabled, TextureResType type) {
    // The background goes first because it sets the content size on which the images after it are
    // centred.
    loadTextureBackGround(background, type);
    loadTextureBackGroundSelected(backgroundSelected, type);
    loadTextureFrontCross(cross, type);
    loadTextureBackGroundDisabled(backgroundDisabled, type);
    loadTextureFrontCrossDisabled(crossDisabled, type);
}

void CheckBox::loadTextureBackGround(const std::string& path, TextureResType type) {
    loadImage(kBackGround, path, type);
}

void CheckBox::loadTextureBackGroundSelected(const std::string& path, TextureResType type) {
    loadImage(kBackGroundSelected, path, type);
}

void CheckBox::loadTextureFrontCross(const std::string& path, TextureResType type) {
    loadImage(kCross, path, type);
}

void CheckBox::loadTextureBackGroundDisabled(const std::string& path, TextureResType type) {
    loadImage(kBackGroundDisabled, path, type);
}

void CheckBox::loadTextureFrontCrossDisabled(const std::string& path, TextureResType type) {
    loadImage(kCrossDisabled, path, type);
}

void CheckBox::loadImage(Slot slot, const std::string& path, TextureResType type) {
    Image& image = images_[slot];
    if (!image.renderer) return;
    image.file = path;
    if (path.empty()) {
        // The typed null picks the texture overload; a bare nullptr could also convert to a string
        // path.
        image.renderer->setTexture(TexturePtr{});
    } else if (type == TextureResType::PLIST) {
        image.renderer->setSpriteFrame(path);
    } else {
        image.renderer->setTexture(path);  // the texture cache logs a missing file once
    }
    // The box takes its size from the plain background alone; loading another slot leaves the size
    // as it is.
    if (slot == kBackGround) setContentSize(image.renderer->getContentSize());
    const Size& size = getContentSize();
    image.renderer->setPosition(size.width / 2, size.height / 2);
}

bool CheckBox::shows(Slot slot) const {
    return images_[slot].renderer && images_[slot].renderer->hasImage();
}

const std::string& CheckBox::getShownBackGround() const {
    const bool disabled = !isEnabled() || !isBright();
    if (disabled && shows(kBackGroundDisabled)) return images_[kBackGroundDisabled].file;
    // The pressed background needs an enabled, bright box. A disabled one without its own image
    // goes straight to the plain background, even while highlighted.
    if (!disabled && isHighlighted() && shows(kBackGroundSelected)) {
        return images_[kBackGroundSelected].file;
    }
    return images_[kBackGround].file;
}

const std::string& CheckBox::getShownCross() const {
    // A static, because the function returns a reference that must stay valid after the call.
    static const std::string kNone;
    if (!selected_) return kNone;
    const bool disabled = !isEnabled() || !isBright();
    if (disabled && shows(kCrossDisabled)) return images_[kCrossDisabled].file;
    return images_[kCross].file;
}

void CheckBox::onPressStateChanged(bool highlighted) {
    // The highlight drops just before the touch is reported; a touch that still held it
    // ended inside.
    if (ending_ && !highlighted) endedInside_ = true;
}

void CheckBox::onTouchEnded(Touch& touch, Event& event) {
    // Keeps the object's memory valid through the callbacks, so the members can still be read
    // after a release.
    NodePtr keep = shared_from_this();
    ending_ = true;
    // Cleared for each touch, or an earlier end inside would toggle the box when a later touch
    // ends outside.
    endedInside_ = false;
    Widget::onTouchEnded(touch, event);  // the owner's callback may release us
    ending_ = false;
    // The owner's callback may also have disabled the box, in which case the selection stays as it
    // was.
    if (!isLive(keep) || !endedInside_ || !isEnabled()) return;
    // Flipped before the callback runs, so a callback that reads the selection sees the state
    // named by its event.
    selected_ = !selected_;
    if (callback_) {
        Callback cb = callback_;  // the callback may replace itself
        // Nothing touches the members after this call, so the callback is free to release the box.
        cb(this, selected_ ? EventType::SELECTED : EventType::UNSELECTED);
    }
}

}  // namespace engine
