/*
 * Keeps the real text and the look settings in the field and copies them to a held label through
 * refresh, which also sets the field's size. The input method callbacks insertText and
 * deleteBackward edit text_, refresh, and then report to the listener, so the listener already
 * sees the new text. setString takes the same path without a report. A touch that ends on the
 * field attaches the input method, and leaving the scene detaches it.
 */
#include "engine/widgets/text_field.h"

#include <algorithm>

#include "engine/core/event_dispatcher.h"
#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "engine/widgets/text.h"

namespace engine {

std::shared_ptr<TextField> TextField::create() {
    auto field = make<TextField>();
    field->setTouchEnabled(true);  // needs the shared pointer, so not in the constructor
    return field;
}

std::shared_ptr<TextField> TextField::create(const std::string& placeholder,
                                             const std::string& fontName, double fontSize) {
    auto field = create();
    field->setFontName(fontName);
    field->setFontSize(fontSize);
    field->setPlaceHolder(placeholder);
    return field;
}

TextField::TextField() : label_(Label::create()) {
    label_->retain();  // the renderer is no child; it lives as long as the field
    refresh();
}

TextField::~TextField() = default;

void TextField::onRelease() {
    // Balances the constructor's retain. label_ itself is not reset, which is why refresh tests
    // isLive and not null.
    if (isLive(label_)) label_->release();
    Widget::onRelease();
}

std::string TextField::describe() const {
    if (text_.empty()) return placeholder_.empty() ? std::string() : "placeholder=" + placeholder_;
    return displayText();
}

std::string TextField::displayText() const {
    if (!password_) return text_;
    std::string masked;
    // Counts characters, not bytes: "añb" is 4 bytes but shows three style characters.
    for (size_t i = 0, n = utf8Length(text_); i < n; ++i)
        masked += passwordStyle_;
    return masked;
}

void TextField::refresh() {
    if (!isLive(label_)) return;
    const bool empty = text_.empty();
    // Text, colour and dimensions go in before the size is read back, as the measure depends on
    // the string and the text area; the position comes last because it needs the new size.
    label_->setString(empty ? placeholder_ : displayText());
    label_->setTextColor(empty ? placeholderColor_ : textColor_);
    label_->setDimensions(textArea_.width, textArea_.height);
    Node::setContentSize(label_->getContentSize());
    label_->setPosition(getContentSize().width / 2, getContentSize().height / 2);
}

size_t TextField::getStringLength() const {
    return utf8Length(text_);
}

void TextField::setString(const std::string& text) {
    // Nothing counts as held because the new text replaces the old: with a limit of 3, "abcdef"
    // becomes "abc".
    text_ = fitting(text, 0);
    refresh();
}

void TextField::setPlaceHolder(const std::string& text) {
    placeholder_ = text;
    refresh();
}

void TextField::setPlaceHolderColor(const Color4B& color) {
    placeholderColor_ = color;
    refresh();
}

void TextField::setTextColor(const Color4B& color) {
    // Stored and not set on the label directly, since the label may be showing the placeholder in
    // its own colour.
    textColor_ = color;
    refresh();
}

void TextField::setFontSize(double size) {
    label_->setFontSize(size);  // the label logs and ignores a bad size
    refresh();
}

double TextField::getFontSize() const {
    return label_->getFontSize();
}

void TextField::setFontName(const std::string& name) {
    if (Text::isFontFile(name)) {
        TTFConfig config = label_->getTTFConfig();
        config.fontFilePath = name;
        label_->setTTFConfig(config);
    } else {
        label_->setSystemFontName(name);
    }
    refresh();
}

const std::string& TextField::getFontName() const {
    return label_->getFontName();
}

void TextField::setTextHorizontalAlignment(TextHAlignment alignment) {
    label_->setHorizontalAlignment(alignment);
}

void TextField::setTextVerticalAlignment(TextVAlignment alignment) {
    label_->setVerticalAlignment(alignment);
}

void TextField::setTextAreaSize(const Size& size) {
    // Negative sides become 0, which leaves that side to follow the text.
    textArea_ = Size{std::max(0.0, size.width), std::max(0.0, size.height)};
    refresh();
}

Size TextField::getVirtualRendererSize() const {
    return label_->getContentSize();
}

void TextField::setMaxLength(int length) {
    if (length < 0) {
        logError("TextField: maximum length %d is negative; using 0", length);
        // A negative value would turn into a huge limit when fitting casts it to size_t.
        length = 0;
    }
    maxLength_ = length;
}

void TextField::setPasswordEnabled(bool enabled) {
    password_ = enabled;
    refresh();
}

void TextField::setPasswordStyleText(const std::string& styleText) {
    if (styleText.empty()) {
        logError("TextField: an empty password style text is ignored");
        return;
    }
    // The byte length of the first character, so the cut below never splits one: "€€" is 6 bytes
    // and keeps 3.
    const size_t first = utf8Prefix(styleText, 1).size();
    if (first < styleText.size()) {
        logWarning("TextField: password style text '%s' keeps only its first character",
                   styleText.c_str());
    }
    passwordStyle_ = styleText.substr(0, first);
    refresh();
}

std::string TextField::fitting(std::string_view text, size_t held) const {
    if (!maxLengthEnabled_) return std::string(text);
    const size_t limit = static_cast<size_t>(maxLength_);
    // The comparison keeps the unsigned subtraction from wrapping when the text is already over
    // the limit. With limit 5, 3 held characters leave room for 2, so "abcd" gives "ab"; 8 held
    // leave 0.
    const size_t room = held >= limit ? 0 : limit - held;
    return std::string(utf8Prefix(text, room));
}

bool TextField::hitTest(const Vec2& worldPoint) const {
    if (!touchAreaEnabled_) return Widget::hitTest(worldPoint);
    const AffineTransform t = getNodeToWorldTransform();
    // A zero determinant, as from a scale of 0, means the transform has no inverse, so the point
    // cannot be brought into node space.
    if (t.a * t.d - t.b * t.c == 0) return false;
    const Vec2 p = convertToNodeSpace(worldPoint);
    const Size& cs = getContentSize();
    // A 100x20 field with a 140x60 touch size is hit from x -20 to 120 and y -20 to 40.
    const Rect area{cs.width / 2 - touchSize_.width / 2, cs.height / 2 - touchSize_.height / 2,
                    touchSize_.width, touchSize_.height};
    if (!area.containsPoint(p)) return false;
    // The touch box can reach beyond the field, so a point that lies outside a clipping ancestor
    // is refused here. The engine:: prefix is needed because the member hitTest hides the free
    // function.
    for (const Node* n = getParent(); n != nullptr; n = n->getParent()) {
        const auto* w = dynamic_cast<const Widget*>(n);
        if (w != nullptr && w->isClippingEnabled() && !engine::hitTest(*w, worldPoint)) {
            return false;
        }
    }
    return true;
}

bool TextField::attachWithIME() {
    // shared_from_this needs a field already owned by a shared pointer, so this cannot be called
    // from the constructor.
    return InputMethod::getInstance().attach(shared_from_this());
}

bool TextField::detachWithIME() {
    return InputMethod::getInstance().detach(this);
}

bool TextField::isAttachedWithIME() const {
    return InputMethod::getInstance().isAttached(this);
}

void TextField::report(EventType type) {
    if (!eventCallback_) return;
    EventCallback cb = eventCallback_;  // the callback may replace itself
    cb(this, type);
}

void TextField::didAttachWithIME() {
    report(EventType::ATTACH_WITH_IME);
}

void TextField::didDetachWithIME() {
    report(EventType::DETACH_WITH_IME);
}

void TextField::insertText(std::string_view utf8) {
    const std::string added = fitting(utf8, utf8Length(text_));
    if (added.empty()) return;
    text_ += added;
    refresh();
    report(EventType::INSERT_TEXT);
}

void TextField::deleteBackward() {
    if (text_.empty()) return;
    // Cuts the whole last character, however many bytes it has: "añ" shrinks from 3 bytes to 1.
    text_.resize(utf8DropLast(text_).size());
    refresh();
    report(EventType::DELETE_BACKWARD);
}

void TextField::onTouchEnded(Touch& touch, Event& event) {
    // Taken before the base handler runs, so nothing it does to the highlight or the layout
    // changes the answer.
    const bool inside = isHighlighted() && hitTest(touch.getLocation());
    // Keeps the object in memory through the base handler, so the checks after it can still read
    // the field. A handler that releases or disables the field stops the keyboard from opening.
    const NodePtr keep = shared_from_this();
    Widget::onTouchEnded(touch, event);
    if (inside && isLive(keep) && isEnabled()) attachWithIME();
}

void TextField::onExit() {
    // Comes before the base call so that the input method lets go before the rest of the exit
    // runs.
    detachWithIME();
    Widget::onExit();
}

}  // namespace engine
