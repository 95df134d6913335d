/*
 * Adds a target panel to the inherited floor bar and decides when it shows: a tab change reaches
 * showMonUI, which builds the panel on first use, and a record pushed to the bar redraws the panel
 * once it exists.
 */
#include "game/actionfuben/action_fuben_floor_ui.h"

#include "base/feature_links.h"
#include "common/path_tool.h"
#include "common/tab_bar_button.h"
#include "config/config_color.h"
#include "game/actionfuben/action_fuben_const.h"
#include "game/actionfuben/action_fuben_mon_ui.h"

namespace game {

using common::PathTool;

common::TabBarEntry ActionFuBenFloorUi::floorTabEntry() const {
    common::TabBarEntry e = ActionFenMoFloorUi::floorTabEntry();
    e.unselect_icon = PathTool::getTxtRes(ActionFuBenConst::UnSelectTabTitleRes);
    e.select_icon = PathTool::getTxtRes(ActionFuBenConst::SelectTabTitleRes);
    return e;
}

void ActionFuBenFloorUi::changeIndexHander(int index) {
    if (index == cur_index) return;
    ActionFenMoFloorUi::changeIndexHander(index);
    showMonUI(index == 1);
}

void ActionFuBenFloorUi::onRetap(int index) {
    if (index == 2) base::FeatureLinks::call("TeamCtrl.openTeamView");
}

void ActionFuBenFloorUi::showMonUI(bool show) {
    if (!show) {
        if (monUi) monUi->setVisible(false);
        return;
    }
    // Built once, then hidden and shown again, so the score it last drew survives a tab change.
    if (!monUi) {
        monUi = ActionFuBenMonUI::create(fuben);
        floorContainer->addChild(monUi);
    }
    monUi->setVisible(true);
    monUi->onDataUpdate();
}

// The panel reads the controller's stored record instead of the argument, so the record must be
// stored before this call.
void ActionFuBenFloorUi::updateFloorUi(const engine::Value&) {
    if (monUi) monUi->onDataUpdate();
}

}  // namespace game
