/*
 * Turns a label's text, font and size limits into a list of lines, their widths and the node's
 * content size. A setter that affects layout stores its value and ends in markDirty, which runs
 * relayout before returning, so the size is current as soon as the setter is done. relayout
 * chooses the wrap width, asks layoutAt for lines at the full font size, repeats at smaller sizes
 * when the text must shrink, and publishes the result through setContentSize. All measuring goes
 * through the shared FontMetrics instance. Shadow and glow never change the size; an outline does
 * so only for TTF labels.
 */
#include "engine/text/label.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "engine/text/font_metrics.h"

namespace engine {

namespace {
constexpr double kMaxFontSize = 4096;
}

Label::Label() {
    setAnchorPoint(0.5, 0.5);
}

// init is not run here, so nothing has called markDirty; relayout is called directly and does its
// work only if dirty_ is already set.
std::shared_ptr<Label> Label::create() {
    auto label = make<Label>();
    label->relayout();
    return label;
}

std::shared_ptr<Label> Label::createWithTTF(const std::string& text, const std::string& fontFile,
                                            double fontSize, const Size& dimensions,
                                            TextHAlignment hAlign, TextVAlignment vAlign) {
    auto label = make<Label>();
    label->init(LabelType::TTF, text, fontFile, fontSize, dimensions, hAlign, vAlign);
    return label;
}

std::shared_ptr<Label> Label::createWithTTF(const TTFConfig& config, const std::string& text,
                                            TextHAlignment hAlign, double maxLineWidth) {
    auto label = make<Label>();
    label->init(LabelType::TTF, text, config.fontFilePath, config.fontSize, {}, hAlign,
                TextVAlignment::TOP);
    label->distanceField_ = config.distanceFieldEnabled;
    // init knows nothing of outlines or wrap width, so they follow it. Each one that changes the
    // layout lays the text out again.
    if (config.outlineSize > 0) label->enableOutline(label->outlineColor_, config.outlineSize);
    label->setMaxLineWidth(maxLineWidth);
    return label;
}

std::shared_ptr<Label> Label::createWithSystemFont(const std::string& text,
                                                   const std::string& fontName, double fontSize,
                                                   const Size& dimensions, TextHAlignment hAlign,
                                                   TextVAlignment vAlign) {
    auto label = make<Label>();
    label->init(LabelType::SYSTEM_FONT, text, fontName, fontSize, dimensions, hAlign, vAlign);
    return label;
}

void Label::init(LabelType type, const std::string& text, const std::string& font, double size,
                 const Size& dimensions, TextHAlignment h, TextVAlignment v) {
    type_ = type;
    text_ = text;
    assignFontName(font);
    // text_ is already set at this point, so a rejected size is logged with the new text.
    // fontSize_ then keeps the value it had.
    if (validFontSize(size)) fontSize_ = size;
    // 0.0 comes first on purpose: std::max returns its first argument when the comparison is
    // false, so NaN becomes 0 just as a negative side does.
    dimensions_ = {std::max(0.0, dimensions.width), std::max(0.0, dimensions.height)};
    hAlign_ = h;
    vAlign_ = v;
    markDirty();
}

// Callers must skip the assignment on false. The isfinite test turns away NaN and infinity, and a
// rejected size leaves the label usable at its current one.
bool Label::validFontSize(double size) const {
    if (std::isfinite(size) && size > 0 && size <= kMaxFontSize) return true;
    logError("Label: font size %g is outside (0, %g]; keeping %g for \"%s\"", size, kMaxFontSize,
             fontSize_, text_.c_str());
    return false;
}

// ---------------------------------------------------------------- text and font

void Label::assignFontName(const std::string& name) {
    // fontName_ points either at the process-wide shared string or at this label's own
    // ownFontName_. The second case arises when the shared table is full; the pointer is then
    // valid only as long as this object stays where it is.
    if (const std::string* shared = FontMetrics::getInstance().sharedFontName(name)) {
        fontName_ = shared;
        ownFontName_.clear();
        return;
    }
    ownFontName_ = name;
    fontName_ = &ownFontName_;
}

void Label::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    markDirty();
}

void Label::setTTFConfig(const TTFConfig& config) {
    type_ = LabelType::TTF;
    assignFontName(config.fontFilePath);
    if (validFontSize(config.fontSize)) fontSize_ = config.fontSize;
    distanceField_ = config.distanceFieldEnabled;
    // Unlike enableOutline, a size of 0 or less here switches the outline off.
    outlineEnabled_ = config.outlineSize > 0;
    outlineSize_ = std::max(0, config.outlineSize);
    markDirty();
}

TTFConfig Label::getTTFConfig() const {
    TTFConfig config;
    config.fontFilePath = *fontName_;
    config.fontSize = fontSize_;
    config.outlineSize = getOutlineSize();
    config.distanceFieldEnabled = distanceField_;
    return config;
}

void Label::setFontName(const std::string& name) {
    if (name == *fontName_) return;
    assignFontName(name);
    markDirty();
}

void Label::setSystemFontName(const std::string& name) {
    // The type is compared as well as the name: going from TTF to a system font removes the
    // outline's share of the size, so the same name can still need a new layout.
    if (type_ == LabelType::SYSTEM_FONT && name == *fontName_) return;
    type_ = LabelType::SYSTEM_FONT;
    assignFontName(name);
    markDirty();
}

void Label::setFontSize(double size) {
    if (!validFontSize(size) || size == fontSize_) return;
    fontSize_ = size;
    markDirty();
}

// shrunkSize_ is 0 unless the last layout had to go below fontSize_, so 0 stands for "not shrunk"
// and never for a size.
double Label::getRenderingFontSize() const {
    return shrunkSize_ > 0 ? shrunkSize_ : fontSize_;
}

// ---------------------------------------------------------------- effects

void Label::enableOutline(const Color4B& color, int size) {
    outlineColor_ = color;
    const int s = std::max(0, size);
    // Worked out before the outline fields are overwritten, since it compares against the old
    // state. A change of colour alone costs no layout.
    const bool grows = type_ == LabelType::TTF && (s != getOutlineSize() || !outlineEnabled_);
    outlineEnabled_ = true;
    outlineSize_ = s;
    if (grows) markDirty();
}

void Label::enableShadow(const Color4B& color, const Size& offset, int blurRadius) {
    shadowEnabled_ = true;
    shadowColor_ = color;
    shadowOffset_ = offset;
    shadowBlur_ = std::max(0, blurRadius);
}

void Label::enableGlow(const Color4B& color) {
    glowEnabled_ = true;
    glowColor_ = color;
}

void Label::disableEffect() {
    // Read before the fields are cleared; afterwards there would be no way to tell that the label
    // has to get smaller.
    const bool hadOutline = outlineEnabled_ && outlineSize_ > 0;
    outlineEnabled_ = false;
    outlineSize_ = 0;
    shadowEnabled_ = false;
    glowEnabled_ = false;
    if (hadOutline && type_ == LabelType::TTF) markDirty();
}

// ---------------------------------------------------------------- layout settings

void Label::setDimensions(double width, double height) {
    // A side of 0 means that axis is unbounded and takes its size from the text, so a bad value
    // falls back to that.
    const auto side = [](double v, const char* which) {
        if (std::isfinite(v) && v >= 0) return v;
        logError("Label: dimension %s %g is not a size; using 0", which, v);
        return 0.0;
    };
    const Size dims{side(width, "width"), side(height, "height")};
    // Under RESIZE_HEIGHT, relayout overwrites dimensions_.height, so passing the same arguments
    // again may still differ here and cause a new layout.
    if (dims == dimensions_) return;
    dimensions_ = dims;
    markDirty();
}

void Label::setMaxLineWidth(double width) {
    if (!std::isfinite(width) || width < 0) {
        logError("Label: max line width %g is not a size; using 0", width);
        width = 0;
    }
    if (width == maxLineWidth_) return;
    maxLineWidth_ = width;
    markDirty();
}

void Label::setLineBreakWithoutSpace(bool on) {
    if (on == breakWithoutSpace_) return;
    breakWithoutSpace_ = on;
    markDirty();
}

void Label::setLineSpacing(double spacing) {
    if (!std::isfinite(spacing)) {
        logError("Label: line spacing %g is not a number; ignored", spacing);
        return;
    }
    if (spacing == lineSpacing_) return;
    lineSpacing_ = spacing;
    markDirty();
}

void Label::setLineHeight(double height) {
    // 0 selects the font's own line height; negative and non-finite values are folded into it
    // without a log entry.
    const double h = std::isfinite(height) && height > 0 ? height : 0;
    if (h == lineHeight_) return;
    lineHeight_ = h;
    markDirty();
}

double Label::getLineHeight() const {
    return lineHeightAt(getRenderingFontSize());
}

void Label::setOverflow(LabelOverflow overflow) {
    if (overflow == overflow_) return;
    overflow_ = overflow;
    markDirty();
}

// ---------------------------------------------------------------- layout

double Label::lineHeightAt(double size) const {
    // A fixed line height does not scale with size. When a label shrinks, its height then falls
    // only if smaller glyphs wrap into fewer lines.
    if (lineHeight_ > 0) return lineHeight_;
    return FontMetrics::getInstance().lineMetrics(*fontName_, size).lineHeight;
}

double Label::outlineGrowth() const {
    // The outline surrounds the whole block, hence both sides: size 2 adds 4 to the width and 4 to
    // the height, however many lines there are.
    return type_ == LabelType::TTF ? 2.0 * getOutlineSize() : 0.0;
}

// Const and free of side effects on the label, so relayout can try several sizes and keep just the
// last result. A wrapWidth of 0 or less means no wrapping. With a fixed line height, the lines
// from layoutText still pass through the totals at the end.
Label::Layout Label::layoutAt(double size, double wrapWidth) const {
    FontMetrics& fm = FontMetrics::getInstance();
    Layout out;
    if (text_.empty()) return out;
    if (!breakWithoutSpace_ || wrapWidth <= 0) {
        TextBlock block = fm.layoutText(*fontName_, size, text_, wrapWidth, lineSpacing_);
        out.lines = std::move(block.lines);
        out.widths = std::move(block.lineWidths);
        // With the font's own line height the block's height is the label's: no second look-up
        // of the font.
        if (lineHeight_ <= 0) {
            out.width = block.width;
            out.height = block.height;
            return out;
        }
    } else {
        // Any character may end a line. Advances add up exactly (no kerning), so a line's width
        // is the sum of its characters'.
        std::string line;
        double width = 0;
        // Ends the current line. Trailing spaces go along with their advances, so the stored width
        // matches the stored text. The clear puts the moved-from string back into a known state
        // before reuse.
        const auto finish = [&] {
            while (!line.empty() && line.back() == ' ') {
                line.pop_back();
                width -= fm.glyphWidth(*fontName_, size, U' ');
            }
            out.lines.push_back(std::move(line));
            out.widths.push_back(std::max(0.0, width));
            line.clear();
            width = 0;
        };
        bool wrapped = false;  // the current line began at a wrap point
        for (size_t pos = 0; pos < text_.size();) {
            const Utf8Char ch = decodeUtf8At(text_, pos);
            const std::string_view bytes = std::string_view(text_).substr(pos, ch.length);
            pos += ch.length;
            if (ch.codePoint == U'\n') {
                // No width is subtracted because '\r' measures 0.
                if (!line.empty() && line.back() == '\r') line.pop_back();
                finish();
                wrapped = false;
                continue;
            }
            // Spaces are swallowed only at the start of a line made by wrapping. Indentation at
            // the start of the text or after '\n' is kept.
            if (ch.codePoint == U' ' && wrapped && line.empty()) continue;
            const double w = fm.glyphWidth(*fontName_, size, ch.codePoint);
            // The empty-line test lets a character wider than wrapWidth stand alone instead of
            // producing blank lines. With advances of 10 and a wrapWidth of 25, "abcd" becomes
            // "ab" and "cd": at 'c' the sum would be 30.
            if (!line.empty() && width + w > wrapWidth) {
                finish();
                wrapped = true;
                if (ch.codePoint == U' ') continue;
            }
            line.append(bytes);
            width += w;
        }
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Runs even when the line is empty, so "a\n" yields two lines, the second one blank.
        finish();
    }
    const auto n = static_cast<double>(out.lines.size());
    out.width = out.widths.empty() ? 0 : *std::max_element(out.widths.begin(), out.widths.end());
    // Spacing lies between lines only: three lines of 20 with spacing 5 give 60 + 10 = 70. Spacing
    // may be negative, so the total is held at 0 or above.
    out.height = std::max(0.0, n * lineHeightAt(size) + (n - 1) * lineSpacing_);
    return out;
}

// Call this after every field of a change has been stored; the layout runs at once and would
// otherwise see a half-updated label.
void Label::markDirty() {
    dirty_ = true;
    // The node's content size is read without a virtual call, so it is brought up to date
    // here, once per change, rather than on read.
    relayout();
}

void Label::relayout() {
    if (!dirty_) return;
    dirty_ = false;
    ++layoutCount_;

    if (text_.empty()) {
        // Nothing to measure (labels are made empty and set up before their text): the size is
        // the dimensions' alone.
        shrunkSize_ = 0;
        lines_.clear();
        lineWidths_.clear();
        // In this mode the height belongs to the text, so the height of an earlier text must not
        // linger.
        if (overflow_ == LabelOverflow::RESIZE_HEIGHT) dimensions_.height = 0;
        setContentSize(dimensions_);
        return;
    }

    // A fixed width takes precedence over maxLineWidth_; when both are 0 the text breaks only at
    // '\n'.
    const double wrap = dimensions_.width > 0 ? dimensions_.width : maxLineWidth_;
    const double grow = outlineGrowth();
    const auto measured = [&](const Layout& l, double& w, double& h) {
        const bool any = !l.lines.empty();
        w = any ? l.width + grow : 0;
        h = any ? l.height + grow : 0;
    };

    shrunkSize_ = 0;
    Layout layout = layoutAt(fontSize_, wrap);
    double w = 0, h = 0;
    measured(layout, w, h);

    // maxLineWidth_ does not count as a bound: it wraps text but gives SHRINK nothing to fit into.
    const bool bounded = dimensions_.width > 0 || dimensions_.height > 0;
    if (overflow_ == LabelOverflow::SHRINK && bounded) {
        const auto fits = [&] {
            return (dimensions_.width <= 0 || w <= dimensions_.width) &&
                   (dimensions_.height <= 0 || h <= dimensions_.height);
        };
        // Whole steps down, then the smallest size FontMetrics measures.
        for (double size = std::ceil(fontSize_) - 1; !fits() && size >= 1; size -= 1) {
            layout = layoutAt(size, wrap);
            measured(layout, w, h);
            shrunkSize_ = size;
        }
    }

    lines_ = std::move(layout.lines);
    lineWidths_ = std::move(layout.widths);

    // Stored before the height is chosen below, so a height left from the previous text cannot win
    // over the new one.
    if (overflow_ == LabelOverflow::RESIZE_HEIGHT) dimensions_.height = h;
    // Each axis is decided separately: dimensions of 200 x 0 around text of 150 x 40 give a
    // content size of 200 x 40.
    const double width = dimensions_.width > 0 ? dimensions_.width : w;
    const double height = dimensions_.height > 0 ? dimensions_.height : h;
    setContentSize(Size{width, height});
}

}  // namespace engine
