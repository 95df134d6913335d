// The ranking windows and the review prompt held by the timed-event controller.
#include <initializer_list>
#include <optional>
#include <string>

#include "engine/core/director.h"
#include "game/action/action_ctrl.h"
#include "game/action/kaifu/action_reputation_alert.h"
#include "game/action/rank/action_rank_panel.h"
#include "game/action/rank_action/rank_action_consume.h"
#include "game/action/rank_action/rank_action_recharge.h"

namespace game {

std::shared_ptr<ActionRankPanel> ActionCtrl::getActionRankPanel() {
    if (!action_rank_panel) action_rank_panel = std::make_shared<ActionRankPanel>(this);
    return action_rank_panel;
}

std::shared_ptr<ActionReputationAlert> ActionCtrl::getReputationAlert() {
    if (!reputation_alert) reputation_alert = std::make_shared<ActionReputationAlert>();
    return reputation_alert;
}

void ActionCtrl::dropRankWindows() {
    if (reputation_alert && reputation_alert->isOpen()) reputation_alert->close();
    reputation_alert.reset();
    for (const auto& w : std::initializer_list<std::shared_ptr<common::CommonBackground>>{
             action_rank_panel, rank_action_recharge, rank_action_consume})
        if (w && w->isOpen()) w->close();
    action_rank_panel.reset();
    rank_action_recharge.reset();
    rank_action_consume.reset();
}

void ActionCtrl::configRank() {
    // The windows of the last run go with the reset, while the services they unbind from live.
    static const bool hooked = [] {
        engine::Director::getInstance().addResetHook("ActionCtrl.rankWindows",
                                                     [] { self().dropRankWindows(); });
        return true;
    }();
    (void)hooked;
    dropRankWindows();
}

}  // namespace game
