/*
 * Lets the player pick one of six die faces and hands the number to a callback.
 * openPanelByCallBack stores the callback, createRootWnd builds the cells, choose marks one, and
 * confirm reports it and closes. The choice is kept in select, which is cleared on building and on
 * closing, so none carries over to the next opening.
 */
#include "game/action/skytreasure/action_sky_treasure_select_dice_view.h"

#include "common/custom_button.h"
#include "common/dungeon_ui_common.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"
#include "game/action/shop/shop_view_tool.h"

namespace game {

namespace {
// A die cell and its selection frame.
constexpr double kDieSide = 100;
}  // namespace

ActionSkyTreasureSelectDiceView::ActionSkyTreasureSelectDiceView(ActionCtrl* owner) : ctrl(owner) {}

void ActionSkyTreasureSelectDiceView::openPanelByCallBack(Callback callback) {
    // Replaced even when the picker is already open, so a confirm goes to the latest caller.
    call_back = std::move(callback);
    if (!isOpen()) open();
}

void ActionSkyTreasureSelectDiceView::createRootWnd() {
    select.reset();
    auto root = dungeon_ui::createDimRoot("select_dice_view");
    root_wnd = root;
    // The listeners live on nodes this view owns, so a strong pointer in them would form a cycle
    // and keep the view alive.
    const std::weak_ptr<ActionSkyTreasureSelectDiceView> weak = weak_from_this();
    const auto closer = [weak] {
        if (const auto self = weak.lock()) self->closePicker();
    };
    // A touch on the dimmed root closes as the close button does, without calling the callback.
    shop_view::onEnded(*root, closer);
    auto panel = dungeon_ui::createCentrePanel(root, WIDTH, HEIGHT, "panel");
    common::createSprite(common::PathTool::getActionRes("action_luckydice"), WIDTH / 2, HEIGHT - 15,
                         panel);
    auto close_btn = common::CustomButton::New(panel, common::PathTool::getBtnRes("btn_close"));
    close_btn->getRoot()->setName("close_btn");
    close_btn->setPosition(WIDTH - 20, HEIGHT - 20);
    shop_view::onEnded(*close_btn, closer);
    common::createLabel2(18, 310, {}, 150, HEIGHT - 60,
                         std::string("使用幸运骰子可以自选任意前进步数1-6格"), panel);
    for (int n = 1; n <= 6; ++n) {
        // Cells of 100 stand 109 apart: the first starts at 15 and the sixth at 15 + 545 = 560,
        // ending at 660, which leaves 15 on both sides of the 675 wide panel.
        auto cell = common::createLayout(panel, 15 + 109.0 * (n - 1), 90,
                                         engine::Size{kDieSide, kDieSide}, {}, {}, true);
        cell->setName("dice_" + std::to_string(n));
        cell->setBackGroundImage(common::PathTool::getCommonRes("cell_bg"));
        common::createSprite(
            common::PathTool::getActionRes("action_skytreasure_dice" + std::to_string(n)), 50, 50,
            cell);
        shop_view::onEnded(*cell, [weak, n] {
            if (const auto self = weak.lock()) self->choose(n);
        });
        dice_bgs[n] = cell;
    }
    // Stretched to the cell it frames.
    frame = common::createScale9Sprite(common::PathTool::getCommonRes("select_frame"));
    frame->setContentSize(engine::Size{kDieSide, kDieSide});
    panel->addChild(frame);
    frame->setName("select_frame");
    frame->setVisible(false);
    auto ok = common::createButton(panel, "确定", WIDTH / 2, 45, engine::Size{148, 56},
                                   common::PathTool::getBtnRes("btn1"), 24,
                                   config::ConfigColor::labelColor(304));
    ok->getRoot()->setName("confirm_btn");
    shop_view::onEnded(*ok, [weak] {
        if (const auto self = weak.lock()) self->confirm();
    });
}

void ActionSkyTreasureSelectDiceView::choose(int number) {
    const auto it = dice_bgs.find(number);
    // A number without a cell changes nothing. Closing empties the map, so a late touch also ends
    // here, before frame is used.
    if (it == dice_bgs.end()) return;
    select = number;
    const engine::Vec2 p = it->second->getPosition();
    // The cell's position is its corner and the frame's is its middle, hence half a cell more. For
    // the second face, at 124, 90, the frame goes to 174, 140.
    frame->setPosition(p.x + 50, p.y + 50);
    frame->setVisible(true);
}

void ActionSkyTreasureSelectDiceView::confirm() {
    // Without a choice the picker stays open and tells the player to make one.
    if (!select) {
        common::message2("请选择一个点数");
        return;
    }
    const int number = *select;
    // The number and the callback are copied first, so the call still runs on a live function if
    // it opens the picker again and replaces call_back. An empty callback is allowed and just
    // closes.
    const Callback fn = call_back;
    if (fn) fn(number);
    closePicker();
}

void ActionSkyTreasureSelectDiceView::closePicker() {
    select.reset();
    dice_bgs.clear();
    if (isOpen()) close();
}

void ActionSkyTreasureSelectDiceView::closeCallback() {
    // Clears the same state as closePicker, for a close that did not come through it.
    select.reset();
    dice_bgs.clear();
    frame.reset();
}

}  // namespace game
