/*
 * Checks how a rich text label parses markup, breaks lines, draws, reveals its units and reports
 * taps on links. A global switch selects the adjacent-run layout; with it off, a text with images
 * gets the style-run layout and a text without them the uniform one, and the last two stand blanks
 * in for what other colours or nodes draw. Tests set the switch first, then build a label through
 * make, which lays the text out at once. Expected sizes come from the same measuring cache and
 * font, so they follow the font and are not fixed pixel counts. Positions are local to the label's
 * container, whose origin is the top left of the text with y falling line by line, and are
 * converted to world points for taps.
 */
#include "common/richlabel/rich_label.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "common/global_constants.h"
#include "common/richlabel/rich_text_escape.h"
#include "engine/core/event_dispatcher.h"
#include "engine/drawing/draw_node.h"
#include "engine/widgets/rich_text.h"
#include "engine/widgets/widget.h"
#include "support/engine_fixture.h"
#include "support/screen_width.h"

namespace {

using common::RichLabel;
using common::RichLabelOptions;
using common::richlabel::RichItem;

constexpr const char* kFont = "fonts/SimHei.ttf";
constexpr double kSize = 20;
constexpr const char* kImage = "images/badge_rgba_24x16.png";  // 24 x 16

// One list for the whole process, because the message hook captures nothing and has to reach it
// from outside the fixture. It outlives each test, so SetUp empties it.
std::vector<std::string>& toasts() {
    static std::vector<std::string> shown;
    return shown;
}

class RichLabelTest : public testing_support::EngineTest {
  protected:
    // The base fixture is set up first. The layout switch is a global, so it is reset here and
    // again in TearDown to keep one test's choice out of the next.
    void SetUp() override {
        EngineTest::SetUp();
        common::GlobalConstants::getInstance().reset();
        toasts().clear();
        // Stands in for the function that shows messages, so that a text reported as faulty can be
        // checked as a string. A call without arguments is recorded as an empty message.
        base::FeatureLinks::fill("message", [](const std::vector<engine::Value>& args) {
            toasts().push_back(args.empty() ? "" : args[0].toText());
            return engine::Value();
        });
    }
    void TearDown() override {
        common::GlobalConstants::getInstance().reset();
        EngineTest::TearDown();
    }

    // The adjacent-run layout with the switch set; the style-run or uniform one without.
    static void setOldVersionSwitch(bool on) {
        common::GlobalConstants::getInstance().IS_RICHLABEL_USE_OLD_VERSION = on;
    }

    // A wrap width of 0 means no wrapping. The switch is read from the global, so it has to be set
    // before this call; isOld chooses between the unit layouts and the single-element mode.
    std::shared_ptr<RichLabel> make(const std::string& text, double lineSpace = 0,
                                    double maxWidth = 0, bool isOld = true) {
        RichLabelOptions o;
        o.fontName = kFont;
        o.fontSize = kSize;
        o.lineSpace = lineSpace;
        o.maxWidth = maxWidth;
        o.isOld = isOld;
        auto label = RichLabel::create(o);
        label->setPosition(100, 600);  // its lines run down from its top left, on screen
        testing_support::windowPageHost(scene)->addChild(label);
        label->setString(text);
        return label;
    }

    // Uses the font and default size that make gives its labels; a different size here would shift
    // the expected positions.
    static engine::Size box(const std::string& unit, double size = kSize) {
        return common::richlabel::LabelSizeCache::getInstance().measure(unit, kFont, size);
    }

    // The world point in the middle of a text unit (per-unit rectangles of the style-run and
    // uniform layouts) or of a node.
    static engine::Vec2 worldCentreOf(const RichLabel& label, const RichItem& item) {
        // The two cases differ in sign. A node's box starts at its lower left, so half the height
        // is added; a text unit's pos is its top left, so half is subtracted. A unit at (0, 0)
        // that is 10 by 20 gives (5, -10).
        const engine::Vec2 local =
            item.node ? item.node->getBoundingBox().origin +
                            engine::Vec2{item.lineSize().width / 2, item.lineSize().height / 2}
                      : item.pos + engine::Vec2{item.box.width / 2, -item.box.height / 2};
        return label.getContainer()->convertToWorldSpace(local);
    }

    static std::string joinedText(const RichLabel& label) {
        std::string out;
        // Returning false lets the walk go on to the next unit, so the whole text is collected.
        label.walkElements([&](RichItem& item, int) {
            out += item.text;
            return false;
        });
        return out;
    }

    struct Link {
        std::string kind;
        std::string value;
    };
    std::vector<Link> links;
    // An empty list of kinds leaves the label's default order in force. Calling this again on a
    // label replaces the earlier listener: a later tap adds one link, not two.
    void listen(RichLabel& label, std::vector<std::string> kinds = {}) {
        label.addTouchLinkListener(
            [this](const std::string& kind, const engine::Value& value, engine::Widget* layer) {
                EXPECT_NE(layer, nullptr);
                links.push_back({kind, value.toText()});
            },
            std::move(kinds));
    }
    static void tap(engine::Vec2 p) { engine::EventDispatcher::getInstance().tap(p); }
};

TEST_F(RichLabelTest, SizesOfEmptyAndOneLineTextsInEachLayout) {
    EXPECT_EQ(RichLabel::create()->getSize(), (engine::Size{0, 0}));
    const double h = box("a").height;
    // Sums the single units because the label measures and places text unit by unit; measuring
    // "abc" as one string could give another width.
    const double wabc = box("a").width + box("b").width + box("c").width;
    struct Case {
        bool oldSwitch;
        const char* text;
        engine::Size size;
    };
    // With a line spacing of 5, the two spacings of the per-line layouts add 10, so the image of
    // height 40 gives 50.
    const Case cases[] = {
        // Three empty lines and two line spacings in the per-line layouts.
        {true, "", {0, 10}},
        {false, "", {0, 0}},
        {true, "abc", {wabc, h + 10}},
        {false, "abc", {wabc, h}},  // uniform: the line spacing does not apply
        {false, "ab<img src='images/badge_rgba_24x16.png'/>", {0, std::max(h, 16.0) + 10}},
        {true, "<img src=E61500 width=30 height=40 />", {30, 50}},
    };
    for (const auto& c : cases) {
        setOldVersionSwitch(c.oldSwitch);
        const auto label = make(c.text, 5);
        // A width of 0 beside a text that is not empty means that the width is not checked, as in
        // the case of "ab" with an image.
        if (c.size.width > 0 || std::string(c.text).empty()) {
            EXPECT_DOUBLE_EQ(label->getSize().width, c.size.width) << c.text;
        }
        EXPECT_DOUBLE_EQ(label->getSize().height, c.size.height) << c.text;
        EXPECT_EQ(label->getContentSize(), label->getSize()) << c.text;
    }
}

TEST_F(RichLabelTest, LineBreaking) {
    // No wrap width: lines end only after newline units.
    std::string longText;
    for (int i = 0; i < 60; ++i)
        longText += "啊";
    auto label = make(longText);
    // The count is 3 even though all sixty units stand in the first line: the label has at least
    // three lines, and the unused ones are empty.
    EXPECT_EQ(label->getLineCount(), 3u);
    EXPECT_EQ(label->getElementWithRowCol(1, 60)->text, "啊");
    EXPECT_EQ(label->getElementWithRowCol(2, 1), nullptr);
    label->setString("ab\ncd\n");
    EXPECT_EQ(label->getElementWithRowCol(1, 3)->text, "\n");  // the newline stays in its line
    EXPECT_EQ(label->getElementWithRowCol(2, 1)->text, "c");
    EXPECT_EQ(label->getLineCount(), 3u);

    // An image wider than the wrap width leaves the first line empty and stands alone.
    label = make(std::string("<div><img src='") + kImage + "'/>a</div>", 0, 10);
    // The image is 24 wide and the wrap is 10, so it fits in no line and moves on once instead of
    // being split or dropped.
    EXPECT_EQ(label->getElementWithRowCol(1, 1), nullptr);
    EXPECT_TRUE(label->getElementWithRowCol(2, 1)->node);
    EXPECT_EQ(label->getElementWithRowCol(3, 1)->text, "a");

    // A number of up to 20 digits never breaks; the 21st digit may.
    const double a = box("a").width;
    const double digit = box("1").width;
    label = make("a" + std::string(20, '1'), 0, a + 5 * digit);
    // Two units: the letter and the whole run of twenty digits. The first line has room for only
    // five digits, yet the run moves down in one piece and passes the wrap width there.
    ASSERT_EQ(label->getItemCount(), 2u);
    EXPECT_EQ(label->getElementWithRowCol(2, 1)->text, std::string(20, '1'));
    label = make("a" + std::string(21, '1'), 0, a + box(std::string(20, '1')).width);
    // The run is cut after twenty digits, so the 21st is a unit of its own. The wrap has room for
    // the letter and twenty digits, which leaves the last one for the second line.
    EXPECT_EQ(label->getElementWithRowCol(1, 2)->text, std::string(20, '1'));
    EXPECT_EQ(label->getElementWithRowCol(2, 1)->text, "1");
}

// Blanks stand for what other colours draw and overshoot it a little at each change of colour:
// a line of many colours breaks where its drawn width, blanks included, would pass the wrap.
TEST_F(RichLabelTest, ALineOfManyColoursIsDrawnInsideItsWrapWidth) {
    setOldVersionSwitch(false);
    std::string rewards;
    std::string units;
    // The separators stand outside the coloured parts and take the default colour, so the colour
    // changes before and after each reward. That gives the blanks many chances to overshoot.
    for (int i = 0; i < 16; ++i) {
        const char* colour = i % 2 ? "#ff0000" : "#00ff00";
        rewards += std::string(i ? "、" : "") + "<div fontcolor=" + colour + ">w*" +
                   std::to_string(i + 1) + "</div>";
        units += std::string(i ? "、" : "") + "w*" + std::to_string(i + 1);
    }
    const double wrap = 316;
    struct Case {
        const char* layout;
        std::string text;
    };
    // The image is what moves the second text from the uniform layout to the style-run one; the
    // rewards are the same in both.
    const Case cases[] = {
        {"uniform", "<div><div fontcolor=#ffff00>name</div> found " + rewards + "</div>"},
        {"style-run", "<div><div fontcolor=#ffff00>name</div> found <img src='" +
                          std::string(kImage) + "'/>" + rewards + "</div>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        const auto label = make(c.text, 0, wrap);
        ASSERT_GT(label->getLineCount(), 3u) << "the text takes more than three lines";
        EXPECT_LE(label->getSize().width, wrap);
        // Guards against passing the check above by breaking far too early: the widest line has to
        // be over 276 of the 316 allowed.
        EXPECT_GT(label->getSize().width, wrap - 40) << "the lines are filled";
        EXPECT_NE(joinedText(*label).find(units), std::string::npos) << "nothing is lost";
    }
}

// The same over many texts of mixed colours, scripts and images, at many wrap widths: no line is
// drawn wider than its wrap.
TEST_F(RichLabelTest, MixedTextsAreDrawnInsideTheirWrapWidth) {
    setOldVersionSwitch(false);
    // A wait of other colours that is a whole number of blanks but sums a hair over it.
    const auto rounding = make(
        "<div><div fontcolor=#ffff00>啊啊1啊a</div>  W、<div fontcolor=#ffff00> </div>"
        "<div fontcolor=#ff0000>W*</div></div>",
        0, 164);
    EXPECT_LE(rounding->getSize().width, 164);

    // The fixed seed and the plain remainder in pick give the same texts on every platform, so a
    // failure can be repeated. The standard distributions may differ between library
    // implementations.
    std::mt19937 random(7);
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    const char* colours[] = {"#ff0000", "#00ff00", "#0000ff", "#ffff00", "#ffffff"};
    // The newline has to stay last. The pick below reaches only the first ten entries in seven
    // cases out of eight, so forced line ends stay rare.
    const char* units[] = {"a", "W", "i", "啊", "、", " ", "1", "*", "m", "。", "\n"};
    for (int round = 0; round < 2000; ++round) {
        const int styles = 1 + pick(5);
        const bool images = pick(3) == 0;
        const bool sizes = pick(3) == 0;
        std::string text = "<div>";
        for (int piece = 0, n = 3 + pick(20); piece < n; ++piece) {
            std::string run;
            for (int u = 0, k = 1 + pick(6); u < k; ++u)
                run += units[pick(pick(8) == 0 ? 11 : 10)];
            // Up to twenty digits form one unit that cannot break. Without the letter,
            // neighbouring pieces could join into a number wider than the narrowest wrap.
            if (run.find('1') != std::string::npos) run += "a";  // keep digit runs short
            const int colour = pick(styles);
            const std::string size = sizes && pick(2) ? " fontsize=26" : "";
            // The first colour at the normal size is written without a tag, so default-coloured
            // text is mixed in with the tagged runs.
            text += colour == 0 && size.empty() ? run
                                                : std::string("<div fontcolor=") + colours[colour] +
                                                      size + ">" + run + "</div>";
            if (images && pick(6) == 0) text += std::string("<img src='") + kImage + "'/>";
        }
        text += "</div>";
        // Gives widths from 60 to 399, so each single unit fits and a line that is too wide can
        // only come from the breaking or the blanks.
        const double wrap = 60 + pick(340);
        const auto label = make(text, 0, wrap);
        EXPECT_LE(label->getSize().width, wrap) << text << " at " << wrap;
        // Detached after each round, so the labels do not pile up in the scene over 2000 rounds.
        label->removeFromParent();
    }
}

TEST_F(RichLabelTest, AnchorPlacesTheBoxAgainstThePosition) {
    auto label = make("ab");
    label->setPosition(100, 100);
    const engine::Size s = label->getSize();
    // The container's origin is the top left of the text, so its world point shows where the box
    // went; the label's own position stays at (100, 100) throughout.
    auto topLeft = [&] { return label->getContainer()->convertToWorldSpace({0, 0}); };
    EXPECT_EQ(topLeft(), (engine::Vec2{100, 100}));  // top-left anchor: the text hangs down
    label->setAnchorPoint(0, 0);
    EXPECT_EQ(topLeft(), (engine::Vec2{100, 100 + s.height}));  // stands above the origin
    label->setAnchorPoint(0.5, 0.5);
    EXPECT_EQ(topLeft(), (engine::Vec2{100 - s.width / 2, 100 + s.height / 2}));
    label->debugDraw();
    label->debugDraw(1);  // replaces the earlier drawing
    ASSERT_NE(label->getChildByName("richlabel.debug.drawnodes"), nullptr);
    EXPECT_EQ(
        std::count_if(label->getChildren().begin(), label->getChildren().end(),
                      [](const auto& c) { return c->getName() == "richlabel.debug.drawnodes"; }),
        1);
    // The box is given from its lower left corner. For a text 40 by 20 centred on (100, 100) it
    // starts at (80, 90).
    const engine::Rect bounds = label->getBoundingBox();
    EXPECT_DOUBLE_EQ(bounds.origin.x, 100 - s.width / 2);
    EXPECT_DOUBLE_EQ(bounds.origin.y, 100 - s.height / 2);
    EXPECT_DOUBLE_EQ(bounds.size.width, s.width);
    EXPECT_DOUBLE_EQ(bounds.size.height, s.height);
}

TEST_F(RichLabelTest, UniformLayoutDrawsOneLabelPerColour) {
    setOldVersionSwitch(false);
    const auto label =
        make("<div>a<div fontcolor=#ff0000>b</div>c<div fontcolor=#ff0000>d</div>\ne</div>", 7);
    const auto labels = label->getVisibleTextLabels();
    // Four changes of colour but two colours, so two labels: each holds all units of its colour,
    // over both lines.
    ASSERT_EQ(labels.size(), 2u);
    const std::string plain = labels[0]->getString();
    const std::string red = labels[1]->getString();
    EXPECT_EQ(labels[1]->getTextColor(), (engine::Color4B{255, 0, 0, 255}));
    EXPECT_EQ(plain.find_first_of("bd"), std::string::npos);
    EXPECT_EQ(red.find_first_of("ace"), std::string::npos);
    // Blanks stand for what the other colour draws between two units; the red blanks that
    // overshoot "a" push the plain text on by as much.
    const double blank = box(" ").width;
    // What rounding up to whole blanks adds. If "a" is 10 wide and a blank 4, the red label needs
    // 3 blanks for 2.5, which is 2 too wide. With "b" also 10 wide, the plain label then needs 12
    // / 4 = 3 blanks before "c".
    const double overshoot = (std::ceil(box("a").width / blank) - box("a").width / blank) * blank;
    const auto gap = static_cast<size_t>(std::ceil((overshoot + box("b").width) / blank));
    EXPECT_EQ(plain.substr(0, gap + 2), "a" + std::string(gap, ' ') + "c");
    EXPECT_NE(plain.find("\ne"), std::string::npos);
    for (const auto* l : labels) {
        EXPECT_EQ(l->getAnchorPoint(), (engine::Vec2{0, 1}));
        EXPECT_EQ(l->getPosition(), (engine::Vec2{0, 0}));
    }
    // Two lines and no spacing: the 7 given to make does not apply in the uniform layout.
    EXPECT_DOUBLE_EQ(label->getSize().height, box("a").height + box("e").height);

    // A relayout reuses the labels.
    label->setMaxWidth(box("a").width + box("b").width + overshoot);
    // Compares pointers, so the labels must be the same objects in the same order, not new ones
    // with equal text.
    EXPECT_EQ(label->getVisibleTextLabels(), labels);
    // The new wrap width ends exactly after "b" with its overshoot, so "c" is the first unit that
    // no longer fits.
    EXPECT_EQ(label->getElementWithRowCol(2, 1)->text, "c");
}

TEST_F(RichLabelTest, StyleRunLayoutPadsLabelsAroundNodes) {
    setOldVersionSwitch(false);
    const auto label = make(std::string("<div>ab<img src='") + kImage + "'/>c</div>");
    const double blank = box(" ").width;
    // The image is 24 wide. With a blank of 10 it takes 3 blanks, and the 6 left over push "c" to
    // the right and widen the label.
    const auto blanks = static_cast<size_t>(std::ceil(24 / blank));
    const auto labels = label->getVisibleTextLabels();
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0]->getString(), "ab" + std::string(blanks, ' ') + "c");
    const double lineHeight = std::max(box("a").height, 16.0);
    const double ab = box("a").width + box("b").width;
    const RichItem* image = label->getElementWithRowCol(1, 3);
    ASSERT_TRUE(image && image->node);
    // Nodes are placed by their centre, hence half of 24 after "ab" and half the line height down.
    // The text label starts at the left edge on the same middle line.
    EXPECT_EQ(image->node->getPosition(), (engine::Vec2{ab + 12, -lineHeight / 2}));
    EXPECT_EQ(labels[0]->getPosition(), (engine::Vec2{0, -lineHeight / 2}));
    const double overshoot = (blanks - 24 / blank) * blank;
    EXPECT_DOUBLE_EQ(label->getSize().width, ab + 24 + overshoot + box("c").width);
}

TEST_F(RichLabelTest, AdjacentRunLayoutJoinsRunsOfOneColourSource) {
    setOldVersionSwitch(true);
    const auto label = make("<div>ab<div fontcolor=#ff0000>cd</div>e</div>", 5);
    const auto labels = label->getVisibleTextLabels();
    // "ab" and "e" have the same colour but are not neighbours, so they do not share a label here,
    // unlike in the uniform layout.
    ASSERT_EQ(labels.size(), 3u);
    std::vector<std::string> texts;
    for (const auto* l : labels)
        texts.push_back(l->getString());
    // Sorted so that the check does not depend on the order in which the labels are returned.
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"ab", "cd", "e"}));
    const RichItem* a = label->getElementWithIndex(1);
    const double h = box("a").height;
    // A run's label is placed by its middle, so its x is half the width of "ab". Both units of the
    // run point to this one label, as the next check shows.
    EXPECT_EQ(a->label->getPosition(),
              (engine::Vec2{(box("a").width + box("b").width) / 2, -h / 2}));
    EXPECT_EQ(label->getElementWithIndex(2)->label, a->label);
    EXPECT_DOUBLE_EQ(label->getSize().height, h + 10);
    EXPECT_DOUBLE_EQ(label->getLineHeight(1), a->label->getBoundingBox().size.height);
    // A row past the last line has height 0.
    EXPECT_EQ(label->getLineHeight(9), 0);
}

TEST_F(RichLabelTest, HrefUnderlinesInItsColourAndClickIsNotUnderlined) {
    for (const bool oldSwitch : {false, true}) {
        setOldVersionSwitch(oldSwitch);
        const auto label = make("<div href=a fontcolor=#00ff00>ab</div><div click=b>cd</div>");
        const auto& lines = label->getUnderlineNode()->getPrimitives();
        // Only the href part counts here. Its two units "a" and "b" get a line each, or one line
        // together when they share a run label.
        ASSERT_EQ(lines.size(), oldSwitch ? 1u : 2u);  // one per run label, else one per unit
        for (const auto& line : lines) {
            EXPECT_EQ(line.kind, engine::DrawPrimitiveKind::Line);
            EXPECT_EQ(line.color, (engine::Color4F{0, 1, 0, 1}));
        }
        const engine::Size a = box("a");
        if (!oldSwitch) {
            EXPECT_EQ(lines[0].points[0], (engine::Vec2{0, -a.height}));
            // The line runs along the bottom of the unit and one point past its right edge, so the
            // lines of neighbouring units overlap and show no gap.
            EXPECT_EQ(lines[0].points[1], (engine::Vec2{a.width + 1, -a.height}));
        }
    }
}

TEST_F(RichLabelTest, LinksByKindAndPriority) {
    setOldVersionSwitch(false);
    auto label = make("<div>see <div href=h1 click=c1>both</div></div>");
    label->setPosition(100, 400);
    listen(*label);
    // Groups follow the div elements in order: the outer one is 1 and the nested one 2, so this is
    // the "b" of "both".
    const RichItem* both = label->getElementsWithGroup(2).front();
    tap(worldCentreOf(*label, *both));
    ASSERT_EQ(links.size(), 1u);
    // The part has both kinds, but one tap reports one link, and href wins by default.
    EXPECT_EQ(links[0].kind, "href");
    EXPECT_EQ(links[0].value, "h1");

    // The order of the list sets the priority: with click first, the same tap now reports the
    // click value.
    listen(*label, {"click", "href"});
    tap(worldCentreOf(*label, *both));
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[1].kind, "click");
    EXPECT_EQ(links[1].value, "c1");
    tap(worldCentreOf(*label, *label->getElementWithIndex(1)));  // "s" of the plain text
    EXPECT_EQ(links.size(), 2u);
    EXPECT_EQ(label->getDivArgs({"click"}).toText(), "c1");
    // A kind that no part of the text has gives nil, not an empty string.
    EXPECT_TRUE(label->getDivArgs({"nothing"}).isNil());
}

TEST_F(RichLabelTest, ALinkTakesTapsWhereItIsDrawnForEveryAnchor) {
    setOldVersionSwitch(false);
    const engine::Vec2 anchors[] = {{0, 1}, {0, 0}, {0.5, 0.5}, {1, 0}, {1, 1}, {0.5, 0}};
    for (const engine::Vec2& a : anchors) {
        links.clear();
        auto label = make("<div>see <div href=h1>link</div></div>");
        label->setAnchorPoint(a);
        label->setPosition(300, 300);
        listen(*label);
        // Worked out after the anchor and position are set, because the world point depends on
        // both.
        const engine::Vec2 onLink = worldCentreOf(*label, *label->getElementsWithGroup(2).front());
        tap(onLink);
        ASSERT_EQ(links.size(), 1u) << a.x << "," << a.y;
        EXPECT_EQ(links[0].value, "h1");
        // Just below and just right of the drawn text: no link there.
        const engine::Size s = label->getSize();
        // A whole height down or a whole width to the right leaves the one-line box from any point
        // inside it, whatever the anchor.
        tap(onLink - engine::Vec2{0, s.height});
        tap(onLink + engine::Vec2{s.width, 0});
        EXPECT_EQ(links.size(), 1u) << a.x << "," << a.y;
        // Taken out of the scene so that it cannot answer the taps meant for the next label at the
        // same position.
        label->removeFromParent();
    }
}

TEST_F(RichLabelTest, AdjacentRunLinkAreaBelongsToTheRunHead) {
    // A default-colour run spans the plain text and the link; its label counts for the head.
    const std::string text = "<div>ab<div href=x>cd</div></div>";
    for (const bool oldSwitch : {true, false}) {
        setOldVersionSwitch(oldSwitch);
        links.clear();
        auto label = make(text);
        label->setPosition(100, 400);
        listen(*label);
        const RichItem* c = label->getElementWithIndex(3);
        // The middle of "c" is summed from the unit widths because the adjacent-run layout has no
        // rectangle of its own for each unit.
        const engine::Vec2 local{box("a").width + box("b").width + box("c").width / 2,
                                 -box("c").height / 2};
        tap(label->getContainer()->convertToWorldSpace(local));
        // The link sets no colour, so with the switch on "abcd" is one run whose head "a" has no
        // link, and the tap on "c" reports nothing. With it off, "c" has its own area and reports
        // the link.
        EXPECT_EQ(links.size(), oldSwitch ? 0u : 1u) << c->text;
        label->removeFromParent();
    }
}

TEST_F(RichLabelTest, EscapedPlayerNameShowsLiterallyWithoutALink) {
    setOldVersionSwitch(false);
    const std::string name = "<div href=x>boss</div>";
    auto label = make("<div fontcolor=#ff0000>" + common::escapeRichText(name) + "</div>");
    label->setPosition(100, 400);
    listen(*label);
    EXPECT_EQ(joinedText(*label), name);
    // The escaped name adds no element of its own; only the outer div is parsed.
    EXPECT_EQ(label->getParsedElements().size(), 1u);
    EXPECT_TRUE(label->getDivArgs({"href", "click"}).isNil());
    // Taps each visible unit in turn, so a link hidden on any one of them would show up in the
    // list.
    label->walkElements([&](RichItem& item, int) {
        tap(worldCentreOf(*label, item));
        return false;
    });
    EXPECT_TRUE(links.empty());
    EXPECT_TRUE(label->getUnderlineNode()->getPrimitives().empty());

    // Unescaped, the same name becomes a link that acts when tapped.
    label->setString("<div fontcolor=#ff0000>" + name + "</div>");
    tap(worldCentreOf(*label, *label->getElementWithIndex(1)));
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0].value, "x");
}

TEST_F(RichLabelTest, RejectedTextsAndUnusableImages) {
    auto label = make("<div>ok</div>");
    const engine::Size before = label->getSize();
    label->setString("<div>a</div><span>b</span>");
    // A rejected text empties the label but does not lay it out again, so the size stays that of
    // the last accepted text.
    EXPECT_EQ(label->getSize(), before);
    EXPECT_EQ(label->getItemCount(), 0u);
    EXPECT_TRUE(label->getVisibleTextLabels().empty());
    // Setting the same rejected text a second time must not bring back any units.
    label->setString("<div>a</div><span>b</span>");
    EXPECT_EQ(label->getItemCount(), 0u);

    label->setString("<div>x<img src='missing.png'/><img src='/etc/hosts'/>y</div>");
    // One message for each unusable image. The rejected texts above reported nothing through this
    // hook, or the list would be longer.
    EXPECT_EQ(toasts(), (std::vector<std::string>{"富文本内容有问题", "富文本内容有问题"}));
    EXPECT_EQ(joinedText(*label), "xy");
}

TEST_F(RichLabelTest, RevealFadesItemsInTurn) {
    setOldVersionSwitch(false);
    auto label = make("<div>abc</div>");
    std::vector<std::string> revealed;
    // The first argument is the number of units revealed per second. Row and column count from 1,
    // so the first unit is recorded as "a11".
    label->playAnimation(10, [&](RichItem& item, int row, int column) {
        revealed.push_back(item.text + std::to_string(row) + std::to_string(column));
    });
    EXPECT_TRUE(label->isAnimationPlaying());
    base::SizedLabel* drawn = label->getVisibleTextLabels().at(0);
    EXPECT_EQ(drawn->getOpacity(), 0);
    // Ignored because a reveal is already playing: "second" does not appear in the list, and the
    // pace stays at ten units per second.
    label->playAnimation(1, [&](RichItem&, int, int) { revealed.push_back("second"); });
    // Item k is revealed at k / 10 s and fades in over 0.2 s.
    step(0.15);
    // The units are due at 0.1, 0.2 and 0.3 s, so at 0.15 s only the first has come.
    EXPECT_EQ(revealed, (std::vector<std::string>{"a11"}));
    step(0.2);
    EXPECT_EQ(revealed, (std::vector<std::string>{"a11", "b12", "c13"}));
    // All three units share this label. At 0.35 s the fade begun by the first has ended, and the
    // later units have not started it again. The reveal still counts as playing until the last
    // unit's fade ends at 0.5 s.
    EXPECT_EQ(drawn->getOpacity(), 255);
    EXPECT_TRUE(label->isAnimationPlaying());
    step(0.2);
    EXPECT_FALSE(label->isAnimationPlaying());

    label->playAnimation();
    step(0.05);
    label->stopAnimation();
    EXPECT_FALSE(label->isAnimationPlaying());
    // Stopped before the first unit was due, the label is shown in full at once instead of staying
    // transparent.
    EXPECT_EQ(drawn->getOpacity(), 255);
}

TEST_F(RichLabelTest, SingleElementModeLaysOutOnTheRichTextWidget) {
    auto label = make("<div>ab</div><div fontcolor=#ff0000>cd</div>", 0, 0, false);
    // A width of 0 that is given explicitly is kept. The default of 100 applies when the options
    // of this mode leave the width unset.
    EXPECT_EQ(label->getMaxWidth(), 0);
    RichLabelOptions single;
    single.isOld = false;
    auto fresh = RichLabel::create(single);
    EXPECT_EQ(fresh->getMaxWidth(), 100);

    ASSERT_EQ(label->getRichText()->getElements().size(), 2u);
    EXPECT_EQ(label->getItemCount(), 2u);  // one unit per element
    // The container still holds the layout used for measuring, but the rich text widget is what is
    // shown.
    EXPECT_FALSE(label->getContainer()->isVisible());
    EXPECT_TRUE(label->getRichText()->isVisible());
    EXPECT_DOUBLE_EQ(label->getSize().height, label->getRealSize().height);
    // Each element is one unit measured as one ideograph; the uniform layout adds the
    // overshoot of the blanks that stand for the first unit in the red label.
    EXPECT_GE(label->getSize().width, 2 * box("啊").width);
    EXPECT_LT(label->getSize().width, 2 * box("啊").width + box(" ").width);
}

}  // namespace
