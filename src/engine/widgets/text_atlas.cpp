/*
 * Holds a text and the character map it is cut from, sizes the widget from the item size and logs
 * characters the map cannot show. setProperty stores the map's settings and the text, then runs
 * checkCharacters and updateSize; setString repeats those two steps when the text changes. Lengths
 * and indices count bytes.
 */
#include "engine/widgets/text_atlas.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

std::shared_ptr<TextAtlas> TextAtlas::create() {
    return make<TextAtlas>();
}

std::shared_ptr<TextAtlas> TextAtlas::create(const std::string& text,
                                             const std::string& charMapFile, int itemWidth,
                                             int itemHeight, const std::string& startCharMap) {
    auto atlas = make<TextAtlas>();
    atlas->setProperty(text, charMapFile, itemWidth, itemHeight, startCharMap);
    return atlas;
}

TextAtlas::TextAtlas() = default;

std::string TextAtlas::describe() const {
    std::string out = "\"" + text_ + "\"";
    // The map also reads as missing after onRelease, which drops the texture.
    if (!charMapFile_.empty()) out += " atlas=" + charMapFile_ + (texture_ ? "" : " (missing)");
    return out;
}

void TextAtlas::setProperty(const std::string& text, const std::string& charMapFile, int itemWidth,
                            int itemHeight, const std::string& startCharMap) {
    if (itemWidth <= 0 || itemHeight <= 0) {
        logError("TextAtlas: item size %dx%d of '%s' is not positive; taken as 0", itemWidth,
                 itemHeight, charMapFile.c_str());
    }
    itemWidth_ = std::max(0, itemWidth);
    itemHeight_ = std::max(0, itemHeight);
    if (startCharMap.size() != 1) {
        logError("TextAtlas: start character '%s' of '%s' is not one character; using its first",
                 startCharMap.c_str(), charMapFile.c_str());
    }
    startChar_ = startCharMap.empty() ? '0' : startCharMap[0];
    charMapFile_ = charMapFile;
    // The cache logs a missing file once.
    texture_ = charMapFile.empty() ? nullptr : TextureCache::getInstance().addImage(charMapFile);
    if (charMapFile.empty()) logError("TextAtlas: no character map file");
    text_ = text;
    // Runs after the fields above are stored, because it reads the texture, item size and start
    // character along with the text.
    checkCharacters();
    updateSize();
}

void TextAtlas::setString(const std::string& text) {
    // An unchanged text is not checked again, so its log line is not repeated.
    if (text == text_) return;
    text_ = text;
    checkCharacters();
    updateSize();
}

int TextAtlas::getItemCount() const {
    // Also keeps the divisions below from dividing by zero.
    if (!texture_ || itemWidth_ <= 0 || itemHeight_ <= 0) return 0;
    // Integer division drops partial items at the edges: a 165x20 image with 16x20 items holds 10
    // x 1 = 10.
    return (texture_->getPixelsWide() / itemWidth_) * (texture_->getPixelsHigh() / itemHeight_);
}

void TextAtlas::checkCharacters() const {
    // Without an image or an item size the fault was logged already.
    if (!texture_ || itemWidth_ <= 0 || itemHeight_ <= 0) return;
    const int count = getItemCount();
    for (const char c : text_) {
        // The casts keep bytes above 127 from turning negative where char is signed. With start
        // '0' and 10 items, '7' gives 7 and fits, ':' gives 10 and '-' gives -3, and both are
        // logged.
        const int index = static_cast<unsigned char>(c) - static_cast<unsigned char>(startChar_);
        if (index < 0 || index >= count) {
            logError("TextAtlas: '%s' holds no item for '%c' in \"%s\"; it shows blank",
                     charMapFile_.c_str(), c, text_.c_str());
            return;  // one line per text is enough
        }
    }
}

void TextAtlas::updateSize() {
    // "120" with 16x20 items gives 48x20; an empty text gives width 0 but keeps the height.
    setContentSize(
        Size{static_cast<double>(text_.size()) * itemWidth_, static_cast<double>(itemHeight_)});
}

}  // namespace engine
