/*
 * Holds the pass records, chapter stars, claimed boxes and entry counts in containers that setters
 * fill and getters read. A lookup reports a missing key as nullopt or a nil Value, so callers can
 * tell it from a stored 0. Whether a dungeon is open is worked out by the config module, which
 * gets the pass list as a callback.
 */
#include "game/dungeon/dungeon_data.h"

#include "config/dungeon_tables.h"

namespace game {

using engine::Value;

DungeonData::DungeonData(DungeonCtrl*) {}

bool DungeonData::isDungPass(int64_t bid) const {
    return pass_list.contains(bid);
}

bool DungeonData::isDungCross(int64_t bid) const {
    return config::dungeonIsCross(bid, [this](int64_t b) { return isDungPass(b); });
}

std::optional<int64_t> DungeonData::getTopDungBid(const std::vector<int64_t>& bids) const {
    std::optional<int64_t> top;
    // The scan goes on past closed bids, so with open, closed, open the third is returned. List
    // order decides, not the size of the bid.
    for (const int64_t bid : bids)
        if (isDungCross(bid)) top = bid;
    return top;
}

Value DungeonData::getDungStar(int64_t bid) const {
    const auto it = pass_list.find(bid);
    return it == pass_list.end() ? Value() : it->second;
}

void DungeonData::setDungStar(int64_t bid, int64_t star) {
    Value record = Value::table();
    record.set("bid", bid);
    record.set("star", star);
    pass_list[bid] = record;
}

void DungeonData::setPassList(const Value& bids) {
    pass_list.clear();
    // Value lists count from 1. Entries without a numeric bid are skipped, and a repeated bid
    // keeps its last entry.
    for (int64_t i = 1; i <= bids.size(); ++i) {
        const Value entry = bids[i];
        if (entry["bid"].isNumber()) pass_list[entry["bid"].toInt()] = entry;
    }
}

std::optional<int64_t> findCount(const CountTable& table, int64_t outer, int64_t inner) {
    const auto it = table.find(outer);
    if (it == table.end()) return std::nullopt;
    const auto count = it->second.find(inner);
    if (count == it->second.end()) return std::nullopt;
    return count->second;
}

std::optional<int64_t> DungeonData::getChapterStar(int64_t chapter, int64_t flag) const {
    return findCount(chap_star_list, chapter, flag);
}

void DungeonData::setChapterStar(int64_t chapter, int64_t star, int64_t flag) {
    chap_star_list[chapter][flag] = star;
}

std::string DungeonData::boxKey(int64_t chapter, int64_t flag, int64_t step) {
    return std::to_string(chapter) + "_" + std::to_string(flag) + "_" + std::to_string(step);
}

std::optional<bool> DungeonData::getBoxIsGain(int64_t chapter, int64_t flag, int64_t step) const {
    if (chap_box_list && chap_box_list->contains(boxKey(chapter, flag, step))) return true;
    return std::nullopt;
}

void DungeonData::saveGainBox(int64_t chapter, int64_t flag, int64_t step) {
    // The set must exist before the insert, so saving a box also makes boxesLoaded() true.
    markBoxesLoaded();
    chap_box_list->insert(boxKey(chapter, flag, step));
}

void DungeonData::markBoxesLoaded() {
    if (!chap_box_list) chap_box_list.emplace();
}

std::optional<int64_t> DungeonData::getEntryCount(int64_t bid) const {
    const auto it = entry_counts.find(bid);
    if (it == entry_counts.end()) return std::nullopt;
    return it->second;
}

}  // namespace game
