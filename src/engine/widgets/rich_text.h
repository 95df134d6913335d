#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/widgets/layout.h"
#include "engine/widgets/widget.h"

namespace engine {

// One piece of a rich text: a text run, an image, a node of the caller's, or a line break.
// Colour and opacity are given to the node laid out for the element.
class RichElement {
  public:
    enum class Type { TEXT, IMAGE, CUSTOM, NEWLINE };

    virtual ~RichElement() = default;
    RichElement(const RichElement&) = delete;
    RichElement& operator=(const RichElement&) = delete;

    Type getType() const { return type_; }
    int getTag() const { return tag_; }
    const Color3B& getColor() const { return color_; }
    uint8_t getOpacity() const { return opacity_; }

  protected:
    RichElement(Type type, int tag, const Color3B& color, uint8_t opacity)
        : type_(type), tag_(tag), color_(color), opacity_(opacity) {}

  private:
    Type type_;
    int tag_;
    Color3B color_;
    uint8_t opacity_;
};

using RichElementPtr = std::shared_ptr<RichElement>;

class RichElementText final : public RichElement {
  public:
    // A font size outside (0, 4096] is logged and replaced by the label default. A font name
    // ending in .ttf/.otf/.ttc is a font file, any other a system font name.
    static std::shared_ptr<RichElementText> create(int tag, const Color3B& color, uint8_t opacity,
                                                   const std::string& text,
                                                   const std::string& fontName, double fontSize);
    RichElementText(int tag, const Color3B& color, uint8_t opacity, std::string text,
                    std::string fontName, double fontSize);

    const std::string& getText() const { return text_; }
    const std::string& getFontName() const { return fontName_; }
    double getFontSize() const { return fontSize_; }

  private:
    std::string text_;
    std::string fontName_;
    double fontSize_;
};

class RichElementImage final : public RichElement {
  public:
    static std::shared_ptr<RichElementImage> create(int tag, const Color3B& color, uint8_t opacity,
                                                    const std::string& path,
                                                    TextureResType type = TextureResType::LOCAL);
    RichElementImage(int tag, const Color3B& color, uint8_t opacity, std::string path,
                     TextureResType type);

    const std::string& getFilePath() const { return path_; }
    TextureResType getTextureType() const { return resType_; }
    // A side above 0 scales the image to it; 0 keeps the image's own.
    void setWidth(double width) { width_ = width; }
    void setHeight(double height) { height_ = height; }
    double getWidth() const { return width_; }
    double getHeight() const { return height_; }

  private:
    std::string path_;
    TextureResType resType_;
    double width_ = 0;
    double height_ = 0;
};

// Holds an engine reference on its node, so the node survives being laid out again.
class RichElementCustomNode final : public RichElement {
  public:
    // A missing or released node is logged; the element then lays out nothing.
    static std::shared_ptr<RichElementCustomNode> create(int tag, const Color3B& color,
                                                         uint8_t opacity, const NodePtr& node);
    RichElementCustomNode(int tag, const Color3B& color, uint8_t opacity, NodePtr node);
    ~RichElementCustomNode() override;

    const NodePtr& getCustomNode() const { return node_; }

  private:
    NodePtr node_;
};

class RichElementNewLine final : public RichElement {
  public:
    static std::shared_ptr<RichElementNewLine> create(int tag, const Color3B& color,
                                                      uint8_t opacity);
    RichElementNewLine(int tag, const Color3B& color, uint8_t opacity)
        : RichElement(Type::NEWLINE, tag, color, opacity) {}
};

// Lays rich elements out left to right in lines, stacked from the top down.
//
// formatText() (which does nothing while no input changed) replaces the laid-out pieces, which
// are children of the rich text: a Label per text run and line, a Sprite per image, and the
// custom nodes themselves; each piece's box stands on the bottom of its line (labels and
// sprites get anchor (0, 0); custom nodes keep their anchor and reserve their content size).
//
// Wrapping: with ignoreContentAdaptWithSize(false) the content width set by setContentSize is
// the wrap width (0: none); otherwise nothing wraps. Text breaks like FontMetrics::layoutText:
// latin words at spaces (a word wider than a line between characters), CJK characters anywhere,
// closing punctuation never starting a line and opening punctuation never ending one; spaces
// at a break are dropped. An image or custom node that does not fit starts the next line unless
// it is the first thing on its line. '\n' in a text and a new-line element end the line.
//
// Sizes: a line is as high as its tallest piece; an empty line as high as the line height of
// the last text laid out before it (0 before any). The rendered size is the widest line by the
// sum of the line heights plus the vertical space between lines ((0, 0) for nothing). The
// content size is the rendered size, or with content adaption off, the set width by the
// rendered height.
class RichText : public Widget {
  public:
    static std::shared_ptr<RichText> create();

    RichText();
    ~RichText() override;
    const char* kind() const override { return "RichText"; }

    void setContentSize(const Size& size,
                        SourceLocation where = SourceLocation::current()) override;
    using Node::setContentSize;

    // A null element is logged and ignored.
    void pushBackElement(const RichElementPtr& element);
    // An index outside [0, count] is logged and the element appended.
    void insertElement(const RichElementPtr& element, int index);
    // Out of range / not held: logged, nothing removed.
    void removeElement(int index);
    void removeElement(const RichElementPtr& element);
    const std::vector<RichElementPtr>& getElements() const { return elements_; }

    void setVerticalSpace(double space);
    double getVerticalSpace() const { return verticalSpace_; }
    void ignoreContentAdaptWithSize(bool ignore);
    bool isIgnoreContentAdaptWithSize() const { return ignoreSize_; }

    void formatText();
    bool isFormatDirty() const { return dirty_; }
    // The laid-out size of the last formatText.
    const Size& getVirtualRendererSize() const { return rendered_; }
    size_t getLineCount() const { return lineCount_; }

  protected:
    void onRelease() override;

  private:
    struct Piece;
    struct Line;
    class Builder;

    void markDirty() { dirty_ = true; }
    void dropPieces();

    std::vector<RichElementPtr> elements_;
    std::vector<NodePtr> pieces_;  // children made or placed by the last format
    double verticalSpace_ = 0;
    bool ignoreSize_ = true;
    Size customSize_;
    Size rendered_;
    size_t lineCount_ = 0;
    bool dirty_ = false;
};

using RichTextPtr = std::shared_ptr<RichText>;

}  // namespace engine
