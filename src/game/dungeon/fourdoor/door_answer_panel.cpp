/*
 * Frames the four-door question as a window: loading centres an 874 x 484 content node in the base
 * class's container and hangs a DoorAnswerView on it, updates are passed to that view, and closing
 * releases it.
 */
#include "game/dungeon/fourdoor/door_answer_panel.h"

#include "common/node_factories.h"
#include "common/path_tool.h"
#include "engine/widgets/image_view.h"
#include "game/dungeon/dungeon_ctrl.h"
#include "game/dungeon/fourdoor/door_answer_view.h"

namespace game {

DoorAnswerPanel::DoorAnswerPanel(DungeonCtrl& c) : ctrl(c) {
    bgReSize = engine::Size{kWidth, kHeight};
    title_assets = common::PathTool::getTxtRes("dt");
}

DoorAnswerPanel::~DoorAnswerPanel() = default;

void DoorAnswerPanel::loadCallBack() {
    const auto& container = getPanelContainer();
    // Without a container no view is made, and onUpdate then does nothing.
    if (!container) return;
    const engine::Size size = container->getContentSize();
    auto content =
        common::createLayout(container, (size.width - kContentW) / 2, (size.height - kContentH) / 2,
                             engine::Size{kContentW, kContentH});
    content->setName("content");
    main_view = DoorAnswerView::New(ctrl, content);
}

void DoorAnswerPanel::closeCallBack() {
    // The view's destructor takes its nodes out of the content node.
    main_view.reset();
}

void DoorAnswerPanel::onUpdate() {
    if (main_view) main_view->onDataUpdate();
}

engine::NodePtr DoorAnswerPanel::getActionNode() const {
    const auto& title = getModuleTitle();
    return engine::isLive(title) ? title : nullptr;
}

}  // namespace game
