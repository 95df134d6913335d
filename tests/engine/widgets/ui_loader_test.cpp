/*
 * Loads JSON documents through UiLoader, from files and from strings, and compares the trees it
 * builds with text dumps written out by hand. Values the text dump leaves out are read back
 * through the typed getters of the nodes, looked up by name. Other tests clone whole and partial
 * trees, check the search order for names, and feed in bad documents while a log capture counts
 * the errors. A document that is bad as a whole gives null, while a bad node or property inside a
 * good one is logged and replaced by a default or left out.
 */
#include "engine/widgets/ui_loader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/screen_dump.h"
#include "engine/drawing/sprite.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "engine/widgets/text_field.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"

using engine::NodePtr;
using engine::UiLoader;

namespace {

// A number as the screen dump writes it.
std::string num(double v) {
    char buf[32];
    // Rounding to hundredths first makes halves go away from zero, whatever snprintf would do with
    // them.
    std::snprintf(buf, sizeof buf, "%.2f", std::round(v * 100) / 100);
    std::string s = buf;
    // The two decimals guarantee a point in the string, so the loop stops there at the latest and
    // never eats zeros of the whole part: 100 goes "100.00", "100.", "100", and 12.5 goes "12.50",
    // "12.5".
    while (s.back() == '0')
        s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
}

// The dumped size of a text in the default font, measured like the widgets measure it.
std::string textSize(const std::string& text, double fontSize) {
    // Measured at run time, so the expected dumps hold whatever metrics the font has.
    const auto s = engine::Label::createWithSystemFont(text, "", fontSize)->getContentSize();
    return "(" + num(s.width) + "," + num(s.height) + ")";
}

// Gives null both when no node has the name and when the first node with that name is not a T; a
// later node of the right type is not tried.
template <class T>
std::shared_ptr<T> child(const NodePtr& root, const char* name) {
    return std::dynamic_pointer_cast<T>(UiLoader::findChildByName(root, name));
}

// Layouts and their images come from tests/data, first on the fixture's search paths.
class UiLoaderTest : public testing_support::EngineTest {};

TEST_F(UiLoaderTest, LayoutFileBuildsTheTreeItDescribes) {
    testing_support::LogCapture log;
    NodePtr root = UiLoader::createNodeWithFile("layouts/shop_panel.json");
    ASSERT_TRUE(root);
    // The message after << is evaluated only when the check fails, so front() is never called on
    // an empty log.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();

    // One line per node, two more spaces per level, children in document order. The unnamed
    // Layouts are the inner containers of the scrolling widgets. The one in desc_scroll is 300
    // high in a view of 100, so it starts at 100 - 300 = -200, which shows its top. The two pages,
    // each 100 wide, make a container of 200 with the second page at x 100.
    const std::string expected =
        "Layout \"root\" pos=(0,0) size=(400,300) bg=solid(32,48,64,180) clip\n"
        "  ImageView \"back\" pos=(200,150) size=(380,280) images/panel_rgb_30x20.png scale9\n"
        "  Text \"title_label\" pos=(200,280) size=" +
        textSize("商店", 24) +
        " 商店\n"
        "  LoadingBar \"exp_bar\" pos=(20,20) size=(64,8) bar_fill.png 40% right\n"
        "  CheckBox \"auto_check\" pos=(40,60) size=(30,20) bg=images/panel_rgb_30x20.png "
        "cross=images/badge_rgba_24x16.png [selected]\n"
        "  TextAtlas \"price\" pos=(300,60) size=(56,20) \"1280\" "
        "atlas=images/widgets/digits_140x20.png\n"
        "  TextField \"count_input\" pos=(100,60) size=" +
        textSize("数量", 18) +
        " placeholder=数量\n"
        "  EditBox \"note_box\" pos=(250,20) size=(120,30) image=images/panel_rgb_30x20.png "
        "placeholder=备注\n"
        "  ListView \"goods_list\" pos=(20,100) size=(200,120) clip scroll=vertical items=2\n"
        "    Layout pos=(0,0) size=(200,120)\n"
        "      Layout \"item_1\" pos=(0,80) size=(200,40)\n"
        "        Text \"item_name\" pos=(100,20) size=" +
        textSize("Potion", 16) +
        " Potion\n"
        "      Layout \"item_2\" pos=(0,36) size=(200,40)\n"
        "  ScrollView \"desc_scroll\" pos=(230,100) size=(150,100) clip scroll=vertical\n"
        "    Layout pos=(0,-200) size=(150,300)\n"
        "      Text \"desc\" pos=(0,300) size=" +
        textSize("Restores 50 HP", 14) +
        " Restores 50 HP\n"
        "  PageView \"pages\" pos=(0,0) size=(100,50) [hidden] clip scroll=horizontal page=0/2\n"
        "    Layout pos=(0,0) size=(200,50)\n"
        "      Layout \"page_1\" pos=(0,0) size=(100,50)\n"
        "      Layout \"page_2\" pos=(100,0) size=(100,50)\n"
        "  Node \"effect_root\" pos=(10,10) size=(0,0)\n"
        "    Sprite \"star\" pos=(0,0) size=(18,14) icon_star.png\n"
        "  Button \"close_btn\" #7 pos=(380,280) size=(20,10) z=2 normal=btn_ok.png [normal] "
        "title=\"关闭\"\n";
    EXPECT_EQ(engine::dumpScreenTree(*root), expected);

    // What the dump does not show.
    auto star = child<engine::Sprite>(root, "star");
    ASSERT_TRUE(star);
    EXPECT_EQ(star->getRotation(), 30);
    EXPECT_EQ(star->getScaleX(), 2);
    EXPECT_EQ(star->getOpacity(), 128);
    // The outer parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(star->getColor(), (engine::Color3B{255, 0, 0}));
    EXPECT_EQ(child<engine::Text>(root, "title_label")->getTextColor(),
              engine::Color4B(255, 204, 0, 255));
    EXPECT_EQ(child<engine::Button>(root, "close_btn")->getTitleFontSize(), 12);
    auto input = child<engine::TextField>(root, "count_input");
    EXPECT_TRUE(input->isMaxLengthEnabled());
    EXPECT_EQ(input->getMaxLength(), 3);
    EXPECT_EQ(child<engine::EditBox>(root, "note_box")->getMaxLength(), 20);
    auto list = child<engine::ListView>(root, "goods_list");
    // This margin shows in the dump too: item_1 sits at 120 - 40 = 80, and item_2 at 80 - 4 - 40 =
    // 36.
    EXPECT_EQ(list->getItemsMargin(), 4);
    EXPECT_TRUE(list->isBounceEnabled());
    EXPECT_TRUE(std::dynamic_pointer_cast<engine::Layout>(root)->isTouchEnabled());
}

TEST_F(UiLoaderTest, ClonesDumpLikeTheOriginalAndAreTreesOfTheirOwn) {
    NodePtr root = UiLoader::createNodeWithFile("layouts/shop_panel.json");
    ASSERT_TRUE(root);
    // Kept as a string because the last comparison comes after root has been let go.
    const std::string dump = engine::dumpScreenTreeJson(*root);

    NodePtr copy = UiLoader::cloneNode(root);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, root);
    EXPECT_EQ(copy->getParent(), nullptr);
    EXPECT_EQ(engine::dumpScreenTreeJson(*copy), dump);

    // A subtree inside a list clones alone; its copies are widgets that work.
    NodePtr item = UiLoader::findChildByName(root, "item_1");
    NodePtr itemCopy = UiLoader::cloneNode(item);
    ASSERT_TRUE(itemCopy);
    // The list placed the original; the copy stands where the document puts it.
    EXPECT_EQ(item->getPositionY(), 80);
    EXPECT_EQ(itemCopy->getPosition(), (engine::Vec2{0, 0}));
    ASSERT_EQ(itemCopy->getChildrenCount(), 1u);
    // The children are compared, not the items themselves, whose positions differ and would show
    // in the first line of each dump.
    EXPECT_EQ(engine::dumpScreenTree(*itemCopy->getChildren()[0]),
              engine::dumpScreenTree(*item->getChildren()[0]));
    EXPECT_NE(UiLoader::findChildByName(itemCopy, "item_name"),
              UiLoader::findChildByName(item, "item_name"));
    EXPECT_EQ(child<engine::TextField>(copy, "count_input")->getMaxLength(), 3);

    // Clones can be cloned again, also once the original is gone.
    scene->addChild(copy);
    // root was never in the scene, so this drops the test's hold on it, while the scene keeps the
    // copy through the frame that follows.
    root.reset();
    step(0.1);
    NodePtr again = UiLoader::cloneNode(copy);
    ASSERT_TRUE(again);
    EXPECT_EQ(engine::dumpScreenTreeJson(*again), dump);

    // Captured from here on, so the count covers just the two refused clones: a node the loader
    // did not build, and null. Each logs one error.
    testing_support::LogCapture log;
    EXPECT_EQ(UiLoader::cloneNode(engine::Node::create()), nullptr);
    EXPECT_EQ(UiLoader::cloneNode(nullptr), nullptr);
    EXPECT_EQ(log.errors().size(), 2u);
}

TEST_F(UiLoaderTest, FindChildByNameTakesTheFirstDepthFirstMatch) {
    // The document names no version and still loads. One "x" lies deeper but earlier (tag 1), the
    // other higher but later (tag 2), so a breadth-first search would return 2.
    NodePtr root = UiLoader::createNodeFromJson(R"({"root": {"type": "Node", "name": "a",
        "children": [
          {"type": "Node", "name": "b", "children": [{"type": "Node", "name": "x", "tag": 1}]},
          {"type": "Node", "name": "x", "tag": 2},
          {"type": "ScrollView", "name": "s", "children": [{"type": "Node", "name": "deep"}]}
        ]}})");
    ASSERT_TRUE(root);
    // The search starts with the node it is given, not with its children.
    EXPECT_EQ(UiLoader::findChildByName(root, "a"), root);
    EXPECT_EQ(UiLoader::findChildByName(root, "x")->getTag(), 1);
    EXPECT_EQ(UiLoader::seekNodeByName(root, "x")->getTag(), 1);
    // Children of a scroll view sit under its inner container, and the search must pass through
    // that.
    EXPECT_TRUE(UiLoader::findChildByName(root, "deep"));
    EXPECT_EQ(UiLoader::findChildByName(root, "none"), nullptr);
    EXPECT_EQ(UiLoader::findChildByName(nullptr, "a"), nullptr);
}

TEST_F(UiLoaderTest, MissingAndMalformedDocumentsAreLoggedAndGiveNothing) {
    const struct {
        const char* text;  // nullptr: load the file named in `expect`
        const char* expect;
    } cases[] = {
        {nullptr, "layouts/none.json"},
        {nullptr, "layouts/broken.json"},
        {"", "not valid JSON"},
        {"[1, 2]", "must be an object"},
        {R"({"version": 2, "root": {"type": "Node"}})", "version 2"},
        {R"({"root": [1]})", "no \"root\""},
        {R"({"version": 1})", "no \"root\""},
    };
    for (const auto& c : cases) {
        // A new capture for each case, so errors of earlier cases do not count.
        testing_support::LogCapture log;
        const NodePtr node = c.text == nullptr ? UiLoader::createNodeWithFile(c.expect)
                                               : UiLoader::createNodeFromJson(c.text);
        EXPECT_EQ(node, nullptr) << c.expect;
        // An assertion, because the next line indexes the first error; a failure here also ends
        // the test before the remaining cases.
        ASSERT_EQ(log.errors().size(), 1u) << c.expect;
        EXPECT_NE(log.errors()[0].find(c.expect), std::string::npos) << log.errors()[0];
    }
}

TEST_F(UiLoaderTest, BadNodesAndPropertiesAreLoggedAndDefaulted) {
    testing_support::LogCapture log;
    NodePtr root = UiLoader::createNodeWithFile("layouts/odd_nodes.json");
    ASSERT_TRUE(root);
    // The unknown type and the missing type both become plain Nodes that keep their names, and
    // "ghost" keeps its position and child as well. The entry that is no object leaves no line at
    // all. A bad width falls back to 0 while the good height of 100 beside it stays.
    EXPECT_EQ(engine::dumpScreenTree(*root),
              "Layout \"root\" pos=(0,0) size=(0,100)\n"
              "  Node \"ghost\" pos=(5,6) size=(0,0)\n"
              "    Text \"inside\" pos=(0,0) size=" +
                  textSize("kept", 10) +
                  " kept\n"
                  "  Node \"no_type\" pos=(0,0) size=(0,0)\n"
                  "  Text \"odd\" pos=(0,0) size=(0,0)\n");
    EXPECT_EQ(root->getOpacity(), 255);
    auto odd = child<engine::Text>(root, "odd");
    EXPECT_EQ(odd->getFontSize(), engine::Text::kDefaultFontSize);
    EXPECT_EQ(odd->getTag(), engine::Node::kInvalidTag);
    EXPECT_TRUE(odd->isVisible());

    // Fragments in the order the loader meets the problems. They are matched by index below, so a
    // change in the order of reading nodes or properties fails the test even if the messages stay
    // the same.
    const std::vector<std::string> expected = {
        "root': property 'width' must be a number",
        "root': property 'opacity' must be a whole number in 0..255",
        "unknown node type 'Hologram'",
        "node without a \"type\"",
        "a node must be an object",
        "odd': property 'text' must be a string",
        "odd': property 'fontSize' must be a number",
        "odd': property 'textColor' must be a colour",
        "odd': property 'tag' must be a whole number",
        "odd': property 'visible' must be true or false",
    };
    // Stops before the loop, which indexes both lists with the same i.
    ASSERT_EQ(log.errors().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NE(log.errors()[i].find(expected[i]), std::string::npos) << log.errors()[i];
        EXPECT_NE(log.errors()[i].find("layouts/odd_nodes.json"), std::string::npos)
            << log.errors()[i];
    }
    // Logged, but not as an error: the ten errors are all accounted for above.
    EXPECT_TRUE(log.contains("unknown property 'speed'"));
    EXPECT_FALSE(log.contains("'glow'"));  // the unknown type's own error covers its properties
}

}  // namespace
