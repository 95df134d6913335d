/*
 * Checks how a RichText turns a list of elements into laid-out child nodes. The tests push
 * elements, call formatText(), then read back the children, their positions, the line count and
 * the sizes. Expected values are computed from the same font metrics and size that the text
 * elements use, so they follow the font instead of fixed pixel numbers. Children come in element
 * order, and a text that spans several lines yields one Label per piece.
 */
#include "engine/widgets/rich_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/actions_interval.h"
#include "engine/drawing/sprite.h"
#include "engine/text/font_metrics.h"
#include "engine/text/label.h"
#include "support/engine_fixture.h"
#include "support/geometry_printers.h"
#include "support/log_capture.h"

using engine::Color3B;
using engine::Label;
using engine::Node;
using engine::RichElementCustomNode;
using engine::RichElementImage;
using engine::RichElementNewLine;
using engine::RichElementText;
using engine::RichText;
using engine::Size;
using engine::Vec2;

namespace {

// Shared by the measuring helpers and text(); if the two used different sizes, the computed
// positions would no longer match the labels.
constexpr double kSize = 20;
constexpr Color3B kRed{255, 0, 0};
constexpr Color3B kWhite{255, 255, 255};

class RichTextTest : public testing_support::EngineTest {
  protected:
    static double width(const std::string& text) {
        return engine::FontMetrics::getInstance().textWidth("", kSize, text);
    }
    static double lineHeight() {
        return engine::FontMetrics::getInstance().lineMetrics("", kSize).lineHeight;
    }
    static std::shared_ptr<RichElementText> text(const std::string& s, Color3B c = kWhite) {
        return RichElementText::create(1, c, 255, s, "", kSize);
    }
    // Turning off content adaptation makes the given width the wrap width. The height of 0 is just
    // a start value, since formatting replaces it with the height of the lines.
    std::shared_ptr<RichText> wrapped(double wrapWidth) {
        auto rich = RichText::create();
        rich->ignoreContentAdaptWithSize(false);
        rich->setContentSize(wrapWidth, 0);
        scene->addChild(rich);
        return rich;
    }
    // A cast to a reference throws std::bad_cast if the child is not a Label, so a wrong piece
    // fails the test. Don't keep the result across formatText(), which replaces the labels.
    static const Label& labelAt(const RichText& rich, size_t i) {
        return dynamic_cast<const Label&>(*rich.getChildren().at(i));
    }
};

TEST_F(RichTextTest, TextImageAndCustomNodeWrapIntoLinesStackedFromTheTop) {
    const double wrap = width("Hello world") + 10;
    auto rich = wrapped(wrap);
    rich->setVerticalSpace(5);
    auto box = Node::create();
    box->setContentSize(30, 40);
    box->setAnchorPoint(0.5, 0.5);
    rich->pushBackElement(text("Hello world", kRed));
    rich->pushBackElement(RichElementImage::create(2, kWhite, 200, "images/badge_rgba_24x16.png"));
    rich->pushBackElement(RichElementCustomNode::create(3, kWhite, 255, box));
    rich->pushBackElement(text("中文字符"));
    rich->formatText();

    // Line 1: the latin text. Line 2: image (24 x 16), box (30 x 40) and as many ideographs as
    // fit after them. Line 3: the rest.
    const double cjk = width("中");
    // 54 is the image plus the box, 24 + 30. With a wrap of 110 and ideographs 20 wide, (110 - 54)
    // / 20 = 2.8, so 2 fit.
    const auto fit = static_cast<size_t>(std::floor((wrap - 54) / cjk));
    ASSERT_GE(fit, 1u);
    ASSERT_LT(fit, 4u);
    const double lh = lineHeight();
    ASSERT_LT(lh, 40);
    const double height = lh + 5 + 40 + 5 + lh;
    EXPECT_EQ(rich->getLineCount(), 3u);
    // The renderer size is as wide as the widest line, while the content size below keeps the full
    // wrap width.
    EXPECT_EQ(rich->getVirtualRendererSize(),
              (Size{std::max(width("Hello world"), 54 + fit * cjk), height}));
    EXPECT_EQ(rich->getContentSize(), (Size{wrap, height}));

    ASSERT_EQ(rich->getChildrenCount(), 5u);
    const auto& kids = rich->getChildren();
    EXPECT_EQ(labelAt(*rich, 0).getString(), "Hello world");
    EXPECT_EQ(kids[0]->getColor(), kRed);
    // Positions count up from the bottom. With a line height of 24 the total is 98, so the lines
    // start at 74, 29 and 0.
    EXPECT_EQ(kids[0]->getPosition(), (Vec2{0, height - lh}));
    EXPECT_EQ(kids[0]->getAnchorPoint(), (Vec2{0, 0}));

    const double line2 = height - lh - 5 - 40;  // bottom of line 2
    const auto& image = dynamic_cast<const engine::Sprite&>(*kids[1]);
    EXPECT_EQ(image.getResourceName(), "images/badge_rgba_24x16.png");
    EXPECT_EQ(image.getPosition(), (Vec2{0, line2}));
    EXPECT_EQ(image.getOpacity(), 200);
    // The caller's own node becomes the child, not a copy.
    EXPECT_EQ(kids[2], box);
    EXPECT_EQ(box->getPosition(), (Vec2{24 + 15, line2 + 20}));  // its own anchor kept
    const std::string chars = "中文字符";
    // These characters take three bytes each in UTF-8, so a fit of 2 cuts after byte 6 and never
    // inside a character.
    EXPECT_EQ(labelAt(*rich, 3).getString(), chars.substr(0, fit * 3));
    EXPECT_EQ(kids[3]->getPosition(), (Vec2{54, line2}));
    EXPECT_EQ(labelAt(*rich, 4).getString(), chars.substr(fit * 3));
    EXPECT_EQ(kids[4]->getPosition(), (Vec2{0, 0}));
}

TEST_F(RichTextTest, WordsBreakAtSpacesAcrossElementsAndLongWordsBetweenCharacters) {
    // "one two" and then " three" in another colour, wrapped just after "one two thr".
    auto rich = wrapped(width("one two thr"));
    rich->pushBackElement(text("one two"));
    rich->pushBackElement(text(" three", kRed));
    rich->pushBackElement(RichElementNewLine::create(0, kWhite, 255));
    rich->pushBackElement(text("abcdefghijklmnopqrstuvwxyz"));
    rich->formatText();

    std::vector<std::string> texts;
    std::vector<Vec2> positions;
    for (const auto& c : rich->getChildren()) {
        texts.push_back(dynamic_cast<const Label&>(*c).getString());
        positions.push_back(c->getPosition());
    }
    // The space at the break is dropped; the long word is cut where the line is full.
    ASSERT_GE(texts.size(), 4u);
    EXPECT_EQ(texts[0], "one two");
    EXPECT_EQ(texts[1], "three");
    EXPECT_EQ(positions[1].x, 0);
    // Joining the pieces shows that no letter is lost or doubled at a cut.
    std::string joined;
    for (size_t i = 2; i < texts.size(); ++i) {
        EXPECT_LE(width(texts[i]), width("one two thr")) << texts[i];
        EXPECT_EQ(positions[i].x, 0);
        joined += texts[i];
    }
    EXPECT_EQ(joined, "abcdefghijklmnopqrstuvwxyz");
    // Here no line holds two pieces, so lines and children are equal in number.
    EXPECT_EQ(rich->getLineCount(), texts.size());

    // The same elements without a wrap width stay on their lines.
    rich->ignoreContentAdaptWithSize(true);
    // Switching the mode is followed by a new layout. The space before "three" now stays, because
    // no break falls there.
    rich->formatText();
    ASSERT_EQ(rich->getChildrenCount(), 3u);
    EXPECT_EQ(labelAt(*rich, 1).getString(), " three");
    EXPECT_EQ(rich->getChildren()[1]->getPositionX(), width("one two"));
    EXPECT_EQ(rich->getContentSize(),
              (Size{width("abcdefghijklmnopqrstuvwxyz"), 2 * lineHeight()}));
}

TEST_F(RichTextTest, EmptyLinesTakeTheLastTextsLineHeight) {
    auto rich = RichText::create();
    rich->setVerticalSpace(3);
    EXPECT_EQ(rich->getVirtualRendererSize(), Size{});
    rich->pushBackElement(text("a\n\nb"));
    rich->pushBackElement(RichElementNewLine::create(0, kWhite, 255));
    rich->formatText();
    const double lh = lineHeight();
    EXPECT_EQ(rich->getLineCount(), 4u);  // a, empty, b, empty
    // Four lines have three gaps of 3 between them; with a line height of 24 that is 96 + 9 = 105.
    EXPECT_EQ(rich->getContentSize(), (Size{std::max(width("a"), width("b")), 4 * lh + 3 * 3}));
    // Empty lines add height but no child.
    ASSERT_EQ(rich->getChildrenCount(), 2u);
    // "b" is on the third line, so one empty line and one gap lie below it.
    EXPECT_EQ(rich->getChildren()[1]->getPositionY(), lh + 3);
}

TEST_F(RichTextTest, FormattingAgainReplacesPiecesAndKeepsCustomNodesAlive) {
    auto rich = wrapped(500);
    auto node = Node::create();
    node->setContentSize(10, 10);
    // The action serves as a probe: a relayout that cleaned up the node on detaching it would stop
    // the action.
    node->runAction(engine::RotateBy::create(10, 360));
    auto custom = RichElementCustomNode::create(7, kWhite, 255, node);
    rich->pushBackElement(text("first"));
    rich->pushBackElement(custom);
    rich->formatText();
    // A weak pointer, so that the test itself does not keep the old label alive.
    const std::weak_ptr<Node> oldLabel = rich->getChildren()[0];
    step(0.1);

    rich->insertElement(text("zero "), 0);
    rich->formatText();
    EXPECT_EQ(labelAt(*rich, 0).getString(), "zero ");
    EXPECT_EQ(node->getPositionX(), width("zero first"));
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);  // not cleaned up by the relayout
    EXPECT_FALSE(engine::isLive(oldLabel));

    rich->removeElement(custom);
    rich->formatText();
    EXPECT_EQ(node->getParent(), nullptr);
    step(0.1);
    EXPECT_TRUE(engine::isLive(node));  // the element still holds it
    // The element was the last owner the engine counts. The local shared_ptr still points at the
    // node, so isLive() tells whether the engine has released it, not whether its memory is gone.
    custom.reset();
    EXPECT_FALSE(engine::isLive(node));
    EXPECT_EQ(rich->getContentSize(), (Size{500, lineHeight()}));
}

TEST_F(RichTextTest, BadElementsAndIndexesAreLoggedAndSurvived) {
    testing_support::LogCapture log;
    auto rich = RichText::create();
    rich->pushBackElement(nullptr);
    rich->insertElement(text("b"), 9);  // appended
    rich->insertElement(text("a"), 0);
    rich->removeElement(5);
    rich->removeElement(text("x"));
    auto bad = RichElementText::create(0, kWhite, 255, "c", "", -3);
    EXPECT_EQ(bad->getFontSize(), Label::kDefaultFontSize);
    auto orphan = RichElementCustomNode::create(0, kWhite, 255, nullptr);
    rich->pushBackElement(orphan);
    rich->pushBackElement(RichElementImage::create(0, kWhite, 255, "images/none.png"));
    rich->formatText();
    // One error each for the null element, the index 9, the index 5, the element that was never
    // added, the font size of -3, the null custom node and the missing image.
    EXPECT_EQ(log.errors().size(), 7u);
    // The null element and the custom element without a node yield no child, but the missing image
    // still does. The element "c" was never pushed.
    ASSERT_EQ(rich->getChildrenCount(), 3u);
    EXPECT_EQ(labelAt(*rich, 0).getString(), "a");
    EXPECT_EQ(labelAt(*rich, 1).getString(), "b");
    EXPECT_EQ(rich->getChildren()[2]->describe(), "images/none.png");
}

}  // namespace
