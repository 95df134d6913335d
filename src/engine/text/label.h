#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/drawing/texture.h"

namespace engine {

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

// What happens when the text does not fit the dimensions:
// NONE and CLAMP keep the font size (CLAMP shows only what fits); SHRINK lowers the font size
// until the text fits; RESIZE_HEIGHT keeps the width and grows or shrinks the height to the text.
enum class LabelOverflow { NONE, CLAMP, SHRINK, RESIZE_HEIGHT };

enum class LabelType { TTF, SYSTEM_FONT };

struct TTFConfig {
    std::string fontFilePath;
    double fontSize = 12;
    int outlineSize = 0;
    bool distanceFieldEnabled = false;
};

// A text node measured with the real glyph metrics of FontMetrics.
//
// Size rules (the content size always describes the current text and settings; it is
// recomputed when text, font, size, dimensions, wrapping, spacing or outline change, and the
// layout is kept until then):
// - Lines: the text split at '\n' and, when a wrap width is set (the dimensions' width, else
//   the maximum line width), wrapped to it: words break at spaces, CJK anywhere; with
//   line-break-without-space every character may end a line.
// - Line height: the font's, or the one given to setLineHeight.
// - Width: dimensions.width when above 0, else the widest line.
// - Height: dimensions.height when above 0, else lines x line height + line spacing between
//   lines (0 for an empty text). RESIZE_HEIGHT always takes the text's height (and puts it into
//   the dimensions).
// - A TTF outline of size s adds 2s to each measured side (a side fixed by the dimensions stays
//   as it is; an empty text stays 0 x 0). System-font outlines, shadows and glows never change
//   the size.
// Anchor (0.5, 0.5). The text colour (setTextColor) and the node colour (setColor) are kept
// apart. describe() gives the text.
class Label : public Node {
  public:
    static constexpr double kDefaultFontSize = 12;

    // An empty system-font label of the default size.
    static std::shared_ptr<Label> create();
    static std::shared_ptr<Label> createWithTTF(const std::string& text,
                                                const std::string& fontFile, double fontSize,
                                                const Size& dimensions = {},
                                                TextHAlignment hAlign = TextHAlignment::LEFT,
                                                TextVAlignment vAlign = TextVAlignment::TOP);
    static std::shared_ptr<Label> createWithTTF(const TTFConfig& config, const std::string& text,
                                                TextHAlignment hAlign = TextHAlignment::LEFT,
                                                double maxLineWidth = 0);
    static std::shared_ptr<Label> createWithSystemFont(const std::string& text,
                                                       const std::string& fontName, double fontSize,
                                                       const Size& dimensions = {},
                                                       TextHAlignment hAlign = TextHAlignment::LEFT,
                                                       TextVAlignment vAlign = TextVAlignment::TOP);

    Label();
    const char* kind() const override { return "Label"; }
    std::string describe() const override { return text_; }

    // ---- text and font
    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    LabelType getLabelType() const { return type_; }
    // Makes the label a TTF label with the config's font, size and outline size.
    void setTTFConfig(const TTFConfig& config);
    TTFConfig getTTFConfig() const;
    // Font file of a TTF label, font name of a system-font label.
    void setFontName(const std::string& name);
    const std::string& getFontName() const { return *fontName_; }
    void setSystemFontName(const std::string& name);
    const std::string& getSystemFontName() const { return *fontName_; }
    // Sizes outside (0, 4096] are logged and ignored.
    void setFontSize(double size);
    double getFontSize() const { return fontSize_; }
    void setSystemFontSize(double size) { setFontSize(size); }
    double getSystemFontSize() const { return fontSize_; }
    // The size the text is measured at: the font size, or less after SHRINK.
    double getRenderingFontSize() const;

    // ---- colour and effects
    void setTextColor(const Color4B& color) { textColor_ = color; }
    const Color4B& getTextColor() const { return textColor_; }
    // size <= 0: an outline of no width (a TTF label does not grow).
    void enableOutline(const Color4B& color, int size = -1);
    void enableShadow(const Color4B& color = Color4B{0, 0, 0, 255}, const Size& offset = {2, -2},
                      int blurRadius = 0);
    void enableGlow(const Color4B& color);
    // Turns every effect off.
    void disableEffect();
    bool isOutlineEnabled() const { return outlineEnabled_; }
    // 0 without an outline.
    int getOutlineSize() const { return outlineEnabled_ ? outlineSize_ : 0; }
    const Color4B& getOutlineColor() const { return outlineColor_; }
    bool isShadowEnabled() const { return shadowEnabled_; }
    const Color4B& getShadowColor() const { return shadowColor_; }
    const Size& getShadowOffset() const { return shadowOffset_; }
    int getShadowBlurRadius() const { return shadowBlur_; }
    bool isGlowEnabled() const { return glowEnabled_; }
    const Color4B& getGlowColor() const { return glowColor_; }

    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }

    // ---- layout
    // Negative sides are logged and taken as 0 (unbounded).
    void setDimensions(double width, double height);
    const Size& getDimensions() const { return dimensions_; }
    void setWidth(double width) { setDimensions(width, dimensions_.height); }
    double getWidth() const { return dimensions_.width; }
    void setHeight(double height) { setDimensions(dimensions_.width, height); }
    double getHeight() const { return dimensions_.height; }
    // Wrap width used while the dimensions give no width; 0 for none.
    void setMaxLineWidth(double width);
    double getMaxLineWidth() const { return maxLineWidth_; }
    void setLineBreakWithoutSpace(bool on);
    bool isLineBreakWithoutSpace() const { return breakWithoutSpace_; }

    void setHorizontalAlignment(TextHAlignment a) { hAlign_ = a; }
    void setVerticalAlignment(TextVAlignment a) { vAlign_ = a; }
    void setAlignment(TextHAlignment h) { hAlign_ = h; }
    void setAlignment(TextHAlignment h, TextVAlignment v) {
        hAlign_ = h;
        vAlign_ = v;
    }
    TextHAlignment getHorizontalAlignment() const { return hAlign_; }
    TextVAlignment getVerticalAlignment() const { return vAlign_; }

    // Extra space between lines.
    void setLineSpacing(double spacing);
    double getLineSpacing() const { return lineSpacing_; }
    // A height of 0 or less returns to the font's line height.
    void setLineHeight(double height);
    double getLineHeight() const;

    void setOverflow(LabelOverflow overflow);
    LabelOverflow getOverflow() const { return overflow_; }

    int getStringNumLines() const { return static_cast<int>(lines_.size()); }
    // The laid-out lines and their widths (before any outline).
    const PooledVector<std::string>& getLines() const { return lines_; }
    const PooledVector<double>& getLineWidths() const { return lineWidths_; }
    // How many times the text has been laid out; tells tests when the cache was used.
    uint64_t getLayoutCount() const { return layoutCount_; }

  private:
    struct Layout {
        PooledVector<std::string> lines;
        PooledVector<double> widths;
        double width = 0;
        double height = 0;
    };

    void init(LabelType type, const std::string& text, const std::string& font, double size,
              const Size& dimensions, TextHAlignment h, TextVAlignment v);
    bool validFontSize(double size) const;
    void assignFontName(const std::string& name);
    // Lays the text out again and updates the content size when a layout input changed.
    void relayout();
    void markDirty();
    Layout layoutAt(double size, double wrapWidth) const;
    double lineHeightAt(double size) const;
    double outlineGrowth() const;

    LabelType type_ = LabelType::SYSTEM_FONT;
    std::string text_;
    // The font's name as FontMetrics shares it among labels, or ownFontName_ when it shares no
    // more names.
    const std::string* fontName_ = &ownFontName_;
    std::string ownFontName_;
    double fontSize_ = kDefaultFontSize;
    double shrunkSize_ = 0;  // 0 when not shrunk
    bool distanceField_ = false;

    Color4B textColor_;
    bool outlineEnabled_ = false;
    int outlineSize_ = 0;
    Color4B outlineColor_;
    bool shadowEnabled_ = false;
    Color4B shadowColor_{0, 0, 0, 255};
    Size shadowOffset_;
    int shadowBlur_ = 0;
    bool glowEnabled_ = false;
    Color4B glowColor_;
    BlendFunc blend_;

    Size dimensions_;
    double maxLineWidth_ = 0;
    bool breakWithoutSpace_ = false;
    TextHAlignment hAlign_ = TextHAlignment::LEFT;
    TextVAlignment vAlign_ = TextVAlignment::TOP;
    double lineSpacing_ = 0;
    double lineHeight_ = 0;  // 0: the font's
    LabelOverflow overflow_ = LabelOverflow::NONE;

    bool dirty_ = true;
    uint64_t layoutCount_ = 0;
    PooledVector<std::string> lines_;
    PooledVector<double> lineWidths_;
};

using LabelPtr = std::shared_ptr<Label>;

}  // namespace engine
