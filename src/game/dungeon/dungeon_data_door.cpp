// The four-door dungeon's state: the question asked, the gates' progress and the floors the
// world level opens.
#include <algorithm>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "game/dungeon/dungeon_data.h"
#include "game/mainui/main_ctrl.h"

namespace game {

using engine::Value;

namespace {

// Also the length of smzOpen and of the rows in getSmzTimes, which are indexed together.
constexpr int64_t kFloors = 4;

// The world levels of SMJZWorldLevCeng ascending, with their floor counts.
std::vector<std::pair<int64_t, int64_t>> worldLevelFloors() {
    std::vector<std::pair<int64_t, int64_t>> out;
    const Value table = base::Config::get("SMJZWorldLevCeng");
    if (!table.isTable()) return out;
    table.forEach([&out](const engine::Key& key, const Value& value) {
        // Keys that are not integers name no world level and are left out.
        if (key.isInt()) out.emplace_back(key.asInt(), value.toInt(0));
    });
    // Readers walk the list from the lowest level up, so the order must not depend on how forEach
    // visits the table.
    std::sort(out.begin(), out.end());
    return out;
}

// The world level; nullopt without world data, 1 when the data lacks it.
std::optional<int64_t> worldLevel() {
    const Value data = MainCtrl::getInstance().world_data;
    if (!data.isTable()) return std::nullopt;
    return data["world_lev"].toInt(1);
}

}  // namespace

void DungeonData::setQuestion(const Value& row, int64_t id, int64_t npcBid,
                              const std::string& from) {
    questionData = row;
    questionId = id;
    doorNpcBid = npcBid;
    questionFrom = from;
}

void DungeonData::setDoorAnswerData(const Value& record) {
    doorAnswerData = record;
}

std::pair<int64_t, int64_t> DungeonData::getDoorCount() const {
    const Value list = doorAnswerData["npc_status"];
    // Covers the time before any answer record and after a nil one has cleared it.
    if (!list.isTable()) return {0, 0};
    int64_t answered = 0;
    for (int64_t i = 1; i <= list.size(); ++i)
        if (list[i]["status"].toInt(0) == 1) ++answered;
    return {answered, list.size()};
}

bool DungeonData::getDoorisAnswered(int64_t npcBid) const {
    // The first row naming the NPC decides, and an NPC that is not listed counts as unanswered.
    const Value list = doorAnswerData["npc_status"];
    for (int64_t i = 1; i <= list.size(); ++i)
        if (list[i]["npc_bid"].toInt(-1) == npcBid) return list[i]["status"].toInt(0) == 1;
    return false;
}

std::optional<int64_t> DungeonData::getDoorNpc() const {
    const Value list = doorAnswerData["npc_status"];
    std::optional<int64_t> best;
    double bestX = 0;
    for (int64_t i = 1; i <= list.size(); ++i) {
        // A row without a status reads as 0 and so counts as open.
        if (list[i]["status"].toInt(0) != 0) continue;
        const int64_t bid = list[i]["npc_bid"].toInt(0);
        const Value npc = base::FeatureLinks::call("SceneModel.getNpcByBid", {Value(bid)});
        const Value vo = npc["vo"];
        // Without a vo table there is no x to compare, so the NPC is passed over.
        if (!vo.isTable()) continue;
        const double x = vo["x"].toNumber(0);
        // The comparison is strict, so of two NPCs at the same x the one listed first stays.
        if (!best || x < bestX) {
            best = bid;
            bestX = x;
        }
    }
    return best;
}

void DungeonData::setDoorPoemData(const Value& record) {
    if (!record.isTable()) {
        poemData.reset();
        return;
    }
    // Built apart from poemData because the broken-verse case still reads the old state. It is
    // stored only at the end.
    PoemState next;
    const int64_t verse = record["vese_id"].toInt(0);
    const int64_t round = record["cur_round"].toInt(0);
    // With round 2 and three lines won stored, a record with vese_id 0 and cur_round 2 gives winId
    // 3 and lostId 4. A record with another round, or with a verse id, is counted afresh from its
    // verse_status.
    if (poemData && verse == 0 && round == poemData->round) {
        // A wrong kill broke the verse: the lines won stay, the next one is marked lost.
        next.winId = poemData->winId;
        next.round = poemData->round;
        next.veseId = poemData->veseId;
        next.lostId = next.winId + 1;
    } else {
        const Value list = record["verse_status"];
        const int64_t n = list.isTable() ? list.size() : 0;
        for (int64_t i = 1; i <= n; ++i)
            if (list[i]["status"].toInt(0) == 1) ++next.winId;
        next.round = round;
        next.veseId = verse;
        next.lostId = -1;
        // The test on n keeps an empty verse list from counting as finished, since 0 won of 0
        // would match.
        next.finish = n > 0 && next.winId == n;
    }
    poemData = next;
}

void DungeonData::setSMZTimes(const Value& list) {
    // An answer that is no table is stored as an empty one. Nil then means only that nothing has
    // been set yet, which getSmzTimes reports as nullopt.
    smzTimeData = list.isTable() ? list : Value::table();
}

std::optional<std::vector<std::pair<int64_t, int64_t>>> DungeonData::getSmzTimes() const {
    if (smzTimeData.isNil()) return std::nullopt;
    std::vector<std::pair<int64_t, int64_t>> rows(kFloors, {0, 0});
    for (int64_t i = 1; i <= smzTimeData.size(); ++i) {
        const int64_t floor = smzTimeData[i]["floor"].toInt(0);
        // Floors count from 1 in the record and from 0 in rows; a number outside 1 to 4 would
        // write past the rows.
        if (floor >= 1 && floor <= kFloors)
            rows[floor - 1].first = smzTimeData[i]["left_count"].toInt(0);
    }
    // Without world data the level is taken as 0, so each floor with a positive opening level is
    // reported with that level.
    const int64_t world = worldLevel().value_or(0);
    // The cast is needed because getSMZOpenLev fills its cache on the first call.
    const std::vector<int64_t>& open = const_cast<DungeonData*>(this)->getSMZOpenLev();
    for (int64_t f = 0; f < kFloors; ++f)
        if (open[f] != -1 && open[f] > world) rows[f].second = open[f];
    return rows;
}

const std::vector<int64_t>& DungeonData::getSMZOpenLev() {
    // Worked out once and then kept in smzOpen. As the levels ascend, the first one that covers a
    // floor is its opening level: rows (50, 1) and (70, 3) give 50, 70, 70, -1.
    if (!smzOpen.empty()) return smzOpen;
    smzOpen.assign(kFloors, -1);
    for (const auto& [level, floors] : worldLevelFloors())
        for (int64_t f = 0; f < std::min(floors, kFloors); ++f)
            if (smzOpen[f] == -1) smzOpen[f] = level;
    return smzOpen;
}

int64_t DungeonData::getDoorFloor() {
    const auto world = worldLevel();
    if (!world) return 1;
    // The highest level not above the world level supplies the floor count. With rows (50, 1) and
    // (70, 3), world level 60 gives 1 and 75 gives 3; at 40 no row fits and the fallback is 1.
    int64_t picked = 1;
    std::optional<int64_t> floors;
    for (const auto& [level, count] : worldLevelFloors())
        if (level <= *world && level >= picked) {
            picked = level;
            floors = count;
        }
    return floors.value_or(1);
}

std::optional<int64_t> DungeonData::getNextFloor() {
    const auto world = worldLevel();
    if (!world) return std::nullopt;
    const auto levels = worldLevelFloors();
    if (levels.empty()) return std::nullopt;
    // Finds the highest level reached, then the first one above it. With levels 50 and 70, world
    // level 60 gives 70, and 70 or more gives nullopt because nothing is left to open.
    int64_t reached = levels.front().first;
    for (const auto& entry : levels)
        if (entry.first <= *world) reached = entry.first;
    for (const auto& entry : levels)
        if (entry.first > reached) return entry.first;
    return std::nullopt;
}

}  // namespace game
