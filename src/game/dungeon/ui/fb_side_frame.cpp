/*
 * Lays out a side bar of two tabs above a shared area and switches which of two nodes is visible
 * there. buildFrame must run first, since the tab and slide methods use the nodes it creates. Taps
 * reach changeIndexHander and moveUiAction through weak references; cur_index holds the selected
 * tab, and the fold object keeps the sliding state.
 */
#include "game/dungeon/ui/fb_side_frame.h"

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/widgets/image_view.h"

namespace game {

using common::PathTool;

namespace {

constexpr double kArrowW = 40;

// Acts on the release, not the press; the listener takes over fn, so whatever fn captures lives as
// long as the listener.
void onTap(const std::shared_ptr<engine::Widget>& w, std::function<void()> fn) {
    w->setTouchEnabled(true);
    w->addTouchEventListener(
        [fn = std::move(fn)](engine::Widget*, engine::Widget::TouchEventType t) {
            if (t == engine::Widget::TouchEventType::ENDED) fn();
        });
}

}  // namespace

void FbSideFrame::buildFrame(double panelWidth, double panelHeight, const std::string& tab1,
                             const std::string& tab2) {
    panel_w = panelWidth;
    // The tabs stand on top of the panel: a panel 200 high makes the frame 248 high, with the tab
    // centres at 224.
    setContentSize({panelWidth, panelHeight + kTabH});
    const auto self = shared_from_this();
    // The listeners sit on nodes below this frame, so a strong capture would keep the frame alive
    // through its own children.
    const std::weak_ptr<FbSideFrame> weak = std::static_pointer_cast<FbSideFrame>(self);
    moving = engine::Node::create();
    moving->setName("moving");
    addChild(moving);
    const double tabY = panelHeight + kTabH / 2;
    tab1_bg = common::createSizedImage(moving, PathTool::getCommonRes("tab_select"), {kTabW, kTabH},
                                       kTabW / 2, tabY);
    tab1_bg->setName("tab1");
    tab1_title =
        common::createLabel(kTabTitle, {}, {}, kTabW / 2, kTabH / 2, tab1, tab1_bg, 2, {0.5, 0.5});
    tab1_title->setName("tab1_title");
    // Tab 1 ends at 110 and tab 2 is centred at 169, which leaves a gap of 4 between them.
    tab2_bg = common::createSizedImage(moving, PathTool::getCommonRes("tab_unselect"),
                                       {kTabW, kTabH}, kTabW * 1.5 + 4, tabY);
    tab2_bg->setName("tab2");
    common::createLabel(kTabTitle, {}, {}, kTabW / 2, kTabH / 2, tab2, tab2_bg, 2, {0.5, 0.5})
        ->setName("tab2_title");
    onTap(tab1_bg, [weak] {
        if (const auto s = weak.lock()) s->changeIndexHander(1);
    });
    onTap(tab2_bg, [weak] {
        if (const auto s = weak.lock()) s->changeIndexHander(2);
    });
    panel = engine::Node::create();
    panel->setName("panel");
    panel->setContentSize({panelWidth, panelHeight});
    moving->addChild(panel);
    team = engine::Node::create();
    team->setName("team");
    // Matches cur_index, which starts at 1.
    team->setVisible(false);
    moving->addChild(team);
    // The arrow is not on the sliding node: it stays where it is.
    arrow = common::createImage(self, PathTool::getFbCommon("fb_arrow"), panelWidth - kArrowW / 2,
                                tabY);
    arrow->setName("arrow");
    arrow->setScaleX(-1);
    onTap(arrow, [weak] {
        if (const auto s = weak.lock()) s->moveUiAction();
    });
}

void FbSideFrame::setTabTitle(const std::string& text) {
    if (tab1_title) tab1_title->setString(text);
}

void FbSideFrame::changeIndexHander(int index) {
    // A tap on the selected tab changes no visibility; only tab 2 reacts to it.
    if (index == cur_index) {
        if (index == 2) base::FeatureLinks::call("TeamCtrl.openTeamView");
        return;
    }
    // Stored before onTeamShown runs, so the hook already sees tab 2 as selected.
    cur_index = index;
    tab1_bg->loadTexture(PathTool::getCommonRes(index == 1 ? "tab_select" : "tab_unselect"));
    tab2_bg->loadTexture(PathTool::getCommonRes(index == 2 ? "tab_select" : "tab_unselect"));
    panel->setVisible(index == 1);
    team->setVisible(index == 2);
    if (index == 2) onTeamShown();
}

void FbSideFrame::moveUiAction() {
    // The distance is the panel's width plus the gap: a panel 200 wide moves by 220.
    fold.toggle(moving, arrow, panel_w + kSlideGap);
}

}  // namespace game
