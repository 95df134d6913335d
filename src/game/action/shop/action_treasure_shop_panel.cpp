/*
 * Hosts the coupon shop's content in a window: loading builds the view, each opening sends the
 * list request, and closing tears the view down.
 */
#include "game/action/shop/action_treasure_shop_panel.h"

#include "common/path_tool.h"
#include "game/action/action_ctrl.h"
#include "game/action/shop/action_ex_shop_view.h"

namespace game {

ActionTreasureShopPanel::ActionTreasureShopPanel(ActionCtrl* owner) : ctrl(owner) {
    title_assets = common::PathTool::getTxtRes("shop_title");
    open_mode = base::OpenMode::OPEN_ONLY;
    close_mode = base::CloseMode::CLOSE_DESTROY;
}

ActionTreasureShopPanel::~ActionTreasureShopPanel() = default;

void ActionTreasureShopPanel::loadCallBack() {
    main_view = ActionTreasureShop::New(ctrl, getPanelContainer());
}

void ActionTreasureShopPanel::openCallBack() {
    // The list comes as the answer, asked: the grid is built from it.
    if (ctrl) ctrl->sender12849();
}

void ActionTreasureShopPanel::closeCallBack() {
    // DeleteMe runs explicitly because getMainView hands out shared pointers, and another holder
    // could delay the destructor past the close.
    if (main_view) main_view->DeleteMe();
    main_view.reset();
}

}  // namespace game
