/*
 * Amends the held records of the lucky wheel and the golden tower. The setters change a record
 * only when its table is already held, so a state answer must come first; before that their data
 * is dropped.
 */
#include "game/action/action_data.h"
#include "game/action/action_wheel_events.h"
#include "services/global_event.h"

namespace game {

using engine::Value;

void ActionData::pushRotateRecord(const Value& records) {
    if (!records.isTable() || records.size() == 0) return;
    const int64_t added = records.size();
    if (rotateTableData.isTable()) {
        // New records go in first and the old ones fill what is left of the cap: 3 new and 49 old
        // keep all 3 and the first 47 old.
        Value list = Value::table();
        for (const Value& r : records.elements())
            if (list.size() < kRotateRecordCap) list.append(r);
        for (const Value& r : rotateTableData["record_server"].elements())
            if (list.size() < kRotateRecordCap) list.append(r);
        rotateTableData.set("record_server", list);
    }
    // Fires even when no wheel record is held, and with the full number received: 60 records
    // report 60 although 50 are kept.
    services::GlobalEvent::getInstance().Fire(ActionConstants::PUSH_ROTATE_RECORDS, {Value(added)});
}

void ActionData::updateFirecrackerData(const Value& answer) {
    if (!fireCrackerData.isTable()) return;
    fireCrackerData.set("level", answer["new_level"]);
    fireCrackerData.set("index", answer["new_index"]);
    fireCrackerData.set("score", answer["score"]);
}

void ActionData::setFirecrackerRecord(const Value& list) {
    // Anything but a table is stored as an empty one, so record_list can be walked.
    if (fireCrackerData.isTable())
        fireCrackerData.set("record_list", list.isTable() ? list : Value::table());
}

}  // namespace game
