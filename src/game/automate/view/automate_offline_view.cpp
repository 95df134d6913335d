/*
 * Builds the offline-hunting popup: a modal layer with a panel of rules, a close button and one
 * switch button. The wording and the action of the switch both follow AutomateData's offline flag,
 * and a press sends the matching request through the controller and closes the popup. The touch
 * handlers hold weak pointers, so the view must be owned by a shared_ptr before createRootWnd
 * runs; New sees to that.
 */
#include "game/automate/view/automate_offline_view.h"

#include "common/custom_button.h"
#include "common/global_constants.h"
#include "common/modal_layer.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/tips_format.h"
#include "config/config_color.h"
#include "engine/widgets/image_view.h"
#include "game/automate/automate_ctrl.h"

namespace game {

using engine::Value;

std::shared_ptr<AutomateOfflineView> AutomateOfflineView::New(AutomateCtrl& ctrl) {
    return std::make_shared<AutomateOfflineView>(ctrl);
}

AutomateOfflineView::AutomateOfflineView(AutomateCtrl& owner) : ctrl(owner) {
    close_mode = base::CloseMode::CLOSE_DESTROY;
}

void AutomateOfflineView::createRootWnd() {
    auto layer = common::createModalLayer();
    layer->setName("automate_offline");
    root_wnd = layer;
    // The widgets belong to the view and keep these handlers; a strong pointer in them would form
    // a cycle that keeps the view alive.
    const std::weak_ptr<AutomateOfflineView> weak = weak_from_this();
    common::handleTouchEnded(layer, [weak](engine::Widget*) {
        if (auto self = weak.lock()) self->close();
    });
    const auto& k = common::GlobalConstants::getInstance();
    auto panel = common::createLayout(layer, k.SCREEN_WIDTH / 2.0, k.SCREEN_HEIGHT / 2.0,
                                      engine::Size{kWidth, kHeight}, 0.5, 0.5, true);
    common::createSizedImage(panel, common::PathTool::getBgRes("bg_29"), {kWidth, kHeight},
                             kWidth / 2, kHeight / 2);
    auto closeBtn = common::CustomButton::New(panel, common::PathTool::getBtnRes("close"));
    closeBtn->setScale(0.8);
    closeBtn->setPosition(kWidth - 20, kHeight - 20);
    closeBtn->addTouchEventListener([weak](engine::Button*, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED) return;
        if (auto self = weak.lock()) self->close();
    });
    common::createLabel(25, config::ConfigColor::labelColor(212), {}, kWidth / 2, kHeight - 40,
                        "离线挂机规则", panel, 2, {0.5, 0.5});
    // Running top edge of the rules, counted down from 350 - 70 = 280. A label 24 high puts the
    // next one at 280 - 24 - 10 = 246, so a line that wraps pushes the rest down.
    double y = kHeight - 70;
    for (const char* line :
         {"1.每天最多可领取720分钟的离线挂机奖励；", "2.开启离线挂机要下线才能生效；"}) {
        auto label = common::createLabel(20, config::ConfigColor::labelColor(5), {}, 20, y, line,
                                         panel, 2, {0, 1});
        label->setMaxLineWidth(290);
        y -= label->getContentSize().height + 10;
    }
    // The third rule has an image inside its text, so it needs a rich label; it starts where the
    // loop left y.
    auto rich = common::createRichLabel(20, 5, {0, 1}, {20, y}, 0, 0, 290);
    rich->setString(common::tipsFormat("3.离线也可获得<img src='%s' scale=0.3 />、暗雷怪掉落物品；",
                                       {Value(common::PathTool::getCommonRes("exp"))}));
    panel->addChild(rich);
    // The caption is chosen once, while the window is built, and does not follow a change of state
    // while it is open.
    switch_btn = common::createButton2(common::PathTool::getBtnRes("btn7"), panel, 180, 54, 25, 304,
                                       ctrl.getData().isOffline() ? "关闭离线挂机" : "开启离线挂机",
                                       kWidth / 2 - 90, 20);
    switch_btn->getRoot()->setName("switch_btn");
    switch_btn->addTouchEventListener([weak](engine::Button*, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED) return;
        if (auto self = weak.lock()) self->onSwitch();
    });
}

void AutomateOfflineView::onSwitch() {
    // Reads the state at the moment of the press: 10934 goes when offline hunting is on, 10933
    // when it is off.
    if (ctrl.getData().isOffline())
        ctrl.sender10934();
    else
        ctrl.sender10933();
    // Closes without waiting for the answer; the flag is not changed here.
    close();
}

}  // namespace game
