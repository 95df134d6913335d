/*
 * Builds the particle editor's fixed widget tree and hands it back with no listeners attached.
 * create() makes the left column, its inner group and the record view; panel(), text() and
 * button() all finish in place(), which names, anchors, positions and parents a node. Captions and
 * buttons are centred on their point, while panels and page views hang from their lower left
 * corner. The names are the link to ParticleAttribute::onEnter, which finds nodes by them and adds
 * the behaviour, so a rename has to be made in both places.
 */
#include "debug/particle_attr_cs.h"

#include <string>

#include "common/global_constants.h"
#include "common/path_tool.h"
#include "engine/widgets/button.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/page_view.h"
#include "engine/widgets/text.h"

namespace debug::particle_attr_cs {

namespace {

constexpr const char* kFont = "fonts/SimHei.ttf";
constexpr double kFontSize = 20;

std::string res(const char* path) {
    return common::PathTool::checkRes(path);
}

template <class T>
std::shared_ptr<T> place(std::shared_ptr<T> node, const engine::NodePtr& parent, const char* name,
                         double x, double y, double anchorX = 0.5, double anchorY = 0.5) {
    node->setName(name);
    node->setAnchorPoint(anchorX, anchorY);
    node->setPosition(x, y);
    parent->addChild(node);
    return node;
}

engine::LayoutPtr panel(const engine::NodePtr& parent, const char* name, double x, double y,
                        double w, double h, const char* background) {
    auto p = engine::Layout::create();
    p->setContentSize(w, h);
    p->setTouchEnabled(true);
    p->setBackGroundImage(res(background));
    // Nine-slice stretching fits the picture to the panel's size while its corners keep theirs.
    p->setBackGroundImageScale9Enabled(true);
    return place(p, parent, name, x, y, 0, 0);
}

void text(const engine::NodePtr& parent, const char* name, const char* content, double x,
          double y) {
    place(engine::Text::create(content, kFont, kFontSize), parent, name, x, y);
}

void button(const engine::NodePtr& parent, const char* name, const char* title, double x,
            double y) {
    const std::string image = res("resource/common/btn/btn1.png");
    // One picture serves for all three button states.
    auto b = engine::Button::create(image, image, image);
    b->setScale9Enabled(true);
    b->setContentSize({144, 40});
    b->setTitleText(title);
    b->setTitleFontName(kFont);
    b->setTitleFontSize(kFontSize);
    place(b, parent, name, x, y);
}

}  // namespace

Layout create() {
    auto root = engine::Node::create();
    root->setName("Layer");
    // The columns stand at the screen's edges, which on a narrow or wide screen are not the
    // design frame's.
    const auto& k = common::GlobalConstants::getInstance();

    auto main = panel(root, "MainLayout", k.SCREEN_X, 0, 250, 720, "resource/common/bg/bg.png");
    text(main, "load_txt", "读取", 30, 560);
    text(main, "export_txt", "导出", 30, 500);
    auto group = panel(main, "NewLayout", 12, 280, 226, 200, "resource/common/bg/bg_1.png");
    text(group, "new_txt", "新建单粒子", 113, 175);
    text(group, "func_txt", "函数", 24, 140);
    auto funcs = engine::PageView::create();
    funcs->setContentSize(170, 40);
    funcs->setClippingEnabled(true);
    // Anchored at its lower left: 48 + 170 ends at 218, inside the group's width of 226.
    place(funcs, group, "func_view", 48, 120, 0, 0);
    // Both buttons get the same spot here; ParticleAttribute::onEnter lifts reset_btn by 100, to y
    // 250.
    button(main, "reset_btn", "重载当前数据", 125, 150);
    button(main, "copy_btn", "复制当前页", 125, 150);

    auto pages = engine::PageView::create();
    pages->setContentSize(250, 720);
    pages->setClippingEnabled(true);
    pages->setBackGroundImage(res("resource/common/bg/bg.png"));
    pages->setBackGroundImageScale9Enabled(true);
    // Its right edge meets the screen's: with that edge at 1280 the view starts at x 1030.
    place(pages, root, "SinglePage", k.SCREEN_RIGHT_X - 250, 0, 0, 0);

    engine::Value timeline = engine::Value::table();
    timeline.set("duration", int64_t{0});
    timeline.set("timeSpeed", int64_t{1});
    return {root, timeline};
}

}  // namespace debug::particle_attr_cs
