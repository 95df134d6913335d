#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "config/guild_dungeon_tables.h"
#include "engine/core/value.h"

namespace game {

// The guild defence's side record (21105), patched by 21106, 21108, 21109 and 21111.
struct GangSideInfo {
    int64_t status = 0;  // 0 preparation, 1 running, 2 over
    int64_t hard_index = 0;
    int64_t end_time = 0;
    int64_t boss_bid = 0;
    int64_t boss_hp = 0;
    int64_t boss_hp_max = 0;
    int64_t role_num = 0;
    int64_t wave = 0;
    int64_t hp = 0;
    int64_t hp_max = 0;
    int64_t score = 0;
    int64_t pass_hard = 0;
    int64_t relive_time = 0;
    int64_t wave_time = 0;
    int64_t ice_timeout = 0;
    int64_t box_time = 0;

    // Takes the readable fields of a 21105 record; the rest keep their values.
    void update(const engine::Value& msg);
    // Sets the field of a 21106 key; false for a key outside 1 to 13.
    bool patch(int64_t key, int64_t val);
};

struct GangMonster {
    int64_t mon_id = 0;
    int64_t mon_bid = 0;
    int64_t pos_x = 0;
    int64_t pos_y = 0;
    int64_t type = 0;
};

struct GangRankRow {
    int64_t ord = 0;
    int64_t rid = 0;
    std::string srv_id;
    std::string name;
    int64_t lev = 0;
    int64_t val = 0;       // guild ranking: points
    int64_t role_num = 0;  // cross-server ranking
    int64_t use_time = 0;  // cross-server ranking
};

struct GangStartHour {
    int64_t week_num = 0;
    int64_t start_index = 0;
};

// The guild defence's run state. A plain singleton: a second instance is an error.
class GangDungModel {
  public:
    static GangDungModel& getInstance();
    GangDungModel();
    ~GangDungModel();
    GangDungModel(const GangDungModel&) = delete;
    GangDungModel& operator=(const GangDungModel&) = delete;

    // Back to the initial values (a director reset).
    void config();

    // The monsters of one 21104 kept at the most: the small map draws a marker each, and a wave
    // brings a few dozen.
    static constexpr size_t kMaxMonsters = 200;
    const std::optional<std::vector<GangMonster>>& getMonList() const { return monList; }
    void setMonList(std::vector<GangMonster> list) { monList = std::move(list); }
    // The side record; null before the first 21105 of a run.
    GangSideInfo* getSideData() { return sideInfo ? &*sideInfo : nullptr; }
    const GangSideInfo* getSideData() const { return sideInfo ? &*sideInfo : nullptr; }
    void setSideData(const GangSideInfo& record) { sideInfo = record; }

    void setSettingHour(int64_t day, int64_t hour);
    const std::map<int64_t, GangStartHour>& getSettingHour() const { return timeData; }
    bool getTodayHasOpend() const { return todayHasOpend.value_or(false); }
    void setTodayHasOpend(std::optional<bool> flag) { todayHasOpend = flag.value_or(false); }
    const std::vector<config::ShownTarget>& getWeekTargetList() const { return targetList; }
    void setWeekTargetList(std::vector<config::ShownTarget> list) { targetList = std::move(list); }

    // Replaces the use counts: id to num of every entry {id, num}.
    void setUseTimes(const engine::Value& list);
    int64_t getUseTimes(int64_t id) const;
    // limit of the GuildDungeonShop row less the uses; 0 without the row.
    int64_t getCanUseTimes(int64_t id) const;

    bool isFrozenNow() const { return frozenTime == 1; }
    // Only a change is stored and sets the monsters' effect in the scene.
    void setFrozenTime(int64_t flag);
    int64_t getFrozenTime() const { return frozenTime; }

    const std::vector<GangRankRow>& getRankList() const { return rank_list; }
    const std::vector<GangRankRow>& getCrossRankList() const { return cross_rank_list; }
    void setRankList(std::vector<GangRankRow> list) { rank_list = std::move(list); }
    void setCrossRankList(std::vector<GangRankRow> list) { cross_rank_list = std::move(list); }

    bool isBoss(int64_t bid) const;
    // The preview rows of a difficulty and a group; an empty list when either is missing.
    static engine::Value getHardAwardData(int64_t hard, int64_t group);
    static std::string getRuleStr();
    static std::string getSelectRuleStr();

    // Ends a run: monsters, side record and week targets go; the freeze flag drops to 0
    // without touching the scene. Start hours, ranks, use counts and todayHasOpend stay.
    void removeData();

  private:
    std::optional<std::vector<GangMonster>> monList;
    std::optional<GangSideInfo> sideInfo;
    std::map<int64_t, GangStartHour> timeData;
    int64_t frozenTime = 0;
    std::vector<GangRankRow> rank_list;
    std::vector<GangRankRow> cross_rank_list;
    std::optional<bool> todayHasOpend;
    std::vector<config::ShownTarget> targetList;
    std::map<int64_t, int64_t> useList;
};

}  // namespace game
