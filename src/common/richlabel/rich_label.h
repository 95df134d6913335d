#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/richlabel/rich_markup.h"
#include "engine/core/node.h"
#include "engine/core/value.h"

namespace engine {
class DrawNode;
class RichText;
class Widget;
}  // namespace engine

namespace common {

// Construction options; every one optional.
struct RichLabelOptions {
    std::string fontName = "Arial";
    double fontSize = 30;
    engine::Color4B fontColor{255, 255, 255, 255};
    double lineSpace = 0;
    double charSpace = 0;  // accepted, without effect
    bool isOld = true;     // false: the single-element mode on the platform's rich-text widget
    // Wrap width; 0 or less means no limit. Unset: 0, or 100 in the single-element mode.
    std::optional<double> maxWidth;
};

// A scene node showing rich-text markup (div and img elements, see rich_markup.h) wrapped to a
// width, with coloured runs, images, animated faces and underlined, touchable links.
//
// Text that players control must go through escapeRichText() (rich_text_escape.h) before it
// is put into a markup template, so it shows as text and never becomes a link, image or tag.
//
// Sizes: getSize() and getContentSize() are the laid-out box, (0, 0) before any text. The
// node's anchor (top-left by default) places that box against the node's position. Three
// layouts, chosen at each layout: the adjacent-run one (IS_RICHLABEL_USE_OLD_VERSION set),
// else the uniform one (only text units, one size per font) or the style-run one.
class RichLabel : public engine::Node {
  public:
    using LinkListener = std::function<void(const std::string& kind, const engine::Value& value,
                                            engine::Widget* touchLayer)>;
    using RevealCallback = std::function<void(richlabel::RichItem& item, int row, int column)>;
    using ItemVisitor = std::function<bool(richlabel::RichItem& item, int index)>;
    using LineVisitor = std::function<bool(richlabel::RichItem& item, int row, int column)>;

    static std::shared_ptr<RichLabel> create(const RichLabelOptions& options = {});
    explicit RichLabel(const RichLabelOptions& options);
    ~RichLabel() override;
    const char* kind() const override { return "RichLabel"; }
    std::string describe() const override { return text_; }

    // ---- text and settings
    // Setting the current text again does nothing.
    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setMaxWidth(double width, bool relayout = true);
    double getMaxWidth() const { return maxWidth_; }
    // Used by the next layout.
    void setLineSpace(double space) { defaults_.lineSpace = space; }
    void setAnchorPoint(const engine::Vec2& anchor) override;
    using Node::setAnchorPoint;
    const richlabel::MarkupDefaults& getDefaults() const { return defaults_; }

    // ---- sizes
    engine::Size getSize() const { return size_; }
    // The rich-text widget's rendered size (single-element mode).
    engine::Size getRealSize() const;

    // ---- links
    // Switches the touch layer on and replaces any earlier listener. Without kinds an element
    // with href counts first, then one with click; with kinds, each name in list order.
    void addTouchLinkListener(LinkListener listener, std::vector<std::string> kinds = {});
    // The touch layer, with touch switched on.
    engine::Widget* getTouchLayout();
    // The value of the first element, in text order, that has one of the names (tried in
    // list order); nil when none has.
    engine::Value getDivArgs(const std::vector<std::string>& kinds) const;

    // ---- element access (nullptr / 0 when out of range; indexes and rows from 1)
    richlabel::RichItem* getElementWithIndex(int index) const;
    richlabel::RichItem* getElementWithRowCol(int row, int column) const;
    std::vector<richlabel::RichItem*> getElementsWithLetter(const std::string& text) const;
    std::vector<richlabel::RichItem*> getElementsWithGroup(int group) const;
    double getLineHeight(int row) const;
    // Visits until the visitor returns true.
    void walkElements(const ItemVisitor& fn) const;
    void walkLineElements(const LineVisitor& fn) const;
    size_t getItemCount() const { return items_.size(); }
    size_t getLineCount() const { return lines_.size(); }
    const std::vector<richlabel::MarkupElement>& getParsedElements() const { return elements_; }

    // ---- reveal
    void playAnimation(double speed = 15, RevealCallback callback = {});
    bool isAnimationPlaying() const { return runningFades_ > 0; }
    void stopAnimation();

    // ---- children (for callers that reach inside, and for tests)
    engine::Node* getContainer() const { return container_.get(); }
    engine::DrawNode* getUnderlineNode() const { return underlines_.get(); }
    engine::RichText* getRichText() const { return richText_.get(); }
    // Labels the layouts draw text with, visible ones only, in the container's order.
    std::vector<base::SizedLabel*> getVisibleTextLabels() const;

    // Development aid: outlines the box and marks the origin; level 2 and above also every
    // node and text label.
    void debugDraw(int level = 2);

  private:
    struct UniformEntry;
    struct LineBox {
        double width = 0;
        double height = 0;
    };

    void init();
    void clearContent();
    // False when an element has a kind without a builder: the text is rejected.
    bool build();
    void layout();
    void breakLines();
    LineBox layoutAdjacentRun(std::vector<richlabel::RichItem*>& line, double top);
    LineBox layoutStyleRun(std::vector<richlabel::RichItem*>& line, double top);
    void layoutUniform(double& width, double& height);
    bool isUniform() const;
    // Notes, once per text, whether it is uniform and its styles in order of first appearance.
    void noteStyles();
    std::shared_ptr<base::SizedLabel> makeTextLabel(const richlabel::RichItem& style);
    static void applyStyle(base::SizedLabel& label, const richlabel::RichItem& style);
    void hideAllTextLabels();
    void drawUnderlines();
    void onLinkTouchEnded();
    bool itemContains(const richlabel::RichItem& item, const engine::Vec2& point) const;
    // The point of the node's own space where the anchor lies (the design's label origin).
    engine::Vec2 origin() const;

    richlabel::MarkupDefaults defaults_;
    double maxWidth_ = 0;
    std::string text_;
    bool hasText_ = false;
    bool rejected_ = false;
    engine::Size size_;

    std::shared_ptr<engine::DrawNode> underlines_;
    std::shared_ptr<engine::Widget> clickNode_;
    engine::NodePtr container_;
    std::shared_ptr<engine::RichText> richText_;

    std::vector<richlabel::MarkupElement> elements_;
    std::vector<std::vector<richlabel::RichItemPtr>> groups_;  // items per parsed element
    std::vector<richlabel::RichItemPtr> items_;                // flat, text order
    std::vector<std::vector<richlabel::RichItem*>> lines_;
    std::vector<std::unique_ptr<UniformEntry>> uniformEntries_;
    bool uniform_ = false;
    std::vector<const richlabel::RichItem*> styles_;  // of a uniform text

    LinkListener linkListener_;
    std::vector<std::string> linkKinds_;
    int runningFades_ = 0;
    uint64_t revealRun_ = 0;
};

using RichLabelPtr = std::shared_ptr<RichLabel>;

}  // namespace common
