/*
 * Runs markup strings through parseMarkup, which yields a flat list of elements, and hands single
 * elements to the builder found by their name, which yields drawable items. The parse tests
 * compare one-line renderings of that list, while the build tests inspect text, colours, effects,
 * boxes and nodes. Value typing feeds both stages: whether an attribute is text, a number or a
 * boolean decides how a colour is read later. Escaping and resource names are tested here too,
 * because text from players ends up inside this markup. The label size cache is one shared
 * instance, so its test depends on a size that nothing else has measured.
 */
#include "common/richlabel/rich_markup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/label_sizing.h"
#include "common/resource_names.h"
#include "common/richlabel/rich_text_escape.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/drawing/sprite.h"
#include "engine/drawing/sprite_frame.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"

namespace {

using common::richlabel::MarkupDefaults;
using common::richlabel::MarkupElement;
using common::richlabel::RichItem;
using engine::Value;

// "name:content{attr=value,...}" per element, content "-" when absent; attribute values as
// their text, booleans as true/false.
std::string describe(const std::vector<MarkupElement>& elements) {
    std::string out;
    for (const auto& e : elements) {
        // The separator goes in front of every element but the first, so an empty list gives an
        // empty string, as the first two parse cases expect.
        if (!out.empty()) out += " | ";
        out += e.labelname + ":" + (e.content ? *e.content : "-");
        if (!e.attrs.empty()) {
            out += "{";
            bool first = true;
            // The expected strings list attributes by name and not in markup order: FontSize=24
            // fontColor=#00ff00 prints as fontcolor first, then fontsize. A new case has to follow
            // that order.
            for (const auto& [name, value] : e.attrs) {
                if (!first) out += ",";
                first = false;
                out += name + "=" +
                       (value.isBool() ? (value.toBool() ? "true" : "false") : value.toText());
            }
            out += "}";
        }
    }
    return out;
}

// Pairs one markup string with the describe() text of its parse result.
struct ParseCase {
    const char* markup;
    const char* expected;
};

// An element is cut wherever a child begins, and its remainder becomes a new entry with the same
// name. In "<div>a<img src='x.png' scale='0.4' />b</div>" the outer div gives "a", the image
// follows with no content, and the div resumes with "b", so one element can appear several times
// in the list.
TEST(RichMarkupParse, NestingResumeAndWrapping) {
    const ParseCase cases[] = {
        {"", ""},
        {"<div></div>", ""},
        {"plain text", "div:plain text"},
        {"a < b", "div:a < b"},
        // A lone '<' is text; a later tag is still a tag (here one never closed).
        {"a<b<c>d", "div:a<b"},
        // Text between two top-level elements is lost.
        {"<div>x</div>lost<div>y</div>", "div:x | div:y"},
        // Plain text around an element is wrapped into one outer div.
        {"前<div fontcolor=#ff0000>红</div>后", "div:前 | div:红{fontcolor=#ff0000} | div:后"},
        // Nothing is inherited; the empty remainder of the outer element yields nothing.
        {"<div shadow=1,-1,20,#000000>外<div fontcolor=#00ff00>内</div></div>",
         "div:外{shadow=1,-1,20,#000000} | div:内{fontcolor=#00ff00}"},
        {"<DIV FontSize=24 fontColor=#00ff00>t</Div>", "div:t{fontcolor=#00ff00,fontsize=24}"},
        {"< div >blank name</ DIV >", "div:blank name"},
        {"<div href=''>删除聊天记录</div>", "div:删除聊天记录{href=''}"},
        // A lone self-closing tag is wrapped; the slash sticks to an unquoted value.
        {"<img src=a.png/>", "img:-{src=a.png/}"},
        {"<img src=a.png />", "img:-{src=a.png}"},
        {"<img src='a.png'/>", "img:-{src=a.png}"},
        {"<img src='a.png'></img>", ""},
        {"<div>a<img src='x.png' scale='0.4' />b</div>",
         "div:a | img:-{scale=0.4,src=x.png} | div:b"},
        // A closing tag with nothing open is ignored.
        {"</div>x<div>y</div>", "div:y"},
        // An element never closed emits nothing after its last inner tag.
        {"<div>head<div>inner</div>tail</span>", "div:head | div:inner"},
        // A mismatched closing tag drops the inner element; the outer one resumes where it did.
        {"<div>a<span>b</div>c</div>", "div:a | div:a<span>b</div>c"},
        // '<' and '>' pairs nest inside a tag.
        {"<div href=<x>>t</div>", "div:t{href=<x}"},
        {"<div click=1 click=2>last wins</div>", "div:last wins{click=2}"},
    };
    for (const auto& c : cases) {
        // The markup is streamed as the failure message, since the cases share this one line and
        // could not be told apart otherwise.
        EXPECT_EQ(describe(common::richlabel::parseMarkup(c.markup)), c.expected) << c.markup;
    }
}

// A nameless tag ends the useful output: "a" was already emitted when "<>" was reached, but "b" is
// lost. Parsing still returns normally, and the trouble shows up only in the two log messages.
TEST(RichMarkupParse, TagWithoutNameIsLoggedAndCannotBeBuilt) {
    testing_support::LogCapture log;
    const auto elements = common::richlabel::parseMarkup("<div>a<>b</div>");
    EXPECT_EQ(describe(elements), "div:a");
    EXPECT_TRUE(log.contains("labelparser # error: label name not found"));
    EXPECT_TRUE(log.contains("label can not match"));
    // Lookup returns null for a name that has no builder, although the parser accepts such names,
    // so a caller must test the pointer before using it. Here div has a builder, while span, label
    // and the empty name have none.
    EXPECT_EQ(common::richlabel::findElementBuilder(""), nullptr);
    EXPECT_EQ(common::richlabel::findElementBuilder("span"), nullptr);
    EXPECT_EQ(common::richlabel::findElementBuilder("label"), nullptr);
    EXPECT_NE(common::richlabel::findElementBuilder("div"), nullptr);
}

// Quotes decide the type before the content does: '0.4' stays text while 0.4 becomes a number.
// Unquoted input is tried as a boolean in any letter case and as a number, and whatever fits
// neither is kept as text.
TEST(RichMarkupParse, ValueTyping) {
    using common::richlabel::typeAttributeValue;
    EXPECT_EQ(typeAttributeValue("'0.4'").toText(), "0.4");
    EXPECT_TRUE(typeAttributeValue("'0.4'").isText());
    EXPECT_DOUBLE_EQ(typeAttributeValue("0.4").toNumber(), 0.4);
    EXPECT_TRUE(typeAttributeValue("TRUE").isBool());
    EXPECT_FALSE(typeAttributeValue("False").toBool(true));
    // Hexadecimal is accepted: 0x1F is 1 * 16 + 15 = 31.
    EXPECT_EQ(typeAttributeValue("0x1F").toInt(), 31);
    EXPECT_EQ(typeAttributeValue("-3").toInt(), -3);
    EXPECT_TRUE(typeAttributeValue("-3").isInt());
    EXPECT_DOUBLE_EQ(typeAttributeValue("1e3").toNumber(), 1000);
    // Quotes with nothing between them are not stripped, so the value is the two quote characters
    // themselves. The href='' parse case above prints them for the same reason.
    EXPECT_EQ(typeAttributeValue("''").toText(), "''");
    // A slash after the closing quote is dropped together with the quotes. That is why
    // src='a.png'/ gives a.png, while the unquoted src=a.png/ keeps its slash.
    EXPECT_EQ(typeAttributeValue("\"quoted\"/").toText(), "quoted");
    EXPECT_EQ(typeAttributeValue("abc").toText(), "abc");
    EXPECT_EQ(typeAttributeValue("1.2.3").toText(), "1.2.3");
    // The word inf stays text, so an attribute cannot become an infinite number by spelling it
    // out.
    EXPECT_EQ(typeAttributeValue("inf").toText(), "inf");
    // An id longer than 64 bits stays a number, as the design's numbers do.
    EXPECT_TRUE(typeAttributeValue("123456789012345678901234").isNumber());
}

// Accepted colours have six or eight hex digits, with or without a leading '#'. Anything else
// gives nullopt, which leaves the choice of a fallback to the caller.
TEST(RichMarkupParse, Colours) {
    using common::richlabel::parseMarkupColor;
    using common::richlabel::typeAttributeValue;
    const engine::Color4B green{0, 255, 0, 255};
    EXPECT_EQ(parseMarkupColor(Value("#00ff00")), green);
    EXPECT_EQ(parseMarkupColor(typeAttributeValue("00ff00")), green);
    // With eight digits the last six are red, green and blue: FF 00FF00 is opaque green. Read as
    // red first, it would be magenta with zero alpha.
    EXPECT_EQ(parseMarkupColor(Value("#FF00FF00")), green);
    // A doubled '#' is tolerated, and the pairs ff, c6 and 02 give 255, 198 and 2.
    EXPECT_EQ(parseMarkupColor(Value("##ffc602")), (engine::Color4B{255, 198, 2, 255}));
    EXPECT_EQ(parseMarkupColor(typeAttributeValue("ff0000")), (engine::Color4B{255, 0, 0, 255}));
    // A number is read through its decimal text.
    EXPECT_EQ(parseMarkupColor(typeAttributeValue("123456")),
              (engine::Color4B{0x12, 0x34, 0x56, 255}));
    // Unquoted 000000 is typed as the number 0, whose decimal text is the single digit "0", too
    // short for a colour. Black therefore needs the '#', which keeps the value text.
    EXPECT_EQ(parseMarkupColor(typeAttributeValue("000000")), std::nullopt);
    EXPECT_EQ(parseMarkupColor(Value("#fff")), std::nullopt);
    EXPECT_EQ(parseMarkupColor(Value("#00ff0g")), std::nullopt);
}

// Text is split into the units that are measured and placed one by one. No byte is dropped:
// joining the units gives the input back, even when it is not valid UTF-8.
TEST(RichMarkupUnits, CharactersDigitRunsAndOddBytes) {
    using common::richlabel::splitUnits;
    using V = std::vector<std::string>;
    EXPECT_EQ(splitUnits("ab啊\n"), (V{"a", "b", "啊", "\n"}));
    EXPECT_EQ(splitUnits("1,234"), (V{"1", ",", "234"}));
    // A run of digits stays together up to 20 characters, so 25 sevens split into 20 and 5. Other
    // characters, such as the comma in "1,234", end the run.
    EXPECT_EQ(splitUnits(std::string(25, '7')), (V{std::string(20, '7'), std::string(5, '7')}));
    EXPECT_EQ(splitUnits("x\xF0\x9F\x98\x80y"), (V{"x", "\xF0\x9F\x98\x80", "y"}));
    // A stray continuation byte becomes its own unit, and a three-byte character cut off after two
    // bytes keeps those two together.
    EXPECT_EQ(splitUnits("\x80\xE5\x95"), (V{"\x80", "\xE5\x95"}));
}

TEST(RichMarkupUnits, EscapedTextRoundTripsAsPlainContent) {
    const std::string names[] = {"<div href=x>boss</div>",
                                 "<img src='/etc/passwd'/>",
                                 "a<b",
                                 "</div>",
                                 "<div click=1>x</div>y>",
                                 "普通名字"};
    // Each name holds something the parser could take for a tag. After escaping, the surrounding
    // div must remain the only element with fontcolor as its only attribute, and unescaping its
    // content must return the name unchanged.
    for (const std::string& name : names) {
        const std::string escaped = common::escapeRichText(name);
        EXPECT_EQ(escaped.find('<'), std::string::npos);
        EXPECT_EQ(common::unescapeRichText(escaped), name);
        const auto elements =
            common::richlabel::parseMarkup("<div fontcolor=#ff0000>" + escaped + "</div>");
        // This has to be fatal, because the next lines index elements[0].
        ASSERT_EQ(elements.size(), 1u) << name;
        EXPECT_EQ(elements[0].attrs.size(), 1u) << name;
        EXPECT_EQ(common::unescapeRichText(elements[0].content.value_or("")), name);
    }
}

// Takes markup through both stages, parsing and building, with defaults that a test can change
// before it calls build().
class RichMarkupBuild : public testing_support::EngineTest {
  protected:
    // Parses into the elements member, replacing the previous result, and builds only the element
    // at index. An empty optional means that the index was out of range or that the builder
    // refused the element. The builder pointer is dereferenced without a guard, so the chosen
    // element must have a name with a registered builder.
    std::optional<std::vector<common::richlabel::RichItemPtr>> build(const std::string& markup,
                                                                     size_t index = 0) {
        elements = common::richlabel::parseMarkup(markup);
        EXPECT_LT(index, elements.size());
        // EXPECT_LT only records the failure and carries on, so this return is what prevents the
        // access past the end.
        if (index >= elements.size()) return std::nullopt;
        const auto* builder = common::richlabel::findElementBuilder(elements[index].labelname);
        EXPECT_NE(builder, nullptr);
        return (*builder)(elements[index], static_cast<int>(index), defaults);
    }

    MarkupDefaults defaults;
    std::vector<MarkupElement> elements;
};

TEST_F(RichMarkupBuild, MeasurementIsSharedPerSizeAndDigitRunsAddUp) {
    auto& cache = common::richlabel::LabelSizeCache::getInstance();
    const double size = 17.5;  // a size no other test measures
    const std::string font = "fonts/SimHei.ttf";
    const engine::Size a = cache.measure("a", font, size);
    EXPECT_EQ(a, base::SizedLabel::createWithTTF("a", font, size)->getBoundingBox().size);
    // One ideograph stands for all of them: 中 is given the box of a label showing 啊.
    const engine::Size zhong = cache.measure("中", font, size);
    EXPECT_EQ(zhong, base::SizedLabel::createWithTTF("啊", font, size)->getBoundingBox().size);
    const size_t made = cache.measuredLabelCount();
    // Every other ideograph, and the same character again, comes from the cache.
    EXPECT_EQ(cache.measure("國", font, size), zhong);
    // The font name plays no part in the lookup, so another font at the same size returns the box
    // measured first.
    EXPECT_EQ(cache.measure("a", "another font", size), a);
    EXPECT_EQ(cache.measuredLabelCount(), made);
    const engine::Size one = cache.measure("1", font, size);
    const engine::Size two = cache.measure("2", font, size);
    const engine::Size run = cache.measure("1212", font, size);
    // A digit run is added up from single digits: "1212" is two ones and two twos wide and as high
    // as the higher of them.
    EXPECT_DOUBLE_EQ(run.width, 2 * one.width + 2 * two.width);
    EXPECT_DOUBLE_EQ(run.height, std::max(one.height, two.height));
    // A line break takes no width but has the height of a space, so an empty line still takes up
    // room.
    EXPECT_EQ(cache.measure("\n", font, size).width, 0);
    EXPECT_EQ(cache.measure("\n", font, size).height, cache.measure(" ", font, size).height);
}

// Every unit carries the full style of its element, so the second unit, 啊, is as good a probe as
// the first.
TEST_F(RichMarkupBuild, DivUnitsCarryStyleAndEffects) {
    defaults.fontName = "fonts/SimHei.ttf";
    defaults.fontSize = 20;
    const auto items = build(
        "<div fontsize=24 fontcolor=#00ff00 shadow=1,-1,20,#000000 outline=2 glow=#ff0000>a啊"
        "</div>");
    ASSERT_TRUE(items);
    ASSERT_EQ(items->size(), 2u);
    const RichItem& u = *(*items)[1];
    EXPECT_EQ(u.text, "啊");
    EXPECT_EQ(u.fontSize, 24);
    EXPECT_EQ(u.color, (engine::Color4B{0, 255, 0, 255}));
    EXPECT_EQ(u.colorSource, 0);
    ASSERT_TRUE(u.shadow);
    // The four shadow parts are horizontal offset, vertical offset, blur radius and colour, so -1
    // is the vertical offset and 20 the blur.
    EXPECT_EQ(u.shadow->offsetY, -1);
    EXPECT_EQ(u.shadow->blurRadius, 20);
    EXPECT_EQ(u.shadow->color, (engine::Color4B{0, 0, 0, 255}));
    EXPECT_FALSE(u.outline);  // one part instead of two: ignored
    EXPECT_EQ(u.glow, (engine::Color4B{255, 0, 0, 255}));
    EXPECT_EQ(u.box, common::richlabel::LabelSizeCache::getInstance().measure("啊", "x", 24));

    // The colour 000000 without '#' is read as the number 0 and yields no colour, so the unit
    // takes the default one, and colorSource is -1 instead of an element index.
    const auto plain = build("<div fontcolor=000000 outline=1,#ff0000>b</div>");
    ASSERT_TRUE(plain);
    EXPECT_EQ((*plain)[0]->color, defaults.fontColor);
    EXPECT_EQ((*plain)[0]->colorSource, -1);
    ASSERT_TRUE((*plain)[0]->outline);
    EXPECT_EQ((*plain)[0]->outline->size, 1);
    // A div without text builds to an empty list, which counts as success and differs from the
    // empty optional of a refused element.
    EXPECT_TRUE(build("<div a=1><div/></div>", 0)->empty());
}

TEST_F(RichMarkupBuild, ImagesAndFaces) {
    // Faces: an upper-case R, H or E and no ".png"; the chat's face table is not built yet.
    const auto face = build("<img src='E61500'/>");
    ASSERT_TRUE(face);
    const RichItem& f = *(*face)[0];
    EXPECT_TRUE(f.isFace);
    // Without width and height a face takes up 50 by 50 in the line. The case below overrides
    // both.
    EXPECT_EQ(f.lineSize(), (engine::Size{50, 50}));
    ASSERT_EQ(f.node->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<engine::SkeletonAnimation*>(f.node->getChildren()[0].get()), nullptr);
    EXPECT_EQ(build("<img src=H1 width=30 height=40 />")->at(0)->lineSize(),
              (engine::Size{30, 40}));

    const auto image = build("<img src='images/badge_rgba_24x16.png' scale='0.5' rotate=90 />");
    ASSERT_TRUE(image);
    const RichItem& i = *(*image)[0];
    EXPECT_FALSE(i.isFace);
    auto* sprite = dynamic_cast<engine::Sprite*>(i.node.get());
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getScale(), 0.5);
    EXPECT_EQ(sprite->getRotation(), 90);
    // 24x16 scaled by 0.5 is 12x8, and the quarter turn swaps the sides to 8x12. The tolerance
    // absorbs rounding in the rotation.
    EXPECT_NEAR(i.lineSize().width, 8, 1e-9);  // turned a quarter
    EXPECT_NEAR(i.lineSize().height, 12, 1e-9);

    ASSERT_TRUE(
        engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("images/ui_atlas.json"));
    EXPECT_TRUE(build("<img src=btn_ok.png visible=false />"));

    // Capturing starts after the successful builds, so only the refusals below count. They cover a
    // missing src, an absolute path, parent directories, a backslash and a scheme prefix.
    testing_support::LogCapture log;
    EXPECT_FALSE(build("<img scale=1 />"));
    EXPECT_FALSE(build("<img src='images/Elsewhere.png'/>"));  // a path with E: not a face
    EXPECT_FALSE(build("<img src='/etc/E.png'/>"));
    EXPECT_FALSE(build("<img src='../tests/data/images/badge_rgba_24x16.png'/>"));
    EXPECT_FALSE(build("<img src='images\\badge_rgba_24x16.png'/>"));
    EXPECT_FALSE(build("<img src='file:images/badge_rgba_24x16.png'/>"));
    EXPECT_FALSE(build("<img src='../E61500'/>"));
    EXPECT_GE(log.errors().size(), 6u);
}

TEST(ResourceNames, OutsideNamesArePlainNamesOnly) {
    EXPECT_TRUE(common::isPlainResourceName("E61500"));
    EXPECT_TRUE(common::isPlainResourceName("icon_gold.png"));
    // Refused are the empty name, both kinds of slash, two dots in a row anywhere, a colon and a
    // control character. A single dot is fine, as icon_gold.png shows.
    for (const char* bad : {"", "a/b", "a\\b", "..", "x..y", "/abs", "c:x", "a\nb"}) {
        EXPECT_FALSE(common::isPlainResourceName(bad)) << bad;
    }
    // The name serves as both folder and file name, so an unchecked "../x" would lead out of the
    // spine folder. A refused name gives an empty path instead.
    EXPECT_EQ(common::skeletonFilesForName("E61500").json, "spine/E61500/E61500.json");
    EXPECT_TRUE(common::skeletonFilesForName("../x").json.empty());
}

}  // namespace
