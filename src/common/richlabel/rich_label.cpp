/*
 * Turns marked-up text into units, breaks them into lines and draws them with shared labels,
 * adding link underlines, link taps and a timed reveal. setString drives it: build parses the text
 * and makes the units, then layout breaks lines, places units and labels and draws underlines.
 * items_ holds the units in text order, groups_ the same units per element, and lines_, styles_
 * and uniformEntries_ point into them, so clearContent drops them together. A global switch and
 * the text's fonts pick one of three layouts, while isOld picks whether the container or the
 * engine's RichText is shown.
 */
#include "common/richlabel/rich_label.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "common/global_constants.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/core/log.h"
#include "engine/drawing/draw_node.h"
#include "engine/widgets/rich_text.h"
#include "engine/widgets/widget.h"

namespace common {

using richlabel::RichItem;
using richlabel::RichItemPtr;

namespace {

constexpr const char* kBadContentToast = "富文本内容有问题";
constexpr const char* kDebugNodeName = "richlabel.debug.drawnodes";
constexpr int kNodeZOrder = 2;
constexpr double kFadeSeconds = 0.2;
constexpr double kDefaultRevealSpeed = 15;

// Sizes and colours first: they differ more often than font names and cost less to compare.
bool sameFontAndSize(const RichItem& a, const RichItem& b) {
    return a.fontSize == b.fontSize && a.fontName == b.fontName;
}
// Shadow, outline and glow are not compared: units that match here share one label, which takes
// its effects from the style's first unit.
bool sameStyle(const RichItem& a, const RichItem& b) {
    return a.color == b.color && sameFontAndSize(a, b);
}

double blankWidth(const RichItem& style) {
    return richlabel::LabelSizeCache::getInstance()
        .measure(" ", style.fontName, style.fontSize)
        .width;
}

// ceil(width / blank) blanks and the overshoot of those blanks past the width. Widths are sums
// of measured widths, so a whole number of blanks comes out a hair over or under: within a
// billionth of a blank it counts as whole, not as one blank more.
struct Blanks {
    int count = 0;
    double overshoot = 0;
};
// With blanks of 10, a width of 25 takes 3 blanks and overshoots by 5; 30.0000000001 still takes
// 3, with the overshoot held at 0. A zero or negative width or blank takes none, which also keeps
// a zero out of the division below.
Blanks blanksFor(double width, double blank) {
    if (width <= 0 || blank <= 0) return {};
    constexpr double kWhole = 1e-9;
    const double exact = width / blank;
    const double whole = std::ceil(exact - kWhole);
    return {static_cast<int>(whole), std::max(0.0, whole - exact) * blank};
}

// Where the pen of the blank-padded layouts stands on a line. A style's units are drawn by
// one label padded with blanks, and a unit that waited behind other styles pads the wait with
// whole blanks, so a line of many colours is drawn wider than the sum of its units, by up to a
// blank per change of colour. Lines break by this pen, so none is drawn past the wrap width.
// It follows the uniform and style-run layouts below step for step.
class PaddedPen {
    // A style and the width drawn by other styles since its last unit on the line.
    struct Wait {
        const RichItem* style;
        double blank;
        double pending;
    };

  public:
    // uniform: every style of the text waits from the line's start (`styles`, in order of
    // first appearance); otherwise a style waits from its first unit on the line.
    PaddedPen(bool uniform, const std::vector<const RichItem*>& styles) : uniform_(uniform) {
        if (uniform_) {
            for (const RichItem* style : styles)
                waits_.push_back({style, blankWidth(*style), 0});
        }
    }

    // The pen's move for `item`: its width on the line, the blanks' overshoot its style adds
    // before it, and the wait of its style.
    struct Step {
        double width;
        double pad;
        const Wait* own;
        double to;  // where the pen then stands, summed in the layouts' order
    };

    // Changes nothing, so breakLines can ask, start a new line and ask again for the same unit.
    Step next(const RichItem& item) const {
        if (!uniform_ && !item.isText()) {
            const double w = item.lineSize().width;
            // A node pads every waiting label at once, but only the first style's overshoot moves
            // the pen, as in layoutStyleRun.
            const double pad = waits_.empty() ? 0 : overshoot(w, waits_.front());
            return {w, pad, nullptr, x_ + w + pad};
        }
        const bool newline = uniform_ && item.isNewline();
        const Wait* own = newline ? nullptr : ownOf(item);
        double pad = 0;
        // After a newline on the same line layoutUniform adds no overshoot to its x, so none is
        // counted here.
        if (own && !(uniform_ && sawNewline_)) pad = overshoot(own->pending, *own);
        const double w = widthOf(item);
        return {w, pad, own, x_ + pad + w};
    }

    // Moves the pen by `step`, the move next(item) gave on this line, in the order of the
    // layouts' own sums, so the two never differ by a rounding.
    void take(const RichItem& item, const Step& step) {
        x_ = step.to;
        if (!uniform_ && !item.isText()) return;
        const bool newline = uniform_ && item.isNewline();
        sawNewline_ = sawNewline_ || newline;
        bool passed = false;  // the own wait's place: the waits before it grew by the width first
        // Floating-point sums depend on order. In the layouts, styles before the own one get the
        // width and then the overshoot, those after it the reverse; a sum taken the other way
        // could differ in the last bit and break a line elsewhere.
        for (Wait& wait : waits_) {
            if (newline || &wait == step.own) {
                wait.pending = 0;
                passed = true;
            } else {
                wait.pending = passed ? wait.pending + step.pad + step.width
                                      : wait.pending + step.width + step.pad;
            }
        }
        if (!step.own && !uniform_) waits_.push_back({&item, blankWidth(item), 0});
    }

    void newLine() {
        x_ = 0;
        sawNewline_ = false;
        // Uniform labels span the whole text and keep their waits, set to zero; style-run labels
        // belong to one line and start over.
        if (!uniform_) waits_.clear();
        for (Wait& w : waits_)
            w.pending = 0;
    }

  private:
    static double overshoot(double width, const Wait& w) {
        return blanksFor(width, w.blank).overshoot;
    }
    double widthOf(const RichItem& item) const {
        return uniform_ ? item.box.width : item.lineSize().width;
    }
    // The wait of the item's style, or none.
    const Wait* ownOf(const RichItem& item) const {
        const auto it = std::find_if(waits_.begin(), waits_.end(),
                                     [&](const Wait& w) { return sameStyle(*w.style, item); });
        return it == waits_.end() ? nullptr : &*it;
    }

    bool uniform_;
    std::vector<Wait> waits_;
    double x_ = 0;
    bool sawNewline_ = false;
};

engine::Color4F toColor4F(const engine::Color4B& c) {
    return {c.r / 255.0, c.g / 255.0, c.b / 255.0, 1.0};
}

bool useOldVersionLayout() {
    return GlobalConstants::getInstance().IS_RICHLABEL_USE_OLD_VERSION;
}

// The text a label shows for a unit: a newline ends the line, so it is not drawn.
std::string drawnText(const RichItem& unit) {
    return unit.isNewline() ? std::string() : unit.text;
}

}  // namespace

// One style of the uniform layout: every unit of that style in the whole text is drawn by one
// label, with blanks standing for what lies between them.
struct RichLabel::UniformEntry {
    RichItem* style = nullptr;  // first unit of the style
    std::string text;
    // Width drawn by other styles since this one's last text, not yet turned into blanks.
    double pending = 0;
    std::shared_ptr<base::SizedLabel> label;
};

RichLabel::RichLabel(const RichLabelOptions& options) {
    defaults_.fontName = options.fontName;
    defaults_.fontSize = options.fontSize > 0 ? options.fontSize : 30;
    defaults_.fontColor = options.fontColor;
    defaults_.fontColor.a = 255;
    defaults_.lineSpace = options.lineSpace;
    defaults_.charSpace = 0;
    defaults_.isOld = options.isOld;
    // Without a given width the old mode gets 0, which breakLines takes as no wrapping; the other
    // mode gets 100.
    maxWidth_ = options.maxWidth.value_or(options.isOld ? 0 : 100);
    // The base version is called by name: this class's own setAnchorPoint may lay out again, and
    // nothing is built yet.
    Node::setAnchorPoint(engine::Vec2{0, 1});
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
}

RichLabel::~RichLabel() = default;

std::shared_ptr<RichLabel> RichLabel::create(const RichLabelOptions& options) {
    auto label = Node::make<RichLabel>(options);
    label->init();
    return label;
}

void RichLabel::init() {
    underlines_ = engine::DrawNode::create(1);
    underlines_->setAnchorPoint(0, 1);
    addChild(underlines_);

    clickNode_ = engine::Widget::create();
    clickNode_->setAnchorPoint(0, 1);
    clickNode_->setCascadeOpacityEnabled(true);
    clickNode_->setCascadeColorEnabled(true);
    addChild(clickNode_);
    // The label owns the click node and the node keeps the listener, so a strong capture would
    // keep the label alive forever.
    std::weak_ptr<RichLabel> weak = std::static_pointer_cast<RichLabel>(shared_from_this());
    clickNode_->addTouchEventListener([weak](engine::Widget*, engine::Widget::TouchEventType t) {
        if (t != engine::Widget::TouchEventType::ENDED) return;
        if (auto self = weak.lock(); isLive(self)) self->onLinkTouchEnded();
    });

    container_ = engine::Node::create();
    container_->setCascadeOpacityEnabled(true);
    container_->setCascadeColorEnabled(true);
    addChild(container_);

    richText_ = engine::RichText::create();
    richText_->setAnchorPoint(0, 0);
    richText_->ignoreContentAdaptWithSize(false);
    richText_->setContentSize(std::max(1.0, maxWidth_), 0);
    richText_->setVerticalSpace(defaults_.lineSpace);
    richText_->setCascadeOpacityEnabled(true);
    richText_->setCascadeColorEnabled(true);
    richText_->setVisible(!defaults_.isOld);
    addChild(richText_);
}

// ---------------------------------------------------------------- text

void RichLabel::setString(const std::string& text) {
    // The same text again is a no-op, even if it was refused; rejected_ keeps setMaxWidth and
    // setAnchorPoint from laying out a text that has no units.
    if (hasText_ && text == text_) return;
    if (hasText_) clearContent();
    text_ = text;
    hasText_ = true;
    rejected_ = false;
    if (!build()) {
        rejected_ = true;
        return;
    }
    layout();
}

void RichLabel::clearContent() {
    // The run number changes before anything is freed: reveal callbacks hold raw pointers to units
    // and check the number before they touch them.
    ++revealRun_;
    runningFades_ = 0;
    elements_.clear();
    groups_.clear();
    items_.clear();
    lines_.clear();
    uniformEntries_.clear();
    uniform_ = false;
    styles_.clear();
    container_->stopAllActions();
    container_->removeAllChildren();
    // Taken off the end, so no remaining element has to change its index.
    while (!richText_->getElements().empty()) {
        richText_->removeElement(static_cast<int>(richText_->getElements().size()) - 1);
    }
    underlines_->clear();
}

// Fails only on an unknown element kind, checked for the whole text before any node is made, so a
// refused text leaves nothing half built. An element whose builder gives nothing is skipped
// instead; its group stays empty, which keeps groups_ and elements_ aligned by index.
bool RichLabel::build() {
    elements_ = richlabel::parseMarkup(text_);
    for (const auto& e : elements_) {
        if (richlabel::findElementBuilder(e.labelname) == nullptr) {
            engine::logError("RichLabel: no element kind \"%s\"; the text is not shown",
                             e.labelname.c_str());
            elements_.clear();
            return false;
        }
    }
    groups_.resize(elements_.size());
    for (size_t i = 0; i < elements_.size(); ++i) {
        const auto& builder = *richlabel::findElementBuilder(elements_[i].labelname);
        auto built = builder(elements_[i], static_cast<int>(i), defaults_);
        if (!built) {
            // A toast of the framework, built later; until then the link logs once.
            base::FeatureLinks::call("message", {engine::Value(kBadContentToast)});
            continue;
        }
        for (const auto& item : *built) {
            if (item->richElement) richText_->pushBackElement(item->richElement);
            if (item->node) container_->addChild(item->node, kNodeZOrder);
            items_.push_back(item);
        }
        groups_[i] = std::move(*built);
    }
    noteStyles();
    return true;
}

// Worked out once per text, since a new width or anchor changes neither result. Newlines count as
// no style, in step with layoutUniform, which gives them no entry of their own.
void RichLabel::noteStyles() {
    uniform_ = isUniform();
    styles_.clear();
    if (!uniform_) return;
    for (const auto& item : items_) {
        if (item->isNewline()) continue;
        if (std::none_of(styles_.begin(), styles_.end(),
                         [&](const RichItem* s) { return sameStyle(*s, *item); }))
            styles_.push_back(item.get());
    }
}

void RichLabel::setMaxWidth(double width, bool relayout) {
    maxWidth_ = width;
    richText_->setContentSize(std::max(1.0, width), 0);
    if (relayout && hasText_ && !rejected_) layout();
}

// The anchor shifts richText_ through origin(), so a built text has to be laid out again.
void RichLabel::setAnchorPoint(const engine::Vec2& anchor) {
    Node::setAnchorPoint(anchor);
    if (hasText_ && !rejected_ && container_) layout();
}

engine::Size RichLabel::getRealSize() const {
    return richText_->getVirtualRendererSize();
}

// The anchor in the label's own coordinates: (0, 1) on a box of 200 by 50 gives (0, 50).
engine::Vec2 RichLabel::origin() const {
    const engine::Vec2& a = getAnchorPoint();
    return {a.x * size_.width, a.y * size_.height};
}

// ---------------------------------------------------------------- layout

void RichLabel::breakLines() {
    // At least three rows exist even for a short text, so the layouts and the row lookups must
    // cope with empty ones.
    lines_.assign(3, {});
    // The adjacent-run layout draws units side by side; the others pad with blanks.
    const bool padded = maxWidth_ > 0 && !useOldVersionLayout();
    const bool uniform = padded && uniform_;
    // One style pads nothing: its pen is the plain sum.
    const bool follow = padded && !(uniform && styles_.size() <= 1);
    PaddedPen pen(follow && uniform, styles_);  // unused unless it follows
    size_t row = 0;
    double rowWidth = 0;
    auto nextRow = [&] {
        ++row;
        rowWidth = 0;
        pen.newLine();
        if (row >= lines_.size()) lines_.emplace_back();
    };
    for (const auto& item : items_) {
        const double w = item->lineSize().width;
        bool started = false;
        PaddedPen::Step step{};
        if (follow) step = pen.next(*item);
        const double reach = follow ? step.to : rowWidth + w;
        // With a limit of 100 and plain widths 60, 30 and 20, the pen reaches 60, 90 and 110, so
        // the third unit opens a new row and ends at 20. A limit of 0 or less wraps only at
        // newlines.
        if (maxWidth_ > 0 && reach > maxWidth_) {
            nextRow();
            started = true;
            // The step was worked out for the old line; on the new one the waits are cleared, so
            // it must be asked for again before take.
            if (follow) step = pen.next(*item);
        }
        lines_[row].push_back(item.get());
        rowWidth += w;
        if (follow) pen.take(*item, step);
        // A newline that was itself pushed to a fresh row has already had its break and does not
        // cause a second.
        if (!started && item->isNewline()) nextRow();
    }
    for (size_t r = 0; r < lines_.size(); ++r) {
        for (size_t c = 0; c < lines_[r].size(); ++c) {
            lines_[r][c]->row = static_cast<int>(r) + 1;
            lines_[r][c]->column = static_cast<int>(c) + 1;
        }
    }
}

// Runs after a new text and again after a change of width or anchor. Text labels are hidden first
// and each layout shows those it fills, so a label left from an earlier line break stays out of
// sight. Outside the uniform layout, line tops go down from 0: three rows 30 high with a line
// space of 5 start at 0, -35 and -70 and are 3 * 35 - 5 = 100 high together.
void RichLabel::layout() {
    breakLines();
    hideAllTextLabels();
    double width = 0;
    double height = 0;
    if (!useOldVersionLayout() && uniform_) {
        layoutUniform(width, height);
    } else {
        const bool adjacent = useOldVersionLayout();
        uniformEntries_.clear();
        double top = 0;
        for (auto& line : lines_) {
            const LineBox box = adjacent ? layoutAdjacentRun(line, top) : layoutStyleRun(line, top);
            width = std::max(width, box.width);
            height += box.height + defaults_.lineSpace;
            top -= box.height + defaults_.lineSpace;
        }
        height -= defaults_.lineSpace;
    }
    // RichText wraps by itself, so in this mode its measured height replaces the computed one.
    if (!defaults_.isOld) {
        richText_->setVerticalSpace(defaults_.lineSpace);
        richText_->formatText();
        height = richText_->getVirtualRendererSize().height;
    }
    size_ = {width, height};
    setContentSize(size_);
    clickNode_->setContentSize(size_);

    // The container's origin is the top-left corner of the laid-out box.
    container_->setPosition(0, height);
    // Moved together with the container, because underlines are drawn in the container's
    // coordinates: with a height of 100, a y of -35 shows at 65.
    underlines_->setPosition(0, height);
    // The touch layer covers the text box wherever the anchor puts it, so links take taps where
    // they are drawn.
    clickNode_->setPosition(0, height);
    container_->setVisible(defaults_.isOld);
    richText_->setVisible(!defaults_.isOld);
    if (!defaults_.isOld) richText_->setPosition(origin() - engine::Vec2{maxWidth_ / 2, 0});
    drawUnderlines();
}

// Places nodes and text side by side without blanks. One pass gives each item its centre; the next
// joins neighbouring text units into runs, each drawn by the label of its first unit, the head.
RichLabel::LineBox RichLabel::layoutAdjacentRun(std::vector<RichItem*>& line, double top) {
    LineBox box;
    for (const RichItem* item : line)
        box.height = std::max(box.height, item->lineSize().height);
    double x = 0;
    for (RichItem* item : line) {
        const double w = item->lineSize().width;
        if (item->isText()) {
            item->pos = {x + w / 2, top};
        } else {
            item->node->setPosition(x + w / 2, top);
        }
        item->label = nullptr;
        x += w;
    }
    box.width = x;

    // Runs: neighbouring units of one font, size and colour source, cut by nodes.
    RichItem* head = nullptr;
    std::string runText;
    double othersWidth = 0;
    // The head's centre moved right by half the width of the others is the run's centre: widths
    // 20, 30 and 10 from x = 0 give 10 + 40 / 2 = 30, the middle of 60.
    auto finishRun = [&] {
        if (head == nullptr) return;
        auto& label = head->ownLabel;
        if (!label) label = makeTextLabel(*head);
        applyStyle(*label, *head);
        label->setAnchorPoint(0.5, 0.5);
        label->setString(runText);
        label->setPosition(head->pos.x + othersWidth / 2, top - box.height / 2);
        label->setVisible(true);
        head = nullptr;
    };
    for (RichItem* item : line) {
        if (!item->isText()) {
            finishRun();
            item->node->setPositionY(item->node->getPositionY() - box.height / 2);
            continue;
        }
        if (head != nullptr && sameFontAndSize(*head, *item) &&
            head->colorSource == item->colorSource) {
            runText += drawnText(*item);
            othersWidth += item->box.width;
        } else {
            finishRun();
            head = item;
            runText = drawnText(*item);
            othersWidth = 0;
            // Made before the run is finished, because the units that follow copy this pointer at
            // once.
            if (!head->ownLabel) head->ownLabel = makeTextLabel(*head);
        }
        item->label = head->ownLabel;
    }
    finishRun();
    return box;
}

// Gives each style on the line one label, starting at the style's first unit and padded with
// blanks where other units stand. Say blanks are 10 wide and A 40, B 25, A 30 follow each other:
// the second A waits 25, gets 3 blanks, overshoots by 5 and is drawn from 70 to 100, so the line
// is 100 wide, not 95.
RichLabel::LineBox RichLabel::layoutStyleRun(std::vector<RichItem*>& line, double top) {
    struct Head {
        RichItem* unit;
        std::string text;
        double pending = 0;
    };
    LineBox box;
    for (const RichItem* item : line)
        box.height = std::max(box.height, item->lineSize().height);
    std::vector<Head> heads;
    double x = 0;
    for (RichItem* item : line) {
        const double w = item->lineSize().width;
        if (!item->isText()) {
            // A node is padded for at once in every label already begun, instead of being added to
            // the waits.
            for (Head& h : heads)
                h.text.append(blanksFor(w, blankWidth(*h.unit)).count, ' ');
            item->node->setPosition(x + std::floor(w / 2 + 0.5), top - box.height / 2);
            x += w;
            if (!heads.empty()) x += blanksFor(w, blankWidth(*heads.front().unit)).overshoot;
            continue;
        }
        item->pos = {x, top};
        item->label = nullptr;
        Head* own = nullptr;
        for (size_t i = 0; i < heads.size(); ++i) {
            Head& h = heads[i];
            if (!sameStyle(*h.unit, *item)) {
                h.pending += w;
                continue;
            }
            own = &h;
            const Blanks b = blanksFor(h.pending, blankWidth(*h.unit));
            h.text.append(b.count, ' ');
            if (b.overshoot > 0) {
                // The pen moves on by the overshoot, so the other styles must wait that much
                // longer or their next units would be drawn too far left.
                for (size_t j = 0; j < heads.size(); ++j) {
                    if (j != i) heads[j].pending += b.overshoot;
                }
                x += b.overshoot;
            }
            h.pending = 0;
            h.text += drawnText(*item);
        }
        // A new style needs no blanks before it, because its label starts at this unit's own x.
        if (own == nullptr) heads.push_back(Head{item, drawnText(*item), 0});
        x += w;
    }
    for (Head& h : heads) {
        auto& label = h.unit->ownLabel;
        if (!label) label = makeTextLabel(*h.unit);
        applyStyle(*label, *h.unit);
        label->setAnchorPoint(0, 0.5);
        label->setString(h.text);
        label->setPosition(h.unit->pos.x, top - box.height / 2);
        label->setVisible(true);
    }
    // Units after the head are tied to the head's label here; playAnimation goes by this pointer.
    for (RichItem* item : line) {
        if (!item->isText()) continue;
        for (const Head& h : heads) {
            if (sameStyle(*h.unit, *item)) item->label = h.unit->ownLabel;
        }
    }
    box.width = x;
    return box;
}

// True when the text holds no nodes and each font name comes in one size; colours may differ. A
// text with no units counts as uniform too.
bool RichLabel::isUniform() const {
    // One size per font name; texts hold very few font names.
    std::vector<std::pair<const std::string*, double>> sizes;
    for (const auto& item : items_) {
        if (!item->isText()) return false;
        const auto known = std::find_if(sizes.begin(), sizes.end(),
                                        [&](const auto& s) { return *s.first == item->fontName; });
        if (known == sizes.end()) {
            sizes.emplace_back(&item->fontName, item->fontSize);
        } else if (known->second != item->fontSize) {
            return false;
        }
    }
    return true;
}

// Draws the whole text with one label per style, all laid over each other from the top-left
// corner. Blanks and line ends keep the labels in step, so a unit falls into the gap the other
// labels leave for it.
void RichLabel::layoutUniform(double& width, double& height) {
    // Entries by style in order of first appearance; kept across layouts of one text.
    size_t used = 0;
    // Entries are claimed in the order styles appear, and used counts those claimed in this pass.
    // An old entry keeps its label only if the style now in its place is the same, so a relayout
    // of one text reuses its labels.
    auto entryOf = [&](RichItem* unit) -> UniformEntry& {
        for (size_t i = 0; i < used; ++i) {
            if (sameStyle(*uniformEntries_[i]->style, *unit)) return *uniformEntries_[i];
        }
        if (used == uniformEntries_.size())
            uniformEntries_.push_back(std::make_unique<UniformEntry>());
        UniformEntry& e = *uniformEntries_[used++];
        if (e.label && (e.style == nullptr || !sameStyle(*e.style, *unit))) {
            e.label->removeFromParent();
            e.label = nullptr;
        }
        e.style = unit;
        return e;
    };
    for (auto& line : lines_) {
        for (RichItem* item : line) {
            if (!item->isNewline()) entryOf(item);
        }
    }
    // Entries past used belong to no style now; dropping them alone would leave their labels in
    // the container.
    for (size_t i = used; i < uniformEntries_.size(); ++i) {
        if (uniformEntries_[i]->label) uniformEntries_[i]->label->removeFromParent();
    }
    uniformEntries_.resize(used);
    for (auto& e : uniformEntries_) {
        e->text.clear();
        e->pending = 0;
    }

    double top = 0;
    width = 0;
    height = 0;
    for (size_t li = 0; li < lines_.size(); ++li) {
        auto& line = lines_[li];
        double x = 0;
        double lineHeight = 0;
        bool sawNewline = false;
        for (RichItem* item : line) {
            const double w = item->box.width;
            item->pos = {x, top};
            const bool newline = item->isNewline();
            sawNewline = sawNewline || newline;
            UniformEntry* own = nullptr;
            if (!newline) {
                for (auto& e : uniformEntries_) {
                    if (sameStyle(*e->style, *item)) own = e.get();
                }
            }
            for (auto& e : uniformEntries_) {
                // A newline goes into every label, after the blanks still owed, so the next row
                // begins on the same line in all of them.
                if (!newline && e.get() != own) {
                    e->pending += w;
                    continue;
                }
                const Blanks b = blanksFor(e->pending, blankWidth(*item));
                e->text.append(b.count, ' ');
                if (b.overshoot > 0 && !sawNewline) {
                    for (auto& other : uniformEntries_) {
                        if (other.get() != e.get()) other->pending += b.overshoot;
                    }
                    x += b.overshoot;
                }
                e->pending = 0;
                e->text += item->text;
            }
            x += w;
            lineHeight = std::max(lineHeight, item->box.height);
        }
        if (!line.empty()) {
            const bool last = li + 1 == lines_.size();
            for (auto& e : uniformEntries_) {
                // Blanks still owed are written out before the row ends, because the waits start
                // from zero on the next.
                e->text.append(blanksFor(e->pending, blankWidth(*e->style)).count, ' ');
                e->pending = 0;
                // A row ended by wrapping holds no newline unit, so each label gets its line end
                // here; the last row of lines_ gets none.
                if (!sawNewline && !last) e->text += '\n';
            }
        }
        width = std::max(width, x);
        height += lineHeight;
        top -= lineHeight;
    }
    for (auto& e : uniformEntries_) {
        if (!e->label) e->label = makeTextLabel(*e->style);
        applyStyle(*e->label, *e->style);
        e->label->setAnchorPoint(0, 1);
        e->label->setString(e->text);
        e->label->setPosition(0, 0);
        e->label->setVisible(true);
    }
    for (const auto& item : items_) {
        for (auto& e : uniformEntries_) {
            if (sameStyle(*e->style, *item)) item->label = e->label;
        }
    }
}

std::shared_ptr<base::SizedLabel> RichLabel::makeTextLabel(const RichItem& style) {
    auto label = base::SizedLabel::createWithTTF("", style.fontName, style.fontSize);
    container_->addChild(label);
    return label;
}

void RichLabel::applyStyle(base::SizedLabel& label, const RichItem& style) {
    label.setTextColor(style.color);
    // Labels are reused between layouts, so old effects go first; otherwise an outline would
    // remain when the new style has none.
    label.disableEffect();
    if (style.shadow) {
        label.enableShadow(style.shadow->color,
                           engine::Size{style.shadow->offsetX, style.shadow->offsetY},
                           static_cast<int>(style.shadow->blurRadius));
    }
    if (style.outline) {
        label.enableOutline(style.outline->color, static_cast<int>(style.outline->size));
    }
    if (style.glow) label.enableGlow(*style.glow);
}

void RichLabel::hideAllTextLabels() {
    for (const auto& child : container_->getChildren()) {
        if (dynamic_cast<base::SizedLabel*>(child.get()) != nullptr) child->setVisible(false);
    }
}

std::vector<base::SizedLabel*> RichLabel::getVisibleTextLabels() const {
    std::vector<base::SizedLabel*> out;
    for (const auto& child : container_->getChildren()) {
        auto* label = dynamic_cast<base::SizedLabel*>(child.get());
        if (label != nullptr && label->isVisible()) out.push_back(label);
    }
    return out;
}

// ---------------------------------------------------------------- underlines

void RichLabel::drawUnderlines() {
    underlines_->clear();
    const bool adjacent = useOldVersionLayout();
    for (size_t g = 0; g < elements_.size(); ++g) {
        const auto& e = elements_[g];
        if (!e.has("href")) continue;
        const auto colour = toColor4F(
            richlabel::parseMarkupColor(e.attr("fontcolor")).value_or(defaults_.fontColor));
        for (const auto& item : groups_[g]) {
            // The old layout places items by their centre, so half the size is taken off: a run at
            // (30, -15) of 60 by 30 gets a line from (0, -30) to (61, -30). Of a run's units only
            // the head draws, for the whole run.
            if (adjacent) {
                engine::Vec2 p;
                engine::Size s;
                if (item->node) {
                    p = item->node->getPosition();
                    s = item->node->getContentSize();
                } else if (item->ownLabel && item->label == item->ownLabel) {
                    p = item->ownLabel->getPosition();
                    s = item->ownLabel->getContentSize();
                } else {
                    continue;
                }
                underlines_->drawLine({p.x - s.width / 2, p.y - s.height / 2},
                                      {p.x + s.width / 2 + 1, p.y - s.height / 2}, colour);
            } else {
                // Here a text unit's position is its top-left corner, so taking off the full
                // height leads to the lower edge.
                const engine::Vec2 p = item->node ? item->node->getPosition() : item->pos;
                const engine::Size s = item->node ? item->node->getContentSize() : item->box;
                underlines_->drawLine({p.x, p.y - s.height}, {p.x + s.width + 1, p.y - s.height},
                                      colour);
            }
        }
    }
}

// ---------------------------------------------------------------- links

void RichLabel::addTouchLinkListener(LinkListener listener, std::vector<std::string> kinds) {
    clickNode_->setTouchEnabled(true);
    // Not swallowed, so nodes beneath the label can receive the same touch.
    clickNode_->setSwallowTouches(false);
    linkListener_ = std::move(listener);
    linkKinds_ = std::move(kinds);
}

engine::Widget* RichLabel::getTouchLayout() {
    clickNode_->setTouchEnabled(true);
    return clickNode_.get();
}

bool RichLabel::itemContains(const RichItem& item, const engine::Vec2& p) const {
    if (item.node) return item.node->getBoundingBox().containsPoint(p);
    if (useOldVersionLayout()) {
        // A run label covers its whole run, for its head's element only.
        return item.ownLabel && item.label == item.ownLabel && item.ownLabel->isVisible() &&
               item.ownLabel->getBoundingBox().containsPoint(p);
    }
    return engine::Rect{item.pos.x, item.pos.y - item.box.height, item.box.width, item.box.height}
        .containsPoint(p);
}

// Calls the listener for the first element in text order that carries a wanted attribute and has a
// unit under the tap. With no kinds given href is tried before click; otherwise the listed order
// decides which attribute is reported.
void RichLabel::onLinkTouchEnded() {
    static const std::string kHref = "href";
    static const std::string kClick = "click";
    if (!linkListener_) return;
    const engine::Vec2 p = container_->convertToNodeSpace(clickNode_->getTouchEndPosition());
    for (size_t g = 0; g < elements_.size(); ++g) {
        const auto& e = elements_[g];
        const std::string* kind = nullptr;
        if (linkKinds_.empty()) {
            kind = e.has(kHref) ? &kHref : e.has(kClick) ? &kClick : nullptr;
        } else {
            for (const auto& name : linkKinds_) {
                if (e.has(name)) {
                    kind = &name;
                    break;
                }
            }
        }
        if (kind == nullptr) continue;
        const bool hit =
            std::any_of(groups_[g].begin(), groups_[g].end(),
                        [&](const RichItemPtr& item) { return itemContains(*item, p); });
        if (!hit) continue;
        // The listener may close the window holding this label.
        const auto keep = shared_from_this();
        // Copies, because the listener may set another listener or another text, which would
        // replace linkListener_, linkKinds_ and elements_ during the call. For the same reason the
        // loop ends right after it.
        const LinkListener listener = linkListener_;
        const std::string kindName = *kind;
        const engine::Value value = e.attr(kindName);
        listener(kindName, value, clickNode_.get());
        return;
    }
}

// Text order comes before the order of kinds: an earlier element with the last kind wins over a
// later one with the first.
engine::Value RichLabel::getDivArgs(const std::vector<std::string>& kinds) const {
    for (const auto& e : elements_) {
        for (const auto& name : kinds) {
            if (e.has(name)) return e.attr(name);
        }
    }
    return {};
}

// ---------------------------------------------------------------- element access

RichItem* RichLabel::getElementWithIndex(int index) const {
    // Counts from 1 and gives nullptr outside the text. The unit belongs to the label, so the
    // pointer is good only until setString brings a different text.
    if (index < 1 || static_cast<size_t>(index) > items_.size()) return nullptr;
    return items_[index - 1].get();
}

RichItem* RichLabel::getElementWithRowCol(int row, int column) const {
    if (row < 1 || static_cast<size_t>(row) > lines_.size()) return nullptr;
    const auto& line = lines_[row - 1];
    if (column < 1 || static_cast<size_t>(column) > line.size()) return nullptr;
    return line[column - 1];
}

std::vector<RichItem*> RichLabel::getElementsWithLetter(const std::string& text) const {
    std::vector<RichItem*> out;
    for (const auto& item : items_) {
        if (item->isText() && item->text == text) out.push_back(item.get());
    }
    return out;
}

// A group is one markup element, counted from 1; it is empty if its builder gave nothing.
std::vector<RichItem*> RichLabel::getElementsWithGroup(int group) const {
    std::vector<RichItem*> out;
    if (group < 1 || static_cast<size_t>(group) > groups_.size()) return out;
    for (const auto& item : groups_[group - 1])
        out.push_back(item.get());
    return out;
}

// A row outside the text or without units has height 0. A unit that heads a visible label counts
// with the label's box, other text units with their measured box.
double RichLabel::getLineHeight(int row) const {
    if (row < 1 || static_cast<size_t>(row) > lines_.size()) return 0;
    double h = 0;
    for (const RichItem* item : lines_[row - 1]) {
        if (item->node) {
            h = std::max(h, item->node->getBoundingBox().size.height);
        } else if (item->ownLabel && item->label == item->ownLabel && item->ownLabel->isVisible()) {
            h = std::max(h, item->ownLabel->getBoundingBox().size.height);
        } else {
            h = std::max(h, item->box.height);
        }
    }
    return h;
}

// Stops as soon as the visitor returns true. The visitor must not set a new text, because that
// clears the list being walked.
void RichLabel::walkElements(const ItemVisitor& fn) const {
    for (size_t i = 0; i < items_.size(); ++i) {
        if (fn(*items_[i], static_cast<int>(i) + 1)) return;
    }
}

void RichLabel::walkLineElements(const LineVisitor& fn) const {
    for (size_t r = 0; r < lines_.size(); ++r) {
        for (size_t c = 0; c < lines_[r].size(); ++c) {
            if (fn(*lines_[r][c], static_cast<int>(r) + 1, static_cast<int>(c) + 1)) return;
        }
    }
}

// ---------------------------------------------------------------- reveal

void RichLabel::playAnimation(double speed, RevealCallback callback) {
    // A second call while units are still fading is ignored; stopAnimation or a new text resets
    // the count.
    if (runningFades_ > 0) return;
    // Written as a negation so that NaN is caught along with zero and negative speeds.
    if (!(speed > 0)) {
        engine::logError("RichLabel: reveal speed %g unusable, %g used", speed,
                         kDefaultRevealSpeed);
        speed = kDefaultRevealSpeed;
    }
    // Each action carries this number and does nothing once it is out of date, which matters
    // because the unit it points to may be gone by then.
    const uint64_t run = ++revealRun_;
    std::weak_ptr<RichLabel> weak = std::static_pointer_cast<RichLabel>(shared_from_this());
    std::set<const engine::Node*> claimed;
    int k = 0;
    for (auto& line : lines_) {
        for (RichItem* item : line) {
            ++k;
            ++runningFades_;
            // Text units have no node: the first unit drawn by a label fades the label in,
            // the others only keep their time.
            engine::Node* target = item->node.get();
            if (target == nullptr && item->label && claimed.insert(item->label.get()).second) {
                target = item->label.get();
            }
            auto call = engine::CallFunc::create([weak, run, item, callback] {
                auto self = weak.lock();
                if (!self || self->revealRun_ != run || !callback) return;
                callback(*item, item->row, item->column);
            });
            auto done = engine::CallFunc::create([weak, run] {
                auto self = weak.lock();
                if (self && self->revealRun_ == run && self->runningFades_ > 0) {
                    --self->runningFades_;
                }
            });
            // speed is units per second: at 15, the 30th unit appears after 2 seconds.
            const double wait = k / speed;
            if (target != nullptr) {
                target->setOpacity(0);
                target->runAction(
                    engine::Sequence::create({engine::DelayTime::create(wait), call,
                                              engine::FadeIn::create(kFadeSeconds), done}));
            } else {
                // Units without a target run on the container with a plain delay of the same
                // length, so callbacks and the count keep one rhythm for all.
                container_->runAction(
                    engine::Sequence::create({engine::DelayTime::create(wait), call,
                                              engine::DelayTime::create(kFadeSeconds), done}));
            }
        }
    }
}

// Ends the reveal with everything shown: the new run number voids the old callbacks, so units not
// yet reached get none. Opacity is set to full because a stopped fade would leave a node at 0 or
// part-way.
void RichLabel::stopAnimation() {
    runningFades_ = 0;
    ++revealRun_;
    container_->stopAllActions();
    for (const auto& child : container_->getChildren()) {
        child->stopAllActions();
        child->setOpacity(255);
    }
}

// ---------------------------------------------------------------- debug

void RichLabel::debugDraw(int level) {
    while (auto old = getChildByName(kDebugNodeName))
        removeChild(old.get());
    auto draw = engine::DrawNode::create(1);
    const engine::Color4F red{1, 0, 0, 1};
    const engine::Color4F green{0, 1, 0, 1};
    draw->drawRect({0, 0}, {size_.width, size_.height}, red);
    draw->drawDot(origin(), 5, red);
    if (level >= 2) {
        // Child boxes are in container coordinates, while the drawing hangs on the label, so the
        // container's position is added.
        const engine::Vec2 at = container_->getPosition();
        for (const auto& child : container_->getChildren()) {
            if (!child->isVisible()) continue;
            const engine::Rect box = child->getBoundingBox();
            draw->drawRect(box.origin + at,
                           box.origin + at + engine::Vec2{box.size.width, box.size.height}, green);
            draw->drawDot(child->getPosition() + at, 2, green);
        }
    }
    addChild(draw, 100, kDebugNodeName);
}

}  // namespace common
