/*
 * Holds one record per achievement, filed by the design row's type and then by id, together with a
 * short list of recent ids that is saved per role. Server messages change records through the
 * update methods, each of which finds its tab from the design table, so an id without a row is
 * ignored. The queries join records with design rows and reduce each chain of stages to the one
 * that matters at the moment. The recent list may be filled before the role is known and is merged
 * with the stored one when that is loaded.
 */
#include "game/achieve/achieve_data.h"

#include <algorithm>
#include <set>
#include <string>

#include "common/game_data.h"
#include "common/save_local_data.h"
#include "common/toasts.h"
#include "config/chengjiu_tables.h"
#include "config/world_table_support.h"
#include "engine/core/log.h"
#include "game/achieve/achieve_const.h"
#include "game/achieve/achieve_helpers.h"
#include "game/role/role_ctrl.h"

namespace game {

using engine::Value;

namespace {

constexpr const char* kData = "ChengJiuData";
// Each row is the list of ids of one group. The queries below rely on its order being the order of
// the stages.
constexpr const char* kGroups = "ChengJiuGroupData";

using achieve_helpers::designRow;

using achieve_helpers::field;

// Anything but a table gives an empty chain, which callers have to expect before they use back().
std::vector<int64_t> chainOf(const Value& list) {
    std::vector<int64_t> ids;
    for (int64_t i = 1; list.isTable() && i <= list.size(); ++i)
        ids.push_back(list[i].toInt(0));
    return ids;
}

int64_t roleLev() {
    return common::GameData::getInstance().getRoleLev();
}

// Empty while there is no role with a numeric rid, which callers take as "can't load or save yet".
// Ending the key with the role's own id keeps the lists of several roles on one device apart.
std::string recentKey() {
    RoleVo* role = RoleCtrl::getInstance().getRoleVo();
    if (!role || !role->record()["rid"].isNumber()) return "";
    return std::string(common::SaveLocalData::key_value::achieve_list) + "_" + role->getRoleSrid();
}

// Finished records come first, then larger values, then higher ids. A finished record at 10
// therefore stands before an unfinished one at 99.
void sortShown(std::vector<AchieveVoPtr>& list) {
    std::stable_sort(list.begin(), list.end(), [](const AchieveVoPtr& a, const AchieveVoPtr& b) {
        if (a->is_finish != b->is_finish) return a->is_finish > b->is_finish;
        if (a->val != b->val) return a->val > b->val;
        return a->bid > b->bid;
    });
}

}  // namespace

AchieveData::AchieveData() {
    config::worldTable(kData).forEach([this](const engine::Key& k, const Value& row) {
        if (!k.isInt() || !row.isTable()) return;
        auto vo = std::make_shared<AchieveVo>();
        vo->bid = static_cast<uint32_t>(k.asInt());
        vo->group = field(row, "group");
        achieve_list[field(row, "type")][k.asInt()] = std::move(vo);
    });
}

// Returns the record to be changed, or null for an id without a design row. With `make` a record
// missing from its tab is created there.
AchieveVoPtr AchieveData::recordOf(int64_t bid, bool make) {
    const Value row = designRow(bid);
    if (!row.isTable()) return nullptr;
    auto& tab = achieve_list[field(row, "type")];
    auto it = tab.find(bid);
    if (it != tab.end()) return it->second;
    if (!make) return nullptr;
    auto vo = std::make_shared<AchieveVo>();
    vo->bid = static_cast<uint32_t>(bid);
    vo->group = field(row, "group");
    tab[bid] = vo;
    return vo;
}

// The order of the first two loops matters. Progress entries clear is_finish and finished entries
// set it, so an id found in both lists ends up finished. A missing list is skipped, and records
// the answer doesn't name keep what they had.
void AchieveData::handleAchieveList(const Value& answer) {
    const Value& progress = answer["chengjiu"];
    for (int64_t i = 1; progress.isTable() && i <= progress.size(); ++i) {
        const Value& e = progress[i];
        updateChengjiuData(e["bid"].toInt(0), e["val"].toInt(0), e["time"].toInt(0));
    }
    const Value& has = answer["chengjiu_has"];
    for (int64_t i = 1; has.isTable() && i <= has.size(); ++i) {
        const Value& e = has[i];
        // Not marked as new, because the progress list has just given the next stage its own
        // value. Carrying over here could pull a next stage at 70 back to 50, the target of the
        // stage before it.
        updateChengjiuHasData(e["bid"].toInt(0), e["time_out"].toInt(0), e["state"].toInt(0),
                              false);
    }
    const Value& rates = answer["chengjiu_rate"];
    for (int64_t i = 1; rates.isTable() && i <= rates.size(); ++i)
        updateAchieveRate(rates[i]["bid"].toInt(0), rates[i]["rate"].toInt(0));
}

// Also clears is_finish, so progress for a finished record opens it again. State and rate are left
// alone.
void AchieveData::updateChengjiuData(int64_t bid, int64_t val, int64_t time) {
    const AchieveVoPtr vo = recordOf(bid, true);
    if (!vo) return;
    vo->val = val;
    vo->is_finish = 0;
    vo->time_out = time;
}

// The value comes from the design row and not from the server, so a finished record shows exactly
// its target. For a new finish at target 50 the stage named by `post` becomes unfinished with
// value 50 and time 0. When one message finishes two stages in order, the second entry then marks
// that next stage finished.
void AchieveData::updateChengjiuHasData(int64_t bid, int64_t timeOut, int64_t state, bool newly) {
    const AchieveVoPtr vo = recordOf(bid, true);
    if (!vo) return;
    const Value row = designRow(bid);
    vo->time_out = timeOut;
    vo->state = state;
    vo->is_finish = 1;
    vo->val = field(row, "val");
    const int64_t post = field(row, "post");
    // The next stage starts from the value just reached.
    if (newly && post > 0) updateChengjiuData(post, vo->val, 0);
}

void AchieveData::updateAchieveRate(int64_t bid, int64_t rate) {
    if (const AchieveVoPtr vo = recordOf(bid, true)) vo->rate = rate;
}

// Looks up with find at both levels, so asking for an unknown tab or id adds nothing to the maps.
AchieveVoPtr AchieveData::findVo(int64_t bid) const {
    const Value row = designRow(bid);
    if (!row.isTable()) return nullptr;
    const auto tab = achieve_list.find(field(row, "type"));
    if (tab == achieve_list.end()) return nullptr;
    const auto it = tab->second.find(bid);
    return it == tab->second.end() ? nullptr : it->second;
}

AchieveVoPtr AchieveData::getAchieveVoByBid(int64_t bid) const {
    // Only a missing design row brings up the toast. A row whose record is absent gives null
    // silently.
    if (!designRow(bid).isTable()) {
        common::message(config::achievementMissingText(bid));
        return nullptr;
    }
    return findVo(bid);
}

// Points into the live map, not to a copy, so later updates show through it. Null means the tab
// has no records.
const std::map<int64_t, AchieveVoPtr>* AchieveData::getAllDataByType(int64_t type) const {
    const auto it = achieve_list.find(type);
    return it == achieve_list.end() ? nullptr : &it->second;
}

// Gives one record per chain plus the records that belong to no chain, sorted for display. For a
// chain 101, 102, 103 with 101 finished the pick is 102; with all three finished it is 103.
std::vector<AchieveVoPtr> AchieveData::getShowDataByType(int64_t type) const {
    std::vector<AchieveVoPtr> out;
    const auto* tab = getAllDataByType(type);
    if (!tab) return out;
    std::set<int64_t> chained;
    const auto shown = [](int64_t bid) { return field(designRow(bid), "show") == 1; };
    config::worldTable(kGroups).forEach([&](const engine::Key&, const Value& list) {
        const std::vector<int64_t> chain = chainOf(list);
        AchieveVoPtr pick;
        // The loop runs on after a pick is found, because every id of the chain has to reach
        // `chained`. Stopping early would let the later stages through the second loop as if they
        // stood alone.
        for (const int64_t id : chain) {
            chained.insert(id);
            const auto it = tab->find(id);
            if (it == tab->end()) continue;
            if (!pick && it->second->is_finish == 0) pick = it->second;
        }
        // No unfinished stage was found, so the last one stands for the chain. A chain from
        // another tab finds nothing here either and adds no record.
        if (!pick && !chain.empty()) {
            const auto last = tab->find(chain.back());
            if (last != tab->end()) pick = last->second;
        }
        // The design row's show flag is tested on the picked stage alone. A hidden pick leaves the
        // chain out and no other stage takes its place.
        if (pick && shown(pick->bid)) out.push_back(pick);
    });
    for (const auto& [id, vo] : *tab) {
        if (!chained.contains(id) && shown(id)) out.push_back(vo);
    }
    sortShown(out);
    return out;
}

// Filters the reduced list, so the level test applies to a chain's current stage. The sorted order
// is kept.
std::vector<AchieveVoPtr> AchieveData::getAchieveByBothType(int64_t type, int64_t type2) const {
    std::vector<AchieveVoPtr> out;
    const int64_t lev = roleLev();
    for (const AchieveVoPtr& vo : getShowDataByType(type)) {
        const Value row = designRow(vo->bid);
        if (field(row, "type2") == type2 && field(row, "open_lev") <= lev) out.push_back(vo);
    }
    return out;
}

int64_t AchieveData::getAllAchievePoint() const {
    int64_t sum = 0;
    config::worldTable(kData).forEach([&](const engine::Key&, const Value& row) {
        if (row.isTable() && field(row, "show") == 1) sum += field(row, "cent");
    });
    return sum;
}

// Adds up every finished record, so a chain with two finished stages counts the points of both.
int64_t AchieveData::getHadAchievePoint() const {
    int64_t sum = 0;
    for (const auto& [type, tab] : achieve_list) {
        for (const auto& [id, vo] : tab) {
            if (vo->is_finish == 1) sum += field(designRow(id), "cent");
        }
    }
    return sum;
}

// Turns any id of a chain into its current stage: with 101 finished, both 101 and 103 give 102. A
// finished chain gives its last stage, and an id without a design row or chain comes back
// unchanged.
int64_t AchieveData::getCurrAchieveBid(int64_t bid) const {
    const Value row = designRow(bid);
    const Value chainRow = config::worldRow(kGroups, Value(field(row, "group")));
    if (!row.isTable() || !chainRow.isTable()) return bid;
    const std::vector<int64_t> chain = chainOf(chainRow);
    for (const int64_t id : chain) {
        const AchieveVoPtr vo = findVo(id);
        if (vo && vo->is_finish == 0) return id;
    }
    if (!chain.empty() && findVo(chain.back())) return chain.back();
    return bid;
}

// Collects finished achievements only as far as the shown stage tells. A finished one is taken as
// it is; for a chain now on 102, the stage before it, 101, is taken instead. An unfinished record
// with no earlier stage adds nothing.
std::vector<AchieveVoPtr> AchieveData::getChatRefAchieveArray() const {
    std::vector<AchieveVoPtr> out;
    std::set<int64_t> met;
    for (const int64_t tab : config::achievementRequestedTabs()) {
        for (const AchieveVoPtr& vo : getShowDataByType(tab)) {
            if (!met.insert(vo->bid).second) continue;
            if (vo->is_finish == 1) {
                out.push_back(vo);
                continue;
            }
            const Value row = designRow(vo->bid);
            const int64_t pre = field(row, "pre");
            if (field(row, "group") > 0 && pre != 0) {
                if (const AchieveVoPtr prev = findVo(pre)) out.push_back(prev);
            }
        }
    }
    return out;
}

// ---- the recent list

void AchieveData::addRecent(int64_t bid) {
    // An id already listed keeps its place. Otherwise the oldest is dropped from a full list
    // first, so adding 4 to 9, 8, 7, 6, 5 gives 4, 9, 8, 7, 6.
    if (std::find(recently_list.begin(), recently_list.end(), bid) != recently_list.end()) return;
    if (recently_list.size() >= kRecentMax) recently_list.pop_back();
    recently_list.insert(recently_list.begin(), bid);
}

void AchieveData::getLocalRecentlyList() {
    const std::string key = recentKey();
    // Returns without setting recent_loaded, so the load is tried again once there is a role.
    if (key.empty()) return;
    // Set aside to be put back in front after the load, walking backwards to keep their order.
    // Early ids 3, 2 over stored 9, 8, 7, 6, 5 give 3, 2, 9, 8, 7.
    const std::vector<int64_t> early = recently_list;
    recently_list.clear();
    // Stored text is data: take the whole positive ids only, at most five.
    const Value stored = common::SaveLocalData::getInstance().readTableForKey(key);
    for (int64_t i = 1; stored.isTable() && i <= stored.size(); ++i) {
        const Value& id = stored[i];
        if (!id.isInt() || id.toInt() <= 0) {
            engine::logError("achieve: stored recent entry %lld is not an id",
                             static_cast<long long>(i));
            continue;
        }
        if (std::find(recently_list.begin(), recently_list.end(), id.toInt()) !=
            recently_list.end())
            continue;
        if (recently_list.size() < kRecentMax) recently_list.push_back(id.toInt());
    }
    // Set even when nothing was stored, so an empty device is not read again on every update.
    recent_loaded = true;
    // Ids that moved before the load are newer than the stored ones.
    for (auto it = early.rbegin(); it != early.rend(); ++it)
        addRecent(*it);
}

void AchieveData::writeLocalRecentlyList() {
    const std::string key = recentKey();
    // Without a role nothing is written, and the ids stay in memory for the merge at load time.
    if (key.empty()) return;
    // A write before the load would replace what the device held.
    if (!recent_loaded) getLocalRecentlyList();
    Value list = Value::table();
    for (const int64_t id : recently_list)
        list.append(Value(id));
    common::SaveLocalData::getInstance().writeTableData(key, list);
}

void AchieveData::updateLocalRecentlyList(int64_t bid) {
    // Loads first so that the new id lands in front of the stored ones. Before a role exists the
    // id is simply kept in memory.
    if (!recent_loaded && !recentKey().empty()) getLocalRecentlyList();
    addRecent(bid);
}

// Ids without a record are passed over but stay in the list, so the result can be shorter than
// recentlyList().
std::vector<AchieveVoPtr> AchieveData::getAchieveByRecentlyList() const {
    std::vector<AchieveVoPtr> out;
    for (const int64_t id : recently_list) {
        if (const AchieveVoPtr vo = findVo(id)) out.push_back(vo);
    }
    return out;
}

}  // namespace game
