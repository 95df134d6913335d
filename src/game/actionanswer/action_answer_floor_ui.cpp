#include "game/actionanswer/action_answer_floor_ui.h"

#include "common/node_factories.h"
#include "common/path_tool.h"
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
    setAnchorPoint(1, 1);
    slide = engine::Layout::create();
    slide->setName("slide");
    slide->setContentSize(kBgWidth, kBgHeight);
    addChild(slide);
    auto bg = common::createScale9Sprite(common::PathTool::getCommonRes("common_1034"),
                                         kBgWidth / 2, kBgHeight / 2);
    bg->setContentSize(kBgWidth, kBgHeight - 40);
    bg->setPositionY((kBgHeight - 40) / 2);
    slide->addChild(bg);
    common::createImage(slide, common::PathTool::getTxtRes("xingxi1"), 60, kBgHeight - 20)
        ->setName("tab1");
    arrow = common::createImage(shared_from_this(), common::PathTool::getCommonRes("sidebar_arrow"),
                                -20, kBgHeight - 20);
    arrow->setName("arrow");
    arrow->setScaleX(-1);  // drawn mirrored at first
    arrow->setTouchEnabled(true);
    const std::weak_ptr<ActionAnswerFloorUi> weak =
        std::static_pointer_cast<ActionAnswerFloorUi>(shared_from_this());
    arrow->addTouchEventListener([weak](engine::Widget*, TouchEventType t) {
        if (t != TouchEventType::ENDED) return;
        if (const auto s = weak.lock()) s->moveUiAction();
    });
    changeIndexHander(1);
}

void ActionAnswerFloorUi::changeIndexHander(int index) {
    cur_index = index;
    showMonUI(true);
}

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
    fold.toggle(slide, arrow, kBgWidth + 20);
}

}  // namespace game
