/*
 * Holds the text and look of a text input and turns touches and input method calls into named
 * events for one handler. A touch that ends on the box attaches it to InputMethod, which then
 * calls back into the protected methods here; these change text_ and call report(). Set and typed
 * text both pass through fitting(), so the length limit is applied in one place. Whether the box
 * is being edited is known only to InputMethod, so isEditing() asks there.
 */
#include "engine/widgets/edit_box.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "engine/drawing/scale9_sprite.h"

namespace engine {
namespace {

// NaN fails the first comparison, so it is refused like 0 is; 4096 itself passes. On false the
// callers keep their old size.
bool validFontSize(double size, const char* what) {
    if (size > 0 && size <= 4096) return true;
    logError("EditBox: %s %g is out of range; ignored", what, size);
    return false;
}

}  // namespace

std::shared_ptr<EditBox> EditBox::create(const Size& size, const std::string& normalBackground,
                                         TextureResType type) {
    auto box = make<EditBox>();
    box->backgroundImage_ = normalBackground;
    box->backgroundType_ = type;
    box->background_ = type == TextureResType::PLIST
                           ? Scale9Sprite::createWithSpriteFrameName(normalBackground)
                           : Scale9Sprite::create(normalBackground);
    box->background_->retain();  // the renderer is no child; it lives as long as the box
    // Must follow the assignment of background_, since the override hands the size on to it.
    box->setContentSize(size);
    box->setTouchEnabled(true);
    return box;
}

EditBox::EditBox() = default;
EditBox::~EditBox() = default;

void EditBox::onRelease() {
    if (isLive(background_)) background_->release();
    Widget::onRelease();
}

std::string EditBox::describe() const {
    std::string out = "image=" + backgroundImage_;
    if (text_.empty()) {
        if (!placeholder_.empty()) out += " placeholder=" + placeholder_;
        return out;
    }
    out += ' ';
    // One star per character, not per byte: "né" is three bytes and gives two stars.
    if (inputFlag_ == InputFlag::PASSWORD) {
        out.append(utf8Length(text_), '*');
    } else {
        out += text_;
    }
    return out;
}

void EditBox::setContentSize(const Size& size, SourceLocation where) {
    Node::setContentSize(size, where);
    if (isLive(background_)) background_->setPreferredSize(size);
}

std::string EditBox::fitting(std::string_view text, size_t held) const {
    if (maxLength_ <= 0) return std::string(text);
    const size_t limit = static_cast<size_t>(maxLength_);
    // Lowering the limit does not trim text already held, so held can exceed it, and the unsigned
    // subtraction would wrap. Limit 5 with 3 held leaves 2; with 7 held it leaves 0.
    const size_t room = held >= limit ? 0 : limit - held;
    return std::string(utf8Prefix(text, room));
}

void EditBox::setText(const std::string& text) {
    text_ = fitting(text, 0);
}

void EditBox::setFont(const std::string& name, double size) {
    // The name is taken even when the size is refused.
    fontName_ = name;
    setFontSize(size);
}

void EditBox::setFontSize(double size) {
    if (validFontSize(size, "font size")) fontSize_ = size;
}

void EditBox::setPlaceholderFont(const std::string& name, double size) {
    placeholderFontName_ = name;
    setPlaceholderFontSize(size);
}

void EditBox::setPlaceholderFontSize(double size) {
    if (validFontSize(size, "placeholder font size")) placeholderFontSize_ = size;
}

void EditBox::openKeyboard() {
    InputMethod::getInstance().attach(shared_from_this());
}

void EditBox::closeKeyboard() {
    InputMethod::getInstance().detach(this);
}

bool EditBox::isEditing() const {
    return InputMethod::getInstance().isAttached(this);
}

void EditBox::report(const char* eventName) {
    if (!handler_) return;
    Handler h = handler_;  // the handler may replace itself
    h(eventName, this);
}

void EditBox::didAttachWithIME() {
    report("began");
}

void EditBox::didDetachWithIME() {
    report("ended");
}

// Text that does not fit at all reports no change. The capitals step touches only ASCII letters,
// one byte for one byte, so the length measured before still holds.
void EditBox::insertText(std::string_view utf8) {
    std::string added = fitting(utf8, utf8Length(text_));
    if (added.empty()) return;
    // The keyboard of a box for capitals types every letter as a capital.
    if (inputFlag_ == InputFlag::INITIAL_CAPS_ALL_CHARACTERS)
        for (char& c : added)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    text_ += added;
    report("changed");
}

void EditBox::deleteBackward() {
    if (text_.empty()) return;
    // utf8DropLast returns a prefix of text_, so its size is the number of bytes to keep.
    text_.resize(utf8DropLast(text_).size());
    report("changed");
}

void EditBox::keyboardReturn() {
    const NodePtr keep = shared_from_this();
    InputMethod::getInstance().detach(this);
    // The detach has already reported "ended", and that handler may have released the box; keep
    // holds its memory so this test can be made.
    if (isLive(keep)) report("return");
}

void EditBox::onTouchEnded(Touch& touch, Event& event) {
    // Press state and position are read before the base handler runs. Life, enabled state and
    // editing are tested after it, because callbacks may change them.
    const bool inside = isHighlighted() && hitTest(touch.getLocation());
    const NodePtr keep = shared_from_this();
    Widget::onTouchEnded(touch, event);
    if (inside && isLive(keep) && isEnabled() && !isEditing()) openKeyboard();
}

void EditBox::onExit() {
    // Detaches only if this box is the attached one, so leaving the scene does not close another
    // field's keyboard.
    closeKeyboard();
    Widget::onExit();
}

}  // namespace engine
