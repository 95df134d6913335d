/*
 * Turns a list of text, image, custom-node and new-line elements into child nodes set out in lines
 * and wrapped to a width. Edits to the list or the settings only mark the layout dirty;
 * `formatText` does the work when it finds the mark. It takes the last layout's pieces off, feeds
 * the elements in order to a `Builder`, measures the lines that come back, then places their
 * pieces from the top down. The builder keeps text in an open run until a line or an element ends,
 * and that run must be flushed before a new line or a node follows it.
 */
#include "engine/widgets/rich_text.h"

#include <algorithm>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "engine/drawing/sprite.h"
#include "engine/text/font_metrics.h"
#include "engine/text/label.h"
#include "engine/widgets/text.h"

namespace engine {
namespace {

// Widths are sums of doubles, so a text exactly as wide as the wrap width may come out a hair
// over; this keeps it on its line.
constexpr double kFitSlack = 1e-6;

// A no-break space is not listed, so it counts as a word character and holds its neighbours
// together.
bool isBreakSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\u3000';
}

// Scripts written without spaces between words, where a line may end after any character. The
// ideographic space U+3000 falls inside these ranges too, so callers test `isBreakSpace` first.
bool breaksAnywhere(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0xA4CF) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x3FFFD);
}

// Closing marks that must not start a line; they join the token before them.
bool noBreakBefore(char32_t c) {
    static constexpr std::u32string_view kClosing =
        U",.!?;:%)]}\u3001\u3002\uff0c\uff0e\uff01\uff1f\uff1b\uff1a\uff09\u300d\u300f\u3011"
        U"\u300b\u3009\u2026\u2014\uff5e";
    return kClosing.find(c) != std::u32string_view::npos;
}

// Opening marks that must not end a line; the character after them joins their token.
bool noBreakAfter(char32_t c) {
    static constexpr std::u32string_view kOpening = U"([{\uff08\u300c\u300e\u3010\u300a\u3008";
    return kOpening.find(c) != std::u32string_view::npos;
}

// One decoded character; `begin` and `end` are byte offsets into the paragraph being laid out, not
// into the element's whole text.
struct Glyph {
    size_t begin;
    size_t end;
    double advance;
    char32_t codePoint;
};

// A Space may vanish at a break, a Word is split only when wider than a whole line, and an
// Ideograph is one character with the marks glued to it. "Hi you" gives Word, Space, Word.
enum class TokenKind { Word, Space, Ideograph };

struct Token {
    TokenKind kind;
    size_t first;  // glyph range [first, last)
    size_t last;
    double width;
};

}  // namespace

// ---- elements

std::shared_ptr<RichElementText> RichElementText::create(int tag, const Color3B& color,
                                                         uint8_t opacity, const std::string& text,
                                                         const std::string& fontName,
                                                         double fontSize) {
    // Written as a negated range so that NaN, which fails both comparisons, is replaced as well.
    if (!(fontSize > 0 && fontSize <= 4096)) {
        logError("RichElementText: font size %g is out of range; using %g", fontSize,
                 Label::kDefaultFontSize);
        fontSize = Label::kDefaultFontSize;
    }
    return std::make_shared<RichElementText>(tag, color, opacity, text, fontName, fontSize);
}

RichElementText::RichElementText(int tag, const Color3B& color, uint8_t opacity, std::string text,
                                 std::string fontName, double fontSize)
    : RichElement(Type::TEXT, tag, color, opacity),
      text_(std::move(text)),
      fontName_(std::move(fontName)),
      fontSize_(fontSize) {}

std::shared_ptr<RichElementImage> RichElementImage::create(int tag, const Color3B& color,
                                                           uint8_t opacity, const std::string& path,
                                                           TextureResType type) {
    return std::make_shared<RichElementImage>(tag, color, opacity, path, type);
}

RichElementImage::RichElementImage(int tag, const Color3B& color, uint8_t opacity, std::string path,
                                   TextureResType type)
    : RichElement(Type::IMAGE, tag, color, opacity), path_(std::move(path)), resType_(type) {}

std::shared_ptr<RichElementCustomNode> RichElementCustomNode::create(int tag, const Color3B& color,
                                                                     uint8_t opacity,
                                                                     const NodePtr& node) {
    // The element is still made, with a null node, so indexes into the element list stay as the
    // caller expects; `addCustom` skips it.
    if (!isLive(node)) logError("RichElementCustomNode: no live node given; it shows nothing");
    return std::make_shared<RichElementCustomNode>(tag, color, opacity,
                                                   isLive(node) ? node : nullptr);
}

RichElementCustomNode::RichElementCustomNode(int tag, const Color3B& color, uint8_t opacity,
                                             NodePtr node)
    : RichElement(Type::CUSTOM, tag, color, opacity), node_(std::move(node)) {
    // Balanced by the release in the destructor: the element keeps its hold on the node while
    // layouts attach it and take it off again.
    if (isLive(node_)) node_->retain();
}

RichElementCustomNode::~RichElementCustomNode() {
    // A director reset may have released the node already.
    if (isLive(node_)) node_->release();
}

std::shared_ptr<RichElementNewLine> RichElementNewLine::create(int tag, const Color3B& color,
                                                               uint8_t opacity) {
    return std::make_shared<RichElementNewLine>(tag, color, opacity);
}

// ---- layout

struct RichText::Piece {
    NodePtr node;
    double width;
    double height;
    // Set for nodes handed in by the caller, which keep their own anchor; labels and sprites made
    // here are anchored at their lower-left corner.
    bool custom;
};

struct RichText::Line {
    std::vector<Piece> pieces;
    // Sum of the widths of `pieces`; text still in the builder's open run is not counted yet.
    double width = 0;
    double minHeight = 0;  // what an empty line takes
    bool wrapped = false;  // started by a break, so spaces at its start are dropped
};

// Fills lines element by element; a text run being collected becomes a label when the line
// ends, the element ends or a node comes between.
class RichText::Builder {
  public:
    // A width of 0 or less means no wrapping. One line exists from the start, so `line()` has
    // something to return.
    explicit Builder(double wrapWidth) : wrap_(wrapWidth) { lines_.emplace_back(); }

    // Splits the text at line feeds. The first paragraph continues the current line, later ones
    // start their own: "a\n\nb" gives three lines, the middle one empty but as high as the font's
    // line.
    void addText(const RichElementText& e) {
        const double lineHeight =
            FontMetrics::getInstance().lineMetrics(e.getFontName(), e.getFontSize()).lineHeight;
        // Set before any paragraph is placed, since `newLine` copies it as the height of a line
        // that stays empty. New-line elements after this text use it too.
        lastFontHeight_ = lineHeight;
        std::string_view text = e.getText();
        for (bool first = true;; first = false) {
            const size_t nl = text.find('\n');
            std::string_view para = text.substr(0, nl);
            // Drops the carriage return of a CRLF ending, which would otherwise be measured and
            // drawn as a character.
            if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
            if (!first) newLine(false);
            addParagraph(e, para);
            // The run takes its font and colour from `e`, so it has to become a label before the
            // next element. This also leaves the run empty whenever `addImage`, `addCustom` or
            // `addNewLine` is called.
            flushRun(e);
            if (nl == std::string_view::npos) break;
            text.remove_prefix(nl + 1);
        }
    }

    void addImage(const RichElementImage& e) {
        auto sprite = e.getTextureType() == TextureResType::PLIST
                          ? Sprite::createWithSpriteFrameName(e.getFilePath())
                          : Sprite::create(e.getFilePath());
        const Size own = sprite->getContentSize();
        // A requested size is reached by scaling: 40 asked of a picture 80 wide gives scale 0.5
        // and a piece 40 wide. An axis with no size asked keeps its scale, and an empty picture is
        // not divided by.
        if (e.getWidth() > 0 && own.width > 0) sprite->setScaleX(e.getWidth() / own.width);
        if (e.getHeight() > 0 && own.height > 0) sprite->setScaleY(e.getHeight() / own.height);
        sprite->setAnchorPoint(0, 0);
        sprite->setColor(e.getColor());
        sprite->setOpacity(e.getOpacity());
        addNode(sprite, own.width * sprite->getScaleX(), own.height * sprite->getScaleY(), false);
    }

    void addCustom(const RichElementCustomNode& e) {
        const NodePtr& node = e.getCustomNode();
        if (!isLive(node)) return;
        // `formatText` detaches the previous layout's pieces before building, so a parent found
        // here is some other use of the node.
        if (node->getParent() != nullptr) {
            logError("RichText: custom node of element %d already has a parent; left out",
                     e.getTag());
            return;
        }
        node->setColor(e.getColor());
        node->setOpacity(e.getOpacity());
        const Size& s = node->getContentSize();
        addNode(node, s.width, s.height, true);
    }

    void addNewLine() { newLine(false); }

    std::vector<Line>& finish() {
        // With nothing laid out there are no lines, and the widget's height becomes 0. Explicit
        // line breaks leave at least two lines and are kept.
        if (lines_.size() == 1 && lines_.front().pieces.empty()) lines_.clear();
        return lines_;
    }

  private:
    bool unbounded() const { return !(wrap_ > 0); }
    bool fits(double width) const { return unbounded() || width <= wrap_ + kFitSlack; }
    Line& line() { return lines_.back(); }
    bool lineHasContent() const { return !lines_.back().pieces.empty() || !run_.empty(); }
    // Where the next piece would start: finished pieces plus the text not yet turned into a label.
    double penX() const { return lines_.back().width + runWidth_; }

    // Does not flush the run; a caller with open text must do so first, as `breakLine` does, or
    // that text would land on the new line.
    void newLine(bool wrapped) {
        lines_.emplace_back();
        line().wrapped = wrapped;
        line().minHeight = lastFontHeight_;
    }

    void addNode(const NodePtr& node, double w, double h, bool custom) {
        // A node wider than the wrap width goes alone onto an empty line and sticks out, rather
        // than asking for new lines forever.
        if (lineHasContent() && !fits(penX() + w)) newLine(true);
        line().pieces.push_back({node, w, h, custom});
        line().width += w;
    }

    void flushRun(const RichElementText& e) {
        if (run_.empty()) return;
        auto label = Text::isFontFile(e.getFontName())
                         ? Label::createWithTTF(run_, e.getFontName(), e.getFontSize())
                         : Label::createWithSystemFont(run_, e.getFontName(), e.getFontSize());
        label->setAnchorPoint(0, 0);
        label->setColor(e.getColor());
        label->setOpacity(e.getOpacity());
        // From here on the line counts the label's own size instead of the summed glyph advances
        // used to decide the breaks.
        const Size& s = label->getContentSize();
        line().pieces.push_back({label, s.width, s.height, false});
        line().width += s.width;
        run_.clear();
        runWidth_ = 0;
    }

    void breakLine(const RichElementText& e) {
        flushRun(e);
        newLine(true);
    }

    void append(std::string_view text, double width) {
        run_ += text;
        runWidth_ += width;
    }

    // Works in two passes: the text is cut into tokens, then these are put on lines greedily. With
    // 10-point glyphs and a wrap width of 50, "aaa bbb" needs 30 + 10 + 30 = 70, so the space is
    // dropped and "bbb" starts the second line.
    void addParagraph(const RichElementText& e, std::string_view para) {
        FontMetrics& metrics = FontMetrics::getInstance();
        std::vector<Glyph> glyphs;
        std::vector<Token> tokens;
        for (size_t pos = 0; pos < para.size();) {
            const Utf8Char c = decodeUtf8At(para, pos);
            // Moves on by at least one byte, so a decode that reports length 0 cannot stall the
            // loop.
            const size_t len = std::max<size_t>(1, c.length);
            const double adv = metrics.glyphWidth(e.getFontName(), e.getFontSize(), c.codePoint);
            const TokenKind kind = isBreakSpace(c.codePoint)     ? TokenKind::Space
                                   : breaksAnywhere(c.codePoint) ? TokenKind::Ideograph
                                                                 : TokenKind::Word;
            // Punctuation sticks to its neighbour whatever the token's kind, but not across a
            // space. The emptiness test comes first because it also guards `glyphs.back()`.
            const bool glued =
                !tokens.empty() && kind != TokenKind::Space &&
                tokens.back().kind != TokenKind::Space &&
                (noBreakBefore(c.codePoint) || noBreakAfter(glyphs.back().codePoint));
            // An ideograph opens its own token unless glued, while word characters and spaces
            // extend a token of their kind. Neighbouring spaces thus form one token, and `pending`
            // below has only one to hold.
            if (!glued &&
                (kind == TokenKind::Ideograph || tokens.empty() || tokens.back().kind != kind)) {
                tokens.push_back({kind, glyphs.size(), glyphs.size(), 0});
            }
            glyphs.push_back({pos, pos + len, adv, c.codePoint});
            tokens.back().last = glyphs.size();
            tokens.back().width += adv;
            pos += len;
        }

        // Spaces after content are held back and dropped where the line breaks.
        std::string_view pending;
        double pendingWidth = 0;
        for (const Token& tok : tokens) {
            const size_t begin = glyphs[tok.first].begin;
            const std::string_view text = para.substr(begin, glyphs[tok.last - 1].end - begin);
            if (tok.kind == TokenKind::Space) {
                if (lineHasContent()) {
                    pending = text;
                    pendingWidth = tok.width;
                } else if (!line().wrapped) {
                    append(text, tok.width);  // indentation at the start of a line stays
                }
                continue;
            }
            if (fits(penX() + pendingWidth + tok.width)) {
                append(pending, pendingWidth);
                append(text, tok.width);
                pending = {};
                pendingWidth = 0;
                continue;
            }
            // The held spaces fall at the break and go. After the break the pen is at 0, so the
            // token is then measured against a whole line.
            pending = {};
            pendingWidth = 0;
            if (lineHasContent()) breakLine(e);
            if (fits(tok.width)) {
                append(text, tok.width);
                continue;
            }
            // Wider than a line: break between characters, at least one per line.
            for (size_t g = tok.first; g < tok.last; ++g) {
                // The content test lets a glyph wider than the line through once per line. With a
                // wrap width of 25, five 10-point glyphs split 2, 2, 1, and the last line stays
                // open for what follows.
                if (lineHasContent() && !fits(penX() + glyphs[g].advance)) breakLine(e);
                append(para.substr(glyphs[g].begin, glyphs[g].end - glyphs[g].begin),
                       glyphs[g].advance);
            }
        }
        // Trailing spaces stay when they fit, so a text that fits lays out as it would unwrapped.
        if (pendingWidth > 0 && fits(penX() + pendingWidth)) append(pending, pendingWidth);
    }

    double wrap_;
    std::vector<Line> lines_;
    // Text on the current line not yet made into a label; `runWidth_` is its summed advance and is
    // reset with it.
    std::string run_;
    double runWidth_ = 0;
    double lastFontHeight_ = 0;
};

// ---- the widget

std::shared_ptr<RichText> RichText::create() {
    return make<RichText>();
}

RichText::RichText() = default;
RichText::~RichText() = default;

void RichText::onRelease() {
    // Lets go of the handles before the base class releases the widget.
    pieces_.clear();
    Widget::onRelease();
}

void RichText::setContentSize(const Size& size, SourceLocation where) {
    // Only the width matters to wrapping, and only while the size is not ignored. The comparison
    // must come before `customSize_` is overwritten; the width is stored either way, ready for
    // when wrapping is turned on.
    if (!ignoreSize_ && size.width != customSize_.width) markDirty();
    customSize_ = size;
    Node::setContentSize(size, where);
}

void RichText::pushBackElement(const RichElementPtr& element) {
    // Null is refused here because the layout dereferences the elements without a test.
    if (!element) {
        logError("RichText: pushBackElement without an element");
        return;
    }
    elements_.push_back(element);
    markDirty();
}

void RichText::insertElement(const RichElementPtr& element, int index) {
    if (!element) {
        logError("RichText: insertElement without an element");
        return;
    }
    if (index < 0 || static_cast<size_t>(index) > elements_.size()) {
        logError("RichText: insert index %d outside 0..%zu; appended", index, elements_.size());
        index = static_cast<int>(elements_.size());
    }
    elements_.insert(elements_.begin() + index, element);
    markDirty();
}

void RichText::removeElement(int index) {
    if (index < 0 || static_cast<size_t>(index) >= elements_.size()) {
        logError("RichText: no element at index %d of %zu", index, elements_.size());
        return;
    }
    elements_.erase(elements_.begin() + index);
    markDirty();
}

void RichText::removeElement(const RichElementPtr& element) {
    // Matches by identity and removes the first hit, so an element held twice stays once.
    const auto it = std::find(elements_.begin(), elements_.end(), element);
    if (it == elements_.end()) {
        logError("RichText: removeElement of an element it does not hold");
        return;
    }
    elements_.erase(it);
    markDirty();
}

void RichText::setVerticalSpace(double space) {
    if (space == verticalSpace_) return;
    verticalSpace_ = space;
    markDirty();
}

void RichText::ignoreContentAdaptWithSize(bool ignore) {
    if (ignore == ignoreSize_) return;
    ignoreSize_ = ignore;
    markDirty();
}

// A custom node whose element has left the list no longer matches any, so it is removed with
// cleanup like a label or sprite. A piece that has since moved to another parent is left there.
void RichText::dropPieces() {
    for (const NodePtr& piece : pieces_) {
        // Custom nodes belong to their elements and keep their actions for the next layout.
        const bool own = std::none_of(elements_.begin(), elements_.end(), [&](const auto& e) {
            return e->getType() == RichElement::Type::CUSTOM &&
                   static_cast<const RichElementCustomNode&>(*e).getCustomNode() == piece;
        });
        if (piece->getParent() == this) removeChild(piece.get(), own);
    }
    pieces_.clear();
}

void RichText::formatText() {
    if (!dirty_) return;
    // Cleared before the work, so a nested call during the layout returns at once.
    dirty_ = false;
    // Must come before building: custom nodes still attached from the last layout would be refused
    // for having a parent.
    dropPieces();

    Builder builder(ignoreSize_ ? 0 : customSize_.width);
    for (const RichElementPtr& e : elements_) {
        switch (e->getType()) {
            case RichElement::Type::TEXT:
                builder.addText(static_cast<const RichElementText&>(*e));
                break;
            case RichElement::Type::IMAGE:
                builder.addImage(static_cast<const RichElementImage&>(*e));
                break;
            case RichElement::Type::CUSTOM:
                builder.addCustom(static_cast<const RichElementCustomNode&>(*e));
                break;
            case RichElement::Type::NEWLINE:
                builder.addNewLine();
                break;
        }
    }
    std::vector<Line>& lines = builder.finish();

    double width = 0, height = 0;
    std::vector<double> heights;
    for (const Line& l : lines) {
        double h = l.pieces.empty() ? l.minHeight : 0;
        for (const Piece& p : l.pieces)
            h = std::max(h, p.height);
        heights.push_back(h);
        width = std::max(width, l.width);
        height += h;
    }
    // Space goes between lines only: three lines of 20 with a space of 5 make 70. The test also
    // keeps `size() - 1` from wrapping round when there are no lines.
    if (lines.size() > 1) height += verticalSpace_ * static_cast<double>(lines.size() - 1);
    rendered_ = Size{width, height};
    lineCount_ = lines.size();

    // Calls the base version because the override would store the laid-out size as the requested
    // one. When wrapping, the asked width stays and the height follows the text.
    Node::setContentSize(ignoreSize_ ? rendered_ : Size{customSize_.width, height});

    // y grows upward, so lines are placed from the full height down. In the example of three lines
    // the bottoms are 50, 25 and 0; pieces on a line share that bottom edge.
    double top = height;
    for (size_t i = 0; i < lines.size(); ++i) {
        const double bottom = top - heights[i];
        double x = 0;
        for (const Piece& p : lines[i].pieces) {
            Vec2 anchor;
            // Shifts the position so the node's lower-left corner lands on the pen: a 40 x 20 node
            // anchored at its centre, at x 10 and bottom 0, is positioned at (30, 10). A node that
            // ignores its anchor is already placed by that corner.
            if (p.custom && !p.node->isIgnoreAnchorPointForPosition()) {
                anchor = p.node->getAnchorPointInPoints();
            }
            p.node->setPosition(x + anchor.x, bottom + anchor.y);
            addChild(p.node);
            // Remembered so that the next `dropPieces` takes off what this layout added and leaves
            // other children alone.
            pieces_.push_back(p.node);
            x += p.width;
        }
        top = bottom - verticalSpace_;
    }
}

}  // namespace engine
