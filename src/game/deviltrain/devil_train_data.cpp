/*
 * Answers the screens' questions from the last stored records, walking the server's lists from
 * index 1. An absent record gives an empty result, while a record that merely lacks a field mostly
 * gives 0, so callers can tell "not received yet" from "none". The two level queries rest on the
 * role's level and the config tables instead.
 */
#include "game/deviltrain/devil_train_data.h"

#include <algorithm>
#include <vector>

#include "common/game_data.h"
#include "config/devil_train_tables.h"

namespace game {

using engine::Value;

namespace {

// Read anew on each call, so the level queries follow a level-up without any new server answer.
int64_t roleLev() {
    return common::GameData::getInstance().getRoleLev();
}

}  // namespace

std::optional<int64_t> DevilTrainData::getCurKillGuard() const {
    if (!stageOneData.isTable()) return std::nullopt;
    const Value list = stageOneData["mon_list"];
    for (int64_t i = 1; i <= list.size(); ++i)
        if (list[i]["my_status"].toInt(0) == 1) return list[i]["mon_bid"].toInt(0);
    return std::nullopt;
}

std::optional<int64_t> DevilTrainData::getRewardStatus() const {
    if (!stageOneData.isTable()) return std::nullopt;
    return stageOneData["reward"].toInt(0);
}

std::optional<int64_t> DevilTrainData::getCurStarNum() const {
    if (!stageOneData.isTable()) return std::nullopt;
    return stageOneData["star"].toInt(0);
}

Value DevilTrainData::zoneOf(int64_t zone) const {
    if (!qualificationRankData.isTable()) return Value();
    const Value groups = qualificationRankData["group_list"];
    // An entry without a group number reads as -1, so it cannot pass for zone 0, the default of
    // getLevRankData.
    for (int64_t i = 1; i <= groups.size(); ++i)
        if (groups[i].isTable() && groups[i]["group"].toInt(-1) == zone) return groups[i];
    return Value();
}

Value DevilTrainData::getLevRankData(int64_t zone) {
    const Value entry = zoneOf(zone);
    if (!entry.isTable()) return Value();
    const Value teams = entry["team_list"];
    if (!teams.isTable()) return Value();
    // Rows that are not tables are left out before numbering, so the places run from 1 without
    // gaps. Times 10, 30, 30 come out as 30, 30, 10 with index 1, 2, 3, the two equal ones in
    // their old order.
    std::vector<Value> rows;
    for (int64_t i = 1; i <= teams.size(); ++i)
        if (teams[i].isTable()) rows.push_back(teams[i]);
    // Latest entry first; equal times keep the server's order.
    std::stable_sort(rows.begin(), rows.end(), [](const Value& a, const Value& b) {
        return a["time"].toInt(0) > b["time"].toInt(0);
    });
    Value sorted = Value::table();
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i].set("index", Value(static_cast<int64_t>(i + 1)));
        sorted.append(rows[i]);
    }
    // The zone's entry takes the sorted list too, so its index values match its order.
    entry.set("team_list", sorted);
    return sorted;
}

std::optional<int64_t> DevilTrainData::getMyRankNum() const {
    if (!qualificationRankData.isTable()) return std::nullopt;
    const Value entry = zoneOf(qualificationRankData["my_group"].toInt(0));
    if (!entry.isTable()) return std::nullopt;
    const int64_t n = entry["team_list"].size();
    const int64_t mine = qualificationRankData["my_index"].toInt(0);
    // my_index counts from the other end; 0 is a team that is not on the list.
    if (n <= 0 || mine < 1 || mine > n) return 0;
    // With five teams, my_index 5 gives place 1 and my_index 1 gives place 5.
    return n - mine + 1;
}

// Counts the entries whose reward is exactly 1: rewards 1, 2, 1, 0 give 2.
std::optional<int64_t> DevilTrainData::getRewardNums() const {
    if (!stageTwoData.isTable()) return std::nullopt;
    const Value list = stageTwoData["mon_list"];
    int64_t n = 0;
    for (int64_t i = 1; i <= list.size(); ++i)
        if (list[i]["reward"].toInt(0) == 1) ++n;
    return n;
}

std::optional<std::pair<int64_t, int64_t>> DevilTrainData::getMinLevAndMaxLev() const {
    // A level outside the configured bands gives no range; a band lacking a bound reads it as 0.
    const Value band = config::devilTrainBand(roleLev());
    if (!band.isTable()) return std::nullopt;
    return std::pair{band["min_lev"].toInt(0), band["max_lev"].toInt(0)};
}

std::optional<int64_t> DevilTrainData::getMyLevStage() const {
    return config::devilTrainLevelStage(roleLev());
}

}  // namespace game
