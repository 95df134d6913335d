/*
 * Shows a floor boss's line-up on nine cells. build creates a cell for each position from 1 to 9
 * and keeps it in pos_list, where updatePosItems later finds it by the position given in the
 * monster list.
 */
#include "game/demontower/demon_tower_mon_form.h"

#include "game/demontower/demon_tower_mon_item.h"

namespace game {

using engine::Value;

std::shared_ptr<DemonTowerMonForm> DemonTowerMonForm::New(const engine::NodePtr& parent) {
    std::shared_ptr<DemonTowerMonForm> form(new DemonTowerMonForm());
    form->build();
    if (parent) form->setParent(parent);
    return form;
}

DemonTowerMonForm::~DemonTowerMonForm() = default;

void DemonTowerMonForm::build() {
    buildFrame("DemonTowerMonForm", "敌方阵型", "");
    for (int64_t p = 1; p <= 9; ++p) {
        auto cell = DemonTowerMonItem::New();
        cell->initData(p);
        // The enemy panel stands on the right: its first column is its left one.
        cell->getRootWnd()->setPosition(towerGridPoint(p, true, WIDTH));
        cell->getRootWnd()->setName("pos_" + std::to_string(p));
        root_wnd->addChild(cell->getRootWnd());
        pos_list[p] = cell;
    }
}

// All cells are locked first, so monsters of the former floor disappear. Positions outside 1 to 9
// are skipped, and if two entries name the same position the later one wins.
void DemonTowerMonForm::updatePosItems(const Value& mon_list) {
    if (!mon_list.isTable()) return;
    for (auto& [p, cell] : pos_list)
        cell->setPosStatus(1);
    for (int64_t i = 1; i <= mon_list.size(); ++i) {
        const Value e = mon_list[i];
        const auto it = pos_list.find(e[2].toInt(0));
        if (it != pos_list.end() && e[1].isNumber()) it->second->setData(e[1].toInt());
    }
}

void DemonTowerMonForm::updateFormName(int64_t formation_type) {
    form_name->setString(towerFormationRow(formation_type)["name"].toText(""));
}

// Drops the panel's own references to the cells before the base detaches the root.
void DemonTowerMonForm::DeleteMe() {
    pos_list.clear();
    DemonTowerFormPanel::DeleteMe();
}

}  // namespace game
