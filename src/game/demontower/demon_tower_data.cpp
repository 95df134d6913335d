/*
 * Reads a 13032 message into the side-bar record, replacing the whole boss list each time.
 */
#include "game/demontower/demon_tower_data.h"

#include "engine/core/log.h"
#include "game/message_fields.h"

namespace game {

using engine::Value;

bool TowerSideRecord::setObjectAttr(const Value& msg) {
    const MessageFields f(13032, msg);
    // Checked before any write, so a refused message leaves the record untouched.
    if (!f.has("dung_bid") || !f.has("floor")) {
        engine::logError("DemonTowerCtrl: 13032 without a tower or a floor; dropped");
        return false;
    }
    dung_bid = f.integer("dung_bid");
    floor = f.integer("floor");
    BossList.clear();
    if (const Value* list = f.find("BossList")) {
        for (int64_t i = 1; i <= list->size(); ++i) {
            const Value e = (*list)[i];
            // Entries without a numeric boss_bid are skipped; missing counts become 0.
            if (!e.isTable() || !e["boss_bid"].isNumber()) continue;
            BossList.push_back(
                {e["boss_bid"].toInt(), e["kill_num"].toInt(0), e["max_num"].toInt(0)});
        }
    }
    return true;
}

}  // namespace game
