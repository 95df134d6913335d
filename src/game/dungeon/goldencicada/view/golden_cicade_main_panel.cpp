/*
 * Hosts a single GoldenCicadaJoinUI page centred in the window's container. The page is created
 * when the window has loaded, and its notifiers are switched off before the window lets go of it,
 * either on closing or in the destructor.
 */
#include "game/dungeon/goldencicada/view/golden_cicade_main_panel.h"

#include "common/path_tool.h"
#include "engine/widgets/layout.h"
#include "game/dungeon/goldencicada/golden_cicada_const.h"
#include "game/dungeon/goldencicada/view/golden_cicada_join_ui.h"

namespace game {

std::shared_ptr<GoldenCicadeMainPanel> GoldenCicadeMainPanel::New(GoldenCicadeCtrl& ctrl) {
    return std::make_shared<GoldenCicadeMainPanel>(ctrl);
}

GoldenCicadeMainPanel::GoldenCicadeMainPanel(GoldenCicadeCtrl&) {
    title_assets = common::PathTool::getTxtRes("shishijinchan");
    panel_tag = GoldenCicadaConst::PANEL_TAG;
}

// Covers a window destroyed without closeCallBack having run; after a close joinUI is empty, so
// the notifiers are not switched off twice.
GoldenCicadeMainPanel::~GoldenCicadeMainPanel() {
    if (joinUI) joinUI->registerNotifers(false);
}

void GoldenCicadeMainPanel::loadCallBack() {
    createUI();
}

void GoldenCicadeMainPanel::createUI() {
    const auto container = getPanelContainer();
    if (!container) return;
    joinUI = GoldenCicadaJoinUI::create();
    const engine::Size size = container->getContentSize();
    joinUI->setPosition((size.width - GoldenCicadaJoinUI::kWidth) / 2,
                        (size.height - GoldenCicadaJoinUI::kHeight) / 2);
    container->addChild(joinUI);
}

void GoldenCicadeMainPanel::closeCallBack() {
    if (!joinUI) return;
    // The page stops listening before it goes with the node tree.
    joinUI->registerNotifers(false);
    joinUI.reset();
}

}  // namespace game
