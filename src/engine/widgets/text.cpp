/*
 * Wraps a held label and keeps the widget's box and the label in step. Setters that can change the
 * label's measure pass the value on and then call labelChanged, which resizes the widget while
 * adaptation is on and recentres the label in either mode. ignoreSize_ decides who owns the size:
 * the label, or the caller through setContentSize, with customSize_ carrying the size across a
 * switch. When label_ is null, text and style setters do nothing and the getters give fallbacks.
 */
#include "engine/widgets/text.h"

#include <algorithm>
#include <cctype>

#include "engine/core/utf8.h"

namespace engine {

std::shared_ptr<Text> Text::create() {
    return make<Text>();
}

std::shared_ptr<Text> Text::create(const std::string& text, const std::string& fontName,
                                   double fontSize) {
    auto widget = make<Text>();
    widget->setFontName(fontName);
    widget->setFontSize(fontSize);
    widget->setString(text);
    return widget;
}

Text::Text() {
    label_ = Label::create();
    label_->retain();  // held by the widget, not a child
    label_->setFontSize(kDefaultFontSize);
    labelChanged();
}

Text::~Text() {
    dropLabel();
}

// Reached from onRelease and again from the destructor, so it must stay harmless when run twice.
void Text::dropLabel() {
    releaseHeld(label_);
}

void Text::onRelease() {
    Widget::onRelease();
    dropLabel();
}

std::string Text::describe() const {
    return getString();
}

bool Text::isFontFile(const std::string& name) {
    // Without this guard a shorter name would wrap the unsigned subtraction below and make substr
    // throw. "A.TTF" passes as ".ttf".
    if (name.size() < 4) return false;
    std::string ext = name.substr(name.size() - 4);
    // The lambda takes unsigned char because tolower is undefined for negative char values, which
    // non-ASCII bytes can be.
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == ".ttf" || ext == ".otf" || ext == ".ttc";
}

void Text::labelChanged() {
    if (!label_) return;
    if (ignoreSize_) {
        // Recorded so that turning adaptation off starts from the measured size.
        customSize_ = label_->getContentSize();
        // The base version is called by name: this class's own setContentSize calls labelChanged
        // and would recurse without end.
        Widget::setContentSize(customSize_);
    }
    label_->setPosition(getContentSize().width / 2, getContentSize().height / 2);
}

void Text::setString(const std::string& text) {
    if (!label_) return;
    label_->setString(text);
    labelChanged();
}

const std::string& Text::getString() const {
    // The getter returns a reference, so the fallback has to outlive the call.
    static const std::string kEmpty;
    return label_ ? label_->getString() : kEmpty;
}

size_t Text::getStringLength() const {
    return utf8Length(getString());
}

void Text::setFontSize(double size) {
    if (!label_) return;
    label_->setFontSize(size);  // the label logs a size it cannot take
    labelChanged();
}

double Text::getFontSize() const {
    return label_ ? label_->getFontSize() : 0;
}

void Text::setFontName(const std::string& name) {
    if (!label_) return;
    if (isFontFile(name)) {
        // Starts from the label's current settings so that only the font path changes.
        TTFConfig config = label_->getTTFConfig();
        config.fontFilePath = name;
        label_->setTTFConfig(config);
        type_ = Type::TTF;
    } else {
        label_->setSystemFontName(name);
        type_ = Type::SYSTEM;
    }
    labelChanged();
}

const std::string& Text::getFontName() const {
    static const std::string kEmpty;
    return label_ ? label_->getFontName() : kEmpty;
}

void Text::setTextColor(const Color4B& color) {
    if (label_) label_->setTextColor(color);
}

const Color4B& Text::getTextColor() const {
    static const Color4B kWhite;
    return label_ ? label_->getTextColor() : kWhite;
}

void Text::setTextAreaSize(const Size& size) {
    if (!label_) return;
    label_->setDimensions(size.width, size.height);
    labelChanged();
}

const Size& Text::getTextAreaSize() const {
    static const Size kNone;
    return label_ ? label_->getDimensions() : kNone;
}

void Text::setTextHorizontalAlignment(TextHAlignment alignment) {
    if (label_) label_->setHorizontalAlignment(alignment);
}

TextHAlignment Text::getTextHorizontalAlignment() const {
    return label_ ? label_->getHorizontalAlignment() : TextHAlignment::LEFT;
}

void Text::setTextVerticalAlignment(TextVAlignment alignment) {
    if (label_) label_->setVerticalAlignment(alignment);
}

TextVAlignment Text::getTextVerticalAlignment() const {
    return label_ ? label_->getVerticalAlignment() : TextVAlignment::TOP;
}

void Text::enableOutline(const Color4B& color, int size) {
    if (!label_) return;
    label_->enableOutline(color, size);
    labelChanged();  // a TTF outline grows the label
}

void Text::enableShadow(const Color4B& color, const Size& offset, int blurRadius) {
    if (label_) label_->enableShadow(color, offset, blurRadius);
}

void Text::enableGlow(const Color4B& color) {
    if (label_) label_->enableGlow(color);
}

void Text::disableEffect() {
    if (!label_) return;
    label_->disableEffect();
    labelChanged();
}

Size Text::getVirtualRendererSize() const {
    return label_ ? label_->getContentSize() : Size{};
}

void Text::ignoreContentAdaptWithSize(bool ignore) {
    if (ignore == ignoreSize_) return;
    // Set before the calls below, since labelChanged and setContentSize both branch on it.
    ignoreSize_ = ignore;
    if (ignore) {
        // Back to the text's own measure.
        if (label_) label_->setDimensions(0, 0);
        labelChanged();
    } else {
        setContentSize(customSize_);
    }
}

void Text::setContentSize(const Size& size, SourceLocation where) {
    if (ignoreSize_ || !label_) {
        // The text decides its size; the request is remembered for when adaptation goes off.
        customSize_ = size;
        labelChanged();
        // While adapting, labelChanged has just overwritten customSize_ with the label's measure,
        // so the request is stored again. With a label of 80x20 and a request of 200x50 the widget
        // stays 80x20, and turning adaptation off next applies 200x50.
        customSize_ = size;
        return;
    }
    customSize_ = size;
    Widget::setContentSize(size, where);
    label_->setDimensions(size.width, size.height);
    // Adaptation is off here, so this only recentres the label: a 200x50 box puts it at (100, 25).
    labelChanged();
}

}  // namespace engine
