#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "engine/core/value.h"

namespace engine {
class RichElement;
}

namespace base {
class SizedLabel;
}

namespace common::richlabel {

// ---------------------------------------------------------------- parsing

// One element the parser emits, in text order. `labelname` is the kind in lower case ("" when
// the tag had no name); `content` is absent for a self-closing element. Attribute names are
// lower case; values are typed: text, boolean or number (integer when the text is a whole
// number that fits 64 bits, else a double).
struct MarkupElement {
    std::string labelname;
    std::optional<std::string> content;
    std::map<std::string, engine::Value> attrs;

    bool has(const std::string& name) const { return attrs.contains(name); }
    // Nil when absent.
    const engine::Value& attr(const std::string& name) const;
};

// The markup parser. A text that does not begin and end with a tag (with something between
// them) is read as "<div>" + text + "</div>". Tags nest; each open element resumes its text
// behind the last tag of a child; text between two top-level elements is dropped; a closing tag
// with nothing open is ignored; a closing tag of another name drops the open element (logged)
// and leaves the resume point of the one below alone. Never throws.
std::vector<MarkupElement> parseMarkup(std::string_view text);

// Types one attribute value: quoted text (first to last quote character, at least one
// character between them), then true/false in any case, then a decimal or 0x number, else text.
engine::Value typeAttributeValue(std::string_view raw);

// Reads a colour from the last six characters as RRGGBB hex (opacity 255). A number is read
// through its decimal text. Nothing when those six are not all hex digits.
std::optional<engine::Color4B> parseMarkupColor(const engine::Value& value);

// Splits on a separator; an empty separator gives nothing (the design's `false`).
std::optional<std::vector<std::string>> splitText(std::string_view text, std::string_view sep);

// Cuts a text into units: one per character (UTF-8 by lead byte; other bytes alone), except
// that a run of ASCII digits is one unit of at most 20 digits.
std::vector<std::string> splitUnits(std::string_view text);

// ---------------------------------------------------------------- measurement

// The one measurement cache of the client (the design's __label_size__): font size -> unit
// text -> measured box, plus the box of "啊" per size for every multi-byte unit. The font name
// is not part of the key: the first font measured at a size serves all. Never cleared.
class LabelSizeCache {
  public:
    static LabelSizeCache& getInstance();
    LabelSizeCache(const LabelSizeCache&) = delete;
    LabelSizeCache& operator=(const LabelSizeCache&) = delete;

    // The box of a unit made by splitUnits: a one-byte unit by its own label, a digit run as
    // the sum of its digits' widths by the tallest of them, anything else as "啊". A newline
    // measures as an empty line: width 0, the height of a blank.
    engine::Size measure(std::string_view unit, const std::string& fontName, double fontSize);
    // Boxes held; tells tests and benchmarks when a label was made to measure.
    size_t entryCount() const;
    // How many labels were made to measure, ever.
    size_t measuredLabelCount() const { return labelsMade_; }

  private:
    LabelSizeCache() = default;
    engine::Size measureLabel(const std::string& text, const std::string& fontName, double size);

    std::map<double, std::map<std::string, engine::Size, std::less<>>> sizes_;
    size_t labelsMade_ = 0;
};

// ---------------------------------------------------------------- items

struct TextShadow {
    double offsetX = 0;
    double offsetY = 0;
    double blurRadius = 0;
    engine::Color4B color;
};

struct TextOutline {
    double size = 0;
    engine::Color4B color;
};

// The label's defaults that elements fall back on.
struct MarkupDefaults {
    std::string fontName = "Arial";
    double fontSize = 30;
    engine::Color4B fontColor{255, 255, 255, 255};
    double lineSpace = 0;
    double charSpace = 0;
    bool isOld = true;
};

// One item of a label's flat list: a text unit (a plain record, no node) or a node (an image
// sprite or a face box). The layout fields are filled by the label.
struct RichItem {
    enum class Kind { Text, Node };
    Kind kind = Kind::Text;
    int group = 0;  // index of the parsed element it was built from

    // ---- text unit
    std::string text;
    std::string fontName;
    double fontSize = 0;
    engine::Color4B color;
    // Which colour the unit took: the index of an element with a valid fontcolor, or -1 for
    // the label's default. Runs of the adjacent-run layout join units of one source only.
    int colorSource = -1;
    engine::Size box;
    std::optional<TextShadow> shadow;
    std::optional<TextOutline> outline;
    std::optional<engine::Color4B> glow;

    // ---- node item
    engine::NodePtr node;
    bool isFace = false;

    // ---- single-element mode: the element handed to the rich-text widget
    std::shared_ptr<engine::RichElement> richElement;

    // ---- layout (per-line layouts)
    engine::Vec2 pos;  // a text unit's recorded position; a node's is its own
    int row = 0;       // 1-based after layout
    int column = 0;    // 1-based after layout
    // The label that draws this unit: its run head's (adjacent-run), its style head's
    // (style-run) or the style entry's (uniform).
    std::shared_ptr<base::SizedLabel> label;
    std::shared_ptr<base::SizedLabel> ownLabel;  // made once when the unit was a head

    bool isText() const { return kind == Kind::Text; }
    bool isNewline() const { return kind == Kind::Text && text == "\n"; }
    // Width and height on the line: the measured box, or the node's bounding box.
    engine::Size lineSize() const;
};

using RichItemPtr = std::shared_ptr<RichItem>;

// Builds an element's items; nothing when the element cannot be built (an img without a
// usable source).
using ElementBuilder = std::function<std::optional<std::vector<RichItemPtr>>(
    const MarkupElement&, int group, const MarkupDefaults&)>;

// The builder of a kind ("div", "img"), or nullptr: such an element rejects the whole text.
const ElementBuilder* findElementBuilder(const std::string& kind);

// A src that names an animated chat face ("E61500") rather than an image: it holds an upper
// case R, H or E and does not end in ".png".
bool isFaceSource(std::string_view src);

}  // namespace common::richlabel
