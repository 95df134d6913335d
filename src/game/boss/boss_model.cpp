/*
 * Keeps the last boss list and the world level, and turns changes to them into events on the
 * global bus. Requests go out through BossCtrl; a record given to setBossList is stored and
 * announced with LIST_CHANGE, while updateItemData only announces a single-row change. The view
 * keeps its two binding handles in this singleton and clears them through clearViewEventId.
 * Sorting uses the role level and the world level, which is 0 until a scene has started.
 */
#include "game/boss/boss_model.h"

#include <deque>
#include <map>
#include <utility>

#include "base/error.h"
#include "config/boss_tables.h"
#include "game/boss/boss_ctrl.h"
#include "game/game_events.h"
#include "game/login/denglu_mgr.h"
#include "game/role/role_ctrl.h"

namespace game {

using engine::Value;

namespace {

BossModel* instance = nullptr;

}  // namespace

BossModel& BossModel::getInstance() {
    static BossModel model;
    return model;
}

BossModel::BossModel() {
    if (instance) base::error("[BossModel] accempt to create a singleton twice!");
    instance = this;
    reset();
}

BossModel::~BossModel() {
    if (instance == this) instance = nullptr;
}

void BossModel::reset() {
    bossList = Value();
    world_lev = 0;
    list_change = 0;
    item_change = 0;
    // The world level is read once, at the first scene start after the model is set up.
    scene_start = services::GlobalEvent::getInstance().BindOnce(
        SceneEvent::SCENE_START, [this](const services::EventArgs&) {
            // The binding fires once, so its handle has no further use after this.
            scene_start = 0;
            world_lev = DengluMgr::getInstance().getWorldLev().toInt(0);
        });
}

void BossModel::requestBossList() {
    BossCtrl::getInstance().request16200();
}

void BossModel::request16202(int64_t monBid) {
    BossCtrl::getInstance().request16202(monBid);
}

void BossModel::setBossList(const Value& record) {
    // Stored before the event, because a listener such as BossView::renderList reads the list back
    // through getBossList.
    bossList = record;
    services::GlobalEvent::getInstance().Fire(BossEvent::LIST_CHANGE);
}

Value BossModel::getBossList() const {
    // Before the first record this gives an empty table, so callers can index fields without
    // testing for one.
    return bossList.isTable() ? bossList : Value::table();
}

void BossModel::updateItemData(const Value& record, int64_t kind) {
    // Only passes the change on; bossList keeps what setBossList last stored.
    services::GlobalEvent::getInstance().Fire(BossEvent::ITEM_CHANGE, {record, Value(kind)});
}

std::vector<Value> BossModel::sortBossList(const Value& rows) const {
    std::vector<config::BossEntry> entries;
    std::vector<Value> byIndex;
    if (rows.isTable())
        for (int64_t i = 1; i <= rows.size(); ++i) {
            const Value r = rows[i];
            // Skipping here keeps entries and byIndex parallel: the same index means the same row
            // in both.
            if (!r.isTable()) continue;
            config::BossEntry e;
            e.bossId = r["mon_bid"].toInt(0);
            e.kills = r["kill"].toInt(0);
            e.killed = e.kills > 0;
            entries.push_back(e);
            byIndex.push_back(r);
        }
    const int64_t role = RoleCtrl::getInstance().getSelfRoleVo()["lev"].toInt(0);
    const std::vector<config::BossEntry> sorted = config::bossSortedList(entries, role, world_lev);
    // Back from the sorted entries to their rows, each row taken once, found by its key.
    std::map<std::pair<int64_t, int64_t>, std::deque<size_t>> rowsOf;
    for (size_t i = 0; i < entries.size(); ++i)
        rowsOf[{entries[i].bossId, entries[i].kills}].push_back(i);
    std::vector<Value> out;
    out.reserve(sorted.size());
    for (const config::BossEntry& e : sorted) {
        const auto it = rowsOf.find({e.bossId, e.kills});
        if (it == rowsOf.end() || it->second.empty()) continue;
        // Rows with equal id and kills share a queue: with indexes 0 and 2 queued, the first match
        // takes row 0 and the next row 2.
        out.push_back(byIndex[it->second.front()]);
        it->second.pop_front();
    }
    return out;
}

void BossModel::clearViewEventId(services::GlobalEvent::Handle& handle) {
    if (handle) services::GlobalEvent::getInstance().UnBind(handle);
    handle = 0;
}

}  // namespace game
