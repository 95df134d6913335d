/*
 * Builds the quiz's side panel and forwards data updates to the information panel inside it.
 * Everything that folds away hangs on one sliding layout, while the arrow is a sibling of that
 * layout. Construction ends by selecting the tab, which creates the information panel and fills it
 * for the first time.
 */
#include "game/actionanswer/action_answer_floor_ui.h"

#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/tab_bar_button.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "game/actionanswer/action_answer_side_ui.h"

namespace game {

void ActionAnswerFloorUi::ctor() {
    setName("ActionAnswerFloorUi");
    setContentSize(kBgWidth, kBgHeight);
    // Anchored at the top right corner, so the owner positions the panel by that corner.
    setAnchorPoint(1, 1);
    slide = engine::Layout::create();
    slide->setName("slide");
    slide->setContentSize(kBgWidth, kBgHeight);
    addChild(slide);
    auto bg = common::createScale9Sprite(common::PathTool::getCommonRes("common_1034"),
                                         kBgWidth / 2, kBgHeight / 2);
    // The background is 300 high (340 - 40) and centred at 150, so it covers 0 to 300 and leaves
    // the top 40 for the tab strip.
    bg->setContentSize(kBgWidth, kBgHeight - 40);
    bg->setPositionY((kBgHeight - 40) / 2);
    slide->addChild(bg);
    // The one tab, its title picture in both states, on the strip above the background.
    common::TabBarEntry info;
    info.select_path = common::PathTool::getCommonRes("btn3_select");
    info.unselect_path = common::PathTool::getCommonRes("btn3_unselect");
    info.width = kTabWidth;
    info.height = kTabHeight;
    info.select_icon = common::PathTool::getTxtRes("xingxi1");
    info.unselect_icon = info.select_icon;
    tab_bar = common::TabBarButton::New(slide, common::TabBarButtonDirection::horizontal, 0);
    tab_bar->setPosition(0, kBgHeight - kTabHeight);
    tab_bar->getRoot()->setName("tab_bar");
    tab_bar->setTabArray(common::TabBarList(
        std::make_shared<const std::vector<common::TabBarEntry>>(1, std::move(info))));
    if (const auto t = tab_bar->getBtnByIndex(1)) t->getRoot()->setName("tab_1");
    // Outside the sliding part, so that it stays at the screen's edge while the panel is out.
    arrow =
        common::createImage(shared_from_this(), common::PathTool::getSidebarRes("sidebar_arrow"),
                            kBgWidth - 20, kBgHeight - kTabHeight / 2);
    arrow->setName("arrow");
    arrow->setScaleX(-1);  // drawn mirrored at first
    arrow->setTouchEnabled(true);
    // Held weakly, because the arrow belongs to this node and a shared pointer in its listener
    // would form a cycle that keeps both alive.
    const std::weak_ptr<ActionAnswerFloorUi> weak =
        std::static_pointer_cast<ActionAnswerFloorUi>(shared_from_this());
    arrow->addTouchEventListener([weak](engine::Widget*, TouchEventType t) {
        if (t != TouchEventType::ENDED) return;
        if (const auto s = weak.lock()) s->moveUiAction();
    });
    // Must come after slide exists, since it adds the information panel there.
    changeIndexHander(1);
}

void ActionAnswerFloorUi::changeIndexHander(int index) {
    cur_index = index;
    showMonUI(true);
}

// Creates the information panel on the first showing and afterwards only switches its visibility,
// so hiding one that was never shown creates nothing. Each showing also refreshes the data.
void ActionAnswerFloorUi::showMonUI(bool flag) {
    if (flag && !monUi) {
        monUi = ActionAnswerSideUI::create(ctrl);
        monUi->setPosition(5, 5);
        slide->addChild(monUi);
    }
    if (monUi) monUi->setVisible(flag);
    if (flag) updateFloorUi();
}

void ActionAnswerFloorUi::updateFloorUi() {
    if (monUi) monUi->onDataUpdate();
}

void ActionAnswerFloorUi::moveUiAction() {
    // The distance is 280, the panel's width plus 20, so the sliding part clears its own width.
    fold.toggle(slide, arrow, kBgWidth + 20);
}

}  // namespace game
