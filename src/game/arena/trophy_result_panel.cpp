#include "game/arena/trophy_result_panel.h"

#include "common/global_constants.h"
#include "engine/widgets/layout.h"
#include "game/arena/trophy_arena_ctrl.h"

namespace game {

std::shared_ptr<TrophyResultPanel> TrophyResultPanel::New(TrophyArenaCtrl& controller) {
    return std::make_shared<TrophyResultPanel>(controller);
}

TrophyResultPanel::TrophyResultPanel(TrophyArenaCtrl& controller) : ctrl(controller) {
    is_full_screen = true;
}

TrophyResultPanel::~TrophyResultPanel() = default;

void TrophyResultPanel::createRootWnd() {
    const common::GlobalConstants& k = common::GlobalConstants::getInstance();
    auto layer = engine::Layout::create();
    layer->setContentSize(k.SCREEN_WIDTH, k.SCREEN_HEIGHT);
    layer->setTouchEnabled(true);
    layer->setName("trophy_result");
    root_wnd = layer;
}

void TrophyResultPanel::onDataUpdate(const engine::Value& record) {
    if (isRender || record.isNil()) return;
    isRender = true;
    shown = record;
}

void TrophyResultPanel::closeCallback() {
    isRender = false;
    shown = engine::Value();
    ctrl.backToView();
}

}  // namespace game
