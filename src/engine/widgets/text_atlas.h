#pragma once

#include <memory>
#include <string>

#include "engine/drawing/texture.h"
#include "engine/widgets/widget.h"

namespace engine {

// A line of characters cut from a character-map image: items of a fixed width and height laid
// out row by row, the first one showing the start character, the next ones the characters
// that follow it (one byte each, as digit atlases are).
//
// Size: characters x item width by item height. A missing image, an item size of 0 or less
// and characters the map does not hold are logged; the size still counts every character, so
// a screen keeps its layout.
class TextAtlas : public Widget {
  public:
    static std::shared_ptr<TextAtlas> create();
    static std::shared_ptr<TextAtlas> create(const std::string& text,
                                             const std::string& charMapFile, int itemWidth,
                                             int itemHeight, const std::string& startCharMap);
    TextAtlas();
    const char* kind() const override { return "TextAtlas"; }
    // The text in quotes, then the map: `"120" atlas=num1.png`.
    std::string describe() const override;

    void setProperty(const std::string& text, const std::string& charMapFile, int itemWidth,
                     int itemHeight, const std::string& startCharMap);
    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    size_t getStringLength() const { return text_.size(); }

    const std::string& getCharMapFile() const { return charMapFile_; }
    int getItemWidth() const { return itemWidth_; }
    int getItemHeight() const { return itemHeight_; }
    char getStartChar() const { return startChar_; }
    // Items the map holds; 0 without an image.
    int getItemCount() const;

  protected:
    void onRelease() override { texture_.reset(); }

  private:
    void checkCharacters() const;
    void updateSize();

    std::string text_;
    std::string charMapFile_;
    TexturePtr texture_;
    int itemWidth_ = 0;
    int itemHeight_ = 0;
    char startChar_ = '0';
};

using TextAtlasPtr = std::shared_ptr<TextAtlas>;

}  // namespace engine
