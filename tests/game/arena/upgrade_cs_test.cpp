// The promotion page's layout: the names the page looks up, each once under its parent, and
// the content a page shows before it is filled.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "game/arena/upgrade_cs.h"
#include "support/engine_fixture.h"

namespace {

using engine::NodePtr;

// Both helpers search the tree by name alone, so a test can ask about a node without spelling out
// its path.
class UpgradeCsTest : public testing_support::EngineTest {
  protected:
    // Every node's name -> (count, its parent's name).
    static std::map<std::string, std::pair<int, std::string>> names(const NodePtr& root) {
        // Nodes sharing a name share one entry: the count adds up, but the parent is overwritten
        // by the node visited last. The parent therefore means something only when the count is 1.
        // The root itself gets no entry, because the walk records children.
        std::map<std::string, std::pair<int, std::string>> out;
        // The lambda calls itself, so it needs a named std::function captured by reference; an
        // auto variable could not be used inside its own initializer.
        std::function<void(const NodePtr&)> walk = [&](const NodePtr& node) {
            for (const NodePtr& child : node->getChildren()) {
                auto& entry = out[child->getName()];
                ++entry.first;
                entry.second = node->getName();
                walk(child);
            }
        };
        walk(root);
        return out;
    }
    // Depth first, and the first match wins, so the answer is only certain for a name that occurs
    // once.
    static std::string text(const NodePtr& root, const std::string& name) {
        std::function<NodePtr(const NodePtr&)> find = [&](const NodePtr& node) -> NodePtr {
            for (const NodePtr& child : node->getChildren()) {
                if (child->getName() == name) return child;
                if (NodePtr found = find(child)) return found;
            }
            return nullptr;
        };
        const auto t = std::dynamic_pointer_cast<engine::Text>(find(root));
        return t ? t->getString() : "<none>";
    }
};

TEST_F(UpgradeCsTest, EveryNameThePageLooksUpIsOnceUnderItsParent) {
    const game::upgrade_cs::Layout layout = game::upgrade_cs::create();
    ASSERT_TRUE(layout.root);
    EXPECT_EQ(layout.root->getName(), "Layer");
    EXPECT_EQ(layout.animation["duration"].toInt(-1), 0);
    EXPECT_EQ(layout.animation["timeSpeed"].toInt(), 1);
    const auto all = names(layout.root);
    // Pairs of name and direct parent. Names outside this list are not checked, so a node may be
    // added to the layout without touching it.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"container_bg_layout", "Layer"},
        {"reward_layout", "container_bg_layout"},
        {"right_layout", "container_bg_layout"},
        {"current_reward_layout", "reward_layout"},
        {"current_reward_layout_0", "reward_layout"},
        {"enemy_layout", "right_layout"},
        {"fight_layout", "right_layout"},
        {"Image_1", "right_layout"},
        {"Image_1_0", "right_layout"},
        {"grade_txt", "down_sp"},
        {"exp_val_txt", "down_sp"},
        {"coin_val_txt", "down_sp"},
        {"icon_light", "current_reward_layout"},
        {"icon", "icon_light"},
        {"grade_txt_0", "down_sp_0"},
        {"exp_val_txt_0", "down_sp_0"},
        {"coin_val_txt_0", "down_sp_0"},
        {"icon_0", "icon_light_0"},
        {"zhuangshi1", "title_bar"},
        {"Image_25", "title_bar_0"},
        {"enemy1", "enemy_layout"},
        {"enemy2", "enemy_layout"},
        {"enemy3", "enemy_layout"},
        {"enemy_name1", "enemy_base1"},
        {"enemy_name3", "enemy_base3"},
        {"zhanli2", "enemy2"},
        {"Text_1_0_0", "enemy3"},
        {"Image_30_0", "enemy_layout"},
        {"Image_31_35_38", "Image_30_0_0"},
        {"desc1", "fight_layout"},
        {"desc2", "fight_layout"},
        {"cup_val", "fight_layout"},
        {"Image_29", "fight_layout"},
        {"fight_btn", "fight_layout"},
    };
    for (const auto& [name, parent] : expected) {
        // Has to stop the test here: at() throws on an absent key. The two checks after it let the
        // loop go on, so one run reports more than one misplaced name.
        ASSERT_TRUE(all.contains(name)) << name;
        EXPECT_EQ(all.at(name).first, 1) << name;
        EXPECT_EQ(all.at(name).second, parent) << name;
    }
}

TEST_F(UpgradeCsTest, AnUnfilledPageShowsTheLayoutsContentAndTwoTreesAreApart) {
    const auto a = game::upgrade_cs::create();
    const auto b = game::upgrade_cs::create();
    ASSERT_NE(a.root, b.root);
    for (const char* name : {"grade_txt", "grade_txt_0"})
        EXPECT_EQ(text(a.root, name), "青铜");
    // A sample from both reward panels, the cards and the requirement; the number is filler that
    // stays until the page writes its own.
    for (const char* name : {"exp_val_txt", "coin_val_txt_0", "zhanli1", "zhanli3", "cup_val"})
        EXPECT_EQ(text(a.root, name), "12345") << name;
    for (const char* name : {"enemy_name1", "enemy_name2", "enemy_name3"})
        EXPECT_EQ(text(a.root, name), "竞技场守备官");
    EXPECT_EQ(text(a.root, "desc1"), "依次击败以上3人可进阶到青铜三阶");
    EXPECT_EQ(text(a.root, "title_bar_txt_0"), "下一阶奖励");
    // Changing one tree leaves the other alone.
    auto grade = a.root->getChildByName("container_bg_layout");
    ASSERT_TRUE(grade);
    // Hidden in the first tree only. If create() handed out shared nodes, the same container would
    // be hidden in the second tree as well.
    grade->setVisible(false);
    EXPECT_TRUE(b.root->getChildByName("container_bg_layout")->isVisible());
    // getChildByName is followed one level at a time and the result is used unchecked, so this
    // chain depends on the nesting the test above pins down: fight_btn in fight_layout in
    // right_layout in the container.
    const auto fight =
        std::dynamic_pointer_cast<engine::Button>(b.root->getChildByName("container_bg_layout")
                                                      ->getChildByName("right_layout")
                                                      ->getChildByName("fight_layout")
                                                      ->getChildByName("fight_btn"));
    ASSERT_TRUE(fight);
    EXPECT_TRUE(fight->isTouchEnabled());
    EXPECT_TRUE(fight->isBright());
    EXPECT_EQ(fight->getTitleText(), "挑战");
    const auto card = b.root->getChildByName("container_bg_layout")
                          ->getChildByName("right_layout")
                          ->getChildByName("enemy_layout")
                          ->getChildByName("enemy2");
    // The size is read from the middle card, as built and before any model is placed on it.
    EXPECT_DOUBLE_EQ(card->getContentSize().width, 242);
    EXPECT_DOUBLE_EQ(card->getContentSize().height, 361);
}

}  // namespace
