#pragma once

#include <memory>
#include <string>

#include "engine/text/label.h"
#include "engine/widgets/widget.h"

namespace engine {

// A widget showing one label.
//
// The font name picks the kind of label: a font file (".ttf", ".otf", ".ttc") makes a TTF
// label, anything else a system-font label of that name. Size: while adapting to content (the
// default) it is the label's size, measured on the real glyph metrics; with adaptation off the
// size set is kept and becomes the label's text area. The label is no child; describe() gives
// the text.
class Text : public Widget {
  public:
    enum class Type { SYSTEM, TTF };
    static constexpr double kDefaultFontSize = 10;

    static std::shared_ptr<Text> create();
    static std::shared_ptr<Text> create(const std::string& text, const std::string& fontName,
                                        double fontSize);
    Text();
    ~Text() override;
    const char* kind() const override { return "Text"; }
    std::string describe() const override;

    // True when the name ends like a font file.
    static bool isFontFile(const std::string& name);

    void setString(const std::string& text);
    const std::string& getString() const;
    // Characters, not bytes.
    size_t getStringLength() const;
    void setFontSize(double size);
    double getFontSize() const;
    void setFontName(const std::string& name);
    const std::string& getFontName() const;
    Type getType() const { return type_; }

    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const;
    // (0, 0) lets the text take the room it needs; a width wraps it.
    void setTextAreaSize(const Size& size);
    const Size& getTextAreaSize() const;
    void setTextHorizontalAlignment(TextHAlignment alignment);
    TextHAlignment getTextHorizontalAlignment() const;
    void setTextVerticalAlignment(TextVAlignment alignment);
    TextVAlignment getTextVerticalAlignment() const;

    void enableOutline(const Color4B& color, int size = 1);
    void enableShadow(const Color4B& color = Color4B{0, 0, 0, 255}, const Size& offset = {2, -2},
                      int blurRadius = 0);
    void enableGlow(const Color4B& color);
    void disableEffect();

    void ignoreContentAdaptWithSize(bool ignore);
    bool isIgnoreContentAdaptWithSize() const { return ignoreSize_; }
    void setContentSize(const Size& size,
                        SourceLocation where = SourceLocation::current()) override;
    using Node::setContentSize;

    Label* getVirtualRenderer() const { return label_.get(); }
    // The label's own size.
    Size getVirtualRendererSize() const;

  protected:
    void onRelease() override;

  private:
    void labelChanged();
    void dropLabel();

    std::shared_ptr<Label> label_;
    Type type_ = Type::SYSTEM;
    Size customSize_;
    bool ignoreSize_ = true;
};

using TextPtr = std::shared_ptr<Text>;

}  // namespace engine
