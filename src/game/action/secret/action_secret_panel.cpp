/*
 * Hosts the secret-order content in a window and feeds it state from two sides. Opening with a
 * state starts the countdown and fills the rows; later states are announced on the event bus and
 * read again from the controller's data, while a reward event sends the claimed goods flying.
 * loadCallBack builds the view and the bus bindings and closeCallBack drops them, so a state that
 * arrives while there is no view is ignored.
 */
#include "game/action/secret/action_secret_panel.h"

#include <string>

#include "common/alive_binding.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/string_format.h"
#include "common/time_tool.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_events.h"
#include "game/action/action_festival_tools.h"
#include "game/action/action_luckbox_events.h"
#include "game/action/secret/action_secret_view.h"

namespace game {

using engine::Value;

ActionSecretPanel::ActionSecretPanel(ActionCtrl* ctrl) : ctrl(ctrl) {
    open_mode = base::OpenMode::OPEN_ONLY;
    close_mode = base::CloseMode::CLOSE_DESTROY;
    title_assets = common::PathTool::getTxtRes("action_ljmmlrw");
}

ActionSecretPanel::~ActionSecretPanel() {
    auto& bus = services::GlobalEvent::getInstance();
    if (dataEvt) bus.UnBind(dataEvt);
    if (rewardEvt) bus.UnBind(rewardEvt);
}

void ActionSecretPanel::loadCallBack() {
    const auto panel = getPanelContainer();
    const engine::Size size = panel->getContentSize();
    view = std::make_unique<ActionSecretView>(ctrl, panel);
    auto back = common::createImage(panel, common::PathTool::getBgRes("bg_19"), size.width - 160,
                                    size.height + 20);
    back->setName("time_bg");
    common::sizeImage(*back, {300, 30});
    timeLabel = common::createRichLabel(18, 308, {0.5, 0.5}, {size.width - 160, size.height + 20},
                                        0, 0, 300);
    timeLabel->setName("time_label");
    panel->addChild(timeLabel);
    auto& bus = services::GlobalEvent::getInstance();
    // A handle of 0 means not bound, so loading again cannot subscribe twice and handle one event
    // two times.
    if (!dataEvt)
        dataEvt = bus.Bind(ActionConstants::GET_ACTION_SECRET_DATA,
                           common::bindAlive(this, [this](const services::EventArgs&) {
                               // The event's arguments are not used; the rows are filled from the
                               // state the controller holds at that moment.
                               const Value& state = ctrl->getData().getSecretData();
                               if (state.isTable()) updateSecretData(state);
                           }));
    if (!rewardEvt)
        rewardEvt = bus.Bind(ActionConstants::GET_SECRET_REWARD,
                             common::bindAlive(this, [this](const services::EventArgs& a) {
                                 if (view && !a.empty()) view->getMissionReward(a[0].toInt());
                             }));
}

void ActionSecretPanel::closeCallBack() {
    view.reset();
    auto& bus = services::GlobalEvent::getInstance();
    if (dataEvt) bus.UnBind(dataEvt);
    if (rewardEvt) bus.UnBind(rewardEvt);
    // Zeroed handles let a later load bind again and keep the destructor from unbinding the same
    // ones a second time.
    dataEvt = rewardEvt = 0;
}

void ActionSecretPanel::openPanelByData(const Value& state) {
    if (!state.isTable()) return;
    // Opening comes first because the view and timeLabel are made in loadCallBack. A state from
    // the bus refreshes the rows and leaves the countdown alone.
    if (!isOpen()) open();
    setLessTime(state["remain_sec"].toInt(0));
    updateSecretData(state);
}

void ActionSecretPanel::updateSecretData(const Value& state) {
    if (view) view->updateSecretData(state);
}

void ActionSecretPanel::setLessTime(int64_t seconds) {
    festival::countdown(
        timeLabel, seconds, common::bindAlive(this, [this](int64_t s) {
            if (!timeLabel) return;
            timeLabel->setString(
                s > 0 ? common::StringFormat("活动剩余时间：<div fontcolor={0}>{1}</div>",
                                             {Value(festival::colourText(310)),
                                              Value(common::TimeTool::GetTimeFormatDayII(s))})
                      : std::string("活动已结束"));
        }));
}

}  // namespace game
