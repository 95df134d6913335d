/*
 * Checks the tree that arena_cs::create() builds: names, nesting, sizes, default texts and touch
 * flags. onlyChild() and path() walk down one level at a time, so a node that moved to another
 * parent fails even if its name still exists somewhere. Further tests show that two created trees
 * share no nodes, and that an empty layout file still gives a root.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "engine/widgets/ui_loader.h"
#include "game/arena/arena_cs.h"
#include "support/config_fixture.h"
#include "support/log_capture.h"

namespace {

using engine::NodePtr;
using engine::UiLoader;

class ArenaLayoutTest : public testing_support::ConfigTest {};

// The child of `parent` named `name`, checked to be the only one of that name among them.
NodePtr onlyChild(const NodePtr& parent, const std::string& name) {
    NodePtr found;
    int count = 0;
    // A null parent gives null without a failure of its own, so the caller's check on the result
    // is what reports it.
    if (!parent) return nullptr;
    // A scroll view keeps its content in an inner container, so that container's children are the
    // ones to search.
    const auto scroll = std::dynamic_pointer_cast<engine::ScrollView>(parent);
    const auto& children =
        scroll ? scroll->getInnerContainer()->getChildren() : parent->getChildren();
    for (const auto& c : children) {
        if (c->getName() != name) continue;
        // The search goes on after a match in order to count duplicates. With two of the same name
        // the last is returned and the count check fails, but the test continues.
        found = c;
        ++count;
    }
    EXPECT_EQ(count, 1) << name << " under " << parent->getName();
    return found;
}

// Follows the names from the root, one level for each, and stops with null at the first missing
// one. An empty list gives the root itself.
NodePtr path(const NodePtr& root, const std::vector<std::string>& names) {
    NodePtr at = root;
    for (const auto& n : names) {
        at = onlyChild(at, n);
        if (!at) return nullptr;
    }
    return at;
}

std::string text(const NodePtr& node) {
    const auto t = std::dynamic_pointer_cast<engine::Text>(node);
    // Null and nodes of other types give the same marker text, so a comparison fails visibly
    // instead of crashing.
    return t ? t->getString() : "<no text>";
}

TEST_F(ArenaLayoutTest, EveryLookedUpNameSitsOnceUnderItsParent) {
    // Has to exist before create() runs, since the errors of the loading are examined at the end
    // of this test.
    testing_support::LogCapture log;
    const game::LayoutRecord page = game::arena_cs::create();
    ASSERT_NE(page.root, nullptr);
    EXPECT_EQ(page.root->getName(), "Layer");
    // A page without a timeline: zero length at normal speed.
    EXPECT_EQ(page.animation.duration, 0);
    EXPECT_EQ(page.animation.timeSpeed, 1);

    const NodePtr bg = path(page.root, {"container_bg_layout"});
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->getContentSize(), (engine::Size{1060, 590}));
    for (const char* name : {"top_node", "main_layout", "bottom_layout", "Image_37"})
        EXPECT_NE(onlyChild(bg, name), nullptr) << name;

    const NodePtr top = path(bg, {"top_node"});
    for (const char* name : {"shop_btn", "rank_btn", "buzhen_btn", "refresh_btn"}) {
        const auto button = std::dynamic_pointer_cast<engine::Button>(onlyChild(top, name));
        ASSERT_NE(button, nullptr) << name;
        EXPECT_TRUE(button->isVisible()) << name;
        EXPECT_TRUE(button->isTouchEnabled()) << name;
    }
    struct Caption {
        const char* caption;
        const char* title;
        const char* value;
        const char* shown;
    };
    // The value label is looked up under its caption, not beside it, so code that moves or hides a
    // caption takes the value along.
    for (const Caption& c : {Caption{"cup_txt", "我的战绩", "cup_val_txt", "123456"},
                             Caption{"fame_txt", "我的声望", "fame_val_txt", "123456"},
                             Caption{"challenge_txt", "挑战次数", "challenge_val", "10"}}) {
        const NodePtr caption = onlyChild(top, c.caption);
        EXPECT_EQ(text(caption), c.title);
        EXPECT_EQ(text(onlyChild(caption, c.value)), c.shown);
    }
    // The icons hang under the caption labels as well, and each base_sp name belongs to one
    // particular caption.
    for (const auto& [caption, icon] : {std::pair{"cup_txt", "cup_sp"},
                                        {"fame_txt", "fame_sp"},
                                        {"cup_txt", "base_sp_1"},
                                        {"fame_txt", "base_sp_4"},
                                        {"challenge_txt", "base_sp_4_8"}})
        EXPECT_NE(path(top, {caption, icon}), nullptr) << icon;

    const NodePtr band = path(bg, {"main_layout"});
    // Starts below zero so that a first slot at x 0 passes; from then on each slot must stand
    // strictly to the right of the one before.
    double lastX = -1;
    for (int i = 1; i <= 5; ++i) {
        // Slots are numbered from one: hero_1 to hero_5.
        const NodePtr slot = onlyChild(band, "hero_" + std::to_string(i));
        ASSERT_NE(slot, nullptr);
        EXPECT_GT(slot->getPositionX(), lastX) << "slots stand left to right";
        lastX = slot->getPositionX();
        EXPECT_EQ(slot->getContentSize(), (engine::Size{154, 192}));
        for (const char* name : {"bg", "hero_btn", "lev_career", "lev_career2", "cup_num", "cup"})
            EXPECT_NE(onlyChild(slot, name), nullptr) << name;
        // The portrait sits inside the frame button, one level deeper than the other parts of the
        // slot.
        EXPECT_NE(path(slot, {"hero_btn", "hero_head"}), nullptr);
        EXPECT_EQ(text(onlyChild(slot, "lev_career")), "25级天宫");
        EXPECT_EQ(text(onlyChild(slot, "lev_career2")), "25级");
        EXPECT_EQ(text(onlyChild(slot, "cup_num")), "12345");
        // The head frame lets touches through to the card.
        const auto head = std::dynamic_pointer_cast<engine::Button>(onlyChild(slot, "hero_btn"));
        ASSERT_NE(head, nullptr);
        EXPECT_FALSE(head->isTouchEnabled());
    }

    const NodePtr bottom = path(bg, {"bottom_layout"});
    EXPECT_NE(path(bottom, {"report_top_sp", "arena_desc_btn"}), nullptr);
    EXPECT_EQ(text(path(bottom, {"report_top_sp", "report_title_sp"})), "最新战报");
    const auto list =
        std::dynamic_pointer_cast<engine::ScrollView>(onlyChild(bottom, "ScrollView_1"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getContentSize(), (engine::Size{1028, 240}));
    // The layout supplies an empty list, so report rows have to be added by the code that uses the
    // page.
    EXPECT_TRUE(list->getInnerContainer()->getChildren().empty());
    // The images are assets not shipped here; the layout itself loads without a fault.
    for (const auto& e : log.errors())
        if (e.find("TextureCache") == std::string::npos) ADD_FAILURE() << e;
}

TEST_F(ArenaLayoutTest, EachCreateBuildsItsOwnTree) {
    const game::LayoutRecord first = game::arena_cs::create();
    const game::LayoutRecord second = game::arena_cs::create();
    ASSERT_NE(first.root, second.root);
    // Unlike onlyChild() this finds a node at any depth: cup_val_txt lies under cup_txt, itself
    // under top_node.
    const auto value = std::dynamic_pointer_cast<engine::Text>(
        UiLoader::findChildByName(first.root, "cup_val_txt"));
    ASSERT_NE(value, nullptr);
    value->setString("7");
    const NodePtr slot = UiLoader::findChildByName(first.root, "hero_3");
    ASSERT_NE(slot, nullptr);
    // One text is changed and one slot removed in the first tree; the second must still show
    // 123456 and its own hero_3.
    slot->removeFromParent();
    EXPECT_EQ(text(UiLoader::findChildByName(second.root, "cup_val_txt")), "123456");
    EXPECT_NE(UiLoader::findChildByName(second.root, "hero_3"), nullptr);
}

TEST_F(ArenaLayoutTest, AMissingLayoutFileGivesAnEmptyPage) {
    // Empty content takes the place of the layout for this test.
    patch("layouts/arena_cs", "");
    testing_support::LogCapture log;
    const game::LayoutRecord page = game::arena_cs::create();
    // The root exists even without a layout, so what a caller has to check for is the missing
    // container, not a null root.
    ASSERT_NE(page.root, nullptr);
    EXPECT_EQ(page.root->getName(), "Layer");
    EXPECT_EQ(UiLoader::findChildByName(page.root, "container_bg_layout"), nullptr);
    EXPECT_FALSE(log.errors().empty());
}

}  // namespace
