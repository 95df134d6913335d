/*
 * Fills the parameter block of the inherited entry panel with this dungeon's constants; the five
 * values are matched by position, so their order matters.
 */
#include "game/actionfuben/action_fuben_panel.h"

#include "game/actionfuben/action_fuben_const.h"

namespace game {

std::shared_ptr<ActionFuBenPanel> ActionFuBenPanel::New(ActionFuBenCtrl&) {
    return std::make_shared<ActionFuBenPanel>(
        Params{ActionFuBenConst::DescPanelTitleRes, ActionFuBenConst::ActionFuBenBid,
               ActionFuBenConst::TeamDestinationType, ActionFuBenConst::TeamActivityType,
               ActionFuBenConst::RankListId});
}

}  // namespace game
