/*
 * Builds the promotion page as a tree of named nodes at fixed positions and returns it with a
 * small timeline table. Each helper creates one kind of widget and passes it through place(),
 * which names it, positions it and hangs it under a parent that must already exist, so the tree is
 * built from the page down to its columns and cards. The names and nesting are a contract with
 * UpgradeView, which finds nodes by path: a renamed or moved node comes back to it as null. No
 * record is read here; the view writes the grade, reward, guardian and trophy values later.
 */
#include "game/arena/upgrade_cs.h"

#include <string>

#include "common/node_factories.h"
#include "common/path_tool.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/text.h"

namespace game::upgrade_cs {

using engine::NodePtr;
using engine::Value;

namespace {

constexpr const char* kFont = "fonts/SimHei.ttf";
const engine::Color4B kText{255, 255, 255};

std::string res(const char* path) {
    return common::PathTool::checkRes(path);
}

// The last step for every widget except the root. The default anchor of 0.5 makes x and y the
// node's centre, measured in the parent's own coordinates.
template <class T>
std::shared_ptr<T> place(std::shared_ptr<T> node, const NodePtr& parent, const char* name, double x,
                         double y, double anchorX = 0.5, double anchorY = 0.5) {
    node->setName(name);
    node->setAnchorPoint(anchorX, anchorY);
    node->setPosition(x, y);
    parent->addChild(node);
    return node;
}

// Panels are anchored at 0, 0, so x and y give a corner, unlike images, which are placed by their
// centre. Without a background the panel only groups its children, as enemy_layout and
// fight_layout do.
engine::LayoutPtr panel(const NodePtr& parent, const char* name, double x, double y, double w,
                        double h, const char* background = nullptr, bool scale9 = true) {
    auto p = engine::Layout::create();
    p->setContentSize(w, h);
    p->setTouchEnabled(true);
    if (background) {
        p->setBackGroundImage(res(background));
        p->setBackGroundImageScale9Enabled(scale9);
    }
    return place(p, parent, name, x, y, 0, 0);
}

std::shared_ptr<engine::ImageView> image(const NodePtr& parent, const char* name, const char* path,
                                         double x, double y, double width = 0, double height = 0) {
    auto i = engine::ImageView::create(res(path));
    // A width of 0 keeps the size the image came with, and the height is then ignored too.
    if (width > 0) common::sizeImage(*i, {width, height});
    return place(i, parent, name, x, y);
}

// With anchorX 0 the text starts at x and grows to one side, so a value of another length written
// later keeps its starting edge. The vertical anchor stays at the middle.
std::shared_ptr<engine::Text> textUpgradeCs(const NodePtr& parent, const char* name,
                                            const char* content, double x, double y,
                                            double size = 20, double anchorX = 0.5) {
    auto t = engine::Text::create(content, kFont, size);
    t->setTextColor(kText);
    return place(t, parent, name, x, y, anchorX, 0.5);
}

// A reward panel: suffix "" for the current grade, "_0" for the next one.
void rewardPanel(const NodePtr& column, const char* name, double y, const std::string& suffix,
                 const char* title, const char* ornament) {
    // Turns "icon" into "icon_0" for the second panel. UpgradeView::build composes the same names,
    // so both sides must change together. The ornament name is passed whole because it does not
    // follow the suffix pattern.
    const auto n = [&suffix](const char* base) { return std::string(base) + suffix; };
    auto p = panel(column, name, 0, y, 320, 285);
    auto bar =
        image(p, n("title_bar").c_str(), "resource/common/bg/bg_jianbian9.png", 160, 262, 300, 34);
    textUpgradeCs(bar, n("title_bar_txt").c_str(), title, 150, 17, 22);
    image(bar, ornament, "resource/common/bg/bg_20.png", 22, 17);
    auto light = image(p, n("icon_light").c_str(), "resource/arena/icon_light.png", 160, 168);
    // The icon is a child of the glow, so half of the glow's size centres it there whatever the
    // texture measures.
    const engine::Size halo = light->getContentSize();
    image(light, n("icon").c_str(), "resource/arena/reward_icon.png", halo.width / 2,
          halo.height / 2);
    auto down =
        image(p, n("down_sp").c_str(), "resource/common/bg/bg_jianbian2.png", 160, 82, 260, 34);
    textUpgradeCs(down, n("grade_txt").c_str(), "青铜", 130, 17, 22);
    // Negative y puts these rows below the strip while they remain its children. The strip is 34
    // high and centred at 82, so its lower edge is at 65; -16 and -46 land at 49 and 19 in the
    // panel.
    textUpgradeCs(down, n("desc_txt").c_str(), "每挑战成功额外奖励：", 10, -16, 18, 0);
    textUpgradeCs(down, n("exp_val_txt").c_str(), "12345", 10, -46, 18, 0);
    image(down, n("exp_sp").c_str(), "resource/common/exp.png", 100, -46);
    textUpgradeCs(down, n("coin_val_txt").c_str(), "12345", 140, -46, 18, 0);
    image(down, n("coin_sp").c_str(), "resource/common/coin.png", 230, -46);
}

// k runs from 1 to 3 and indexes the tables as k - 1; another value would read outside them. The
// number tag hangs on the enemies panel and not on the card, so its x is counted from the card's
// edge.
void card(const NodePtr& enemies, int k, double x) {
    static const char* const kBacks[] = {"resource/arena/arena_bg1.png",
                                         "resource/arena/arena_bg2.png",
                                         "resource/arena/arena_bg3.png"};
    static const char* const kPowerTitles[] = {"Text_1", "Text_1_0", "Text_1_0_0"};
    static const char* const kTags[] = {"Image_30", "Image_30_0", "Image_30_0_0"};
    static const char* const kDigitNames[] = {"Image_31", "Image_31_35", "Image_31_35_38"};
    static const char* const kDigits[] = {"resource/arena/1.png", "resource/arena/2.png",
                                          "resource/arena/3.png"};
    const std::string n = std::to_string(k);
    // The false switches nine-slice scaling off for the card picture; the other panels with a
    // background leave it on.
    auto c = panel(enemies, ("enemy" + n).c_str(), x, 5, 242, 361, kBacks[k - 1], false);
    auto plate =
        image(c, ("enemy_base" + n).c_str(), "resource/arena/shoubeiguan_base.png", 121, 24);
    const engine::Size size = plate->getContentSize();
    textUpgradeCs(plate, ("enemy_name" + n).c_str(), "竞技场守备官", size.width / 2,
                  size.height / 2, 20);
    textUpgradeCs(c, kPowerTitles[k - 1], "推荐战力：", 30, 62, 18, 0);
    textUpgradeCs(c, ("zhanli" + n).c_str(), "12345", 122, 62, 18, 0);
    auto tag = image(enemies, kTags[k - 1], "resource/common/title_tag.png", x + 215, 340);
    const engine::Size tagSize = tag->getContentSize();
    image(tag, kDigitNames[k - 1], kDigits[k - 1], tagSize.width / 2, tagSize.height / 2);
}

}  // namespace

Layout create() {
    auto root = engine::Node::create();
    root->setName("Layer");
    auto page = panel(root, "container_bg_layout", 0, 0, 1060, 590, "resource/common/bg/bg_1.png");

    auto rewards = panel(page, "reward_layout", 8, 10, 320, 570, "resource/common/bg/bg_19.png");
    rewardPanel(rewards, "current_reward_layout", 285, "", "当前奖励", "zhuangshi1");
    rewardPanel(rewards, "current_reward_layout_0", 0, "_0", "下一阶奖励", "Image_25");

    auto right = panel(page, "right_layout", 325, 10, 730, 570, "resource/common/bg/bg_19.png");
    auto enemies = panel(right, "enemy_layout", 0, 188, 730, 375);
    // Gives x = 2, 246 and 490: a card width of 242 plus a gap of 2.
    for (int k = 1; k <= 3; ++k)
        card(enemies, k, 2 + 244.0 * (k - 1));
    auto fight = panel(right, "fight_layout", 0, 0, 730, 180);
    textUpgradeCs(fight, "desc1", "依次击败以上3人可进阶到青铜三阶", 365, 140, 22);
    textUpgradeCs(fight, "desc2", "需要杯数到达:", 150, 90, 22, 0);
    textUpgradeCs(fight, "cup_val", "12345", 300, 90, 22, 0);
    image(fight, "Image_29", "resource/arena/common_cup.png", 385, 90);
    // One picture serves all three button states, so a disabled look has to come from elsewhere;
    // the view applies it with setChildUnEnabled.
    auto button = engine::Button::create(res("resource/common/btn/btn1.png"),
                                         res("resource/common/btn/btn1.png"),
                                         res("resource/common/btn/btn1.png"));
    button->setScale9Enabled(true);
    button->setContentSize({150, 62});
    button->setTitleText("挑战");
    button->setTitleFontName(kFont);
    button->setTitleFontSize(24);
    place(button, fight, "fight_btn", 600, 90);

    // The two strips frame the cards: this one lies in the gap between fight_layout, which ends at
    // 180, and enemy_layout, which starts at 188.
    auto lower = image(right, "Image_1", "resource/common/bg/bg_jianbian10.png", 365, 186, 720, 6);
    lower->setScaleY(-1);  // flipped vertically
    image(right, "Image_1_0", "resource/common/bg/bg_jianbian10.png", 365, 566, 720, 6);

    Value animation = Value::table();
    animation.set("duration", Value(0));
    animation.set("timeSpeed", Value(1));
    return {root, animation};
}

}  // namespace game::upgrade_cs
