/*
 * Turns a markup string into the items a label lays out, and measures text for them. The parser
 * pairs brackets first, then walks the tags with a stack of open elements and emits a flat list in
 * text order. The kind of each element picks a builder through a lookup table; a div becomes text
 * units, an img becomes a sprite or an animated face. A builder that returns nothing refuses its
 * element, while an empty list is a valid result that shows nothing. Text boxes come from one
 * cache shared by the whole process, so a measurement made for one text also serves later ones.
 */
#include "common/richlabel/rich_markup.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <unordered_map>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "common/resource_names.h"
#include "common/richlabel/rich_text_escape.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/animation/skeleton_data.h"
#include "engine/core/log.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/rich_text.h"

namespace common::richlabel {

namespace {

using engine::Value;

// Longer runs are cut into several units: 25 digits give one unit of 20 and one of 5.
constexpr size_t kMaxDigitRun = 20;
constexpr const char* kIdeograph = "啊";
// Cannot clash with a real entry, because the other keys in the cache are one byte long or all
// digits.
constexpr const char* kIdeographKey = "chinese";
constexpr double kDefaultFaceSize = 50;

// Compares ranges directly, so the locale has no say and the bytes of a multi-byte character never
// count as letters.
bool isAsciiAlnum(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}
bool isWordChar(char c) {
    return isAsciiAlnum(c) || c == '_';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isHexDigit(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}
std::string lower(std::string_view s) {
    std::string out(s);
    // The cast matters: std::tolower is undefined for the negative values that non-ASCII bytes
    // have where char is signed.
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// For every '<', the index of the '>' that closes it ('<' and '>' pairs inside nest), or npos.
// One pass with a stack, so a text of many lone '<' stays linear.
std::vector<size_t> closingBrackets(std::string_view text) {
    // Indexed like the text itself; npos stays in place for an unclosed '<' and for every other
    // character.
    std::vector<size_t> close(text.size(), std::string_view::npos);
    std::vector<size_t> open;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            open.push_back(i);
        } else if (text[i] == '>' && !open.empty()) {
            // The innermost open '<' takes the '>'. In "a<b<div>" the '>' at 7 closes the '<' at
            // 3, and the one at 1 keeps npos and stays text.
            close[open.back()] = i;
            open.pop_back();
        }
    }
    return close;
}

// True when the text starts with a tag, ends with a tag and holds at least one character
// between the first tag's '>' and the last tag's '<'.
bool isWrappedInTags(std::string_view text) {
    // The size test must come first, since front() and back() need a non-empty view.
    if (text.size() < 2 || text.front() != '<' || text.back() != '>') return false;
    const size_t firstClose = text.find('>');
    const size_t lastOpen = text.rfind('<');
    // "<div>a</div>" has its first '>' at 4 and its last '<' at 6, so 6 > 5 holds. "<div></div>"
    // gives 5 > 5 and fails, as does a single self-closing tag, whose last '<' is at 0.
    return lastOpen != std::string_view::npos && lastOpen > firstClose + 1;
}

// Skips everything before the first letter or digit, so "<div>" and "</div>" both give "div" and
// can be compared. The result is empty when the tag holds no letter or digit, as in "</>".
std::string tagName(std::string_view tag) {
    size_t i = 0;
    while (i < tag.size() && !isAsciiAlnum(tag[i]))
        ++i;
    size_t j = i;
    while (j < tag.size() && isAsciiAlnum(tag[j]))
        ++j;
    return lower(tag.substr(i, j - i));
}

// Scans the whole tag, its name included; the name drops out because no '=' follows it. The '='
// must touch both the attribute name and the value, and a repeated name keeps its last value.
std::map<std::string, Value> tagAttributes(std::string_view tag) {
    std::map<std::string, Value> attrs;
    size_t i = 0;
    while (i < tag.size()) {
        if (!isWordChar(tag[i])) {
            ++i;
            continue;
        }
        size_t nameEnd = i;
        while (nameEnd < tag.size() && isWordChar(tag[nameEnd]))
            ++nameEnd;
        if (nameEnd < tag.size() && tag[nameEnd] == '=') {
            size_t valueEnd = nameEnd + 1;
            // Quotes play no part here: a value ends at the first blank or '>', even between
            // quotes.
            while (valueEnd < tag.size() && !isBlank(tag[valueEnd]) && tag[valueEnd] != '>') {
                ++valueEnd;
            }
            if (valueEnd > nameEnd + 1) {
                // In "<img src='a.png'/>" the raw value is "'a.png'/"; the typing step keeps what
                // lies between the quotes, so the slash falls away.
                attrs[lower(tag.substr(i, nameEnd - i))] =
                    typeAttributeValue(tag.substr(nameEnd + 1, valueEnd - nameEnd - 1));
                i = valueEnd;
                continue;
            }
        }
        i = nameEnd;
    }
    return attrs;
}

// A decimal number (sign, decimals, exponent) or a 0x hexadecimal one; whole numbers that fit
// 64 bits stay integers.
std::optional<Value> parseNumber(std::string_view s) {
    if (s.empty()) return std::nullopt;
    size_t i = 0;
    bool negative = false;
    if (s[i] == '+' || s[i] == '-') {
        negative = s[i] == '-';
        ++i;
    }
    // The sign is taken off first because std::from_chars accepts no leading '+'. It is put back
    // on the result.
    const std::string_view body = s.substr(i);
    if (body.size() > 2 && body[0] == '0' && (body[1] == 'x' || body[1] == 'X')) {
        const std::string_view hex = body.substr(2);
        if (!std::all_of(hex.begin(), hex.end(), isHexDigit)) return std::nullopt;
        uint64_t v = 0;
        const auto r = std::from_chars(hex.data(), hex.data() + hex.size(), v, 16);
        // Values above the signed 64-bit maximum go on to the double path: 0xFFFFFFFFFFFFFFFF fits
        // the unsigned variable but comes back as a double of about 1.8e19.
        if (r.ec == std::errc() &&
            v <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
            const auto iv = static_cast<int64_t>(v);
            return Value(negative ? -iv : iv);
        }
        double d = 0;
        for (const char c : hex) {
            d = d * 16 + (isDigit(c) ? c - '0' : (std::tolower(c) - 'a' + 10));
        }
        return Value(negative ? -d : d);
    }
    size_t j = 0;
    size_t digits = 0;
    for (; j < body.size() && isDigit(body[j]); ++j)
        ++digits;
    bool whole = true;
    if (j < body.size() && body[j] == '.') {
        whole = false;
        ++j;
        for (; j < body.size() && isDigit(body[j]); ++j)
            ++digits;
    }
    // Digits on both sides of the point are counted together, so "5." and ".5" pass while "." and
    // a second sign, as in "--5", do not.
    if (digits == 0) return std::nullopt;
    if (j < body.size() && (body[j] == 'e' || body[j] == 'E')) {
        whole = false;
        size_t k = j + 1;
        if (k < body.size() && (body[k] == '+' || body[k] == '-')) ++k;
        const size_t expStart = k;
        while (k < body.size() && isDigit(body[k]))
            ++k;
        if (k == expStart) return std::nullopt;
        j = k;
    }
    // The whole text must be used up, so "50px" is not a number and stays text.
    if (j != body.size()) return std::nullopt;
    if (whole) {
        int64_t v = 0;
        const auto r = std::from_chars(body.data(), body.data() + body.size(), v);
        // A whole number too large for 64 bits fails here and is read again below as a double.
        if (r.ec == std::errc() && r.ptr == body.data() + body.size()) {
            return Value(negative ? -v : v);
        }
    }
    double d = 0;
    const auto r = std::from_chars(body.data(), body.data() + body.size(), d);
    if (r.ec != std::errc() && r.ec != std::errc::result_out_of_range) return std::nullopt;
    if (!std::isfinite(d)) return std::nullopt;
    return Value(negative ? -d : d);
}

// A number read from an attribute that may be text ("0.4" in quotes) or a number.
std::optional<double> numberOf(const Value& v) {
    if (v.isNumber()) return v.toNumber();
    if (v.isText()) {
        if (const auto n = parseNumber(v.toText())) return n->toNumber();
    }
    return std::nullopt;
}

// Attribute typing turns the word true or false into a boolean; this gives the word back in lower
// case, so TRUE returns as "true".
std::string textOf(const Value& v) {
    if (v.isBool()) return v.toBool() ? "true" : "false";
    return v.toText();
}

bool isAllDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), isDigit);
}

// ---------------------------------------------------------------- the parser

class Parser {
  public:
    // close_ is computed from the member, not from the moved-from parameter. That relies on text_
    // being declared before close_, as members are initialised in declaration order.
    explicit Parser(std::string text) : text_(std::move(text)), close_(closingBrackets(text_)) {}

    // "<div>a<img src='x.png'/>b</div>" emits div "a", then the img, then div "b": one element can
    // appear several times, once for each stretch of its text. A parser object is good for one
    // run, because the result is moved out.
    std::vector<MarkupElement> run() {
        const std::string_view text = text_;
        size_t i = 0;
        while (i < text.size()) {
            if (text[i] != '<') {
                ++i;
                continue;
            }
            const size_t end = close_[i];
            if (end == std::string_view::npos) {
                ++i;  // a lone '<' is text
                continue;
            }
            const std::string_view tag = text.substr(i, end - i + 1);
            std::string name = tagName(tag);
            // Only logged; the tag is still handled under the empty name, so "<>" opens an element
            // that "</>" closes.
            if (name.empty()) engine::logError("labelparser # error: label name not found");
            // Tested before the self-closing form because "</>" would match both.
            if (tag.size() >= 2 && tag[1] == '/') {
                closeTag(name, i, end);
            } else if (tag.size() >= 3 && tag[tag.size() - 2] == '/') {
                // Opening the tag and popping it at once reuses the flush of the parent's text and
                // the reading of attributes.
                openTag(std::move(name), tag, i, end);
                MarkupElement self{open_.back().name, std::nullopt, open_.back().attrs};
                open_.pop_back();
                out_.push_back(std::move(self));
                // Without this the parent's next stretch of text would begin with the child's tag.
                if (!open_.empty()) open_.back().resume = end + 1;
            } else {
                openTag(std::move(name), tag, i, end);
            }
            // Jumps behind the whole tag, so brackets nested inside it are not read as tags of
            // their own.
            i = end + 1;
        }
        return std::move(out_);
    }

  private:
    struct Open {
        std::string name;
        std::map<std::string, Value> attrs;
        // Index in the text of the first byte of this element's content that follows its opening
        // tag or its last finished child.
        size_t resume = 0;
    };

    // Emits nothing for an empty stretch, so adjacent tags produce no elements with empty content.
    // Each stretch gets its own copy of the attributes.
    void emitPending(const Open& e, size_t upTo) {
        if (upTo > e.resume) {
            out_.push_back(MarkupElement{
                e.name, std::string(text_.substr(e.resume, upTo - e.resume)), e.attrs});
        }
    }

    void openTag(std::string name, std::string_view tag, size_t start, size_t end) {
        // The parent's text before the tag has to go out before the child is pushed, or the output
        // would lose text order.
        if (!open_.empty()) emitPending(open_.back(), start);
        open_.push_back(Open{std::move(name), tagAttributes(tag), end + 1});
    }

    void closeTag(const std::string& name, size_t start, size_t end) {
        if (open_.empty()) return;
        Open top = std::move(open_.back());
        open_.pop_back();
        if (top.name != name) {
            engine::logError("labelparser # error: label can not match(%s, %s)", top.name.c_str(),
                             name.c_str());
            return;
        }
        emitPending(top, start);
        if (!open_.empty()) open_.back().resume = end + 1;
    }

    std::string text_;
    std::vector<size_t> close_;
    std::vector<Open> open_;
    std::vector<MarkupElement> out_;
};

// ---------------------------------------------------------------- builders

double fontSizeOf(const MarkupElement& e, const MarkupDefaults& d) {
    if (!e.has("fontsize")) return d.fontSize;
    const auto n = numberOf(e.attr("fontsize"));
    // Accepts sizes above 0 up to and including 4096. Anything else, such as "-5" or "big", falls
    // back to the default, so a bad size does not reject the text.
    if (!n || *n <= 0 || *n > 4096) {
        engine::logError("rich text: font size \"%s\" unusable, the label's is used",
                         textOf(e.attr("fontsize")).c_str());
        return d.fontSize;
    }
    return *n;
}

// The part is passed on as text, so "000000" keeps the leading zeros that a number would drop and
// still has the six digits a colour needs.
engine::Color4B colorOr(const std::string& part, engine::Color4B fallback) {
    return parseMarkupColor(Value(part)).value_or(fallback);
}

void readEffects(const MarkupElement& e, RichItem& unit) {
    const engine::Color4B white{255, 255, 255, 255};
    if (e.has("shadow")) {
        const auto parts = splitText(textOf(e.attr("shadow")), ",");
        // Exactly four parts are needed: "2,-2,1,000000" gives offsets 2 and -2, blur 1 and black.
        // An unreadable number becomes 0 and an unreadable colour white; another count of parts
        // leaves the unit without a shadow.
        if (parts && parts->size() == 4) {
            auto num = [](const std::string& s) {
                const auto n = parseNumber(s);
                return n ? n->toNumber() : 0.0;
            };
            unit.shadow = TextShadow{num((*parts)[0]), num((*parts)[1]), num((*parts)[2]),
                                     colorOr((*parts)[3], white)};
        }
    }
    if (e.has("outline")) {
        const auto parts = splitText(textOf(e.attr("outline")), ",");
        // Size, then colour, as in "2,ff0000". The same fallbacks as for the shadow apply.
        if (parts && parts->size() == 2) {
            const auto n = parseNumber((*parts)[0]);
            unit.outline = TextOutline{n ? n->toNumber() : 0.0, colorOr((*parts)[1], white)};
        }
    }
    // The attribute's presence is enough for a glow; an unreadable colour gives a white one.
    if (e.has("glow")) unit.glow = parseMarkupColor(e.attr("glow")).value_or(white);
}

std::optional<std::vector<RichItemPtr>> buildDiv(const MarkupElement& e, int group,
                                                 const MarkupDefaults& d) {
    std::vector<RichItemPtr> items;
    // A self-closing div returns an empty list rather than nothing, so it is accepted and adds no
    // items.
    if (!e.content) return items;
    RichItem style;
    style.kind = RichItem::Kind::Text;
    style.group = group;
    style.fontName = e.has("fontname") ? textOf(e.attr("fontname")) : d.fontName;
    style.fontSize = fontSizeOf(e, d);
    const auto colour = e.has("fontcolor") ? parseMarkupColor(e.attr("fontcolor")) : std::nullopt;
    style.color = colour.value_or(d.fontColor);
    // An unreadable fontcolor counts as absent: the unit takes the default colour and -1 as its
    // source.
    style.colorSource = colour ? group : -1;
    readEffects(e, style);

    auto& cache = LabelSizeCache::getInstance();
    // Unescaping comes after parsing, so a bracket it yields is shown as text and cannot start a
    // tag.
    const std::string content = unescapeRichText(*e.content);
    if (!d.isOld) {
        auto unit = std::make_shared<RichItem>(style);
        unit->text = content;
        unit->box = cache.measure(content, style.fontName, style.fontSize);
        unit->richElement = engine::RichElementText::create(group, style.color.rgb(), 255, content,
                                                            style.fontName, style.fontSize);
        items.push_back(std::move(unit));
        return items;
    }
    for (auto& text : splitUnits(content)) {
        auto unit = std::make_shared<RichItem>(style);
        // Measure before the move on the next line, which leaves the string unspecified.
        unit->box = cache.measure(text, style.fontName, style.fontSize);
        unit->text = std::move(text);
        items.push_back(std::move(unit));
    }
    return items;
}

engine::Size faceSize(const MarkupElement& e, const std::string& src) {
    double w = kDefaultFaceSize, h = kDefaultFaceSize;
    const auto givenW = e.has("width") ? numberOf(e.attr("width")) : std::nullopt;
    const auto givenH = e.has("height") ? numberOf(e.attr("height")) : std::nullopt;
    // The chat is asked only when at least one side is missing or unreadable.
    if (!givenW || !givenH) {
        // The chat's face table; until the chat is built every face takes the default size.
        const Value size = base::FeatureLinks::call("ChatCtrl.getFaceSpineSize", {src});
        if (size.isTable()) {
            // Entries 1 and 2 are preferred to the named fields. Each side is settled separately:
            // with width=80 given and a table of 60 and 70, the face is 80 by 70.
            w = numberOf(size[1].isNil() ? size["width"] : size[1]).value_or(w);
            h = numberOf(size[2].isNil() ? size["height"] : size[2]).value_or(h);
        }
    }
    // Negative sizes are raised to 0.
    return {std::max(0.0, givenW.value_or(w)), std::max(0.0, givenH.value_or(h))};
}

engine::NodePtr makeFaceSkeleton(const std::string& id) {
    const SkeletonFiles files = skeletonFilesForName(id);
    auto skeleton = engine::SkeletonDataCache::getInstance().createNode(files.json, files.atlas);
    // The looping animation has the same name as the face; without one of that name no animation
    // is started.
    if (skeleton->findAnimation(id) != nullptr) skeleton->setAnimation(0, id, true);
    return skeleton;
}

std::optional<std::vector<RichItemPtr>> buildFace(const MarkupElement& e, int group,
                                                  const MarkupDefaults& d, const std::string& src) {
    // Comes before the name is used to look up files. A refused name returns nothing, which
    // rejects the whole text.
    if (!checkOutsideResourceName(src, "rich text face")) return std::nullopt;
    const engine::Size size = faceSize(e, src);
    auto item = std::make_shared<RichItem>();
    item->kind = RichItem::Kind::Node;
    item->group = group;
    item->isFace = true;
    auto box = engine::Node::create();
    box->setContentSize(size);
    box->setAnchorPoint(0, 0);
    if (d.isOld) {
        box->addChild(makeFaceSkeleton(src));
    } else {
        // The widget lays the face out; the hidden per-line layout keeps an empty box.
        auto shown = engine::Node::create();
        shown->setContentSize(size);
        auto skeleton = makeFaceSkeleton(src);
        // Puts the skeleton's origin in the middle of the box: at 50 by 50 it sits at (25, 25).
        skeleton->setPosition(size.width / 2, size.height / 2);
        shown->addChild(skeleton);
        item->richElement =
            engine::RichElementCustomNode::create(group, engine::colors::WHITE, 255, shown);
    }
    item->node = std::move(box);
    return std::vector<RichItemPtr>{std::move(item)};
}

std::shared_ptr<engine::Sprite> makeSprite(const ImageResource& res) {
    return res.kind == ImageResource::Kind::SpriteFrame
               ? engine::Sprite::createWithSpriteFrameName(res.name)
               : engine::Sprite::create(res.name);
}

void styleSprite(engine::Sprite& sprite, const MarkupElement& e) {
    if (const auto s = e.has("scale") ? numberOf(e.attr("scale")) : std::nullopt) {
        sprite.setScale(*s);
    }
    if (const auto r = e.has("rotate") ? numberOf(e.attr("rotate")) : std::nullopt) {
        sprite.setRotation(*r);
    }
    if (e.has("visible")) {
        const Value& v = e.attr("visible");
        // Only a typed boolean can hide the sprite; any other value, such as 0 or "no", leaves it
        // visible.
        sprite.setVisible(v.isBool() ? v.toBool() : true);
    }
}

std::optional<std::vector<RichItemPtr>> buildImg(const MarkupElement& e, int group,
                                                 const MarkupDefaults& d) {
    if (!e.has("src")) {
        engine::logError("rich text: img without src");
        return std::nullopt;
    }
    const std::string src = textOf(e.attr("src"));
    // Faces are sorted out before the image check, so a src that counts as a face never reaches
    // that check.
    if (isFaceSource(src)) return buildFace(e, group, d, src);
    const auto res = checkImageResource(src);
    if (!res) return std::nullopt;
    auto sprite = makeSprite(*res);
    if (!sprite->hasImage()) return std::nullopt;
    styleSprite(*sprite, e);
    auto item = std::make_shared<RichItem>();
    item->kind = RichItem::Kind::Node;
    item->group = group;
    if (!d.isOld) {
        // The widget's element gets a sprite of its own, styled alike, while the first one stays
        // the item's node that lineSize() reads.
        auto reserved = makeSprite(*res);
        styleSprite(*reserved, e);
        const double s = reserved->getScale();
        const engine::Size own = reserved->getContentSize();
        // Multiplies the scale into the content size: an image of 100 by 40 at scale 0.5 gets 50
        // by 20.
        reserved->setContentSize(own.width * s, own.height * s);
        item->richElement =
            engine::RichElementCustomNode::create(group, engine::colors::WHITE, 255, reserved);
    }
    item->node = std::move(sprite);
    return std::vector<RichItemPtr>{std::move(item)};
}

}  // namespace

// ---------------------------------------------------------------- public functions

const Value& MarkupElement::attr(const std::string& name) const {
    // A static object, so the returned reference stays valid when the attribute is missing. A
    // reference to a found value lasts only as long as the element's map entry.
    static const Value nil;
    const auto it = attrs.find(name);
    return it == attrs.end() ? nil : it->second;
}

std::vector<MarkupElement> parseMarkup(std::string_view text) {
    if (text.empty()) return {};
    // "hi<img src='a.png'/>" does not start with a tag, so it is wrapped and gives div "hi"
    // followed by the img.
    std::string source = isWrappedInTags(text) ? std::string(text)
                                               : std::string("<div>").append(text).append("</div>");
    return Parser(std::move(source)).run();
}

Value typeAttributeValue(std::string_view raw) {
    const size_t first = raw.find_first_of("'\"");
    if (first != std::string_view::npos) {
        const size_t last = raw.find_last_of("'\"");
        // The two quote characters need not match, and whatever lies outside them is dropped.
        // Quoted digits stay text: '12' becomes the text "12", which numberOf() can still read as
        // a number.
        if (last > first + 1) return Value(std::string(raw.substr(first + 1, last - first - 1)));
    }
    const std::string low = lower(raw);
    if (low == "true") return Value(true);
    if (low == "false") return Value(false);
    if (auto n = parseNumber(raw)) return *n;
    return Value(std::string(raw));
}

std::optional<engine::Color4B> parseMarkupColor(const Value& value) {
    const std::string text = value.isNumber() ? value.toText() : textOf(value);
    if (text.size() < 6) return std::nullopt;
    // Taking the tail lets a prefix such as '#' pass unread.
    const std::string_view hex = std::string_view(text).substr(text.size() - 6);
    if (!std::all_of(hex.begin(), hex.end(), isHexDigit)) return std::nullopt;
    uint32_t rgb = 0;
    std::from_chars(hex.data(), hex.data() + 6, rgb, 16);
    // The casts keep the low byte of each shift: ff8000 gives 255, 128 and 0.
    return engine::Color4B{static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
                           static_cast<uint8_t>(rgb), 255};
}

std::optional<std::vector<std::string>> splitText(std::string_view text, std::string_view sep) {
    // An empty separator would be found at the same place each time and the loop would never end.
    if (sep.empty()) return std::nullopt;
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(sep, start);
        if (at == std::string_view::npos) {
            // The rest is added even when empty, so there is at least one part: "a,,b" gives "a",
            // "" and "b", and an empty text gives one empty part.
            parts.emplace_back(text.substr(start));
            break;
        }
        parts.emplace_back(text.substr(start, at - start));
        start = at + sep.size();
    }
    return parts;
}

std::vector<std::string> splitUnits(std::string_view text) {
    std::vector<std::string> units;
    size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        size_t len = 1;
        if (isDigit(text[i])) {
            while (len < kMaxDigitRun && i + len < text.size() && isDigit(text[i + len]))
                ++len;
        } else if (b >= 192 && b <= 223) {
            len = 2;
        } else if (b >= 224 && b <= 239) {
            len = 3;
        } else if (b >= 240 && b <= 247) {
            len = 4;
        }
        // A text that ends in the middle of a character yields a shorter last unit.
        len = std::min(len, text.size() - i);
        units.emplace_back(text.substr(i, len));
        i += len;
    }
    return units;
}

bool isFaceSource(std::string_view src) {
    const bool marked = src.find_first_of("RHE") != std::string_view::npos;
    const bool png = src.size() >= 4 && src.substr(src.size() - 4) == ".png";
    // "E61500" is a face, "HERO.png" and "smile" are not. The ending is compared case-sensitively,
    // so "E1.PNG" counts as a face.
    return marked && !png;
}

const ElementBuilder* findElementBuilder(const std::string& kind) {
    // Built on the first call and not changed afterwards, so the returned pointers stay valid.
    // Keys are lower case, matching the names the parser emits.
    static const std::unordered_map<std::string, ElementBuilder> builders{
        {"div", buildDiv},
        {"img", buildImg},
    };
    const auto it = builders.find(kind);
    return it == builders.end() ? nullptr : &it->second;
}

engine::Size RichItem::lineSize() const {
    if (kind == Kind::Text) return box;
    // Read from the node at each call, so later changes to the node show, whereas a text box is
    // fixed when the unit is built. A missing node takes no space.
    return node ? node->getBoundingBox().size : engine::Size{};
}

// ---------------------------------------------------------------- measurement

LabelSizeCache& LabelSizeCache::getInstance() {
    static LabelSizeCache cache;
    return cache;
}

size_t LabelSizeCache::entryCount() const {
    size_t n = 0;
    for (const auto& [size, boxes] : sizes_)
        n += boxes.size();
    return n;
}

engine::Size LabelSizeCache::measureLabel(const std::string& text, const std::string& fontName,
                                          double size) {
    // Counts labels really made; answers from the cache do not get here.
    ++labelsMade_;
    const auto label = base::SizedLabel::createWithTTF(text, fontName, size);
    return label->getBoundingBox().size;
}

engine::Size LabelSizeCache::measure(std::string_view unit, const std::string& fontName,
                                     double fontSize) {
    auto& boxes = sizes_[fontSize];
    const bool digits = unit.size() > 1 && isAllDigits(unit);
    // A single byte and a digit run are stored under their own text; all other units at this size
    // share one entry, so accented letters also take the ideograph's box.
    const std::string_view key = unit.size() == 1 || digits ? unit : kIdeographKey;
    if (const auto it = boxes.find(key); it != boxes.end()) return it->second;
    engine::Size box;
    // Has to precede the one-byte case, which a newline would match too. The nested call also
    // stores the box of the blank.
    if (unit == "\n") {
        // A newline ends its line; as a label of its own it would measure two lines.
        box = {0, measure(" ", fontName, fontSize).height};
    } else if (unit.size() == 1) {
        box = measureLabel(std::string(unit), fontName, fontSize);
    } else if (digits) {
        // Ten digit labels per size serve every number: if '1' is 10 wide and '2' is 12, "112" is
        // 32 wide. The sum is stored under the run's own text as well.
        for (const char c : unit) {
            const engine::Size d = measure(std::string_view(&c, 1), fontName, fontSize);
            box.width += d.width;
            box.height = std::max(box.height, d.height);
        }
    } else {
        box = measureLabel(kIdeograph, fontName, fontSize);
    }
    // The digits' inserts above leave `boxes` valid: map nodes never move.
    boxes.emplace(std::string(key), box);
    return box;
}

}  // namespace common::richlabel
