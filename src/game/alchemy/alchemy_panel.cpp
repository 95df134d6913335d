/*
 * Puts an AlchemyView inside a framed window and keeps it only from loadCallBack to closeCallBack,
 * with setDataVo passing refreshes on while it exists.
 */
#include "game/alchemy/alchemy_panel.h"

#include "common/node_factories.h"
#include "common/path_tool.h"
#include "game/alchemy/alchemy_crtl.h"
#include "game/alchemy/alchemy_view.h"

namespace game {

AlchemyPanel::AlchemyPanel(AlchemyCrtl& c) : ctrl(c) {
    bgReSize = engine::Size{kWidth, kHeight};
    title_assets = common::PathTool::getTxtRes("alchemy_ldl");
    panel_tag = "alchemy";
    popup_data = engine::Value::table();
    popup_data.set("name", engine::Value("alchemy"));
}

AlchemyPanel::~AlchemyPanel() = default;

void AlchemyPanel::openPanel() {
    if (!isOpen()) open();
}

// A refresh before loading or after closing is dropped, as main_view is null then.
void AlchemyPanel::setDataVo() {
    if (main_view) main_view->setDataVo();
}

void AlchemyPanel::loadCallBack() {
    const auto& container = getPanelContainer();
    // Without a container main_view stays null, which setDataVo tolerates.
    if (!container) return;
    const engine::Size size = container->getContentSize();
    // Half of the leftover width and height on each side centres the content.
    auto content = common::createLayout(container, (size.width - AlchemyView::kWidth) / 2,
                                        (size.height - AlchemyView::kHeight) / 2,
                                        engine::Size{AlchemyView::kWidth, AlchemyView::kHeight});
    content->setName("content");
    main_view = AlchemyView::New(ctrl, content);
}

void AlchemyPanel::closeCallBack() {
    main_view.reset();
}

}  // namespace game
