/*
 * Fills a grid cell from a monster's Mon row: head, quality frame, career icon and name.
 */
#include "game/demontower/demon_tower_mon_item.h"

#include <algorithm>

#include "base/lazy_loader.h"
#include "common/path_tool.h"
#include "game/demontower/demon_tower_ctrl.h"

namespace game {

using common::PathTool;
using engine::Value;

std::shared_ptr<DemonTowerMonItem> DemonTowerMonItem::New() {
    std::shared_ptr<DemonTowerMonItem> cell(new DemonTowerMonItem());
    cell->build();
    return cell;
}

// The cell is marked occupied before the lookup, so its widgets show even when the row is missing.
void DemonTowerMonItem::setData(int64_t monsterId) {
    setPosStatus(3);
    const Value row = base::Config::get("Mon")[monsterId];
    if (!row.isTable()) return;
    const std::string res = DemonTowerCtrl::comfuseRes(row["res_id"].toText(""));
    setHead(PathTool::imagePath("head", res), PathTool::imagePath("head", "M40011"));
    // Monster frames stand two steps above the colour (partners use the colour itself).
    const int64_t color = std::max<int64_t>(row["color"].toInt(1), 1);
    // Colour 3 loads qualitycell5; a missing or zero colour is raised to 1 and loads qualitycell3.
    setFrame(PathTool::imagePath("bg", "qualitycell" + std::to_string(color + 2)));
    setCareer(row["career"].toInt(0));
    setNameText(row["name"].toText(""));
}

}  // namespace game
